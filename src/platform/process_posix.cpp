// Starting programs on POSIX systems: posix_spawn with a pipe for the standard output.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <mutex>

#include "base/file.h"
#include "platform/process.h"

extern char** environ;

namespace halvenrook::platform {

std::string ExecutablePath() {
  char buf[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return {};
  return std::string(buf, static_cast<size_t>(n));
}

struct ChildProcess::Impl {
  pid_t pid = -1;
  int out = -1;  // the read end of the output pipe
  std::mutex mu;
  bool reaped = false;
  int status = 0;
};

ChildProcess::ChildProcess(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

base::Result<std::unique_ptr<ChildProcess>> ChildProcess::Start(
    const std::string& path, const std::vector<std::string>& args) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return base::Fail(base::PathError("start", path, errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = -1;
  const int err = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (err != 0) {
    close(fds[0]);
    return base::Fail(base::PathError("start", path, err));
  }
  auto impl = std::make_unique<Impl>();
  impl->pid = pid;
  impl->out = fds[0];
  return std::unique_ptr<ChildProcess>(new ChildProcess(std::move(impl)));
}

ChildProcess::~ChildProcess() {
  Kill();
  (void)Wait();
  close(impl_->out);
}

int64_t ChildProcess::readOutput(char* dst, size_t n) {
  while (true) {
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
  if (!impl_->reaped) kill(impl_->pid, SIGKILL);
}

}  // namespace halvenrook::platform
