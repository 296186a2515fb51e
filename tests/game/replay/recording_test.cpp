// The recording format: what goes in comes out tick for tick, an hour stays small, and a
// damaged, cut or newer file is refused with a clear message.
#include "game/replay/recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace halvenrook::game::replay {
namespace {

using platform::Key;

Header sampleHeader() {
  Header h;
  h.Engine = "0.1.0";
  h.Opts.Region = 3;
  h.Opts.PosX = 16000.5;
  h.Opts.PosY = -2.25;
  h.Opts.Zoom = 1.0 / 64;
  h.Opts.Class = "surm";
  h.Opts.WindowW = 960;
  h.Opts.WindowH = 540;
  h.Opts.Dir = 7;
  h.Opts.WalkFrame = -1;
  h.Opts.Slot = 12;
  h.Opts.SkipMenu = true;
  h.Opts.MenuMusic = "forest";
  h.Seed = 0xFEEDFACECAFEBEEFULL;
  h.Files = {{"static/objects.000", 1234, 0x1122334455667788ULL}, {"main/startup/world.x3", 0, 1}};
  return h;
}

Tick tick(std::initializer_list<Key> held, std::initializer_list<Key> pressed, bool left,
          bool leftPressed, int x, int y, double wx = 0, double wy = 0, int64_t w = 960,
          int64_t h = 540) {
  Tick t;
  for (Key k : held) t.Input.held.set(static_cast<size_t>(k));
  for (Key k : pressed) t.Input.pressed.set(static_cast<size_t>(k));
  t.Input.leftHeld = left;
  t.Input.leftPressed = leftPressed;
  t.Input.cursorX = x;
  t.Input.cursorY = y;
  t.Input.wheelX = wx;
  t.Input.wheelY = wy;
  t.WindowW = w;
  t.WindowH = h;
  return t;
}

// Every kind of change a tick can carry, idle stretches between them.
std::vector<Tick> sampleTicks() {
  std::vector<Tick> ticks = {
      tick({}, {}, false, false, 0, 0),
      tick({Key::W}, {Key::W}, false, false, 0, 0),
      tick({Key::W}, {}, false, false, 0, 0),
      tick({Key::W}, {}, false, false, 0, 0),
      // W tapped again between two ticks: held throughout, yet pressed anew.
      tick({Key::W, Key::ShiftLeft}, {Key::W, Key::ShiftLeft}, false, false, 0, 0),
      tick({Key::ArrowRight}, {Key::ArrowRight}, true, true, -5, 70000),
      tick({Key::ArrowRight}, {}, true, false, -5, 70000),
      // Clicked again while the button seemed held: released and pressed between ticks.
      tick({}, {}, true, true, 640, 360),
      tick({}, {}, false, false, 640, 360, 0.5, -3),
      tick({}, {}, false, false, 640, 360, 0, std::numeric_limits<double>::denorm_min()),
      tick({Key::F11}, {Key::F11}, false, false, 641, 359, 0, 0, 1920, 1080),
      tick({}, {}, false, false, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
           0, 0, 1, 16384),
  };
  for (int i = 0; i < 100; ++i) ticks.push_back(ticks.back());
  ticks.push_back(tick({Key::Escape}, {Key::Escape}, false, false, 0, 0));
  return ticks;
}

std::vector<uint8_t> write(const Header& h, const std::vector<Tick>& ticks,
                           const std::vector<FileFingerprint>& late = {}) {
  Writer w(h);
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < ticks.size(); ++i) {
    w.Add(ticks[i]);
    if (w.Ticks() % kCheckInterval == 0) w.AddCheck(w.Ticks(), 1000 + i);
    // Taken in pieces, as the recorder puts them on disk.
    if (i % 7 == 3) {
      const auto piece = w.Take();
      bytes.insert(bytes.end(), piece.begin(), piece.end());
    }
  }
  w.AddCheck(w.Ticks(), 42);
  w.Finish(late);
  const auto rest = w.Take();
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return bytes;
}

void expectSameTick(const Tick& got, const Tick& want, size_t i) {
  EXPECT_EQ(got.Input.held, want.Input.held) << "tick " << i;
  EXPECT_EQ(got.Input.pressed, want.Input.pressed) << "tick " << i;
  EXPECT_EQ(got.Input.leftHeld, want.Input.leftHeld) << "tick " << i;
  EXPECT_EQ(got.Input.leftPressed, want.Input.leftPressed) << "tick " << i;
  EXPECT_EQ(got.Input.cursorX, want.Input.cursorX) << "tick " << i;
  EXPECT_EQ(got.Input.cursorY, want.Input.cursorY) << "tick " << i;
  EXPECT_EQ(got.Input.wheelX, want.Input.wheelX) << "tick " << i;
  EXPECT_EQ(got.Input.wheelY, want.Input.wheelY) << "tick " << i;
  EXPECT_EQ(got.WindowW, want.WindowW) << "tick " << i;
  EXPECT_EQ(got.WindowH, want.WindowH) << "tick " << i;
}

TEST(Recording, GivesBackWhatWasWritten) {
  const Header h = sampleHeader();
  const std::vector<Tick> ticks = sampleTicks();
  const std::vector<FileFingerprint> late = {{"global/region.004", 77, 5}};
  auto rec = Decode(write(h, ticks, late));
  ASSERT_TRUE(rec) << rec.error().Message();
  EXPECT_EQ(rec->Head.Version, kFormatVersion);
  EXPECT_EQ(rec->Head.Engine, h.Engine);
  EXPECT_EQ(rec->Head.Opts, h.Opts);
  EXPECT_EQ(rec->Head.Seed, h.Seed);
  EXPECT_EQ(rec->Head.Files, h.Files);
  EXPECT_EQ(rec->LateFiles, late);
  EXPECT_EQ(rec->Ticks, static_cast<int64_t>(ticks.size()));
  ASSERT_EQ(rec->Checks.size(), ticks.size() / kCheckInterval + 1);
  EXPECT_EQ(rec->Checks[0].Tick, 40);
  EXPECT_EQ(rec->Checks[0].Sum, 1039u);
  EXPECT_EQ(rec->Checks.back().Tick, static_cast<int64_t>(ticks.size()));
  EXPECT_EQ(rec->Checks.back().Sum, 42u);
  TickReader r(*rec);
  Tick got;
  for (size_t i = 0; i < ticks.size(); ++i) {
    ASSERT_TRUE(r.Next(got)) << "tick " << i;
    expectSameTick(got, ticks[i], i);
  }
  EXPECT_FALSE(r.Next(got));
}

TEST(Recording, AnHourOfBusyPlayStaysWellUnderAMegabyte) {
  Header h = sampleHeader();
  Writer w(h);
  size_t bytes = 0;
  // The mouse moves on most ticks, a key changes every second, a click every five seconds.
  for (int64_t i = 1; i <= 40 * 3600; ++i) {
    Tick t = tick({}, {}, false, false, 0, 0);
    t.Input.cursorX = 640 + static_cast<int>(300 * std::sin(static_cast<double>(i) / 90));
    t.Input.cursorY = 360 + static_cast<int>(200 * std::cos(static_cast<double>(i) / 70));
    if ((i / 40) % 2 == 0) t.Input.held.set(static_cast<size_t>(Key::D));
    if (i % 40 == 0) t.Input.pressed = t.Input.held;
    t.Input.leftHeld = t.Input.leftPressed = i % 200 == 0;
    w.Add(t);
    if (i % kCheckInterval == 0) w.AddCheck(i, static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ULL);
    bytes += w.Take().size();
  }
  w.Finish({});
  bytes += w.Take().size();
  EXPECT_LT(bytes, 700u * 1024) << bytes;
}

// Re-seals bytes whose content was changed on purpose.
void reseal(std::vector<uint8_t>& b) {
  const uint64_t seal = Hash64(std::span(b).first(b.size() - 8));
  for (int i = 0; i < 8; ++i) b[b.size() - 8 + i] = static_cast<uint8_t>(seal >> (8 * i));
}

TEST(Recording, RefusesBadFilesWithAClearMessage) {
  const std::vector<uint8_t> good = write(sampleHeader(), sampleTicks());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string message;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, "not a recording"});
  cases.push_back({"a PNG", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, "not a recording"});
  std::vector<uint8_t> newer = good;
  newer[8] = static_cast<uint8_t>(kFormatVersion + 1);
  cases.push_back({"newer", newer, "format version 2 is newer than this engine reads (1)"});
  std::vector<uint8_t> flipped = good;
  flipped[11] ^= 0x10;  // a character of the engine version
  cases.push_back({"one bit flipped", flipped, "damaged (its seal does not match)"});
  std::vector<uint8_t> cut(good.begin(), good.end() - 20);
  cases.push_back({"cut short", cut, "truncated"});
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  cases.push_back({"a byte added", longer, "damaged (its seal does not match)"});
  // Sealed, yet wrong inside: a record kind that does not exist, in place of the end.
  std::vector<uint8_t> unknown = good;
  const size_t endAt = unknown.size() - 8 - 2;  // the end record, its tick count and no files
  ASSERT_EQ(unknown[endAt - 1], 0x03);
  unknown[endAt - 1] = 0x7F;
  reseal(unknown);
  cases.push_back({"unknown record", unknown, "damaged at byte "});
  for (const Case& c : cases) {
    auto rec = Decode(c.bytes);
    ASSERT_FALSE(rec) << c.name;
    EXPECT_EQ(rec.error().Message().substr(0, c.message.size()), c.message) << c.name;
  }
}

TEST(Recording, EveryCutAndEveryFlippedByteIsRefused) {
  const std::vector<uint8_t> good = write(sampleHeader(), sampleTicks());
  for (size_t n = 0; n < good.size(); ++n) {
    auto rec = Decode(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<ptrdiff_t>(n)));
    EXPECT_FALSE(rec) << "cut at " << n;
  }
  for (size_t i = 0; i < good.size(); ++i) {
    std::vector<uint8_t> b = good;
    b[i] ^= 0x01;
    EXPECT_FALSE(Decode(b)) << "byte " << i;
  }
}

TEST(Hasher, PiecesHashLikeTheWhole) {
  std::vector<uint8_t> data(1000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + 3);
  const uint64_t whole = Hash64(data);
  for (size_t step : {1, 5, 31, 32, 33, 999}) {
    Hasher h;
    for (size_t i = 0; i < data.size(); i += step) {
      h.Update(std::span(data).subspan(i, std::min(step, data.size() - i)));
    }
    EXPECT_EQ(h.Sum(), whole) << step;
  }
  // Any one changed byte, and any length, gives another hash.
  for (size_t i = 0; i < data.size(); i += 37) {
    std::vector<uint8_t> b = data;
    b[i] ^= 0x80;
    EXPECT_NE(Hash64(b), whole) << i;
  }
  EXPECT_NE(Hash64(std::span(data).first(999)), whole);
  EXPECT_NE(Hash64({}), Hash64(std::vector<uint8_t>(1, 0)));
}

}  // namespace
}  // namespace halvenrook::game::replay
