// Save files: one world as the player left it. A small header that every later version can
// read (what the slot shows, which game data it was made with, the body's size and SHA-256)
// and the body, which only the world's own code reads. Files are written so that a power cut
// or a full disk at any moment leaves the previous save whole.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "game/replay/recording.h"
#include "platform/image.h"

namespace halvenrook::game::savefile {

// The format this build writes, and the oldest format it still loads.
inline constexpr uint32_t kFormatVersion = 1;
inline constexpr uint32_t kOldestLoadable = 1;

// The file, little-endian throughout:
//   0  8 bytes  magic "HVSAVE\r\n" (a line-ending conversion changes its last two bytes)
//   8  u32      FormatVersion
//  12  u32      OldestLoadable: the oldest format version that may load the file
//  16  u32      the size of the fields that follow (at most kMaxHeaderFields)
//  20  fields   EngineVersion (u32 length + bytes), BodySize u64, BodyHash (32 bytes),
//               GameData (u32 count; each: Name as u32 length + bytes, Size u64, Hash u64),
//               Picture (Width i32, Height i32, Width x Height x 3 bytes of RGB),
//               Slot (HeroClass as u32 length + bytes, Partition, SavedAt, PlayTicks: i64);
//               a later version appends its new fields here, and this one skips them
//   then 32 bytes: the SHA-256 of every byte before it (magic to the last field)
//   then the body, BodySize bytes, to the end of the file.
// Every length has a limit, so that no damage makes the reader allocate much.
inline constexpr std::array<uint8_t, 8> kMagic = {'H', 'V', 'S', 'A', 'V', 'E', '\r', '\n'};
inline constexpr size_t kPrefixSize = 20;     // magic, versions and the fields' size
inline constexpr size_t kHeaderSumSize = 32;  // the header's SHA-256
inline constexpr uint32_t kMaxHeaderFields = 1 << 20;
inline constexpr uint32_t kMaxText = 256;       // the engine version and the hero class
inline constexpr uint32_t kMaxFileName = 1024;  // a game file's name
inline constexpr uint32_t kMaxGameFiles = 4096;
inline constexpr uint64_t kMaxBodySize = uint64_t{256} << 20;

// The picture of the world a slot shows: RGB, 3 bytes a pixel, rows top to bottom.
struct Thumbnail {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> RGB;
  bool operator==(const Thumbnail&) const = default;
};
// The thumbnail's largest size; a screen of other proportions keeps them inside it.
inline constexpr int kThumbnailWidth = 160;
inline constexpr int kThumbnailHeight = 90;

// The screen picture scaled down (each thumbnail pixel the average of the screen pixels it
// covers) to fit kThumbnailWidth x kThumbnailHeight with its proportions kept. An empty
// picture gives an empty thumbnail.
Thumbnail MakeThumbnail(const platform::Bitmap& screen);

// What a slot says of its save without loading it.
struct Description {
  std::string HeroClass;
  int64_t Partition = 0;
  int64_t SavedAt = 0;    // seconds since 1970-01-01 UTC
  int64_t PlayTicks = 0;  // ticks played in this world, 40 a second
  bool operator==(const Description&) const = default;
};

struct Header {
  uint32_t FormatVersion = kFormatVersion;
  uint32_t OldestLoadable = kOldestLoadable;
  std::string EngineVersion;
  uint64_t BodySize = 0;
  std::array<uint8_t, 32> BodyHash{};  // SHA-256 of the body
  // The game files the world was made from, as recordings fingerprint them.
  std::vector<replay::FileFingerprint> GameData;
  Thumbnail Picture;
  Description Slot;
};

// A whole save: its header and its body, checked.
struct File {
  Header Head;
  std::vector<uint8_t> Body;
};

// Why a save is refused. Each is the cause of the refusal's error (Error::Is), and the
// error's message is what the Load screen shows: "damaged", "made by a newer Halvenrook",
// "made by a Halvenrook too old to load", "made with other game data: <the first file that
// differs>".
const base::Error& ErrDamaged();
const base::Error& ErrNewer();
const base::Error& ErrTooOld();
const base::Error& ErrOtherData();
// What Read gives for a slot without a save: "empty".
const base::Error& ErrEmpty();

// The file's bytes: the header (its BodySize and BodyHash set from the body) and the body.
// The versions are written as the header has them; texts and lists must keep within the
// limits above for the file to read again; a Picture larger than kThumbnailWidth x
// kThumbnailHeight, or whose RGB does not fill its size, is written as no picture.
std::vector<uint8_t> Encode(const Header& head, std::span<const uint8_t> body);
// The header alone, for listing a slot: fails with ErrDamaged when the header does not read
// whole, ErrNewer or ErrTooOld by its versions. The body is not checked.
base::Result<Header> DecodeHeader(std::span<const uint8_t> file);
// The whole save: the header as DecodeHeader reads it, then the body's size and SHA-256
// (ErrDamaged when either is wrong).
base::Result<File> Decode(std::span<const uint8_t> file);
// Decode of bytes the caller gives up: the body keeps their storage instead of a copy.
base::Result<File> Decode(std::vector<uint8_t>&& file);
// Whether the game files below gameDir are those the save was made with; fails with
// ErrOtherData.
base::Status CheckGameData(const Header& head, const std::string& gameDir);

// The slots. Manual slots are numbered 1 to kSlots; the quicksave has one file; autosaves
// rotate over kAutosaves files.
enum class SlotKind { Manual, Quick, Auto };
inline constexpr int kSlots = 10;
inline constexpr int kAutosaves = 3;
struct SlotId {
  SlotKind Kind = SlotKind::Manual;
  int Number = 1;  // 1 to kSlots for a manual slot, 1 to kAutosaves for an autosave
  bool operator==(const SlotId&) const = default;
};
// "slot-03.hvsave", "quicksave.hvsave", "autosave-2.hvsave".
std::string FileName(SlotId id);
// "Slot 3", "Quicksave", "Autosave 2".
std::string Title(SlotId id);

// The folder of the player's saves: $XDG_DATA_HOME/halvenrook/saves (~/.local/share when
// the variable is unset, empty or relative); on Windows %APPDATA%\Halvenrook\saves. Empty
// when no such folder is known.
std::string SavesDir();

// Writes the save into its slot under dir (made when missing): into a new file beside it,
// flushed to the disk; the slot's current file is kept as its backup ("NAME.bak"); the new
// file is renamed over the slot and the folder flushed; then the backup goes. At every
// moment the slot or its backup holds a whole save (the old or the new one). A failure
// (disk full, folder or file not writable) says why: "save NAME: <reason>", and leaves the
// previous save as it was.
base::Status Write(const std::string& dir, SlotId id, std::span<const uint8_t> bytes);

// Reads the save in a slot: the slot's file, or its backup when the file is missing or
// does not decode. The errors of Decode, or "empty" when neither file is there.
base::Result<File> Read(const std::string& dir, SlotId id);

// A slot as the Save and Load screens list it.
struct Entry {
  SlotId Id;
  bool Used = false;           // a save (or its backup) is there, loadable or not
  std::optional<Header> Head;  // when the header reads
  std::string Problem;         // empty when it loads; else the refusal's message
};
// Every slot under dir: the manual slots in number order, then the quicksave and the
// autosaves. Each used one is read whole and checked against the game files below gameDir
// (each game file is fingerprinted once per call).
std::vector<Entry> List(const std::string& dir, const std::string& gameDir);
// The autosave to write next: a missing or refused one first, else the oldest; never the
// newest loadable one while another can be written.
SlotId NextAutosave(std::span<const Entry> entries);
// The newest loadable autosave, the one Resume continues at a start.
std::optional<SlotId> NewestAutosave(std::span<const Entry> entries);

// For the slot's lines: "2026-12-17 21:04" in local time, and "1:02:33" (hours, minutes,
// seconds played; "0:00:05").
std::string FormatSavedAt(int64_t savedAt);
std::string FormatPlayTime(int64_t playTicks);

// Test hook: the step at which the next Write fails as if the disk had refused it (Backup
// fails even when there is no current file to keep). That Write takes the hook, whether it
// reaches the step or not: later ones run as usual.
enum class WriteStep { None, Create, Write, Flush, Backup, Rename, FlushFolder };
void FailWriteAtForTesting(WriteStep step);

}  // namespace halvenrook::game::savefile
