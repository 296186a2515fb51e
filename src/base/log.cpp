#include "base/log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace halvenrook::base {
namespace {

struct LoggerState {
  std::mutex mu;
  std::function<void(std::string_view)> sink;
  std::function<void()> fatal_hook;
};

LoggerState& State() {
  static LoggerState* state = new LoggerState();
  return *state;
}

std::string Prefix() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof(buf), "%Y/%m/%d %H:%M:%S ", &tm);
  return buf;
}

}  // namespace

void Log(std::string_view message) {
  std::string line = Prefix();
  line.append(message);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  LoggerState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  if (st.sink) {
    st.sink(line);
    return;
  }
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void Fatal(std::string_view message) {
  Log(message);
  std::function<void()> hook;
  {
    LoggerState& st = State();
    std::lock_guard<std::mutex> lock(st.mu);
    hook = st.fatal_hook;
  }
  if (hook) hook();
  std::exit(1);
}

void SetLogSink(std::function<void(std::string_view)> sink) {
  LoggerState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.sink = std::move(sink);
}

void SetFatalHook(std::function<void()> hook) {
  LoggerState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.fatal_hook = std::move(hook);
}

}  // namespace halvenrook::base
