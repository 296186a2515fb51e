// The recording of a session: what is needed to start it again (format and engine version,
// the options that shape the world, the seed of its random choices, the game files it read),
// then its input tick by tick and a checksum of the world every 40 ticks.
//
// File layout (integers little-endian; "uv" an unsigned LEB128 varint, "sv" a zigzag one,
// "text" a uv length and the bytes, "f64" the 8 bytes of a double):
//   "HVRECORD", u16 format version, text engine version,
//   options: sv region, f64 posx, f64 posy, f64 zoom, text class, uv window w, uv window h,
//            sv dir, sv walk, sv slot, u8 skipmenu, text menu music label,
//   u64 random seed, files: uv count, per file text name, uv size, u64 hash,
//   from format version 2: uv length and the bytes of the save file the session starts from
//   (a session that starts anew is written as version 1, without it),
//   records until the end record:
//     0x80|flags  one tick; what changed since the tick before, in the order of the bits:
//                 0x01 held keys (uv count, the key numbers that went down or up),
//                 0x02 pressed keys when not just the keys that went down (uv count, keys),
//                 0x04 buttons (u8: bit 0 left held, bit 1 left pressed),
//                 0x08 cursor (sv dx, sv dy), 0x10 wheel (f64 x, f64 y),
//                 0x20 window size (uv w, uv h), 0x40 extension block (uv length, bytes;
//                 where further devices such as controllers go; none is known yet);
//     0x01 uv n   n ticks that repeat the tick before without new presses or wheel motion;
//     0x02 uv t, u64 sum   the world's checksum after tick t (ticks count from 1); never
//                 more than 40 ticks after the one before (or the start);
//     0x03        the end: uv ticks, the game files first read after the start (uv count,
//                 entries as above), then u64 hash of every byte before it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "game/replay/hash.h"
#include "platform/input.h"

namespace halvenrook::game::replay {

// The newest format this engine reads; a session that starts anew is written in version 1.
inline constexpr uint16_t kFormatVersion = 2;
// The largest save a recording may start from.
inline constexpr uint64_t kMaxStartSave = uint64_t{64} << 20;
// The world's checksum is recorded after every this many ticks (one second).
inline constexpr int64_t kCheckInterval = 40;

// A game file as the session read it.
struct FileFingerprint {
  std::string Name;  // relative to the game directory, as the engine asks for it
  uint64_t Size = 0;
  uint64_t Hash = 0;
  bool operator==(const FileFingerprint&) const = default;
};

// The options that shape the world, as the session started with them.
struct Options {
  int64_t Region = 0;
  double PosX = 0;
  double PosY = 0;
  double Zoom = 1.5;
  std::string Class;
  int64_t WindowW = 1280;
  int64_t WindowH = 720;
  int64_t Dir = -1;
  int64_t WalkFrame = -1;
  int64_t Slot = -1;
  bool SkipMenu = false;
  std::string MenuMusic;
  bool operator==(const Options&) const = default;
};

struct Header {
  uint16_t Version = 1;  // as read; the writer writes the version its content needs
  std::string Engine;    // the engine version that recorded it
  Options Opts;
  uint64_t Seed = 0;                   // seeds every random choice of the session
  std::vector<FileFingerprint> Files;  // read before the first tick
  // The save file whose world the session starts in (its game files are the save's own);
  // empty: the session starts anew with the options.
  std::vector<uint8_t> StartSave;
};

// One tick's input and the window's size during it.
struct Tick {
  platform::InputState Input;
  int64_t WindowW = 0;
  int64_t WindowH = 0;
};

struct Check {
  int64_t Tick = 0;  // after this many ticks
  uint64_t Sum = 0;
};

// Writes a recording into memory; Take hands out what is complete so far, so that the
// caller can put it on disk as it goes.
class Writer {
 public:
  explicit Writer(const Header& h);
  void Add(const Tick& t);
  void AddCheck(int64_t tick, uint64_t sum);
  // Writes the end record; nothing may be added afterwards.
  void Finish(const std::vector<FileFingerprint>& lateFiles);
  // The bytes written since the last call (after Finish, the rest of the file).
  std::vector<uint8_t> Take();
  // What Finish without late files would write now, without writing it: the bytes that make
  // everything written so far (taken or not) a whole recording.
  static constexpr size_t kMaxEnding = 32;
  struct Ending {
    std::array<uint8_t, kMaxEnding> Bytes{};
    size_t Size = 0;
  };
  Ending PeekEnding() const;
  int64_t Ticks() const noexcept { return ticks_; }
  // The bytes written and not yet taken.
  size_t Pending() const noexcept { return out_.size(); }

 private:
  void flushIdle();
  void emit(std::span<const uint8_t> b);
  std::vector<uint8_t> out_;
  Hasher seal_;
  Tick prev_;
  int64_t ticks_ = 0;
  int64_t idle_ = 0;  // repeated ticks not yet written
  bool finished_ = false;
};

// A recording read and checked whole: header, checksums, files and the number of ticks.
// The ticks themselves are read again one by one with a TickReader.
struct Recording {
  Header Head;
  std::vector<FileFingerprint> LateFiles;
  std::vector<Check> Checks;  // in tick order
  int64_t Ticks = 0;
  std::vector<uint8_t> Bytes;  // the whole file
  size_t BodyOffset = 0;       // where the first record starts
};

// Decodes and checks a recording. Errors: "not a recording", "format version %d is newer
// than this engine reads (%d)", "damaged (its seal does not match)", "truncated",
// "damaged at byte %d: ...". Damage includes what the recorder never writes: a position,
// zoom or wheel motion that is not a finite number, a game file name or hero class that
// leads outside the game folder, more than a day of ticks.
base::Result<Recording> Decode(std::vector<uint8_t> bytes);

// The ticks of a decoded recording, in order.
class TickReader {
 public:
  explicit TickReader(const Recording& r);
  // The next tick, or false at the end of the recording.
  bool Next(Tick& out);

 private:
  const Recording& rec_;
  size_t pos_;
  Tick prev_;
  int64_t repeat_ = 0;
};

}  // namespace halvenrook::game::replay
