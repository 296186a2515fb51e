/*
 * Applies the Options screen's changes, reads back what the window did on its own, and saves
 * changed settings. Every key in Values is optional, and only the keys that are set touch cfg or
 * anything else.
 */
#include "game/session/preferences.h"

#include "base/file.h"
#include "base/log.h"
#include "platform/windowhost.h"

namespace halvenrook::game {

// No clamping is done: 75 gives 0.75, and a percent above 100 gives a volume above 1.
double MasterVolume(int64_t percent) { return static_cast<double>(percent) / 100; }

void SetMusicVolume(audio::MusicManager* music, int64_t percent) {
  if (music != nullptr) music->SetMasterVolume(MasterVolume(percent));
}

void ApplyPreferences(const settings::Values& change, Config& cfg, audio::MusicManager* music) {
  // The host is looked up once; when it is null, cfg is still updated and only the window calls
  // are left out.
  platform::WindowHost* host = platform::CurrentWindowHost();
  if (change.MusicVolume) {
    cfg.MusicVolume = *change.MusicVolume;
    SetMusicVolume(music, cfg.MusicVolume);
  }
  if (change.Fullscreen) {
    cfg.Fullscreen = *change.Fullscreen;
    if (host != nullptr) host->SetFullscreen(cfg.Fullscreen);
  }
  if (change.Window) {
    cfg.WindowW = change.Window->W;
    cfg.WindowH = change.Window->H;
    if (host != nullptr) {
      host->SetWindowedSize(static_cast<int>(cfg.WindowW), static_cast<int>(cfg.WindowH));
    }
  }
  if (change.Class) cfg.Class = *change.Class;
  if (change.Renderer) cfg.Renderer = *change.Renderer;
}

void FollowWindow(Config& cfg, bool size) {
  const platform::WindowHost* host = platform::CurrentWindowHost();
  if (host == nullptr) return;
  cfg.Fullscreen = host->Fullscreen();
  if (!size) return;
  const platform::Size s = host->WindowedSize();
  // A zero or negative size from the host keeps the size cfg already had.
  if (s.width > 0 && s.height > 0) {
    cfg.WindowW = s.width;
    cfg.WindowH = s.height;
  }
}

void SaveSettings(const std::string& path, bool replaying, const settings::Values& changes,
                  std::string_view kept) {
  // An empty Values compares equal to a default-constructed one, so it returns before anything is
  // logged.
  if (changes == settings::Values{}) return;
  // The replay case is tested before the path, so a replay logs its own reason even when there is
  // no settings folder.
  if (replaying) {
    base::Logf("settings: a replay saves nothing; {} until the end", kept);
    return;
  }
  if (path.empty()) {
    base::Logf("settings: no settings folder (no home folder); {} until the end", kept);
    return;
  }
  if (auto st = settings::Write(path, changes); !st) {
    base::Logf("settings: {} ({} until the end)", st.error().Message(), kept);
    return;
  }
  base::Logf("settings: saved to {}", path);
}

bool SettingsReadOnly(const std::string& path, bool replaying) {
  // Follows the same early exits as SaveSettings: an empty path or a replay gives false without
  // asking the filesystem.
  return !path.empty() && !replaying && base::ReadOnly(path);
}

}  // namespace halvenrook::game
