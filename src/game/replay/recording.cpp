/*
 * Encodes and decodes session recordings. Writer serializes the header, then each tick as the
 * changes from the tick before, runs of repeated ticks, periodic world checksums, and an end
 * record sealed by a hash of every byte before it. Decode first checks the seal, then walks every
 * record to check tick counts and checksum spacing. TickReader then replays the ticks lazily from
 * BodyOffset through the same readRecord. Writer::Add and readRecord must therefore agree on every
 * rule by which a field is left out as derivable from the tick before.
 */
#include "game/replay/recording.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "base/bytes.h"

namespace halvenrook::game::replay {

namespace {

// Written without a terminator; readHeader compares it byte by byte.
constexpr std::string_view kMagic = "HVRECORD";
// The high bit marks a tick record and its low seven bits hold the flags, so every other record
// kind stays below 0x80.
constexpr uint8_t kTickBit = 0x80;
constexpr uint8_t kHeld = 0x01, kPressed = 0x02, kButtons = 0x04, kCursor = 0x08, kWheel = 0x10,
                  kSize = 0x20, kExtension = 0x40;
// The only record kinds besides ticks; any other byte without the tick bit is reported as damage.
constexpr uint8_t kIdle = 0x01, kCheckRecord = 0x02, kEnd = 0x03;
// Far beyond any real value; a damaged file cannot make a reader allocate or loop on more.
constexpr uint64_t kMaxText = 4096;
// Files also rejects a count above the bytes left, since each entry takes at least 10 bytes (text
// length, size, 8-byte hash).
constexpr uint64_t kMaxFiles = 100000;
// A day of play at 40 ticks a second: no session is longer, and a replay of more would not end.
constexpr uint64_t kMaxTicks = uint64_t{40} * 60 * 60 * 24;
constexpr uint64_t kMaxWindowSide = 16384;

// Whether a name below the game folder stays there: relative, without a drive, and never
// climbing above its start. Backslashes count as separators, as they do on Windows.
bool staysInside(std::string_view name) {
  // A leading separator or any colon rejects the name before its parts are walked.
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.find(':') != std::string_view::npos) return false;
  // depth counts the parts below the start: "a/../b" goes 1, 0, 1 and passes, while "a/../../b"
  // reaches -1 at its second ".." and fails.
  int64_t depth = 0;
  size_t i = 0;
  // The loop runs while i <= size, so a trailing separator yields a final empty part; empty parts,
  // as in "a//b", leave depth alone.
  while (i <= name.size()) {
    size_t j = name.find_first_of("/\\", i);
    if (j == std::string_view::npos) j = name.size();
    const std::string_view part = name.substr(i, j - i);
    if (part == "..") {
      if (--depth < 0) return false;
    } else if (part.find_first_not_of(". ") == std::string_view::npos) {
      // Windows drops a name's trailing dots and spaces: ".. " would climb as well.
      if (!part.empty() && part != ".") return false;
    } else {
      ++depth;
    }
    i = j + 1;
  }
  return true;
}

bool hasControl(std::string_view s) {
  for (char c : s) {
    // Only bytes below 0x20 and DEL count, so bytes of 0x80 and above pass.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

const base::Error& errTruncated() {
  // One shared error object, so Decode can use Is(errTruncated()) to tell a file cut short from
  // other damage.
  static const base::Error err = base::Error::New("truncated");
  return err;
}

// ---- writing ----

class out {
 public:
  explicit out(std::vector<uint8_t>& b) : b_(b) {}
  void U8(uint8_t v) { b_.push_back(v); }
  // Little-endian, low byte first, as readers use base::LoadU64.
  void U64(uint64_t v) {
    for (int i = 0; i < 8; ++i) b_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  // LEB128: seven bits per byte, lowest first, with the high bit on every byte but the last; for
  // example, 300 becomes 0xAC 0x02.
  void UV(uint64_t v) {
    while (v >= 0x80) {
      b_.push_back(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    b_.push_back(static_cast<uint8_t>(v));
  }
  // Zigzag maps 0, -1, 1, -2 to 0, 1, 2, 3, so small values of either sign stay one byte.
  void SV(int64_t v) { UV((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
  void F64(double v) { U64(std::bit_cast<uint64_t>(v)); }
  void Text(std::string_view s) {
    UV(s.size());
    b_.insert(b_.end(), s.begin(), s.end());
  }
  void Files(const std::vector<FileFingerprint>& files) {
    UV(files.size());
    for (const FileFingerprint& f : files) {
      Text(f.Name);
      UV(f.Size);
      U64(f.Hash);
    }
  }
  // A count, then one byte per set key in ascending order.
  void Keys(const platform::KeySet& keys) {
    UV(keys.count());
    for (size_t k = 0; k < keys.size(); ++k) {
      if (keys.test(k)) U8(static_cast<uint8_t>(k));
    }
  }

 private:
  std::vector<uint8_t>& b_;
};

// ---- reading ----

class in {
 public:
  // Reads a span it does not own; pos may start mid-buffer, as TickReader resumes at a saved
  // position.
  explicit in(std::span<const uint8_t> b, size_t pos = 0) : b_(b), pos_(pos) {}
  size_t Pos() const { return pos_; }
  size_t Left() const { return b_.size() - pos_; }
  base::Result<uint8_t> U8() {
    HV_TRY(need(1));
    return b_[pos_++];
  }
  base::Result<uint64_t> U64() {
    HV_TRY(need(8));
    const uint64_t v = base::LoadU64(b_.data() + pos_);
    pos_ += 8;
    return v;
  }
  base::Result<uint64_t> UV() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const uint8_t b = HV_TRY(U8());
      // The tenth byte may only carry the single bit left (0 or 1); anything larger, including a
      // continuation, fails.
      if (shift == 63 && b > 1) break;
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return v;
    }
    return fail("a number runs over 64 bits");
  }
  base::Result<int64_t> SV() {
    const uint64_t u = HV_TRY(UV());
    // Undoes the zigzag mapping of out::SV.
    return static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
  }
  base::Result<double> F64() { return std::bit_cast<double>(HV_TRY(U64())); }
  base::Result<std::string> Text() {
    const uint64_t n = HV_TRY(UV());
    // The length is bounded before need checks what is left, so a damaged length cannot make the
    // string allocate more than kMaxText.
    if (n > kMaxText) return fail("a text of " + std::to_string(n) + " bytes");
    HV_TRY(need(n));
    std::string s(reinterpret_cast<const char*>(b_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  base::Result<std::vector<uint8_t>> Bytes(uint64_t n) {
    HV_TRY(need(n));
    std::vector<uint8_t> v(b_.begin() + static_cast<ptrdiff_t>(pos_),
                           b_.begin() + static_cast<ptrdiff_t>(pos_ + n));
    pos_ += n;
    return v;
  }
  base::Result<std::vector<FileFingerprint>> Files() {
    const uint64_t n = HV_TRY(UV());
    if (n > kMaxFiles || n > Left()) return fail(std::to_string(n) + " game files");
    std::vector<FileFingerprint> files(n);
    for (FileFingerprint& f : files) {
      f.Name = HV_TRY(Text());
      // Names are checked while reading, so FingerprintFile is only handed names that pass
      // staysInside.
      if (hasControl(f.Name)) return fail("a game file name with a control character");
      if (!staysInside(f.Name)) {
        return fail("the game file " + f.Name + " leads outside the game folder");
      }
      f.Size = HV_TRY(UV());
      f.Hash = HV_TRY(U64());
    }
    return files;
  }
  base::Result<platform::KeySet> Keys() {
    const uint64_t n = HV_TRY(UV());
    // Repeated key numbers are accepted and only set the same bit again.
    if (n > platform::kKeyCount) return fail(std::to_string(n) + " keys");
    platform::KeySet keys;
    for (uint64_t i = 0; i < n; ++i) {
      const uint8_t k = HV_TRY(U8());
      if (k >= platform::kKeyCount) return fail("key " + std::to_string(k));
      keys.set(k);
    }
    return keys;
  }
  std::unexpected<base::Error> fail(const std::string& what) const {
    // pos_ is where reading stopped, so the offset points just past the field that failed.
    return base::Failf("damaged at byte {}: {}", pos_, what);
  }

 private:
  base::Status need(uint64_t n) const {
    // Truncation fails with the shared error and no offset, which is what Decode tests for.
    if (n > Left()) return base::Fail(errTruncated());
    return base::Ok();
  }
  std::span<const uint8_t> b_;
  size_t pos_;
};

// One record of the body.
struct record {
  enum kind { tick, idle, check, end } k = tick;
  // n is shared: the length of an idle run, or the tick a checksum follows.
  uint64_t n = 0;  // idle: ticks; check: the tick
  uint64_t sum = 0;
};

// Reads the next record; a tick is decoded into t, which holds the tick before on entry.
base::Result<record> readRecord(in& r, Tick& t) {
  const uint8_t b = HV_TRY(r.U8());
  record rec;
  if (b & kTickBit) {
    const uint8_t flags = b & ~kTickBit;
    platform::InputState& s = t.Input;
    // The state from before this tick is kept because the default presses are derived from what
    // changed.
    const platform::KeySet prevHeld = s.held;
    const bool prevLeft = s.leftHeld;
    // The list holds the keys that flipped, so XOR turns each one down or up.
    if (flags & kHeld) s.held ^= HV_TRY(r.Keys());
    // By default the keys pressed are those that went down this tick; the writer sends kPressed
    // only when the real set differs.
    s.pressed = s.held & ~prevHeld;
    if (flags & kPressed) {
      s.pressed = HV_TRY(r.Keys());
      if ((s.pressed & ~s.held).any()) return r.fail("a key pressed but not held");
    }
    s.leftPressed = s.leftHeld && !prevLeft;
    if (flags & kButtons) {
      const uint8_t bits = HV_TRY(r.U8());
      // A value of 2 (pressed but not held) is rejected, since the writer sets bit 1 only together
      // with bit 0.
      if (bits > 3 || bits == 2) return r.fail("buttons " + std::to_string(bits));
      s.leftHeld = (bits & 1) != 0;
      s.leftPressed = (bits & 2) != 0;
    } else {
      s.leftPressed = false;
    }
    if (flags & kCursor) {
      const int64_t dx = HV_TRY(r.SV()), dy = HV_TRY(r.SV());
      // The sum is taken in 64 bits so that a large delta is caught rather than wrapping the int.
      const int64_t x = s.cursorX + dx, y = s.cursorY + dy;
      if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) {
        return r.fail("cursor out of range");
      }
      s.cursorX = static_cast<int>(x);
      s.cursorY = static_cast<int>(y);
    }
    // Wheel motion belongs to one tick and is never carried over, unlike keys, cursor and window
    // size.
    s.wheelX = s.wheelY = 0;
    if (flags & kWheel) {
      s.wheelX = HV_TRY(r.F64());
      s.wheelY = HV_TRY(r.F64());
      if (!std::isfinite(s.wheelX) || !std::isfinite(s.wheelY)) {
        return r.fail(fmt::format("wheel {} {}", s.wheelX, s.wheelY));
      }
    }
    if (flags & kSize) {
      const uint64_t w = HV_TRY(r.UV()), h = HV_TRY(r.UV());
      if (w < 1 || h < 1 || w > kMaxWindowSide || h > kMaxWindowSide) {
        return r.fail("window size " + std::to_string(w) + "x" + std::to_string(h));
      }
      t.WindowW = static_cast<int64_t>(w);
      t.WindowH = static_cast<int64_t>(h);
    }
    // This engine writes no extension: one in a file of its own version is damage.
    if (flags & kExtension) return r.fail("an input extension");
    rec.k = record::tick;
    return rec;
  }
  switch (b) {
    case kIdle:
      rec.k = record::idle;
      rec.n = HV_TRY(r.UV());
      // A run of 0 is damage, as flushIdle never writes one.
      if (rec.n == 0 || rec.n > kMaxTicks) return r.fail("a run of " + std::to_string(rec.n));
      return rec;
    case kCheckRecord:
      rec.k = record::check;
      // The tick of a checksum is only checked by Decode, against the ticks counted so far.
      rec.n = HV_TRY(r.UV());
      rec.sum = HV_TRY(r.U64());
      return rec;
    case kEnd:
      rec.k = record::end;
      return rec;
    default:
      return r.fail("record kind " + std::to_string(b));
  }
}

// The tick that repeats t: same keys and buttons held, nothing newly pressed, no wheel.
void repeatTick(Tick& t) {
  // Held keys, left button, cursor and window size stay as they were.
  t.Input.pressed.reset();
  t.Input.leftPressed = false;
  t.Input.wheelX = t.Input.wheelY = 0;
}

bool isRepeat(const Tick& t, const Tick& prev) {
  const platform::InputState& a = t.Input;
  const platform::InputState& b = prev.Input;
  // The wheel is compared exactly with 0, so any motion ends a run.
  return a.held == b.held && a.pressed.none() && a.leftHeld == b.leftHeld && !a.leftPressed &&
         a.cursorX == b.cursorX && a.cursorY == b.cursorY && a.wheelX == 0 && a.wheelY == 0 &&
         t.WindowW == prev.WindowW && t.WindowH == prev.WindowH;
}

// The imagined tick before the first has no input and the header's window size, so a first tick at
// that size writes no window size.
Tick firstPrev(const Header& h) {
  Tick t;
  t.WindowW = h.Opts.WindowW;
  t.WindowH = h.Opts.WindowH;
  return t;
}

base::Result<Header> readHeader(in& r) {
  for (char c : kMagic) {
    auto b = r.U8();
    // A short file and a wrong magic both give "not a recording", not "truncated".
    if (!b || *b != static_cast<uint8_t>(c)) return base::Fail(base::Error::New("not a recording"));
  }
  Header h;
  const uint8_t lo = HV_TRY(r.U8()), hi = HV_TRY(r.U8());
  h.Version = static_cast<uint16_t>(lo | (hi << 8));
  // The version is checked before anything else is read, so a newer layout never reaches the
  // readers below.
  if (h.Version > kFormatVersion) {
    return base::Failf("format version {} is newer than this engine reads ({})", h.Version,
                       kFormatVersion);
  }
  if (h.Version == 0) return r.fail("format version 0");
  h.Engine = HV_TRY(r.Text());
  Options& o = h.Opts;
  o.Region = HV_TRY(r.SV());
  o.PosX = HV_TRY(r.F64());
  o.PosY = HV_TRY(r.F64());
  if (!std::isfinite(o.PosX) || !std::isfinite(o.PosY)) {
    return r.fail(fmt::format("position {} {}", o.PosX, o.PosY));
  }
  o.Zoom = HV_TRY(r.F64());
  // As the command line takes it: a finite number above 0.
  if (!std::isfinite(o.Zoom) || !(o.Zoom > 0)) return r.fail(fmt::format("zoom {}", o.Zoom));
  o.Class = HV_TRY(r.Text());
  // The class names the hero's files below static/heroes/.
  if (hasControl(o.Class)) return r.fail("a hero class with a control character");
  // Checked with the prefix the class is used under: "../x" climbs back to static/ and passes,
  // while "../../../x" reaches -1 and fails.
  if (!staysInside("static/heroes/" + o.Class)) {
    return r.fail("the hero class " + o.Class + " leads outside the game folder");
  }
  const uint64_t w = HV_TRY(r.UV()), hh = HV_TRY(r.UV());
  if (w < 1 || hh < 1 || w > kMaxWindowSide || hh > kMaxWindowSide) {
    return r.fail("window size " + std::to_string(w) + "x" + std::to_string(hh));
  }
  o.WindowW = static_cast<int64_t>(w);
  o.WindowH = static_cast<int64_t>(hh);
  o.Dir = HV_TRY(r.SV());
  o.WalkFrame = HV_TRY(r.SV());
  o.Slot = HV_TRY(r.SV());
  const uint8_t skip = HV_TRY(r.U8());
  // Only 0 and 1 are written.
  if (skip > 1) return r.fail("skipmenu " + std::to_string(skip));
  o.SkipMenu = skip == 1;
  o.MenuMusic = HV_TRY(r.Text());
  h.Seed = HV_TRY(r.U64());
  h.Files = HV_TRY(r.Files());
  if (h.Version >= 2) {
    const uint64_t n = HV_TRY(r.UV());
    // 0 is rejected because the writer writes version 1 whenever the save is empty.
    if (n == 0 || n > kMaxStartSave)
      return r.fail("a start save of " + std::to_string(n) + " bytes");
    h.StartSave = HV_TRY(r.Bytes(n));
  }
  return h;
}

}  // namespace

// The whole header is written at once; prev_ starts as Decode and TickReader start, so the first
// tick's changes are taken against the same state.
Writer::Writer(const Header& h) : prev_(firstPrev(h)) {
  out o(out_);
  for (char c : kMagic) o.U8(static_cast<uint8_t>(c));
  // The version follows the content: a start save needs version 2.
  const uint16_t version = h.StartSave.empty() ? 1 : 2;
  o.U8(static_cast<uint8_t>(version));
  o.U8(static_cast<uint8_t>(version >> 8));
  o.Text(h.Engine);
  const Options& op = h.Opts;
  o.SV(op.Region);
  o.F64(op.PosX);
  o.F64(op.PosY);
  o.F64(op.Zoom);
  o.Text(op.Class);
  o.UV(static_cast<uint64_t>(op.WindowW));
  o.UV(static_cast<uint64_t>(op.WindowH));
  o.SV(op.Dir);
  o.SV(op.WalkFrame);
  o.SV(op.Slot);
  o.U8(op.SkipMenu ? 1 : 0);
  o.Text(op.MenuMusic);
  o.U64(h.Seed);
  o.Files(h.Files);
  if (version >= 2) {
    o.UV(h.StartSave.size());
    out_.insert(out_.end(), h.StartSave.begin(), h.StartSave.end());
  }
}

// Must run before any other record is written, so a run of repeats stays ahead of what follows it.
void Writer::flushIdle() {
  if (idle_ == 0) return;
  out o(out_);
  o.U8(kIdle);
  o.UV(static_cast<uint64_t>(idle_));
  idle_ = 0;
}

void Writer::Add(const Tick& t) {
  // Every tick is counted, repeats included, matching the total Decode compares with the end
  // record.
  ++ticks_;
  if (isRepeat(t, prev_)) {
    ++idle_;
    prev_ = t;
    return;
  }
  flushIdle();
  const platform::InputState& s = t.Input;
  const platform::InputState& p = prev_.Input;
  uint8_t flags = 0;
  const platform::KeySet toggled = s.held ^ p.held;
  if (toggled.any()) flags |= kHeld;
  // Pressed keys are written only when they are not just the keys that went down.
  if (s.pressed != (s.held & ~p.held)) flags |= kPressed;
  // Buttons are written when the left button changed or its press differs from the reader's
  // default of "went down this tick".
  if (s.leftHeld != p.leftHeld || s.leftPressed != (s.leftHeld && !p.leftHeld)) flags |= kButtons;
  if (s.cursorX != p.cursorX || s.cursorY != p.cursorY) flags |= kCursor;
  if (s.wheelX != 0 || s.wheelY != 0) flags |= kWheel;
  if (t.WindowW != prev_.WindowW || t.WindowH != prev_.WindowH) flags |= kSize;
  out o(out_);
  o.U8(kTickBit | flags);
  if (flags & kHeld) o.Keys(toggled);
  // Only held keys are written, since the reader rejects a key pressed but not held.
  if (flags & kPressed) o.Keys(s.pressed & s.held);
  if (flags & kButtons) {
    o.U8(static_cast<uint8_t>((s.leftHeld ? 1 : 0) | (s.leftHeld && s.leftPressed ? 2 : 0)));
  }
  if (flags & kCursor) {
    // The deltas are taken in 64 bits so the difference of two ints cannot overflow.
    o.SV(int64_t{s.cursorX} - p.cursorX);
    o.SV(int64_t{s.cursorY} - p.cursorY);
  }
  if (flags & kWheel) {
    o.F64(s.wheelX);
    o.F64(s.wheelY);
  }
  if (flags & kSize) {
    o.UV(static_cast<uint64_t>(t.WindowW));
    o.UV(static_cast<uint64_t>(t.WindowH));
  }
  prev_ = t;
}

void Writer::AddCheck(int64_t tick, uint64_t sum) {
  // Flushing first puts the checksum after the ticks it covers; Decode requires its tick to equal
  // the count so far, to rise strictly, and to come within kCheckInterval ticks of the one before.
  flushIdle();
  out o(out_);
  o.U8(kCheckRecord);
  o.UV(static_cast<uint64_t>(tick));
  o.U64(sum);
}

void Writer::Finish(const std::vector<FileFingerprint>& lateFiles) {
  flushIdle();
  out o(out_);
  o.U8(kEnd);
  o.UV(static_cast<uint64_t>(ticks_));
  o.Files(lateFiles);
  // Take has already fed the seal every byte it handed out, so this adds the rest and the seal
  // covers the whole file before itself.
  seal_.Update(out_);
  o.U64(seal_.Sum());
  // finished_ keeps Take from feeding the seal again with the end record and seal it returns.
  finished_ = true;
}

Writer::Ending Writer::PeekEnding() const {
  std::vector<uint8_t> tail;
  out o(tail);
  if (idle_ > 0) {
    o.U8(kIdle);
    o.UV(static_cast<uint64_t>(idle_));
  }
  o.U8(kEnd);
  o.UV(static_cast<uint64_t>(ticks_));
  o.Files({});
  // Works on a copy of the seal so the writer's state is untouched.
  Hasher seal = seal_;
  seal.Update(out_);
  seal.Update(tail);
  o.U64(seal.Sum());
  Ending e;
  e.Size = tail.size();
  // The tail is at most 31 bytes (idle record 11, end 1, ticks 10, file count 1, seal 8), which
  // fits kMaxEnding.
  std::copy(tail.begin(), tail.end(), e.Bytes.begin());
  return e;
}

std::vector<uint8_t> Writer::Take() {
  // Each batch is fed to the seal before it is handed out, so taken bytes need not be kept for
  // Finish.
  if (!finished_) seal_.Update(out_);
  return std::exchange(out_, {});
}

base::Result<Recording> Decode(std::vector<uint8_t> bytes) {
  Recording rec;
  rec.Bytes = std::move(bytes);
  in r(rec.Bytes);
  rec.Head = HV_TRY(readHeader(r));
  // The seal catches damage anywhere; a file cut short has none where its seal should be.
  if (rec.Bytes.size() < r.Pos() + 8 ||
      Hash64(std::span(rec.Bytes).first(rec.Bytes.size() - 8)) !=
          base::LoadU64(rec.Bytes.data() + rec.Bytes.size() - 8)) {
    // Tell a cut from damage: walk the records and see whether they run out.
    Tick t = firstPrev(rec.Head);
    // Walking until a record fails or the end record shows whether the records run out, giving
    // "truncated" in that case and the seal error otherwise.
    while (true) {
      auto next = readRecord(r, t);
      if (!next) {
        if (next.error().Is(errTruncated())) return base::Fail(next.error());
        break;
      }
      if (next->k == record::end) break;
    }
    return base::Fail(base::Error::New("damaged (its seal does not match)"));
  }
  rec.BodyOffset = r.Pos();
  in body(std::span(rec.Bytes).first(rec.Bytes.size() - 8), r.Pos());
  Tick t = firstPrev(rec.Head);
  int64_t ticks = 0;
  while (true) {
    const record next = HV_TRY(readRecord(body, t));
    if (next.k == record::tick || next.k == record::idle) {
      ticks += next.k == record::tick ? 1 : static_cast<int64_t>(next.n);
      if (static_cast<uint64_t>(ticks) > kMaxTicks) return body.fail("too many ticks");
      // The recorder writes a checksum every kCheckInterval ticks, so the ticks a file
      // holds are bounded by its length.
      const int64_t since = ticks - (rec.Checks.empty() ? 0 : rec.Checks.back().Tick);
      // For example, with the last checksum at tick 40, reaching tick 81 fails before any checksum
      // for it; one idle run counts all its ticks at once.
      if (since > kCheckInterval) {
        return body.fail(std::to_string(since) + " ticks without a checksum");
      }
    } else if (next.k == record::check) {
      const int64_t at = static_cast<int64_t>(next.n);
      // Two checksums for the same tick, or one not at the current count, are damage.
      if (at != ticks || (!rec.Checks.empty() && rec.Checks.back().Tick >= at)) {
        return body.fail("a checksum for tick " + std::to_string(next.n) + " after tick " +
                         std::to_string(ticks));
      }
      rec.Checks.push_back({at, next.sum});
    } else {
      const uint64_t total = HV_TRY(body.UV());
      if (total != static_cast<uint64_t>(ticks)) {
        return body.fail("the end counts " + std::to_string(total) + " ticks, the records " +
                         std::to_string(ticks));
      }
      rec.LateFiles = HV_TRY(body.Files());
      // Nothing may sit between the late files and the seal.
      if (body.Left() != 0) return body.fail("bytes after the end");
      break;
    }
  }
  rec.Ticks = ticks;
  return rec;
}

TickReader::TickReader(const Recording& r)
    : rec_(r), pos_(r.BodyOffset), prev_(firstPrev(r.Head)) {}

bool TickReader::Next(Tick& out) {
  // Ticks left from an idle run are served without reading.
  if (repeat_ > 0) {
    --repeat_;
    repeatTick(prev_);
    out = prev_;
    return true;
  }
  in r(std::span(rec_.Bytes).first(rec_.Bytes.size() - 8), pos_);
  while (true) {
    // The recording was checked whole by Decode: these reads do not fail.
    auto next = readRecord(r, prev_);
    // The end record ends the replay.
    if (!next || next->k == record::end) return false;
    pos_ = r.Pos();
    // Checksums are skipped here.
    if (next->k == record::check) continue;
    if (next->k == record::idle) {
      // This call returns the first tick of the run; the other n-1 follow from repeat_.
      repeat_ = static_cast<int64_t>(next->n) - 1;
      repeatTick(prev_);
    }
    out = prev_;
    return true;
  }
}

}  // namespace halvenrook::game::replay
