// The crash handler on Windows: the unhandled-exception filter, and SIGABRT for abort() and a
// failed assert. The filter takes the crashing thread's stack addresses, then hands the
// writing to a thread of its own (the crashing thread's stack may be spent or its state
// broken) and waits for it, at most kWriterWait, before letting the process end with the
// exception's code. The writer adds minidump.dmp (MiniDumpNormal) to the folder.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>  // first: the other Win32 headers need it

#include <dbghelp.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/crash/crash.h"
#include "platform/crash/crash_report.h"

namespace halvenrook::platform::crash {
namespace {

using detail::Facts;
using detail::Out;
using detail::Prepared;

// How long the crashing thread waits for the writer thread. A second crashing thread sleeps five
// seconds longer than this, so that by the time it wakes the first crash has ended the process.
constexpr DWORD kWriterWait = 30000;  // milliseconds

// Only the first call to Report finds this unset and goes on to write. Every later crash finds it
// set and does not write again, whether it comes from another thread or from the writer itself.
std::atomic<bool> gEntered{false};
// The writer thread's id, which stays 0 until the writer starts. Filter uses it to tell a fault
// while writing, which ends at once, from another thread's crash, which waits.
std::atomic<DWORD> gWriterThread{0};

// What the crashing thread hands to the writer thread. Report fills all of it before the writer is
// started, and afterwards only the writer reads it.
struct Job {
  EXCEPTION_POINTERS* ep = nullptr;
  DWORD threadId = 0;
  // Sized to match the count of 62 that Report passes to CaptureStackBackTrace.
  void* frames[62] = {};
  USHORT frameCount = 0;
  Facts facts;
};
Job gJob;

// Static buffers, so the writer needs no heap for paths or the backtrace. gDir holds the crash
// folder's path once MakeCrashFolder succeeds. gWide is the scratch wide path that every call to
// Wide overwrites, so it is good only until the next call.
char gBacktrace[16384];
char gDir[2048];
wchar_t gWide[2048];

const char* ExceptionName(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
      return "EXCEPTION_ACCESS_VIOLATION";
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
      return "EXCEPTION_ARRAY_BOUNDS_EXCEEDED";
    case EXCEPTION_DATATYPE_MISALIGNMENT:
      return "EXCEPTION_DATATYPE_MISALIGNMENT";
    case EXCEPTION_FLT_DIVIDE_BY_ZERO:
      return "EXCEPTION_FLT_DIVIDE_BY_ZERO";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
      return "EXCEPTION_ILLEGAL_INSTRUCTION";
    case EXCEPTION_IN_PAGE_ERROR:
      return "EXCEPTION_IN_PAGE_ERROR";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
      return "EXCEPTION_INT_DIVIDE_BY_ZERO";
    case EXCEPTION_PRIV_INSTRUCTION:
      return "EXCEPTION_PRIV_INSTRUCTION";
    case EXCEPTION_STACK_OVERFLOW:
      return "EXCEPTION_STACK_OVERFLOW";
    default:
      return "EXCEPTION";
  }
}

// Writes the whole buffer, passing WriteFile at most 1 GiB per call because its count is a DWORD.
// If a write fails or writes nothing, the rest is dropped.
void WriteHandle(void* ctx, const char* data, size_t n) {
  HANDLE h = *static_cast<HANDLE*>(ctx);
  while (n > 0) {
    DWORD w = 0;
    if (!WriteFile(h, data, static_cast<DWORD>(n > 1u << 30 ? 1u << 30 : n), &w, nullptr) ||
        w == 0) {
      return;
    }
    data += w;
    n -= w;
  }
}

HANDLE Stderr() { return GetStdHandle(STD_ERROR_HANDLE); }

// `path` (UTF-8) as a wide string in gWide; false when it does not fit.
bool Wide(const char* path) {
  // The length of -1 converts through the terminating NUL, and a result of 0 means the path did
  // not fit.
  return MultiByteToWideChar(CP_UTF8, 0, path, -1, gWide, static_cast<int>(std::size(gWide))) > 0;
}

// Makes each ancestor in turn by cutting the path at every separator, and ignores what those calls
// return, since an existing folder also fails. Only the final attribute check decides the result.
// For "C:\a\b", the separator after "C:" is skipped, "C:\a" is tried, and then "C:\a\b".
bool MakeFolders(const std::string& folder) {
  char path[2048];
  if (!detail::Join(path, sizeof(path), folder, "")) return false;
  for (char* p = path + 1; *p != '\0'; ++p) {
    if (*p != '\\' && *p != '/') continue;
    if (p[-1] == ':') continue;  // "C:\"
    const char c = *p;
    *p = '\0';
    if (Wide(path)) CreateDirectoryW(gWide, nullptr);
    *p = c;
  }
  if (!Wide(path)) return false;
  CreateDirectoryW(gWide, nullptr);
  const DWORD attr = GetFileAttributesW(gWide);
  return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Each try appends "-2" to "-9" to the name once a folder from a crash in the same second exists.
// Any other failure from CreateDirectoryW ends the attempt. The path is left in gDir, which
// CreateIn and the closing message use.
bool MakeCrashFolder(const std::string& folder, int64_t t) {
  if (!MakeFolders(folder)) return false;
  char name[48];
  const size_t len = detail::FolderName(t, name);
  for (int i = 1; i <= 9; ++i) {
    if (i > 1) {
      name[len] = '-';
      name[len + 1] = static_cast<char>('0' + i);
      name[len + 2] = '\0';
    }
    if (!detail::Join(gDir, sizeof(gDir), folder, "\\") ||
        !detail::Join(gDir + std::strlen(gDir), sizeof(gDir) - std::strlen(gDir), name, "") ||
        !Wide(gDir)) {
      return false;
    }
    if (CreateDirectoryW(gWide, nullptr)) return true;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

HANDLE CreateIn(std::string_view name) {
  char path[2048];
  const size_t d = std::strlen(gDir);
  if (!detail::Join(path, sizeof(path), std::string_view(gDir, d), "\\") ||
      !detail::Join(path + d + 1, sizeof(path) - d - 1, name, "") || !Wide(path)) {
    return INVALID_HANDLE_VALUE;
  }
  // CREATE_NEW never overwrites an existing file; the caller skips a name that fails.
  return CreateFileW(gWide, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The crashing thread's frames as "MODULE+0xOFFSET [0xADDRESS]" lines.
std::string_view FormatFrames(const Job& job) {
  // add drops any piece that would not fit with one byte to spare, so a long backtrace is cut
  // between pieces instead of overrunning gBacktrace.
  size_t len = 0;
  auto add = [&](std::string_view s) {
    if (len + s.size() < sizeof(gBacktrace)) {
      std::memcpy(gBacktrace + len, s.data(), s.size());
      len += s.size();
    }
  };
  auto hex = [&](uint64_t v) {
    char h[17];
    // Always 16 digits, most significant first, so 0x1a2b is written as 0x0000000000001a2b.
    for (int i = 15; i >= 0; --i) h[15 - i] = "0123456789abcdef"[(v >> (4 * i)) & 15];
    add("0x");
    add(std::string_view(h, 16));
  };
  for (USHORT i = 0; i < job.frameCount; ++i) {
    // An address outside any module keeps the name "?" and a null module, so its offset is the
    // address itself.
    HMODULE module = nullptr;
    char name[MAX_PATH] = "?";
    if (GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<LPCSTR>(job.frames[i]), &module)) {
      GetModuleFileNameA(module, name, MAX_PATH);
    }
    add(name);
    add("+");
    hex(reinterpret_cast<uintptr_t>(job.frames[i]) - reinterpret_cast<uintptr_t>(module));
    add(" [");
    hex(reinterpret_cast<uintptr_t>(job.frames[i]));
    add("]\n");
  }
  return std::string_view(gBacktrace, len);
}

// Writes in this order: the head of report.txt first, so that a fault here still leaves it, then
// the body, report.json, the published files, minidump.dmp and last the line on stderr. When the
// folder cannot be made, the report goes to stderr and nothing else is written.
DWORD WINAPI WriteCrash(void*) {
  // Stored before anything that could fault, so that Filter recognises a fault on this thread.
  gWriterThread.store(GetCurrentThreadId());
  Job& job = gJob;
  Facts& facts = job.facts;
  facts.backtrace = FormatFrames(job);
  const Prepared* setup = detail::Setup();
  HANDLE err = Stderr();
  const bool made = setup != nullptr && MakeCrashFolder(setup->folder, facts.unixSeconds);
  HANDLE h = made ? CreateIn("report.txt") : INVALID_HANDLE_VALUE;
  if (h == INVALID_HANDLE_VALUE) {
    Out out(WriteHandle, &err);
    out.Raw("halvenrook: crashed; the crash folder could not be made in ");
    if (setup != nullptr) out.Text(setup->folder, false);
    out.Raw(", so here is the report:\n\n");
    detail::WriteTextHead(out);
    detail::WriteTextBody(out, facts, {});
    return 0;
  }
  {
    Out out(WriteHandle, &h);
    detail::WriteTextHead(out);
    // Writing through a null pointer that is read from a volatile means the compiler cannot drop
    // the store, and the fault reaches Filter on this thread.
    if (setup->faultWhileWriting) {
      static volatile uintptr_t zero = 0;
      *reinterpret_cast<volatile int*>(zero) = 1;
    }
    detail::WriteTextBody(out, facts, gDir);
  }
  CloseHandle(h);
  h = CreateIn("report.json");
  if (h != INVALID_HANDLE_VALUE) {
    {
      Out out(WriteHandle, &h);
      detail::WriteJson(out, facts);
    }
    CloseHandle(h);
  }
  for (const detail::Taken& t : facts.files) {
    if (t.file == nullptr) continue;
    h = CreateIn(t.file->name);
    if (h == INVALID_HANDLE_VALUE) continue;
    detail::WriteTaken(t, WriteHandle, &h);
    CloseHandle(h);
  }
  h = CreateIn("minidump.dmp");
  if (h != INVALID_HANDLE_VALUE) {
    MINIDUMP_EXCEPTION_INFORMATION mei{};
    mei.ThreadId = job.threadId;
    mei.ExceptionPointers = job.ep;
    mei.ClientPointers = FALSE;
    // For an abort, job.ep is null, so the dump is written without exception information.
    MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), h, MiniDumpNormal,
                      job.ep != nullptr ? &mei : nullptr, nullptr, nullptr);
    CloseHandle(h);
  }
  Out out(WriteHandle, &err);
  out.Raw("halvenrook: crashed (");
  out.Raw(facts.name);
  out.Raw("); the report is in ");
  out.Text(gDir, false);
  out.Raw("\\\n");
  return 0;
}

int64_t UnixNow() {
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  const uint64_t t = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  // FILETIME counts 100-nanosecond intervals from the Windows epoch. Dividing by 10,000,000 gives
  // seconds, and 11644473600 is the number of seconds from that epoch to the Unix one.
  return static_cast<int64_t>(t / 10000000) - 11644473600LL;
}

// Runs the writer for what the current thread hit; true when this is the first crash.
bool Report(EXCEPTION_POINTERS* ep, const char* kind, const char* name, uint64_t code) {
  // exchange lets exactly one caller through. Every later caller returns false before it touches
  // gJob.
  if (gEntered.exchange(true)) return false;
  Job& job = gJob;
  job.ep = ep;
  job.threadId = GetCurrentThreadId();
  // The stack is taken here on the crashing thread, because the writer thread's own stack would
  // show nothing of the crash.
  job.frameCount = CaptureStackBackTrace(0, 62, job.frames, nullptr);
  Facts& f = job.facts;
  f.kind = kind;
  f.name = name;
  f.code = code;
  if (ep != nullptr && ep->ExceptionRecord != nullptr) {
    f.hasAddress = true;
    const EXCEPTION_RECORD* r = ep->ExceptionRecord;
    // For an access violation, the address it touched; else where it happened.
    f.address = r->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && r->NumberParameters >= 2
                    ? static_cast<uint64_t>(r->ExceptionInformation[1])
                    : reinterpret_cast<uintptr_t>(r->ExceptionAddress);
  }
  f.unixSeconds = UnixNow();
  f.thread = job.threadId;
  // This must come before the writer starts. From here on, replaced published buffers are not
  // freed, so the pointers in f.files stay valid for the writer.
  detail::BeginCrash(f);
  HANDLE t = CreateThread(nullptr, 256 * 1024, WriteCrash, nullptr, 0, nullptr);
  if (t == nullptr) {
    WriteCrash(nullptr);  // no thread to be had: write from here
  } else {
    // Whether the writer has finished or the wait has timed out, the caller goes on and returns.
    WaitForSingleObject(t, kWriterWait);
    CloseHandle(t);
  }
  return true;
}

LONG WINAPI Filter(EXCEPTION_POINTERS* ep) {
  // A missing exception record gives code 0, which is named "EXCEPTION".
  const DWORD code =
      ep != nullptr && ep->ExceptionRecord != nullptr ? ep->ExceptionRecord->ExceptionCode : 0;
  if (!Report(ep, "exception", ExceptionName(code), code)) {
    if (GetCurrentThreadId() == gWriterThread.load()) {
      // A fault while writing the report: end at once.
      HANDLE err = Stderr();
      Out out(WriteHandle, &err);
      out.Raw("halvenrook: crashed again while writing the crash report\n");
      out.Flush();
    } else {
      // Another thread's crash is being written; it ends the process.
      Sleep(kWriterWait + 5000);
    }
    TerminateProcess(GetCurrentProcess(), code);
  }
  return EXCEPTION_EXECUTE_HANDLER;
}

// _exit(3) ends the process whether or not this call wrote the report.
void OnAbort(int) {
  Report(nullptr, "signal", "SIGABRT", SIGABRT);
  _exit(3);
}

}  // namespace

base::Status InstallCrashHandler(const CrashSetup& setup) {
  if (setup.Folder.empty()) return base::Failf("crash handler: no folder for the reports");
  // USERPROFILE is the home folder that the report writes as "~".
  const char* home = std::getenv("USERPROFILE");
  // The setup is in place before the filter and the SIGABRT handler are installed, so a crash
  // right after installation finds it.
  detail::SetSetup(detail::Prepare(setup, home != nullptr ? home : ""));
  detail::KeepLogLines();
  SetUnhandledExceptionFilter(Filter);
  if (std::signal(SIGABRT, OnAbort) == SIG_ERR) {
    return base::Failf("crash handler: the SIGABRT handler was refused");
  }
  return base::Ok();
}

}  // namespace halvenrook::platform::crash
