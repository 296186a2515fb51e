// The log's system-specific half: log_posix.cpp and log_windows.cpp.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

#include "base/error.h"

namespace halvenrook::base {

// The local time of a moment.
std::tm LocalTime(std::time_t t);

// Opens the log file for appending after keeping an existing one as NAME.old.EXT; makes the
// folder when missing.
Result<std::FILE*> OpenLogFile(const std::string& path);

// The name a previous run's log is kept under: "a/halvenrook.log" -> "a/halvenrook.old.log".
std::string OldLogPath(const std::string& path);

}  // namespace halvenrook::base
