// Starting programs on Windows: CreateProcessW with a pipe for the standard output. The
// program runs in a job object that ends every process in it when it is closed, so that
// ending the program ends whatever it started too.
#include <windows.h>  // first: the other Win32 headers need it

#include <atomic>
#include <cerrno>
#include <mutex>

#include "base/file.h"
#include "base/win32.h"
#include "platform/process.h"

namespace halvenrook::platform {
namespace {

// One argument as the C runtime's command-line parser reads it back: in double quotes when it
// holds a blank, a tab or a quote (or is empty), a quote escaped with a backslash, and the
// backslashes in front of a quote (or of the closing quote) doubled.
void appendArg(std::wstring& cmd, const std::wstring& arg) {
  if (!cmd.empty()) cmd += L' ';
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    cmd += arg;
    return;
  }
  cmd += L'"';
  size_t slashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++slashes;
      continue;
    }
    if (c == L'"') slashes = slashes * 2 + 1;
    cmd.append(slashes, L'\\');
    slashes = 0;
    cmd += c;
  }
  cmd.append(slashes * 2, L'\\');
  cmd += L'"';
}

// In the same words as on Linux where the reason has a counterpart there (a missing program
// is "no such file or directory", as for any file); in the system's own words otherwise.
base::Error startError(const std::string& path, DWORD err) {
  const int e = base::win32::ErrnoOf(err);
  if (e != 0 && e != EIO) return base::PathError("start", path, e);
  return base::Errorf("start {}: {}", path, base::win32::ErrorText(err));
}

}  // namespace

std::string SystemName() {
  // RtlGetVersion tells the true version (GetVersionEx answers what the manifest allows).
  using getVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  using wineVersion = const char*(CDECL*)();
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  OSVERSIONINFOW v{};
  v.dwOSVersionInfoSize = sizeof(v);
  std::string out = "Windows";
  if (ntdll != nullptr) {
    if (auto get = reinterpret_cast<getVersion>(
            reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
        get != nullptr && get(&v) == 0) {
      out += " " + std::to_string(v.dwMajorVersion) + "." + std::to_string(v.dwMinorVersion) + "." +
             std::to_string(v.dwBuildNumber);
    }
  }
  SYSTEM_INFO si{};
  GetNativeSystemInfo(&si);
  out += si.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64   ? " x86_64"
         : si.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_ARM64 ? " arm64"
                                                                     : " x86";
  if (ntdll != nullptr) {
    if (auto wine = reinterpret_cast<wineVersion>(
            reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")));
        wine != nullptr) {
      out += std::string(" under Wine ") + wine();
    }
  }
  return out;
}

std::string ExecutablePath() {
  std::wstring buf(MAX_PATH, L'\0');
  while (true) {
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) return base::win32::Narrow(std::wstring_view(buf.data(), n));
    if (buf.size() >= 32768) return {};
    buf.resize(buf.size() * 2);
  }
}

struct ChildProcess::Impl {
  HANDLE process = nullptr;
  HANDLE job = nullptr;  // the job the program and its own children run in; may be null
  HANDLE out = nullptr;  // the read end of the output pipe
  std::mutex mu;
  std::atomic<bool> killed = false;
  bool waited = false;
  int status = 0;
};

ChildProcess::ChildProcess(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

base::Result<std::unique_ptr<ChildProcess>> ChildProcess::Start(
    const std::string& path, const std::vector<std::string>& args) {
  SECURITY_ATTRIBUTES sa{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &sa, 0)) return base::Fail(startError(path, GetLastError()));
  // Only the write end goes to the child.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  HANDLE nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                           OPEN_EXISTING, 0, nullptr);

  const std::wstring program = base::win32::WidePath(path);
  std::wstring cmd;
  appendArg(cmd, program);
  for (const std::string& a : args) appendArg(cmd, base::win32::Widen(a));

  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = nul == INVALID_HANDLE_VALUE ? nullptr : nul;
  si.hStdOutput = writeEnd;
  si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION pi{};
  // No console window of its own for a console program started from the game's window. It
  // starts suspended, so that it is in the job before it can start anything.
  const BOOL ok = CreateProcessW(program.c_str(), cmd.data(), nullptr, nullptr, TRUE,
                                 CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED,
                                 nullptr, nullptr, &si, &pi);
  const DWORD err = GetLastError();
  CloseHandle(writeEnd);
  if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
  if (!ok) {
    CloseHandle(readEnd);
    return base::Fail(startError(path, err));
  }
  // Without a job (a system that refuses one) only the program itself can be ended.
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job != nullptr) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
        !AssignProcessToJobObject(job, pi.hProcess)) {
      CloseHandle(job);
      job = nullptr;
    }
  }
  ResumeThread(pi.hThread);
  CloseHandle(pi.hThread);
  auto impl = std::make_unique<Impl>();
  impl->process = pi.hProcess;
  impl->job = job;
  impl->out = readEnd;
  return std::unique_ptr<ChildProcess>(new ChildProcess(std::move(impl)));
}

ChildProcess::~ChildProcess() {
  Kill();
  (void)Wait();
  if (impl_->job != nullptr) CloseHandle(impl_->job);
  CloseHandle(impl_->out);
  CloseHandle(impl_->process);
}

int64_t ChildProcess::readOutput(char* dst, size_t n) {
  // Once killed, what is left in the pipe is not read: the output has ended.
  if (impl_->killed) return 0;
  DWORD got = 0;
  if (!ReadFile(impl_->out, dst, static_cast<DWORD>(n), &got, nullptr)) return 0;
  if (impl_->killed) return 0;
  return got;
}

int ChildProcess::Wait() {
  WaitForSingleObject(impl_->process, INFINITE);
  std::lock_guard lock(impl_->mu);
  if (!impl_->waited) {
    DWORD code = 1;
    GetExitCodeProcess(impl_->process, &code);
    impl_->status = static_cast<int>(code);
    impl_->waited = true;
  }
  return impl_->status;
}

void ChildProcess::Kill() {
  std::lock_guard lock(impl_->mu);
  // The handle stays this process's until it is closed, so a process that ended is never
  // mistaken for another. The job ends the programs it started as well, which would
  // otherwise live on holding the output pipe.
  impl_->killed = true;
  if (impl_->job != nullptr) TerminateJobObject(impl_->job, 1);
  if (!impl_->waited) TerminateProcess(impl_->process, 1);
  // A reader waiting on a pipe that another process still holds open returns.
  CancelIoEx(impl_->out, nullptr);
}

}  // namespace halvenrook::platform
