// Starting programs on POSIX systems: posix_spawn with a pipe for the standard output. The
// program gets a process group of its own, so that ending it ends whatever it started too.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <mutex>

#include "base/file.h"
#include "platform/process.h"

extern char** environ;

namespace halvenrook::platform {

std::string SystemName() {
  utsname u{};
  std::string out = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release + " " + u.machine
                                   : std::string("unknown system");
  // The distribution, where it says its name.
  if (auto text = base::ReadFile("/etc/os-release")) {
    const std::string s(text->begin(), text->end());
    const size_t at = s.find("PRETTY_NAME=");
    if (at != std::string::npos && (at == 0 || s[at - 1] == '\n')) {
      std::string name = s.substr(at + 12, s.find('\n', at) - at - 12);
      if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        name = name.substr(1, name.size() - 2);
      }
      if (!name.empty()) out += " (" + name + ")";
    }
  }
  return out;
}

std::string ExecutablePath() {
  char buf[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return {};
  return std::string(buf, static_cast<size_t>(n));
}

struct ChildProcess::Impl {
  pid_t pid = -1;
  int out = -1;  // the read end of the output pipe
  // A pipe that Kill writes to, waking a reader whose output pipe some other process (one
  // that left the group) still holds open.
  int wake[2] = {-1, -1};
  std::mutex mu;
  bool killed = false;
  bool reaped = false;
  int status = 0;
};

ChildProcess::ChildProcess(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

base::Result<std::unique_ptr<ChildProcess>> ChildProcess::Start(
    const std::string& path, const std::vector<std::string>& args) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return base::Fail(base::PathError("start", path, errno));
  int wake[2];
  if (pipe2(wake, O_CLOEXEC) != 0) {
    const int e = errno;
    close(fds[0]);
    close(fds[1]);
    return base::Fail(base::PathError("start", path, e));
  }
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);  // its own group, numbered as its process id
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = -1;
  const int err = posix_spawn(&pid, path.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  close(fds[1]);
  if (err != 0) {
    close(fds[0]);
    close(wake[0]);
    close(wake[1]);
    return base::Fail(base::PathError("start", path, err));
  }
  auto impl = std::make_unique<Impl>();
  impl->pid = pid;
  impl->out = fds[0];
  impl->wake[0] = wake[0];
  impl->wake[1] = wake[1];
  return std::unique_ptr<ChildProcess>(new ChildProcess(std::move(impl)));
}

ChildProcess::~ChildProcess() {
  Kill();
  (void)Wait();
  close(impl_->out);
  close(impl_->wake[0]);
  close(impl_->wake[1]);
}

int64_t ChildProcess::readOutput(char* dst, size_t n) {
  while (true) {
    pollfd fds[2] = {{impl_->out, POLLIN, 0}, {impl_->wake[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return 0;
    }
    // Once killed, what is left in the pipe is not read: the output has ended.
    if (fds[1].revents != 0) return 0;
    const ssize_t got = read(impl_->out, dst, n);
    if (got >= 0) return got;
    if (errno != EINTR) return 0;
  }
}

int ChildProcess::Wait() {
  {
    std::lock_guard lock(impl_->mu);
    if (impl_->reaped) return impl_->status;
  }
  // Waits without taking the status, so that the process id stays this child's (and Kill
  // cannot reach another process that was given the same id) until it is taken below.
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(impl_->pid), &info, WEXITED | WNOWAIT) != 0 &&
         errno == EINTR) {
  }
  std::lock_guard lock(impl_->mu);
  if (impl_->reaped) return impl_->status;
  int st = 0;
  while (waitpid(impl_->pid, &st, 0) < 0 && errno == EINTR) {
  }
  impl_->status = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : 1;
  impl_->reaped = true;
  return impl_->status;
}

void ChildProcess::Kill() {
  std::lock_guard lock(impl_->mu);
  // The whole group: a program such as a script ends, and so do the programs it started,
  // which would otherwise live on holding the output pipe. Until the child is reaped, its
  // process id cannot name another group.
  if (!impl_->reaped) kill(-impl_->pid, SIGKILL);
  if (!impl_->killed) {
    impl_->killed = true;
    const char byte = 0;
    while (write(impl_->wake[1], &byte, 1) < 0 && errno == EINTR) {
    }
  }
}

}  // namespace halvenrook::platform
