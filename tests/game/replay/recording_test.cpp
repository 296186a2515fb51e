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

// Values chosen so that a wrong field width or sign would show: fractional and negative positions,
// a negative walk frame, a seed with its top bit set, and a file fingerprint of size 0.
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

// Builds one tick's input; the default window of 960 x 540 is the same as the window in
// sampleHeader().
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
  // Extremes included: a cursor off the window, int's lowest and highest values, the smallest
  // denormal wheel step and a 1 x 16384 window.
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
  // One hundred copies of the last tick make a long run of unchanged ticks; with the twelve above
  // and the Escape below, that is 113 ticks in all.
  for (int i = 0; i < 100; ++i) ticks.push_back(ticks.back());
  ticks.push_back(tick({Key::Escape}, {Key::Escape}, false, false, 0, 0));
  return ticks;
}

// Adds a checksum whenever the tick count reaches a multiple of kCheckInterval, its sum being 1000
// plus the tick's index, so the 40th tick (index 39) gets 1039.
std::vector<uint8_t> write(const Header& h, const std::vector<Tick>& ticks,
                           const std::vector<FileFingerprint>& late = {}) {
  Writer w(h);
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < ticks.size(); ++i) {
    w.Add(ticks[i]);
    if (w.Ticks() % kCheckInterval == 0) w.AddCheck(w.Ticks(), 1000 + i);
    // Taken in pieces, as the recorder puts them on disk.
    if (i % 7 == 3) {
      // After the ticks with index 3, 10, 17 and so on, the bytes so far are moved out; the rest
      // comes out after Finish.
      const auto piece = w.Take();
      bytes.insert(bytes.end(), piece.begin(), piece.end());
    }
  }
  // A last checksum of 42 at the final count, then the ending with the late fingerprints; the
  // final Take collects whatever is still pending.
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
  // The late files are passed only at Finish and come back apart from the header's list.
  auto rec = Decode(write(h, ticks, late));
  ASSERT_TRUE(rec) << rec.error().Message();
  // A session that starts anew keeps the first version's layout, which every engine reads.
  EXPECT_EQ(rec->Head.Version, 1);
  EXPECT_EQ(rec->Head.StartSave, std::vector<uint8_t>{});
  EXPECT_EQ(rec->Head.Engine, h.Engine);
  EXPECT_EQ(rec->Head.Opts, h.Opts);
  EXPECT_EQ(rec->Head.Seed, h.Seed);
  EXPECT_EQ(rec->Head.Files, h.Files);
  EXPECT_EQ(rec->LateFiles, late);
  EXPECT_EQ(rec->Ticks, static_cast<int64_t>(ticks.size()));
  // With 113 ticks the loop checks at 40 and 80, and the final check comes at 113: 113 / 40 + 1 =
  // 3.
  ASSERT_EQ(rec->Checks.size(), ticks.size() / kCheckInterval + 1);
  EXPECT_EQ(rec->Checks[0].Tick, 40);
  // Written at the 40th tick, whose index is 39: 1000 + 39.
  EXPECT_EQ(rec->Checks[0].Sum, 1039u);
  EXPECT_EQ(rec->Checks.back().Tick, static_cast<int64_t>(ticks.size()));
  EXPECT_EQ(rec->Checks.back().Sum, 42u);
  // TickReader gives back one Tick per tick, runs included, and Next returns false once all 113
  // are out.
  TickReader r(*rec);
  Tick got;
  for (size_t i = 0; i < ticks.size(); ++i) {
    ASSERT_TRUE(r.Next(got)) << "tick " << i;
    expectSameTick(got, ticks[i], i);
  }
  EXPECT_FALSE(r.Next(got));
}

TEST(Recording, StartsFromASaveInTheSecondVersion) {
  Header h = sampleHeader();
  // 70,000 bytes, more than 16 bits can count, filled with i * 7 cut to a byte.
  h.StartSave.resize(70000);
  for (size_t i = 0; i < h.StartSave.size(); ++i) h.StartSave[i] = static_cast<uint8_t>(i * 7);
  const std::vector<Tick> ticks = sampleTicks();
  auto rec = Decode(write(h, ticks));
  ASSERT_TRUE(rec) << rec.error().Message();
  // A start save raises the version to 2, and the ticks still read back the same.
  EXPECT_EQ(rec->Head.Version, 2);
  EXPECT_EQ(rec->Head.StartSave, h.StartSave);
  EXPECT_EQ(rec->Head.Opts, h.Opts);
  EXPECT_EQ(rec->Ticks, static_cast<int64_t>(ticks.size()));
  TickReader r(*rec);
  Tick got;
  for (size_t i = 0; i < ticks.size(); ++i) {
    ASSERT_TRUE(r.Next(got)) << "tick " << i;
    expectSameTick(got, ticks[i], i);
  }
}

// The ending peeked at any tick makes the bytes so far a recording of exactly those ticks,
// idle stretches included, and peeking changes nothing of what is written later.
TEST(Recording, APeekedEndingMakesAWholeRecordingAtEveryTick) {
  const std::vector<Tick> ticks = sampleTicks();
  Writer w(sampleHeader());
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < ticks.size(); ++i) {
    w.Add(ticks[i]);
    if (w.Ticks() % kCheckInterval == 0) w.AddCheck(w.Ticks(), 1000 + i);
    const auto piece = w.Take();
    bytes.insert(bytes.end(), piece.begin(), piece.end());
    // Each tick's piece is taken at once, then the ending is peeked without finishing the writer.
    const Writer::Ending e = w.PeekEnding();
    std::vector<uint8_t> whole = bytes;
    // Only the first e.Size bytes of e.Bytes are the ending.
    whole.insert(whole.end(), e.Bytes.begin(), e.Bytes.begin() + static_cast<ptrdiff_t>(e.Size));
    auto rec = Decode(whole);
    ASSERT_TRUE(rec) << "tick " << i << ": " << rec.error().Message();
    ASSERT_EQ(rec->Ticks, static_cast<int64_t>(i + 1));
    TickReader r(*rec);
    Tick got;
    for (size_t j = 0; j <= i; ++j) {
      ASSERT_TRUE(r.Next(got));
      expectSameTick(got, ticks[j], j);
    }
    EXPECT_FALSE(r.Next(got));
  }
  w.AddCheck(w.Ticks(), 42);
  w.Finish({});
  const auto rest = w.Take();
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  // Peeking after every tick and taking a piece after each one must still give the very bytes of
  // write(), which takes them every seventh tick.
  std::vector<uint8_t> plain = write(sampleHeader(), ticks);
  EXPECT_EQ(bytes, plain);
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
    // D is held in alternate 40-tick blocks: ticks 1 to 39 held, 40 to 79 not, 80 to 119 held, and
    // so on.
    if ((i / 40) % 2 == 0) t.Input.held.set(static_cast<size_t>(Key::D));
    // Every 40th tick copies held into pressed, so D is pressed at ticks 80, 160 and so on, and
    // nothing is pressed at 40 or 120.
    if (i % 40 == 0) t.Input.pressed = t.Input.held;
    // The button is held and pressed for one tick out of every 200.
    t.Input.leftHeld = t.Input.leftPressed = i % 200 == 0;
    w.Add(t);
    if (i % kCheckInterval == 0) w.AddCheck(i, static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ULL);
    bytes += w.Take().size();
  }
  w.Finish({});
  bytes += w.Take().size();
  // The limit is 700 KiB, 716,800 bytes, well below a megabyte.
  EXPECT_LT(bytes, 700u * 1024) << bytes;
}

// Re-seals bytes whose content was changed on purpose.
void reseal(std::vector<uint8_t>& b) {
  // The seal is Hash64 of every byte but the last eight, stored in those eight lowest byte first;
  // resealing lets a test change the contents so that only the decoder's own checks of them can
  // refuse the file.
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
  // Byte 8 holds the format version; the expected message shows that this engine reads up to 2.
  newer[8] = static_cast<uint8_t>(kFormatVersion + 1);
  cases.push_back({"newer", newer, "format version 3 is newer than this engine reads (2)"});
  std::vector<uint8_t> flipped = good;
  flipped[11] ^= 0x10;  // a character of the engine version
  cases.push_back({"one bit flipped", flipped, "damaged (its seal does not match)"});
  // Twenty bytes cut off are reported as truncated, not as a seal mismatch.
  std::vector<uint8_t> cut(good.begin(), good.end() - 20);
  cases.push_back({"cut short", cut, "truncated"});
  std::vector<uint8_t> longer = good;
  // An added byte moves where the seal is read from, so it no longer matches.
  longer.push_back(0);
  cases.push_back({"a byte added", longer, "damaged (its seal does not match)"});
  // Sealed, yet wrong inside: a record kind that does not exist, in place of the end.
  std::vector<uint8_t> unknown = good;
  // The file ends with the end record's kind 0x03, its tick count 113 in one byte, a zero count of
  // late files and the eight-byte seal, so the kind sits at size - 11.
  const size_t endAt = unknown.size() - 8 - 2;  // the end record, its tick count and no files
  ASSERT_EQ(unknown[endAt - 1], 0x03);
  // 0x7F is no record kind; after resealing, only the record parser can refuse it, and its message
  // gives the offset.
  unknown[endAt - 1] = 0x7F;
  reseal(unknown);
  cases.push_back({"unknown record", unknown, "damaged at byte "});
  for (const Case& c : cases) {
    auto rec = Decode(c.bytes);
    ASSERT_FALSE(rec) << c.name;
    EXPECT_EQ(rec.error().Message().substr(0, c.message.size()), c.message) << c.name;
  }
}

// What the recorder never writes, sealed as if it had: values the command line refuses and
// names that would make a replay open files outside the game folder.
TEST(Recording, RefusesValuesAndNamesTheRecorderNeverWrites) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    // A plain function pointer, so the captureless lambdas below convert to it; NaN and infinity
    // come in as arguments instead of captures.
    void (*change)(Header&, std::vector<Tick>&, std::vector<FileFingerprint>&, double, double);
    std::string message;  // after "damaged at byte N: "; empty when the file is good
  };
  const Case cases[] = {
      {"NaN x", [](Header& h, auto&, auto&, double n, double) { h.Opts.PosX = n; },
       "position nan -2.25"},
      {"infinite y", [](Header& h, auto&, auto&, double, double i) { h.Opts.PosY = -i; },
       "position 16000.5 -inf"},
      {"NaN zoom", [](Header& h, auto&, auto&, double n, double) { h.Opts.Zoom = n; }, "zoom nan"},
      {"infinite zoom", [](Header& h, auto&, auto&, double, double i) { h.Opts.Zoom = i; },
       "zoom inf"},
      {"zoom 0", [](Header& h, auto&, auto&, double, double) { h.Opts.Zoom = 0; }, "zoom 0"},
      {"NaN wheel", [](Header&, auto& t, auto&, double n, double) { t[8].Input.wheelY = n; },
       "wheel 0.5 nan"},
      {"infinite wheel", [](Header&, auto& t, auto&, double, double i) { t[3].Input.wheelX = i; },
       "wheel inf 0"},
      {"class climbing out",
       [](Header& h, auto&, auto&, double, double) { h.Opts.Class = "../../../etc/host"; },
       "the hero class ../../../etc/host leads outside the game folder"},
      {"class climbing out with backslashes",
       [](Header& h, auto&, auto&, double, double) { h.Opts.Class = "..\\..\\..\\x"; },
       "the hero class ..\\..\\..\\x leads outside the game folder"},
      {"class with a control character",
       [](Header& h, auto&, auto&, double, double) { h.Opts.Class = "wiz\nf"; },
       "a hero class with a control character"},
      {"file climbing out",
       [](Header& h, auto&, auto&, double, double) { h.Files[1].Name = "../../etc/hostname"; },
       "the game file ../../etc/hostname leads outside the game folder"},
      {"absolute file",
       [](Header& h, auto&, auto&, double, double) { h.Files[0].Name = "/etc/hostname"; },
       "the game file /etc/hostname leads outside the game folder"},
      {"file on a drive",
       [](Header& h, auto&, auto&, double, double) { h.Files[0].Name = "C:\\hostname"; },
       "the game file C:\\hostname leads outside the game folder"},
      {"backslash file climbing out",
       [](Header& h, auto&, auto&, double, double) { h.Files[0].Name = "static\\..\\..\\x"; },
       "the game file static\\..\\..\\x leads outside the game folder"},
      {"file climbing out by a trailing space",
       [](Header& h, auto&, auto&, double, double) { h.Files[0].Name = ".. /x"; },
       "the game file .. /x leads outside the game folder"},
      {"late file climbing out",
       [](Header&, auto&, auto& late, double, double) {
         // Late files are held to the game folder just like the header's own list.
         late = {{"static/../../x", 1, 2}};
       },
       "the game file static/../../x leads outside the game folder"},
      // Names that go up and come back stay inside, like the engine's own.
      {"file that stays inside",
       [](Header& h, auto&, auto& late, double, double) {
         // Going up two folders and back down ends inside the game folder, and backslashes count
         // as separators too.
         h.Files[0].Name = "main/startup/../../static/./objects.000";
         late = {{"static\\imagelists\\cpackedi.0c", 1, 2}};
       },
       ""},
      {"class that stays inside",
       [](Header& h, auto&, auto&, double, double) { h.Opts.Class = "../heroes/wizf"; }, ""},
  };
  for (const Case& c : cases) {
    Header h = sampleHeader();
    std::vector<Tick> ticks = sampleTicks();
    std::vector<FileFingerprint> late;
    // write() seals the changed header and ticks as the Writer always does, so only Decode's
    // checks of the values and names can refuse them.
    c.change(h, ticks, late, nan, inf);
    auto rec = Decode(write(h, ticks, late));
    if (c.message.empty()) {
      EXPECT_TRUE(rec) << c.name << ": " << rec.error().Message();
      continue;
    }
    ASSERT_FALSE(rec) << c.name;
    const std::string msg = rec.error().Message();
    // A refusal reads "damaged at byte N: reason", and the reason is compared after the first
    // colon and space.
    EXPECT_EQ(msg.substr(0, 16), "damaged at byte ") << c.name;
    const size_t colon = msg.find(": ");
    EXPECT_EQ(colon == std::string::npos ? msg : msg.substr(colon + 2), c.message) << c.name;
  }
}

// Writes v as an unsigned base-128 varint, seven bits per byte lowest first, with the top bit set
// on all but the last byte: 300 becomes 0xAC 0x02.
void addUV(std::vector<uint8_t>& b, uint64_t v) {
  for (;; v >>= 7) {
    b.push_back(static_cast<uint8_t>((v & 0x7F) | (v >= 0x80 ? 0x80 : 0)));
    if (v < 0x80) return;
  }
}

// A record of kind 0x01 and the count n, which these tests use for a run of n repeated ticks.
void addIdle(std::vector<uint8_t>& b, uint64_t n) {
  b.push_back(0x01);
  addUV(b, n);
}

// A record of kind 0x02 with the tick it belongs to and an eight-byte sum of zeros.
void addCheck(std::vector<uint8_t>& b, uint64_t tick) {
  b.push_back(0x02);
  addUV(b, tick);
  for (int i = 0; i < 8; ++i) b.push_back(0);
}

// The bytes of a recording with the given body after sampleHeader(), ended and sealed.
std::vector<uint8_t> withBody(const std::vector<uint8_t>& body, uint64_t ticks) {
  // Before any tick is added, Take returns the header's bytes alone, and the body goes right after
  // them.
  Writer w(sampleHeader());
  std::vector<uint8_t> b = w.Take();
  b.insert(b.end(), body.begin(), body.end());
  // The end record as these tests build it: kind 0x03, the tick count, zero late files, then eight
  // bytes that reseal overwrites.
  b.push_back(0x03);
  addUV(b, ticks);
  b.push_back(0);  // no late files
  for (int i = 0; i < 8; ++i) b.push_back(0);
  reseal(b);
  return b;
}

// A run of repeated ticks costs a few bytes whatever its length: a file is held to a
// checksum every 40 ticks, as the recorder writes them, and to a day of play in all.
TEST(Recording, RefusesMoreTicksThanItsLengthOrADayAllow) {
  struct Case {
    const char* name;
    std::vector<uint8_t> body;
    uint64_t ticks;
    std::string message;  // after "damaged at byte N: "; empty when the file is good
  };
  std::vector<Case> cases;
  {
    std::vector<uint8_t> b;
    // 2^40 takes six varint bytes, yet the run alone is refused with its length.
    addIdle(b, uint64_t{1} << 40);
    addCheck(b, uint64_t{1} << 40);
    cases.push_back({"a run of 2^40", b, uint64_t{1} << 40, "a run of 1099511627776"});
  }
  {
    std::vector<uint8_t> b;
    // One more than the 40 ticks allowed before the first checksum.
    addIdle(b, 41);
    addCheck(b, 41);
    cases.push_back({"41 ticks before the first checksum", b, 41, "41 ticks without a checksum"});
  }
  {
    std::vector<uint8_t> b;
    addIdle(b, 40);
    addCheck(b, 40);
    // After the check at 40, 20 idle ticks, one unchanged tick and 20 more idle ticks reach 81, a
    // gap of 41.
    addIdle(b, 20);
    b.push_back(0x80);  // a tick with nothing changed
    addIdle(b, 20);
    addCheck(b, 81);
    cases.push_back({"41 ticks between checksums", b, 81, "41 ticks without a checksum"});
  }
  {
    std::vector<uint8_t> b;
    addIdle(b, 40);
    addCheck(b, 40);
    // 39 idle ticks plus one tick end exactly at 80, the longest gap allowed.
    addIdle(b, 39);
    b.push_back(0x80);
    addCheck(b, 80);
    cases.push_back({"40 ticks between checksums", b, 80, ""});
  }
  {
    // A day at 40 ticks a second, then one tick more.
    const uint64_t day = 40 * 60 * 60 * 24;
    // day is 3,456,000, so the loop writes 86,400 pairs of a 40-tick run and its checksum.
    std::vector<uint8_t> b;
    for (uint64_t t = 40; t <= day; t += 40) {
      addIdle(b, 40);
      addCheck(b, t);
    }
    cases.push_back({"a day", b, day, ""});
    // One unchanged tick more and its checksum: the gap is allowed, but the total is over a day.
    b.push_back(0x80);
    addCheck(b, day + 1);
    cases.push_back({"a day and a tick", b, day + 1, "too many ticks"});
  }
  for (const Case& c : cases) {
    // withBody reseals, so only the rules on the contents decide.
    auto rec = Decode(withBody(c.body, c.ticks));
    if (c.message.empty()) {
      ASSERT_TRUE(rec) << c.name << ": " << rec.error().Message();
      EXPECT_EQ(rec->Ticks, static_cast<int64_t>(c.ticks)) << c.name;
      continue;
    }
    ASSERT_FALSE(rec) << c.name;
    const std::string msg = rec.error().Message();
    EXPECT_EQ(msg.substr(0, 16), "damaged at byte ") << c.name;
    const size_t colon = msg.find(": ");
    EXPECT_EQ(colon == std::string::npos ? msg : msg.substr(colon + 2), c.message) << c.name;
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

// A Hasher fed the data in pieces of each size must give Hash64 of the whole; with 1000 bytes,
// step 999 leaves a last piece of one byte, and min keeps every piece inside the data.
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
    // Bytes 0, 37, and so on up to 999, 28 positions, each changed alone in its own copy.
    std::vector<uint8_t> b = data;
    b[i] ^= 0x80;
    EXPECT_NE(Hash64(b), whole) << i;
  }
  // Dropping the last byte changes the hash.
  EXPECT_NE(Hash64(std::span(data).first(999)), whole);
  // An empty input and a single zero byte hash differently, so the length counts even when the
  // added byte is zero.
  EXPECT_NE(Hash64({}), Hash64(std::vector<uint8_t>(1, 0)));
}

}  // namespace
}  // namespace halvenrook::game::replay
