// The player's settings file: what the Options screen changed in an earlier run (and what a
// player wrote by hand), read at start and rewritten only when Options changes something.
// It is an INI file of "key = value" lines; comments and keys this program does not know are
// kept when it is rewritten. A bad line or value costs that one key (logged), never the
// start.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace halvenrook::game::settings {

// The keys, as written in the file.
inline constexpr std::string_view kGamedata = "gamedata";
inline constexpr std::string_view kClass = "class";
inline constexpr std::string_view kZoom = "zoom";
inline constexpr std::string_view kWindowSize = "window_size";
inline constexpr std::string_view kFullscreen = "fullscreen";
inline constexpr std::string_view kMusicVolume = "music_volume";
inline constexpr std::string_view kRenderer = "renderer";
// Mod folders, separated by commas, the later ones winning (only read; Options never writes
// it).
inline constexpr std::string_view kMods = "mods";

// The hero classes a player can pick, in the order the Options screen lists them.
inline constexpr std::string_view kClasses[] = {"surm", "surf", "warm", "warf", "wizm", "wizf"};
// The renderer choices.
inline constexpr std::string_view kRenderers[] = {"auto", "software", "gpu"};

struct WindowSize {
  int64_t W = 0;
  int64_t H = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The settings a file holds; a key the file lacks (or whose value was bad) is empty.
struct Values {
  std::optional<std::string> Gamedata;  // an absolute path (a leading ~/ is the home folder)
  std::optional<std::string> Class;     // one of kClasses
  std::optional<double> Zoom;           // kMinZoom to kMaxZoom
  std::optional<WindowSize> Window;     // each side 1 to kMaxWindowSide
  std::optional<bool> Fullscreen;
  std::optional<int64_t> MusicVolume;            // percent, 0 to 100
  std::optional<std::string> Renderer;           // one of kRenderers
  std::optional<std::vector<std::string>> Mods;  // absolute paths (a leading ~/ is the home)

  friend bool operator==(const Values&, const Values&) = default;
};

// What a read found: the values and, per key, the line it came from (for later messages
// about a value that is well-formed but unusable, such as a game directory that is not one).
struct File {
  std::string Path;
  Values Settings;
  std::map<std::string, int, std::less<>> Lines;
};

// Where the settings file lives: %APPDATA%\Halvenrook\settings.ini on Windows, else
// $XDG_CONFIG_HOME/halvenrook/settings.ini, with ~/.config when XDG_CONFIG_HOME is unset,
// empty or relative. Empty when neither is known (no home folder): then nothing is read or
// written.
std::string DefaultPath();

// Reads the file. A missing file is no settings and no message; an unreadable one is one log
// line and no settings. Each bad value, unknown key or damaged line is one log line naming
// the file, the line and the key, and the key keeps its default. A value in double quotes is
// taken without them, with \\ \" \n \r and \; read as a backslash, a quote, a line break,
// a carriage return and a semicolon. A zoom beyond the mouse wheel's range is held to it,
// with one log line.
File Read(const std::string& path);

// The same over the file's text; `name` is how log lines name the file.
File Parse(std::string_view text, const std::string& name);

// The text with every key set in `changes` given its new value: on the line that held it
// (the rest of the line, an inline comment, is kept while the line stays short enough for the
// reader; a repeated key's later lines and its old value's continuation lines are dropped),
// else on a new line after the last top-level line. Lines count as the reader reads them:
// "[]" is the top level again, a "[" without its "]" changes nothing. A value that the reader
// would not give back as it is (blanks at its ends, " ;", a line break, a leading quote) is
// written in double quotes with escapes. Everything else is kept as it is. Empty text gives
// a new file with a comment at the top.
std::string Update(std::string_view text, const Values& changes);

// Updates the file at `path` with `changes`: reads what is there, writes the new text to a
// temporary file of its own beside it and renames that over it, so that the file is either
// the old or the new one, never half written, and of two programs saving at once the last
// one's file stands whole. Makes the folder when it is missing. A link at `path` (or a chain
// of them) is written through: the file it leads to is replaced in its own folder and the
// link stays. The file keeps its permissions; a read-only one is not written (the error wraps
// base::ErrReadOnly()). A value too long for a line of the file, or a text whose changed keys
// would not read back as written, is refused and nothing is written.
base::Status Write(const std::string& path, const Values& changes);

// A value as the file writes it ("1280x720", "true", "1.5").
std::string FormatWindowSize(WindowSize s);
std::string FormatZoom(double z);

}  // namespace halvenrook::game::settings
