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
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/file.h"

namespace halvenrook::base {

// The path at which the game file rel is found below gameDir, or gameDir/rel (joined and
// cleaned) when nothing matches.
std::string GamePath(const std::string& gameDir, std::string_view rel);

// File::Open of the game file rel; the file is named gameDir/rel in messages.
Result<File> OpenGameFile(const std::string& gameDir, std::string_view rel);

// ReadFile of the game file rel; messages name gameDir/rel.
Result<std::vector<uint8_t>> ReadGameFile(const std::string& gameDir, std::string_view rel);

// Stat of the game file rel (any kind of entry); messages name gameDir/rel.
Status StatGameFile(const std::string& gameDir, std::string_view rel);

}  // namespace halvenrook::base
