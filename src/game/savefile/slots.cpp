// The slots on the disk: writing a save so that the previous one survives any failure,
// reading it back, and listing the slots.
#include <atomic>
#include <cerrno>
#include <map>

#include "base/desktop.h"
#include "base/file.h"
#include "game/replay/fingerprint.h"
#include "game/savefile/savefile.h"

namespace halvenrook::game::savefile {

const base::Error& ErrEmpty() {
  static const base::Error e = base::Error::New("empty");
  return e;
}

namespace {

// The step at which the next Write fails; that Write takes it.
std::atomic<WriteStep> failAt = WriteStep::None;

// The largest file that can be a save; anything larger is damaged without being read.
constexpr int64_t kMaxFileSize =
    static_cast<int64_t>(kPrefixSize + kMaxHeaderFields + kHeaderSumSize + kMaxBodySize);

// One file of a slot, read and decoded.
struct Found {
  base::Result<File> Whole;
  std::optional<Header> Head;  // when at least the header reads
};

// The file at path, or nothing when no file is there.
std::optional<Found> readOne(const std::string& path) {
  if (!base::Stat(path)) return std::nullopt;
  auto bytes = [&]() -> base::Result<std::vector<uint8_t>> {
    auto f = HV_TRY(base::File::Open(path));
    if (HV_TRY(f.Size()) > kMaxFileSize) return base::Fail(ErrDamaged());
    return base::ReadFile(path);
  }();
  if (!bytes) return Found{base::Fail(bytes.error()), std::nullopt};
  auto head = DecodeHeader(*bytes);
  if (!head) return Found{base::Fail(head.error()), std::nullopt};
  return Found{Decode(std::move(*bytes)), std::move(*head)};
}

// A slot's save: its file when that decodes, else its backup when that does, else the
// file's refusal (the backup's when only the backup is there). Nothing when neither is.
std::optional<Found> readSlot(const std::string& dir, SlotId id) {
  const std::string path = base::JoinPath({dir, FileName(id)});
  std::optional<Found> main = readOne(path);
  if (main && main->Whole) return main;
  std::optional<Found> backup = readOne(path + ".bak");
  if (backup && (backup->Whole || !main)) return backup;
  return main;
}

// Checks the game data a save was made with against the fingerprints fp gives.
template <typename Fingerprint>
base::Status checkWith(const Header& head, Fingerprint fp) {
  for (const replay::FileFingerprint& want : head.GameData) {
    if (auto st = replay::CompareFingerprint(want, fp(want.Name)); !st) {
      return base::Fail(base::Error::Wrap(
          std::string(ErrOtherData().Message()) + ": " + st.error().Message(), ErrOtherData()));
    }
  }
  return base::Ok();
}

}  // namespace

void FailWriteAtForTesting(WriteStep step) { failAt = step; }

std::string SavesDir() { return base::ProgramPath(base::ProgramFolder::kData, "saves"); }

base::Status CheckGameData(const Header& head, const std::string& gameDir) {
  return checkWith(head,
                   [&](const std::string& name) { return replay::FingerprintFile(gameDir, name); });
}

base::Status Write(const std::string& dir, SlotId id, std::span<const uint8_t> bytes) {
  const WriteStep failStep = failAt.exchange(WriteStep::None);
  const auto failHere = [failStep](WriteStep step) { return step == failStep; };
  const std::string name = FileName(id);
  const auto fail = [&](const base::Error& why) {
    return base::Fail(base::Errorf("save {}: {}", name, why));
  };
  if (dir.empty()) return fail(base::Error::New("no folder for saves is known"));
  if (auto st = base::MkdirAll(dir); !st) return fail(st.error());
  const std::string path = base::JoinPath({dir, name});
  const std::string backup = path + ".bak";
  if (base::ReadOnly(path)) {
    return fail(
        base::Error::Wrap(path + " is read-only; nothing was written", base::ErrReadOnly()));
  }

  // The new file, whole on the disk before anything else changes.
  if (failHere(WriteStep::Create)) return fail(base::PathError("open", path, ENOSPC));
  auto made = base::NewFile::CreateBeside(path);
  if (!made) return fail(made.error());
  base::NewFile& file = *made;
  base::Status st = failHere(WriteStep::Write)
                        ? base::Fail(base::PathError("write", file.Path(), ENOSPC))
                        : file.Write(bytes);
  if (st) {
    st = failHere(WriteStep::Flush) ? base::Fail(base::PathError("sync", file.Path(), EIO))
                                    : file.Sync();
  }
  if (st) st = file.Close();
  if (!st) {
    file.Discard();
    return fail(st.error());
  }

  // The current save becomes the backup. A slot whose file is missing while its backup is
  // there (a write cut short just here) keeps that backup.
  const bool hadFile = base::Stat(path).has_value();
  if (failHere(WriteStep::Backup)) {
    st = base::Fail(base::PathError("rename", path, EIO));
  } else if (hadFile) {
    st = base::RenameFile(path, backup);
  }
  if (!st) {
    file.Discard();
    return fail(st.error());
  }
  // Puts the previous save back after a later step failed; the backup would be read in its
  // place should that fail too.
  const auto restore = [&] {
    if (hadFile) {
      base::Status undo = base::RenameFile(backup, path);
      (void)undo;
    }
  };

  st = failHere(WriteStep::Rename) ? base::Fail(base::PathError("rename", file.Path(), EIO))
                                   : base::RenameFile(file.Path(), path);
  if (!st) {
    restore();
    file.Discard();
    return fail(st.error());
  }
  st = failHere(WriteStep::FlushFolder) ? base::Fail(base::PathError("sync", dir, EIO))
                                        : base::SyncDir(dir);
  if (!st) {
    // The rename may not be on the disk: the slot goes back to the save it held.
    if (hadFile) {
      restore();
    } else {
      base::Status gone = base::RemoveFile(path);
      (void)gone;
    }
    return fail(st.error());
  }
  // The new save is whole in the slot; a backup that cannot be removed is only a stale copy,
  // replaced at the next write.
  if (base::Stat(backup)) {
    base::Status gone = base::RemoveFile(backup);
    (void)gone;
  }
  return base::Ok();
}

base::Result<File> Read(const std::string& dir, SlotId id) {
  std::optional<Found> found = readSlot(dir, id);
  if (!found) return base::Fail(ErrEmpty());
  return std::move(found->Whole);
}

std::vector<Entry> List(const std::string& dir, const std::string& gameDir) {
  std::vector<SlotId> ids;
  for (int n = 1; n <= kSlots; ++n) ids.push_back({SlotKind::Manual, n});
  ids.push_back({SlotKind::Quick, 1});
  for (int n = 1; n <= kAutosaves; ++n) ids.push_back({SlotKind::Auto, n});

  std::map<std::string, base::Result<replay::FileFingerprint>> fingerprints;
  const auto fingerprint = [&](const std::string& name) -> const auto& {
    auto it = fingerprints.find(name);
    if (it == fingerprints.end()) {
      it = fingerprints.emplace(name, replay::FingerprintFile(gameDir, name)).first;
    }
    return it->second;
  };

  std::vector<Entry> entries;
  for (const SlotId& id : ids) {
    Entry e;
    e.Id = id;
    if (std::optional<Found> found = readSlot(dir, id)) {
      e.Used = true;
      e.Head = found->Head;
      if (!found->Whole) {
        e.Problem = found->Whole.error().Message();
      } else if (auto st = checkWith(found->Whole->Head, fingerprint); !st) {
        e.Problem = st.error().Message();
      }
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

namespace {

const Entry* autosave(std::span<const Entry> entries, int n) {
  for (const Entry& e : entries) {
    if (e.Id == SlotId{SlotKind::Auto, n}) return &e;
  }
  return nullptr;
}

bool loadable(const Entry* e) { return e != nullptr && e->Used && e->Head && e->Problem.empty(); }

}  // namespace

SlotId NextAutosave(std::span<const Entry> entries) {
  int oldest = 0;
  for (int n = 1; n <= kAutosaves; ++n) {
    const Entry* e = autosave(entries, n);
    if (!loadable(e)) return {SlotKind::Auto, n};
    // Of equal times the first counts as the oldest, and NewestAutosave takes the last.
    if (oldest == 0 || e->Head->Slot.SavedAt < autosave(entries, oldest)->Head->Slot.SavedAt) {
      oldest = n;
    }
  }
  return {SlotKind::Auto, oldest};
}

std::optional<SlotId> NewestAutosave(std::span<const Entry> entries) {
  std::optional<SlotId> newest;
  int64_t at = 0;
  for (int n = 1; n <= kAutosaves; ++n) {
    const Entry* e = autosave(entries, n);
    if (!loadable(e)) continue;
    if (!newest || e->Head->Slot.SavedAt >= at) {
      newest = SlotId{SlotKind::Auto, n};
      at = e->Head->Slot.SavedAt;
    }
  }
  return newest;
}

}  // namespace halvenrook::game::savefile
