// Finding the directory in which the game is installed: the root below which every data
// file is read.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "base/file.h"
#include "game/gamedata/files.h"

namespace halvenrook::game::gamedata {

// The entries a directory must hold to count as a game install, relative to it.
inline constexpr const char* kRequiredEntries[] = {
    kAgentClassPath.data(),
    kCataloguePath.data(),
    "static/imagelists/CPackedi.0c",
    "static/imagelists/CPackedb.0c",
};

// No error when dir and every required entry exist (of any kind); else the status error
// of dir itself, or "missing ENTRY" for the first missing entry.
base::Status Validate(const std::string& dir);

// The places searched when no directory is given, in order: $HALVENROOK_GAMEDATA (when set
// and not empty), ./gamedata, then the usual Steam and GOG install folders; on Windows after
// them every Steam library folder and GOG Galaxy install folder the stores report.
std::vector<std::string> Candidates();

// The usual Steam and GOG install folders among the candidates, joined and cleaned in the
// style of the system's paths: on Windows with backslashes alone, as in
// "C:\Program Files (x86)\Steam\steamapps\common\thalor_veltrane".
std::vector<std::string> InstallFolders(base::PathStyle style);

// The directory given by the user (validated, returned as typed) or, when given is empty,
// the first candidate that validates. When none does, logs one "Tried: PATH" line per
// candidate and fails with "could not find a Thalor Veltrane install".
base::Result<std::string> Resolve(const std::string& given);

// Resolve without the "Tried:" lines: for a caller that can go on without a game.
base::Result<std::string> Find(const std::string& given);

}  // namespace halvenrook::game::gamedata
