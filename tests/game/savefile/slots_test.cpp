// The slots on the disk: a failing write at any step keeps the previous save, Read falls
// back to the backup, and the slots list with their problems.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <fmt/format.h>

#include "base/file.h"
#include "game/replay/fingerprint.h"
#include "game/savefile/savefile.h"
#include "tests/fixtures/env.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/savefile/savefix.h"

namespace halvenrook::game::savefile {
namespace {

using halvenrook::testing::NamesIn;
using halvenrook::testing::TempDir;
using testing::SampleBody;
using testing::SampleHeader;

// Manual slot 3; the tests expect its file to be named slot-03.hvsave and its backup
// slot-03.hvsave.bak.
constexpr SlotId kSlot3{SlotKind::Manual, 3};

// Encodes a whole save file whose 100-byte body depends only on seed, so bodyIn can later tell
// which write a slot holds.
std::vector<uint8_t> save(uint8_t seed, int64_t savedAt = 1797000000) {
  return Encode(SampleHeader(savedAt), SampleBody(100, seed));
}

// Which save the slot reads as ("seed N" for save(N)), or the refusal's message.
std::string bodyIn(const std::string& dir, SlotId id) {
  // Goes through Read, so the backup fallback and every refusal are part of what the tests see.
  auto f = Read(dir, id);
  // A refusal gives its message instead, e.g. exactly "empty" for a slot with no file and
  // "damaged" for one that does not read.
  if (!f) return f.error().Message();
  // Byte 0 of SampleBody(100, seed) is the seed itself, and byte 1 is 31 + seed mod 256 (seed 2
  // gives 2, 33, 64, ...), so at most one seed matches a body.
  for (int seed = 0; seed < 256; ++seed) {
    if (f->Body == SampleBody(100, static_cast<uint8_t>(seed))) return fmt::format("seed {}", seed);
  }
  return "another body";
}

TEST(Slots, WriteThenRead) {
  TempDir t;
  // Neither folder exists yet, so Write has to create both levels.
  const std::string dir = t.Join("saves/deeper");  // made when missing
  EXPECT_EQ(bodyIn(dir, kSlot3), "empty");
  ASSERT_TRUE(Write(dir, kSlot3, save(1)));
  EXPECT_EQ(bodyIn(dir, kSlot3), "seed 1");
  ASSERT_TRUE(Write(dir, kSlot3, save(2)));
  EXPECT_EQ(bodyIn(dir, kSlot3), "seed 2");
  // The second write replaces the first in place and leaves no backup or temporary file beside it.
  EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"slot-03.hvsave"});
  // The quick slot is a different slot from manual 3, so writing manual 3 leaves it empty.
  EXPECT_EQ(bodyIn(dir, {SlotKind::Quick, 1}), "empty");
}

// For every step, a failing write says why and leaves the previous save (or none) as it was,
// with no file of its own left behind; the next write goes through.
TEST(Slots, AFailingWriteKeepsThePreviousSave) {
  // Each write step is paired with the errno text that the injected failure is expected to report.
  const struct {
    WriteStep step;
    std::string reason;
  } cases[] = {
      {WriteStep::Create, base::ErrnoText(ENOSPC)}, {WriteStep::Write, base::ErrnoText(ENOSPC)},
      {WriteStep::Flush, base::ErrnoText(EIO)},     {WriteStep::Backup, base::ErrnoText(EIO)},
      {WriteStep::Rename, base::ErrnoText(EIO)},    {WriteStep::FlushFolder, base::ErrnoText(EIO)},
  };
  for (const auto& c : cases) {
    // Each step is tried both over an existing save and into a folder with no save yet.
    for (const bool previous : {true, false}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(c.step) << " previous " << previous);
      TempDir t;
      const std::string dir = t.Path();
      if (previous) {
        ASSERT_TRUE(Write(dir, kSlot3, save(1)));
      }
      // Arms a failure at this step for the next Write only; the successful write after the checks
      // shows it is used up.
      FailWriteAtForTesting(c.step);
      auto st = Write(dir, kSlot3, save(2));
      ASSERT_FALSE(st);
      EXPECT_TRUE(st.error().Message().starts_with("save slot-03.hvsave: "))
          << st.error().Message();
      // The expected message is "save slot-03.hvsave: " followed by a detail and then ": " plus
      // the errno text.
      EXPECT_TRUE(st.error().Message().ends_with(": " + c.reason)) << st.error().Message();
      EXPECT_EQ(bodyIn(dir, kSlot3), previous ? "seed 1" : "empty");
      // This holds even for a failure after the Backup step: no temporary file or backup is left
      // behind.
      EXPECT_EQ(NamesIn(dir),
                previous ? std::vector<std::string>{"slot-03.hvsave"} : std::vector<std::string>{});
      // The hook fired once.
      ASSERT_TRUE(Write(dir, kSlot3, save(3)));
      EXPECT_EQ(bodyIn(dir, kSlot3), "seed 3");
      EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"slot-03.hvsave"});
    }
  }
}

// What a write cut short by a power failure may leave: Read finds the whole save among the
// slot's file and its backup, and the next write cleans up.
TEST(Slots, ReadFallsBackToTheBackup) {
  // One byte short of a whole save, which Read refuses as "damaged".
  std::vector<uint8_t> damaged = save(2);
  damaged.pop_back();
  const struct {
    std::string name;
    // A nullopt means that file is not created at all.
    std::optional<std::vector<uint8_t>> file, backup;
    std::string want;
  } cases[] = {
      {"only the backup", std::nullopt, save(1), "seed 1"},
      {"both whole", save(2), save(1), "seed 2"},
      {"file damaged", damaged, save(1), "seed 1"},
      {"file damaged, no backup", damaged, std::nullopt, "damaged"},
      {"both damaged", damaged, damaged, "damaged"},
      {"only a damaged backup", std::nullopt, damaged, "damaged"},
      {"newer, backup damaged",
       Encode(
           [] {
             Header h = SampleHeader();
             // Both fields are above this build's format, so this file is refused as too new. When
             // neither file loads, the case expects the main file's refusal rather than the
             // backup's "damaged".
             h.FormatVersion = h.OldestLoadable = kFormatVersion + 1;
             return h;
           }(),
           SampleBody()),
       damaged, "made by a newer Halvenrook"},
  };
  for (const auto& c : cases) {
    TempDir t;
    if (c.file) t.Write("slot-03.hvsave", *c.file);
    if (c.backup) t.Write("slot-03.hvsave.bak", *c.backup);
    EXPECT_EQ(bodyIn(t.Path(), kSlot3), c.want) << c.name;
    // Writing over any of these states must succeed and must leave only the slot's own file, with
    // no stale backup.
    ASSERT_TRUE(Write(t.Path(), kSlot3, save(4))) << c.name;
    EXPECT_EQ(bodyIn(t.Path(), kSlot3), "seed 4") << c.name;
    EXPECT_EQ(NamesIn(t.Path()), std::vector<std::string>{"slot-03.hvsave"}) << c.name;
  }
}

TEST(Slots, ReadOnlyFileIsRefused) {
  TempDir t;
  ASSERT_TRUE(Write(t.Path(), kSlot3, save(1)));
  const std::string path = t.Join("slot-03.hvsave");
  namespace fs = std::filesystem;
  // Removes every write bit from the slot's file.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  auto st = Write(t.Path(), kSlot3, save(2));
  // Write permission is restored before the assertions, so an early return still leaves TempDir
  // able to delete the file.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_FALSE(st);
  // The error carries the ErrReadOnly kind as well as a message naming the full path.
  EXPECT_TRUE(st.error().Is(base::ErrReadOnly()));
  EXPECT_EQ(st.error().Message(),
            "save slot-03.hvsave: " + base::JoinPath({t.Path(), "slot-03.hvsave"}) +
                " is read-only; nothing was written");
  EXPECT_EQ(bodyIn(t.Path(), kSlot3), "seed 1");
  EXPECT_EQ(NamesIn(t.Path()), std::vector<std::string>{"slot-03.hvsave"});
}

TEST(Slots, UnwritableFolderIsRefused) {
#ifdef _WIN32
  GTEST_SKIP() << "a folder's permissions are not POSIX modes there";
#else
  // The superuser ignores folder modes, so the write would not fail.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  TempDir t;
  ASSERT_TRUE(Write(t.Path(), kSlot3, save(1)));
  namespace fs = std::filesystem;
  // With read and exec only, the folder can still be listed, but no file can be created in it.
  fs::permissions(t.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  auto st = Write(t.Path(), kSlot3, save(2));
  // Listed while the folder is still locked, then permissions are restored before any ASSERT can
  // return.
  auto names = NamesIn(t.Path());
  fs::permissions(t.Path(), fs::perms::owner_all);
  ASSERT_FALSE(st);
  // The failing open is of a new file in the slot's folder whose name begins with a dot.
  EXPECT_TRUE(st.error().Message().starts_with("save slot-03.hvsave: open " + t.Path() + "/."))
      << st.error().Message();
  EXPECT_TRUE(st.error().Message().ends_with(": " + base::ErrnoText(EACCES)));
  EXPECT_EQ(bodyIn(t.Path(), kSlot3), "seed 1");
  EXPECT_EQ(names, std::vector<std::string>{"slot-03.hvsave"});
  // A folder that cannot be made.
  st = Write(t.Path() + "/slot-03.hvsave/saves", kSlot3, save(2));
  ASSERT_FALSE(st);
  EXPECT_TRUE(st.error().Message().starts_with("save slot-03.hvsave: mkdir "))
      << st.error().Message();
#endif
}

// Every slot, each with what the Load screen shows of it.
TEST(Slots, ListShowsEachSlotAndItsProblem) {
  TempDir t;
  // Nine bytes of game data, so a fingerprint of the real file records Size 9.
  t.Write("game/static/objects.000", "catalogue");
  const std::string game = t.Path() + "/game";
  const std::string dir = t.Join("saves");
  Header h = SampleHeader();
  // Fingerprinting the real file makes slot 1 match the game data exactly.
  h.GameData = {*replay::FingerprintFile(game, "static/objects.000")};
  const auto bytes = Encode(h, SampleBody());
  ASSERT_TRUE(Write(dir, {SlotKind::Manual, 1}, bytes));
  std::vector<uint8_t> flipped = bytes;
  // Only the body changes, so the header still reads (Head present) while the slot is reported
  // "damaged".
  flipped.back() ^= 1;  // in the body
  t.Write("saves/slot-02.hvsave", flipped);
  // Only 30 bytes: too short for the header to read, so slot 4 has no Head.
  t.Write("saves/slot-04.hvsave", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 30));
  Header other = h;
  // The recorded size is 8 against the 9 found, with the hash unchanged, which gives the "other
  // game data" problem below.
  other.GameData[0].Size = 8;
  ASSERT_TRUE(Write(dir, {SlotKind::Manual, 5}, Encode(other, SampleBody())));
  // A backup with no main file still lists as a used, readable quick slot.
  t.Write("saves/quicksave.hvsave.bak", bytes);  // a write cut short
  Header none = h;
  none.GameData.clear();
  ASSERT_TRUE(Write(dir, {SlotKind::Auto, 2}, Encode(none, SampleBody())));

  const std::vector<Entry> entries = List(dir, game);
  // The manual slots come first, then the one quick slot at index kSlots, then the autosaves, as
  // the checks at the end confirm.
  ASSERT_EQ(entries.size(), static_cast<size_t>(kSlots + 1 + kAutosaves));
  const struct {
    SlotId id;
    bool used, head;
    std::string problem;
  } want[] = {
      {{SlotKind::Manual, 1}, true, true, ""},
      {{SlotKind::Manual, 2}, true, true, "damaged"},
      {{SlotKind::Manual, 3}, false, false, ""},
      {{SlotKind::Manual, 4}, true, false, "damaged"},
      {{SlotKind::Manual, 5},
       true,
       true,
       "made with other game data: static/objects.000 (recorded 8 bytes, hash " +
           fmt::format("{:016x}; found 9 bytes, hash {:016x})", h.GameData[0].Hash,
                       h.GameData[0].Hash)},
      {{SlotKind::Quick, 1}, true, true, ""},
      {{SlotKind::Auto, 1}, false, false, ""},
      // Made with no game files named: nothing to differ.
      {{SlotKind::Auto, 2}, true, true, ""},
  };
  for (const auto& w : want) {
    const Entry* e = nullptr;
    for (const Entry& x : entries) {
      // If an Id were listed twice, the last one would be checked.
      if (x.Id == w.id) e = &x;
    }
    ASSERT_NE(e, nullptr) << Title(w.id);
    EXPECT_EQ(e->Used, w.used) << Title(w.id);
    EXPECT_EQ(e->Head.has_value(), w.head) << Title(w.id);
    EXPECT_EQ(e->Problem, w.problem) << Title(w.id);
    if (e->Head) {
      // Each save here was written with the sample header's default time.
      EXPECT_EQ(e->Head->Slot.SavedAt, h.Slot.SavedAt) << Title(w.id);
    }
  }
  EXPECT_EQ(entries[0].Id, (SlotId{SlotKind::Manual, 1}));
  EXPECT_EQ(entries[kSlots].Id, (SlotId{SlotKind::Quick, 1}));
  EXPECT_EQ(entries.back().Id, (SlotId{SlotKind::Auto, kAutosaves}));
}

// Which autosave is written next and which one Resume continues: the times of the three
// autosaves (kMissing: none there; kRefused: there but not loadable).
TEST(Slots, NextAndNewestAutosave) {
  constexpr int64_t kMissing = -1;
  constexpr int64_t kRefused = -2;
  // As the cases read: the next autosave is the lowest-numbered missing or refused slot, or else
  // the oldest, with ties going to the lowest number. The newest skips refused slots and breaks
  // ties toward the highest number, so with {100,100,100} slot 1 is written next and slot 3 is
  // resumed.
  const struct {
    std::array<int64_t, 3> at;
    int next;
    std::optional<int> newest;
  } cases[] = {
      {{kMissing, kMissing, kMissing}, 1, std::nullopt},
      {{100, kMissing, kMissing}, 2, 1},
      {{100, kMissing, 300}, 2, 3},
      {{100, kRefused, 300}, 2, 3},
      {{kRefused, kRefused, kRefused}, 1, std::nullopt},
      {{300, 100, 200}, 2, 1},
      {{200, 300, 100}, 3, 2},
      {{100, 100, 100}, 1, 3},  // equal times: never the one Resume continues
      {{500, 500, 100}, 3, 2},
  };
  // Ties the three-element arrays above to the real number of autosaves.
  static_assert(kAutosaves == 3);
  for (const auto& c : cases) {
    std::vector<Entry> entries;
    // Newer than every autosave, so it checks that both functions ignore non-autosave entries.
    entries.push_back({{SlotKind::Manual, 1}, true, SampleHeader(900), ""});  // not an autosave
    for (int n = 1; n <= 3; ++n) {
      const int64_t at = c.at[static_cast<size_t>(n - 1)];
      if (at == kMissing) continue;  // a list without the slot, as of a missing one
      Entry e;
      e.Id = {SlotKind::Auto, n};
      e.Used = true;
      e.Head = SampleHeader(at);
      if (at == kRefused) e.Problem = "damaged";
      entries.push_back(e);
    }
    const std::string name = fmt::format("{} {} {}", c.at[0], c.at[1], c.at[2]);
    EXPECT_EQ(NextAutosave(entries), (SlotId{SlotKind::Auto, c.next})) << name;
    const auto newest = NewestAutosave(entries);
    EXPECT_EQ(newest.has_value(), c.newest.has_value()) << name;
    if (newest && c.newest) {
      EXPECT_EQ(*newest, (SlotId{SlotKind::Auto, *c.newest})) << name;
    }
  }
}

TEST(Slots, SavesDirIsInTheDataFolder) {
#ifdef _WIN32
  // A non-ASCII user folder must come through unchanged.
  halvenrook::testing::ScopedEnv appdata("APPDATA", "C:\\Users\\Zo\u00eb\\AppData\\Roaming");
  EXPECT_EQ(SavesDir(), "C:\\Users\\Zo\u00eb\\AppData\\Roaming\\Halvenrook\\saves");
  halvenrook::testing::ScopedEnv none("APPDATA", std::nullopt);
  // With APPDATA unset there is no saves folder, so the result is empty.
  EXPECT_EQ(SavesDir(), "");
#else
  halvenrook::testing::ScopedEnv home("HOME", "/home/zoe");
  // Only a non-empty absolute XDG_DATA_HOME is used; an unset, empty or relative value falls back
  // to HOME/.local/share.
  const struct {
    std::optional<std::string> xdg;
    std::string want;
  } cases[] = {
      {"/data", "/data/halvenrook/saves"},
      {std::nullopt, "/home/zoe/.local/share/halvenrook/saves"},
      {"", "/home/zoe/.local/share/halvenrook/saves"},
      {"relative/data", "/home/zoe/.local/share/halvenrook/saves"},
  };
  for (const auto& c : cases) {
    halvenrook::testing::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(SavesDir(), c.want) << c.xdg.value_or("(unset)");
  }
  halvenrook::testing::ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  halvenrook::testing::ScopedEnv noHome("HOME", std::nullopt);
  // With neither variable set, the result is empty.
  EXPECT_EQ(SavesDir(), "");
#endif
}

}  // namespace
}  // namespace halvenrook::game::savefile
