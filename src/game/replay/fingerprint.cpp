/*
 * Fingerprints game files by streaming them through Hasher in 1 MiB reads and compares recorded
 * fingerprints with the files now on disk. It also keeps a mutex-guarded log, filled by the
 * game-file observer from any thread while a FileLog lives, of the game files opened, which
 * TakeNew hands out in batches.
 */
#include "game/replay/fingerprint.h"

#include <algorithm>
#include <array>

#include "base/file.h"
#include "base/gamefile.h"

namespace halvenrook::game::replay {

base::Result<FileFingerprint> FingerprintFile(const std::string& gameDir, const std::string& rel) {
  auto f = HV_TRY(base::File::Open(base::GamePath(gameDir, rel), gameDir + "/" + rel));
  FileFingerprint fp;
  fp.Name = rel;
  Hasher h;
  // One 1 MiB buffer is reused for every read; Size counts the bytes actually read, so an empty
  // file gives Size 0 and the hash of no bytes.
  std::vector<uint8_t> buf(1 << 20);
  while (true) {
    const size_t n = HV_TRY(f.Read(buf));
    // A read of 0 bytes marks the end of the file.
    if (n == 0) break;
    h.Update(std::span(buf).first(n));
    fp.Size += n;
  }
  fp.Hash = h.Sum();
  return fp;
}

base::Status CompareFingerprint(const FileFingerprint& want,
                                const base::Result<FileFingerprint>& found) {
  if (!found) return base::Failf("{}: {}", want.Name, found.error());
  if (*found != want) {
    return base::Failf("{} (recorded {} bytes, hash {:016x}; found {} bytes, hash {:016x})",
                       want.Name, want.Size, want.Hash, found->Size, found->Hash);
  }
  return base::Ok();
}

base::Status CheckGameData(const std::string& gameDir, const std::vector<FileFingerprint>& files) {
  for (const FileFingerprint& want : files) {
    // Stops at the first file that differs, so the files after it go unchecked.
    if (auto st = CompareFingerprint(want, FingerprintFile(gameDir, want.Name)); !st) {
      return base::Failf("game data differs from the recording's: {}", st.error());
    }
  }
  return base::Ok();
}

FileLog::FileLog() {
  base::SetGameFileObserver([this](const std::string&, std::string_view rel) {
    std::lock_guard lock(mu_);
    // A linear search drops repeats, so the order of first use is kept.
    if (std::find(names_.begin(), names_.end(), rel) == names_.end()) names_.emplace_back(rel);
  });
}

// Clearing the observer keeps the callback from reaching this object after it is gone.
FileLog::~FileLog() { base::SetGameFileObserver(nullptr); }

std::vector<std::string> FileLog::TakeNew() {
  std::lock_guard lock(mu_);
  // taken_ counts the names already handed out; with nothing new the result is empty.
  std::vector<std::string> fresh(names_.begin() + static_cast<ptrdiff_t>(taken_), names_.end());
  taken_ = names_.size();
  return fresh;
}

}  // namespace halvenrook::game::replay
