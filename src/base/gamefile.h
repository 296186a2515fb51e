// Game files by the names the engine knows them, in whatever letter case they were copied:
// the game comes from a case-insensitive filesystem, so an install copied elsewhere often
// has STATIC/ImageLists/cpackedi.0C where the engine asks for static/imagelists/CPackedi.0c.
//
// Every file below the game directory is opened through these functions. A relative path
// (forward slashes) that exists exactly is used as it is; otherwise it is resolved one
// component at a time, below the game directory: the exact name when present, else the one
// entry equal to it ignoring ASCII case. When several entries match, the first in byte order
// is used and one log line names the ambiguity. Each directory is listed once per process
// (the game's files do not change while it runs), so lookups cost no repeated scans.
//
// Messages name the file as asked for, GAMEDIR/REL joined with one separator and cleaned,
// whatever it is called on disk; a path that resolves to nothing fails exactly as opening
// GAMEDIR/REL would.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/file.h"

namespace halvenrook::base {

// Mod folders: folders of replacement files laid out as the game folder is. A game file that a
// mod folder holds (found as every game file is, letter case ignored) is read from there
// instead of the game folder; of several, the later folder wins. Process-wide: set when the
// program starts (the list is kept as given; an empty one ends the mods).
void SetModFolders(std::vector<std::string> folders);
std::vector<std::string> ModFolders();
// The path in a mod folder that stands for the game file rel, or none.
std::optional<std::string> ModPath(std::string_view rel);

// The path at which the game file rel is found: in a mod folder, else below gameDir, else
// gameDir/rel (joined and cleaned) when nothing matches.
std::string GamePath(const std::string& gameDir, std::string_view rel);

// File::Open of the game file rel; the file is named gameDir/rel in messages (a mod's file by
// its own path).
Result<File> OpenGameFile(const std::string& gameDir, std::string_view rel);

// ReadFile of the game file rel; messages name gameDir/rel.
Result<std::vector<uint8_t>> ReadGameFile(const std::string& gameDir, std::string_view rel);

// Called with gameDir and rel by every OpenGameFile and ReadGameFile from now on, before the
// file is opened; an empty function stops the calls. A recording lists the game files a
// session read this way.
void SetGameFileObserver(std::function<void(const std::string& gameDir, std::string_view rel)> f);

// Stat of the game file rel (any kind of entry); messages name gameDir/rel.
Status StatGameFile(const std::string& gameDir, std::string_view rel);

}  // namespace halvenrook::base
