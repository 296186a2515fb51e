// The player's preferences while the program runs. One configuration holds them (the title
// menu's); the Options screen reports each change, ApplyPreferences puts it into effect (the
// configuration, the music, the window) and SaveSettings is the one place that writes them to
// the settings file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/audio/music.h"
#include "game/config/config.h"
#include "game/settings/settings.h"

namespace halvenrook::game {

// The music manager's master volume (0 to 1) for a music volume in percent.
double MasterVolume(int64_t percent);
// Sets the music's master volume to the percentage; nothing without a manager.
void SetMusicVolume(audio::MusicManager* music, int64_t percent);

// Puts a change into effect at once: every key it sets goes into cfg, the music volume to the
// music manager (may be null) and fullscreen and the window size to the running window (when
// there is one). The hero class and the renderer are only kept in cfg (the next New Game and
// the next start read them); the game folder and the zoom are left alone.
void ApplyPreferences(const settings::Values& change, Config& cfg, audio::MusicManager* music);

// Reads what the window did without the program's help (Alt+Enter, its frame dragged) into
// cfg: fullscreen and, with `size`, the windowed size. Nothing without a running window.
void FollowWindow(Config& cfg, bool size);

// Saves the changed keys to the settings file at `path` (empty: there is none, no home
// folder) and logs how it went; `kept` names for the log what lasts until the end when nothing
// is saved ("the changes last"). A replay (`replaying`) saves nothing: what the recorded
// player changed is not this player's. Without changes nothing is written or logged.
void SaveSettings(const std::string& path, bool replaying, const settings::Values& changes,
                  std::string_view kept);
// Whether SaveSettings would find the file read-only (never so in a replay).
bool SettingsReadOnly(const std::string& path, bool replaying);

}  // namespace halvenrook::game
