// The process-wide logger: one line per call on standard error, each beginning with the
// local date and time ("2006/01/02 15:04:05 "). A fatal line ends the process with status 1.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/error.h"

namespace halvenrook::base {

// Writes one line (a newline is added unless the message ends with one).
void Log(std::string_view message);
// Logs the line, then ends the process with exit status 1.
[[noreturn]] void Fatal(std::string_view message);

template <typename... Args>
void Logf(fmt::format_string<Args...> format, Args&&... args) {
  Log(fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
[[noreturn]] void Fatalf(fmt::format_string<Args...> format, Args&&... args) {
  Fatal(fmt::format(format, std::forward<Args>(args)...));
}

// Redirects finished lines (prefix included, newline excluded) to `sink` instead of
// standard error; an empty function restores standard error. For tests.
void SetLogSink(std::function<void(std::string_view)> sink);

// Also hands every finished line (prefix included, newline excluded) to `observer`, whatever
// the sink: under the logger's lock, so lines arrive one at a time and in order, and the
// observer must not log. For keeping the last lines in memory (the crash report's); an empty
// function removes it.
void SetLogObserver(std::function<void(std::string_view)> observer);

// Also writes every line to the file at `path` from now on (its folder is made when
// missing). A file that an earlier run left there is kept first as the same name with
// ".old" before the extension (halvenrook.log -> halvenrook.old.log), replacing the one kept
// before it. An empty path closes the file and ends the copying.
Status LogToFile(const std::string& path);

// Called by Fatal with the fatal line and the lines logged before it (oldest first, at most
// the last 20), before the process ends: the place to show the reason to a player who sees
// no terminal. An empty function removes it.
void SetFatalNotice(
    std::function<void(std::string_view message, const std::vector<std::string>& earlier)> notice);

// Replaces the process exit of Fatal (for tests that check fatal paths in-process). The
// hook must not return normally; an empty function restores the exit.
void SetFatalHook(std::function<void()> hook);

}  // namespace halvenrook::base
