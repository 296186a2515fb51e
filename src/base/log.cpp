/*
 * Keeps one process-wide logger state behind a mutex and sends each line to an optional observer,
 * then an optional file, then either the sink or standard error. While a fatal notice is set, it
 * also keeps the last 20 raw messages, which Fatal hands to the notice before running the hook or
 * exiting. The state is never destroyed, so logging during process exit still finds it.
 */
#include "base/log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <mutex>

#include "base/log_system.h"

namespace halvenrook::base {
namespace {

struct LoggerState {
  std::mutex mu;
  std::function<void(std::string_view)> sink;
  std::function<void(std::string_view)> observer;
  std::function<void()> fatal_hook;
  std::FILE* file = nullptr;
  std::function<void(std::string_view, const std::vector<std::string>&)> notice;
  std::deque<std::string> recent;  // kept only while there is a notice
};

constexpr size_t kRecentLines = 20;

LoggerState& State() {
  static LoggerState* state = new LoggerState();
  return *state;
}

std::string Prefix() {
  std::time_t now = std::time(nullptr);
  const std::tm tm = LocalTime(now);
  char buf[32];
  std::strftime(buf, sizeof(buf), "%Y/%m/%d %H:%M:%S ", &tm);
  return buf;
}

}  // namespace

void Log(std::string_view message) {
  std::string line = Prefix();
  line.append(message);
  // The prefix keeps line non-empty, and one trailing newline is dropped so that exactly one
  // newline is written below.
  if (!line.empty() && line.back() == '\n') line.pop_back();
  LoggerState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  if (st.notice) {
    if (st.recent.size() == kRecentLines) st.recent.pop_front();
    // Stores the message without its prefix.
    st.recent.emplace_back(message);
  }
  if (st.observer) st.observer(line);
  if (st.file != nullptr) {
    std::fwrite(line.data(), 1, line.size(), st.file);
    std::fputc('\n', st.file);
    std::fflush(st.file);
  }
  // A sink replaces only standard error; the observer and the file above have already received the
  // line.
  if (st.sink) {
    st.sink(line);
    return;
  }
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void Fatal(std::string_view message) {
  std::vector<std::string> earlier;
  {
    LoggerState& st = State();
    std::lock_guard<std::mutex> lock(st.mu);
    // Copied before the fatal line is logged, so earlier does not include it.
    earlier.assign(st.recent.begin(), st.recent.end());
  }
  Log(message);
  std::function<void()> hook;
  std::function<void(std::string_view, const std::vector<std::string>&)> notice;
  {
    LoggerState& st = State();
    std::lock_guard<std::mutex> lock(st.mu);
    // Copied under the lock and called after it is released, so the notice and hook can log
    // without taking the held mutex again.
    hook = st.fatal_hook;
    notice = st.notice;
  }
  if (notice) notice(message, earlier);
  if (hook) hook();
  std::exit(1);
}

void SetLogSink(std::function<void(std::string_view)> sink) {
  LoggerState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.sink = std::move(sink);
}

void SetLogObserver(std::function<void(std::string_view)> observer) {
  LoggerState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.observer = std::move(observer);
}

std::string OldLogPath(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  // Example: "a.b/log" has its dot before the slash, and ".log" has its dot first in the name, so
  // both just get ".old" appended.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
      dot == (slash == std::string::npos ? 0 : slash + 1)) {
    return path + ".old";
  }
  return path.substr(0, dot) + ".old" + path.substr(dot);
}

Status LogToFile(const std::string& path) {
  LoggerState& st = State();
  {
    std::lock_guard<std::mutex> lock(st.mu);
    // The old file is closed first, so lines logged while the new one is opening go to no file.
    if (st.file != nullptr) std::fclose(st.file);
    st.file = nullptr;
  }
  if (path.empty()) return Ok();
  auto f = OpenLogFile(path);
  if (!f) return Fail(f.error());
  std::lock_guard<std::mutex> lock(st.mu);
  st.file = *f;
  return Ok();
}

void SetFatalNotice(std::function<void(std::string_view, const std::vector<std::string>&)> notice) {
  LoggerState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.notice = std::move(notice);
  if (!st.notice) st.recent.clear();
}

void SetFatalHook(std::function<void()> hook) {
  LoggerState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.fatal_hook = std::move(hook);
}

}  // namespace halvenrook::base
