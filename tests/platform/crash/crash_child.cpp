// The program the crash tests start: crash_child KIND FOLDER STDERR. It sends its standard
// error to the file STDERR, installs the crash handler with FOLDER, publishes replay.rec
// (twice: the second replaces the first) and notes.txt, logs kCrashChildLines lines and a
// line naming $HOME/saves, prints "ready" and then crashes by KIND:
//   null     a write through a null pointer (SIGSEGV)
//   abort    abort() (SIGABRT)
//   assert   a failed assert (SIGABRT)
//   fpe      an integer division by zero (SIGFPE)
//   thread   a write through a null pointer on a second thread (SIGSEGV)
//   overflow a recursion that overflows the main thread's stack (SIGSEGV, on the alternate
//            stack)
//   racing   a null write while a second thread keeps publishing replay.rec anew (each
//            version kCrashChildRacingBytes bytes of one value)
//   rewrite  a null write, with the handler faulting again while it writes the report
//   growing  a null write while a second thread keeps appending to a growing input.rec
#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "platform/crash/crash.h"
#include "tests/platform/crash/crash_child.h"

namespace {

void NullWrite() {
  static volatile uintptr_t zero = 0;
  *reinterpret_cast<volatile int*>(zero) = 1;
}

// Deep enough to overflow any usual stack; the volatile frame keeps each call a real one.
int Recurse(int n) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(n);
  return n == 0 ? 0 : Recurse(n - 1) + frame[0];
}

}  // namespace

// In a build with AddressSanitizer: the faults are left to the handler under test.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0:"
         "allow_user_segv_handler=1";
}

int main(int argc, char** argv) {
  using namespace halvenrook;
  if (argc != 4) return 2;
  const std::string kind = argv[1];
#ifdef _WIN32
  const int err = _open(argv[3], _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (err < 0 || _dup2(err, 2) < 0) return 3;
  const char* home = std::getenv("USERPROFILE");
#else
  const int err = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (err < 0 || dup2(err, 2) < 0) return 3;
  const char* home = std::getenv("HOME");
#endif
  platform::crash::CrashSetup setup;
  setup.Folder = argv[2];
  setup.ReportHead = std::string("Halvenrook crash test\nData: ") + (home ? home : "") + "/game";
  setup.ReportFields = {{"program", "crash_child"}, {"quote", "a \"b\"\n"}};
  setup.FaultWhileWriting = kind == "rewrite";
  if (auto st = platform::crash::InstallCrashHandler(setup); !st) {
    std::fprintf(stderr, "%s\n", st.error().Message().c_str());
    return 4;
  }
  if (!platform::crash::SetCrashFile("replay.rec", {1, 2, 3}) ||
      !platform::crash::SetCrashFile("replay.rec", testing::CrashChildReplay(100000)) ||
      !platform::crash::SetCrashFile("notes.txt", {'o', 'k', '\n'})) {
    return 5;
  }
  platform::crash::SetCrashNote("Replay: first");
  platform::crash::SetCrashNote(std::string("Replay: none in ") + (home ? home : "") + "/x");
  // The lines reach the crash report whatever the sink does with them.
  base::SetLogSink([](std::string_view) {});
  for (int i = 0; i < testing::kCrashChildLines; ++i) base::Logf("line {}", i);
  base::Logf("saves in {}/saves", home ? home : "");
  std::printf("ready\n");
  std::fflush(stdout);
  if (kind == "null" || kind == "rewrite") NullWrite();
  if (kind == "abort") std::abort();
  if (kind == "assert") testing::FailAnAssert(1);
  if (kind == "fpe") {
#if defined(__x86_64__) || defined(__i386__)
    volatile int zero = 0;
    volatile int one = 1;
    one = one / zero;
#else
    std::raise(SIGFPE);
#endif
  }
  if (kind == "thread") std::thread(NullWrite).join();
  if (kind == "overflow") return Recurse(1 << 30);
  if (kind == "racing") {
    std::atomic<int> published{0};
    std::thread publisher([&] {
      for (uint8_t v = 1;; ++v) {
        (void)platform::crash::SetCrashFile(
            "replay.rec", std::vector<uint8_t>(testing::kCrashChildRacingBytes, v));
        published.fetch_add(1);
      }
    });
    while (published.load() < 50) std::this_thread::yield();
    NullWrite();
    publisher.join();
  }
  if (kind == "growing") {
    auto file = platform::crash::PublishGrowingCrashFile("input.rec");
    if (!file) return 7;
    std::atomic<size_t> appended{0};
    std::thread appender([&] {
      std::vector<uint8_t> piece(1000);
      for (size_t at = 0;; at += piece.size()) {
        for (size_t i = 0; i < piece.size(); ++i) piece[i] = testing::CrashChildGrowingByte(at + i);
        uint8_t ending[8];
        const uint64_t len = at + piece.size();
        for (int b = 0; b < 8; ++b) ending[b] = static_cast<uint8_t>(len >> (8 * b));
        if (!(*file)->Append(piece, ending)) return;
        appended.store(len);
      }
    });
    while (appended.load() < 300000) std::this_thread::yield();
    NullWrite();
    appender.join();
  }
  return 6;
}
