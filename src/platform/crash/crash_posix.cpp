// The crash handler on POSIX: a signal handler on an alternate stack. Everything it does is
// safe in a signal handler: open, write, close, mkdir, pipe2, read, clock_gettime,
// sigaction, raise and _exit, and backtrace()/backtrace_symbols_fd(), which become so once
// backtrace() has run before (its first call loads libgcc, which allocates): Install does that.
// It keeps to static buffers and the setup prepared at install, and never takes a lock.
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/crash/crash.h"
#include "platform/crash/crash_report.h"

namespace halvenrook::platform::crash {
namespace {

using detail::Facts;
using detail::Out;
using detail::Prepared;

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    case SIGABRT:
      return "SIGABRT";
    default:
      return "signal";
  }
}

// The thread writing the report (its kernel id), 0 while none.
std::atomic<long> gWriter{0};

char gPath[4096];
char gBacktrace[32768];

void WriteFd(void* ctx, const char* data, size_t n) {
  const int fd = *static_cast<int*>(ctx);
  while (n > 0) {
    const ssize_t w = write(fd, data, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    data += w;
    n -= static_cast<size_t>(w);
  }
}

void SayToStderr(std::string_view s) {
  int fd = 2;
  WriteFd(&fd, s.data(), s.size());
}

// Makes `path`'s folders, parents first; true when the last one is there.
bool MakeFolders(const std::string& folder) {
  if (!detail::Join(gPath, sizeof(gPath), folder, "")) return false;
  for (char* p = gPath + 1; *p != '\0'; ++p) {
    if (*p != '/') continue;
    *p = '\0';
    mkdir(gPath, 0755);
    *p = '/';
  }
  if (mkdir(gPath, 0755) == 0 || errno == EEXIST) {
    struct stat st;
    return stat(gPath, &st) == 0 && S_ISDIR(st.st_mode);
  }
  return false;
}

// Makes FOLDER/halvenrook-crash-..., with "-2" to "-9" after the name when a crash in the
// same second has made it; its path is left in `dir` (capacity n).
bool MakeCrashFolder(const std::string& folder, int64_t t, char* dir, size_t n) {
  if (!MakeFolders(folder)) return false;
  char name[48];
  const size_t len = detail::FolderName(t, name);
  for (int i = 1; i <= 9; ++i) {
    if (i > 1) {
      name[len] = '-';
      name[len + 1] = static_cast<char>('0' + i);
      name[len + 2] = '\0';
    }
    if (!detail::Join(dir, n, folder, "/") ||
        !detail::Join(dir + std::strlen(dir), n - std::strlen(dir), name, "")) {
      return false;
    }
    if (mkdir(dir, 0755) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

int OpenIn(const char* dir, std::string_view name) {
  const size_t d = std::strlen(dir);
  if (!detail::Join(gPath, sizeof(gPath), std::string_view(dir, d), "/") ||
      !detail::Join(gPath + d + 1, sizeof(gPath) - d - 1, name, "")) {
    return -1;
  }
  return open(gPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

// The backtrace's lines into gBacktrace, through a pipe that backtrace_symbols_fd writes.
std::string_view TakeBacktrace() {
  void* frames[64];
  const int n = backtrace(frames, 64);
  if (n <= 0) return {};
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return {};
  backtrace_symbols_fd(frames, n, fds[1]);
  close(fds[1]);
  size_t len = 0;
  while (len < sizeof(gBacktrace)) {
    const ssize_t r = read(fds[0], gBacktrace + len, sizeof(gBacktrace) - len);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    len += static_cast<size_t>(r);
  }
  close(fds[0]);
  return std::string_view(gBacktrace, len);
}

[[noreturn]] void EndWith(int sig) {
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);
}

// The calling thread's kernel id (the process's where the system has none per thread).
long ThreadId() {
#ifdef SYS_gettid
  return syscall(SYS_gettid);
#else
  return getpid();
#endif
}

void Handler(int sig, siginfo_t* info, void*) {
  const long me = ThreadId();
  long expected = 0;
  if (!gWriter.compare_exchange_strong(expected, me)) {
    if (expected == me) {
      // A fault while writing the report: end at once.
      SayToStderr("halvenrook: crashed again while writing the crash report\n");
      _exit(128 + sig);
    }
    // Another thread is writing the report and will end the process; wait for it (a while).
    for (int i = 0; i < 600; ++i) {
      const timespec ts{0, 100 * 1000 * 1000};
      nanosleep(&ts, nullptr);
    }
    _exit(128 + sig);
  }
  Facts facts;
  facts.kind = "signal";
  facts.name = SignalName(sig);
  facts.code = static_cast<uint64_t>(sig);
  if (sig != SIGABRT && info != nullptr) {
    facts.hasAddress = true;
    facts.address = reinterpret_cast<uintptr_t>(info->si_addr);
  }
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  facts.unixSeconds = now.tv_sec;
  facts.thread = static_cast<uint64_t>(me);
  detail::BeginCrash(facts);
  facts.backtrace = TakeBacktrace();

  const Prepared* setup = detail::Setup();
  static char dir[4096];
  const bool made =
      setup != nullptr && MakeCrashFolder(setup->folder, facts.unixSeconds, dir, sizeof(dir));
  int fd = made ? OpenIn(dir, "report.txt") : -1;
  if (fd < 0) {
    SayToStderr("halvenrook: crashed; the crash folder could not be made in ");
    if (setup != nullptr) {
      int err = 2;
      Out out(WriteFd, &err);
      out.Text(setup->folder, false);
    }
    SayToStderr(", so here is the report:\n\n");
    int err = 2;
    Out out(WriteFd, &err);
    detail::WriteTextHead(out);
    detail::WriteTextBody(out, facts, {});
    EndWith(sig);
  }
  {
    Out out(WriteFd, &fd);
    detail::WriteTextHead(out);
    // The test's second fault: a signal rather than a null write, which a sanitizer build
    // would stop before it faults.
    if (setup->faultWhileWriting) raise(SIGSEGV);
    detail::WriteTextBody(out, facts, dir);
  }
  close(fd);
  fd = OpenIn(dir, "report.json");
  if (fd >= 0) {
    Out out(WriteFd, &fd);
    detail::WriteJson(out, facts);
    out.Flush();
    close(fd);
  }
  for (const detail::Taken& t : facts.files) {
    if (t.file == nullptr) continue;
    fd = OpenIn(dir, t.file->name);
    if (fd < 0) continue;
    detail::WriteTaken(t, WriteFd, &fd);
    close(fd);
  }
  {
    int err = 2;
    Out out(WriteFd, &err);
    out.Raw("halvenrook: crashed (");
    out.Raw(facts.name);
    out.Raw("); the report is in ");
    out.Text(dir, false);
    out.Raw("/\n");
  }
  EndWith(sig);
}

}  // namespace

base::Status InstallCrashHandler(const CrashSetup& setup) {
  if (setup.Folder.empty()) return base::Failf("crash handler: no folder for the reports");
  const char* home = std::getenv("HOME");
  detail::SetSetup(detail::Prepare(setup, home != nullptr ? home : ""));
  detail::KeepLogLines();
  // The first backtrace() loads libgcc's unwinder, which allocates: not in the handler.
  void* frames[4];
  (void)backtrace(frames, 4);

  // The alternate stack of the calling thread (the main one), for a stack that overflowed.
  static void* altStack = nullptr;
  if (altStack == nullptr) {
    constexpr size_t kAltStack = 256 * 1024;
    altStack = std::malloc(kAltStack);
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = kAltStack;
    if (altStack == nullptr || sigaltstack(&ss, nullptr) != 0) {
      return base::Failf("crash handler: sigaltstack: {}", std::strerror(errno));
    }
  }
  for (int sig : kSignals) {
    struct sigaction sa {};
    sa.sa_sigaction = Handler;
    // SA_NODEFER: a fault inside the handler comes back to it, which then ends at once.
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    if (sigaction(sig, &sa, nullptr) != 0) {
      return base::Failf("crash handler: sigaction {}: {}", SignalName(sig), std::strerror(errno));
    }
  }
  return base::Ok();
}

}  // namespace halvenrook::platform::crash
