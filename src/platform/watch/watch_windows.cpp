// The watcher on Windows: ReadDirectoryChangesW on each given folder with its whole tree,
// through overlapped I/O that Poll checks without waiting and issues again once it has
// completed. The system reports a folder made or moved in by its name only: its files are
// found by listing it. A folder's own "modified" (its entries changed) is left out, since
// its files are reported themselves.
//
// Wine (8.0) falls short of Windows here: it follows only the given folder and the folders
// made after the watch began, and goes on reporting a folder renamed or moved away under its
// old name.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/file.h"
#include "base/log.h"
#include "base/win32.h"
#include "platform/watch/changes.h"
#include "platform/watch/watch.h"

namespace halvenrook::platform::watch {
namespace {

constexpr DWORD kFilter = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE |
                          FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_DIR_NAME;
// At most 64 KiB: a larger buffer fails on a folder shared over the network.
constexpr DWORD kBufferBytes = 64 * 1024;
// Completions taken per folder in one Poll, so that a storm of changes cannot hold it.
constexpr int kMaxRoundsPerPoll = 8;

base::Error lastError(const std::string& path) {
  return base::PathError("watch", path, base::win32::ErrnoOf(GetLastError()));
}

// One given folder: its handle, the read in flight and the buffer it fills.
struct Folder {
  std::string root;
  HANDLE dir = INVALID_HANDLE_VALUE;
  HANDLE event = nullptr;
  OVERLAPPED overlapped{};
  std::unique_ptr<DWORD[]> buffer = std::make_unique<DWORD[]>(kBufferBytes / sizeof(DWORD));
  bool pending = false;
  // Whether the last read could not be issued.
  bool broken = false;

  Folder() = default;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    if (pending) {
      // The system writes into the buffer until the read is cancelled: wait for that.
      CancelIoEx(dir, &overlapped);
      DWORD n = 0;
      GetOverlappedResult(dir, &overlapped, &n, TRUE);
    }
    if (dir != INVALID_HANDLE_VALUE) CloseHandle(dir);
    if (event != nullptr) CloseHandle(event);
  }

  // Asks for the next changes.
  bool Issue() {
    ResetEvent(event);
    overlapped = OVERLAPPED{};
    overlapped.hEvent = event;
    pending = ReadDirectoryChangesW(dir, buffer.get(), kBufferBytes, TRUE, kFilter, nullptr,
                                    &overlapped, nullptr) != 0;
    return pending;
  }
};

class WindowsWatcher final : public Watcher {
 public:
  base::Status Add(const std::string& root) {
    auto f = std::make_unique<Folder>();
    f->root = root;
    const std::wstring wide = base::win32::WidePath(root);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return base::Fail(lastError(root));
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      return base::Fail(base::PathError("watch", root, ENOTDIR));
    }
    f->dir = CreateFileW(wide.c_str(), FILE_LIST_DIRECTORY,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    if (f->dir == INVALID_HANDLE_VALUE) return base::Fail(lastError(root));
    f->event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (f->event == nullptr || !f->Issue()) return base::Fail(lastError(root));
    folders_.push_back(std::move(f));
    return base::Ok();
  }

  std::vector<Change> Poll() override {
    for (size_t i = 0; i < folders_.size(); ++i) {
      Folder& f = *folders_[i];
      for (int round = 0; round < kMaxRoundsPerPoll; ++round) {
        if (!f.pending) {
          // A read that could not be issued again (the folder went away): anything in it may
          // have changed, once when it fails and again if it works later. Tried once per Poll.
          const bool issued = f.Issue();
          if (issued == f.broken) {
            f.broken = !issued;
            if (f.broken)
              base::Logf("watch {}: {}", f.root, base::win32::ErrorText(GetLastError()));
            changes_.Add(i, "");
          }
          if (!issued) break;
        }
        DWORD n = 0;
        if (!GetOverlappedResult(f.dir, &f.overlapped, &n, FALSE)) {
          const DWORD code = GetLastError();
          if (code == ERROR_IO_INCOMPLETE) break;
          f.pending = false;
          // ERROR_NOTIFY_ENUM_DIR: more changes than the buffer holds.
          if (code != ERROR_NOTIFY_ENUM_DIR) {
            base::Logf("watch {}: {}", f.root, base::win32::ErrorText(code));
          }
          changes_.Add(i, "");
          continue;
        }
        f.pending = false;
        // Nothing read: the changes did not fit into the buffer.
        if (n == 0) {
          changes_.Add(i, "");
        } else {
          Read(i, f, n);
        }
      }
    }
    return changes_.Take();
  }

 private:
  void Read(size_t folder, const Folder& f, DWORD size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(f.buffer.get());
    constexpr size_t kHead = offsetof(FILE_NOTIFY_INFORMATION, FileName);
    for (size_t at = 0; at + kHead <= size;) {
      const auto* info = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(bytes + at);
      if (at + kHead + info->FileNameLength > size) break;
      const size_t chars = info->FileNameLength / sizeof(WCHAR);
      std::string rel = base::win32::Narrow(std::wstring_view(info->FileName, chars));
      for (char& c : rel) {
        if (c == '\\') c = '/';
      }
      Handle(folder, f.root, info->Action, std::move(rel));
      if (info->NextEntryOffset == 0) break;
      at += info->NextEntryOffset;
    }
  }

  void Handle(size_t folder, const std::string& root, DWORD action, std::string rel) {
    if (rel.empty()) return;
    const std::string path = detail::FullPath(root, rel);
    switch (action) {
      case FILE_ACTION_ADDED:
      case FILE_ACTION_RENAMED_NEW_NAME:
        if (base::IsDir(path)) {
          detail::ForEachFile(root, rel,
                              [&](const std::string& file) { changes_.Add(folder, file); });
          return;
        }
        break;
      case FILE_ACTION_MODIFIED:
        if (base::IsDir(path)) return;
        break;
      default:  // removed, renamed away
        break;
    }
    changes_.Add(folder, std::move(rel));
  }

  std::vector<std::unique_ptr<Folder>> folders_;
  detail::ChangeList changes_;
};

}  // namespace

base::Result<std::unique_ptr<Watcher>> Watcher::New(std::vector<std::string> folders) {
  auto w = std::make_unique<WindowsWatcher>();
  for (const std::string& folder : folders) HV_TRY(w->Add(folder));
  return std::unique_ptr<Watcher>(std::move(w));
}

}  // namespace halvenrook::platform::watch
