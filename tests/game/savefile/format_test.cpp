// The save file's bytes: what is written reads back, and every kind of damage is refused
// with the message the Load screen shows; the thumbnail.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/bytes.h"
#include "base/sha256.h"
#include "game/replay/fingerprint.h"
#include "game/savefile/savefile.h"
#include "tests/fixtures/damage.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/savefile/savefix.h"

namespace halvenrook::game::savefile {
namespace {

using testing::SampleBody;
using testing::SampleHeader;

TEST(Format, RoundTrip) {
  const Header head = SampleHeader();
  const std::vector<uint8_t> body = SampleBody();
  const std::vector<uint8_t> bytes = Encode(head, body);
  EXPECT_TRUE(std::equal(kMagic.begin(), kMagic.end(), bytes.begin()));

  Header want = head;
  want.BodySize = body.size();
  want.BodyHash = base::Sha256Of(body);
  auto file = Decode(bytes);
  ASSERT_TRUE(file) << file.error().Message();
  EXPECT_EQ(file->Body, body);
  const auto& got = file->Head;
  EXPECT_EQ(got.FormatVersion, kFormatVersion);
  EXPECT_EQ(got.OldestLoadable, kOldestLoadable);
  EXPECT_EQ(got.EngineVersion, want.EngineVersion);
  EXPECT_EQ(got.BodySize, want.BodySize);
  EXPECT_EQ(got.BodyHash, want.BodyHash);
  EXPECT_EQ(got.GameData, want.GameData);
  EXPECT_EQ(got.Picture, want.Picture);
  EXPECT_EQ(got.Slot, want.Slot);

  // Bytes given up keep their storage for the body, and decode the same.
  auto moved = Decode(std::vector<uint8_t>(bytes));
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->Body, body);
  EXPECT_EQ(moved->Head.Slot, want.Slot);

  auto head2 = DecodeHeader(bytes);
  ASSERT_TRUE(head2);
  EXPECT_EQ(head2->Slot, want.Slot);

  // An empty body and no picture are a save too.
  Header bare;
  auto empty = Decode(Encode(bare, {}));
  ASSERT_TRUE(empty) << empty.error().Message();
  EXPECT_TRUE(empty->Body.empty());
  EXPECT_EQ(empty->Head.Picture, Thumbnail{});

  // A picture that would not read back is left out, and the save stays whole.
  for (const Thumbnail& bad : {Thumbnail{kThumbnailWidth + 1, 1, std::vector<uint8_t>(483)},
                               Thumbnail{2, 2, std::vector<uint8_t>(11)}}) {
    Header odd = head;
    odd.Picture = bad;
    auto got = Decode(Encode(odd, body));
    ASSERT_TRUE(got) << got.error().Message();
    EXPECT_EQ(got->Head.Picture, Thumbnail{});
    EXPECT_EQ(got->Head.Slot, head.Slot);
  }
}

// Each kind of damage, with the refusal the Load screen shows.
TEST(Format, DamageIsRefusedWithItsMessage) {
  const Header head = SampleHeader();
  const std::vector<uint8_t> body = SampleBody();
  const std::vector<uint8_t> good = Encode(head, body);
  const size_t thumb = testing::ThumbnailAt(head);
  const size_t bodyAt = good.size() - body.size();
  using Bytes = std::vector<uint8_t>;
  const auto fromHead = [&](std::function<void(Header&)> change) {
    Header h = head;
    change(h);
    return Encode(h, body);
  };
  const auto patched = [&](std::function<void(Bytes&)> change) {
    Bytes b = good;
    change(b);
    return b;
  };
  const auto flip = [&](size_t at) { return patched([at](Bytes& b) { b[at] ^= 0x10; }); };
  const auto resealed = [&](std::function<void(Bytes&)> change) {
    return patched([&](Bytes& b) {
      change(b);
      testing::Reseal(b);
    });
  };
  const struct {
    std::string name;
    Bytes file;
    const base::Error& want;
  } cases[] = {
      {"empty", {}, ErrDamaged()},
      {"cut in the magic", Bytes(good.begin(), good.begin() + 5), ErrDamaged()},
      {"cut before the fields' size", Bytes(good.begin(), good.begin() + 18), ErrDamaged()},
      {"cut in the fields", Bytes(good.begin(), good.begin() + 40), ErrDamaged()},
      {"cut in the thumbnail", Bytes(good.begin(), good.begin() + thumb + 12), ErrDamaged()},
      {"cut in the header's sum", Bytes(good.begin(), good.begin() + bodyAt - 1), ErrDamaged()},
      {"cut at the body", Bytes(good.begin(), good.begin() + bodyAt), ErrDamaged()},
      {"cut in the body", Bytes(good.begin(), good.end() - 1), ErrDamaged()},
      {"a byte more", patched([](Bytes& b) { b.push_back(0); }), ErrDamaged()},
      {"line ends converted", patched([](Bytes& b) { b.erase(b.begin() + 6); }), ErrDamaged()},
      {"flip in the magic", flip(2), ErrDamaged()},
      {"flip in the version", flip(8), ErrDamaged()},
      {"flip in the oldest version", flip(13), ErrDamaged()},
      {"flip in the fields' size", flip(16), ErrDamaged()},
      {"flip in the engine version", flip(kPrefixSize + 5), ErrDamaged()},
      {"flip in the thumbnail", flip(thumb + 8 + 5), ErrDamaged()},
      {"flip in the hero class", flip(thumb + 8 + 36 + 4), ErrDamaged()},
      {"flip in the header's sum", flip(bodyAt - 3), ErrDamaged()},
      {"flip in the body", flip(bodyAt + 50), ErrDamaged()},
      // Damage a writer would have sealed: the limits and the body's size and hash.
      {"engine version 4 GB long",
       resealed([](Bytes& b) { testing::PutU32(b, kPrefixSize, 0xffffffff); }), ErrDamaged()},
      {"thumbnail wider than allowed",
       resealed([&](Bytes& b) { testing::PutU32(b, thumb, kThumbnailWidth + 1); }), ErrDamaged()},
      {"thumbnail of negative height",
       resealed([&](Bytes& b) { testing::PutU32(b, thumb + 4, 0xffffffff); }), ErrDamaged()},
      {"fields' size past the file", patched([](Bytes& b) { testing::PutU32(b, 16, 0x7fffffff); }),
       ErrDamaged()},
      {"oldest loadable above its own version",
       fromHead([](Header& h) { h.OldestLoadable = h.FormatVersion + 1; }), ErrDamaged()},
      {"newer, not loadable here",
       fromHead([](Header& h) { h.FormatVersion = h.OldestLoadable = kFormatVersion + 1; }),
       ErrNewer()},
      {"older than the oldest loadable",
       fromHead([](Header& h) { h.FormatVersion = h.OldestLoadable = kOldestLoadable - 1; }),
       ErrTooOld()},
  };
  for (const auto& c : cases) {
    auto got = Decode(c.file);
    ASSERT_FALSE(got) << c.name;
    EXPECT_TRUE(got.error().Is(c.want)) << c.name << ": " << got.error().Message();
    EXPECT_EQ(got.error().Message(), c.want.Message()) << c.name;
    auto moved = Decode(std::vector<uint8_t>(c.file));
    ASSERT_FALSE(moved) << c.name;
    EXPECT_EQ(moved.error().Message(), c.want.Message()) << c.name;
  }
  EXPECT_EQ(ErrNewer().Message(), "made by a newer Halvenrook");
  EXPECT_EQ(ErrTooOld().Message(), "made by a Halvenrook too old to load");
  EXPECT_EQ(ErrDamaged().Message(), "damaged");
}

// The body's size and hash as written, each wrong alone with the header sealed over it.
TEST(Format, BodySizeAndHashAreChecked) {
  const Header head = SampleHeader();
  const std::vector<uint8_t> body = SampleBody();
  const size_t sizeAt = kPrefixSize + 4 + head.EngineVersion.size();
  for (const uint64_t size : {body.size() - 1, body.size() + 1, uint64_t{1} << 40}) {
    std::vector<uint8_t> b = Encode(head, body);
    for (int i = 0; i < 8; ++i) b[sizeAt + i] = static_cast<uint8_t>(size >> (8 * i));
    testing::Reseal(b);
    auto got = Decode(b);
    ASSERT_FALSE(got) << size;
    EXPECT_EQ(got.error().Message(), "damaged") << size;
    // A body shorter than it says is refused by the header alone too; a longer one reads.
    EXPECT_EQ(DecodeHeader(b).has_value(), size < body.size()) << size;
  }
  std::vector<uint8_t> b = Encode(head, body);
  b[sizeAt + 8] ^= 1;  // the body's hash
  testing::Reseal(b);
  EXPECT_TRUE(DecodeHeader(b));
  ASSERT_FALSE(Decode(b));
  EXPECT_EQ(Decode(b).error().Message(), "damaged");
}

// Every cut and every bit flip of a whole save is refused (none decodes, none crashes).
TEST(Format, EveryCutAndFlipIsRefused) {
  const std::vector<uint8_t> good = Encode(SampleHeader(), SampleBody(40));
  halvenrook::testing::ForEachCut(good, [](std::span<const uint8_t> cut) {
    auto got = Decode(cut);
    ASSERT_FALSE(got) << cut.size();
    EXPECT_EQ(got.error().Message(), "damaged") << cut.size();
  });
  halvenrook::testing::ForEachBitFlip(
      good,
      [](std::span<const uint8_t> flipped, size_t bit) {
        auto got = Decode(flipped);
        ASSERT_FALSE(got) << bit;
        EXPECT_EQ(got.error().Message(), "damaged") << bit;
      },
      good.size());
}

// A later version's file that this one may load: its appended header fields are skipped. The
// same bytes in a file of this version are damage.
TEST(Format, NewerFileWithMoreFieldsLoads) {
  const std::vector<uint8_t> body = SampleBody();
  for (const uint32_t version : {kFormatVersion + 1, kFormatVersion}) {
    Header h = SampleHeader();
    h.FormatVersion = version;
    std::vector<uint8_t> b = Encode(h, body);
    const uint32_t fields = base::LoadU32(b.data() + 16);
    const std::vector<uint8_t> more = {1, 2, 3, 4, 5, 6, 7};
    b.insert(b.begin() + static_cast<ptrdiff_t>(kPrefixSize + fields), more.begin(), more.end());
    testing::PutU32(b, 16, fields + static_cast<uint32_t>(more.size()));
    testing::Reseal(b);
    auto got = Decode(b);
    if (version == kFormatVersion) {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().Message(), "damaged");
      continue;
    }
    ASSERT_TRUE(got) << got.error().Message();
    EXPECT_EQ(got->Head.FormatVersion, version);
    EXPECT_EQ(got->Head.Slot, h.Slot);
    EXPECT_EQ(got->Head.Picture, h.Picture);
    EXPECT_EQ(got->Body, body);
  }
}

// The game data a save was made with: the same files pass; the first that differs is named
// with what replays say of it.
TEST(Format, OtherGameDataNamesTheFile) {
  halvenrook::testing::TempDir dir;
  dir.Write("game/static/objects.000", "catalogue");
  dir.Write("game/main/startup/world.x0", "world");
  const std::string game = dir.Path() + "/game";
  Header h;
  for (const char* name : {"static/objects.000", "main/startup/world.x0"}) {
    auto fp = replay::FingerprintFile(game, name);
    ASSERT_TRUE(fp);
    h.GameData.push_back(*fp);
  }
  EXPECT_TRUE(CheckGameData(h, game));

  dir.Write("game/main/startup/world.x0", "world!");
  auto st = CheckGameData(h, game);
  ASSERT_FALSE(st);
  EXPECT_TRUE(st.error().Is(ErrOtherData()));
  const auto found = replay::FingerprintFile(game, "main/startup/world.x0");
  EXPECT_EQ(st.error().Message(),
            fmt::format("made with other game data: main/startup/world.x0 (recorded 5 bytes, hash "
                        "{:016x}; found 6 bytes, hash {:016x})",
                        h.GameData[1].Hash, found->Hash));

  st = CheckGameData(h, dir.Path() + "/nowhere");
  ASSERT_FALSE(st);
  EXPECT_TRUE(st.error().Is(ErrOtherData()));
  EXPECT_TRUE(st.error().Message().starts_with("made with other game data: static/objects.000: "))
      << st.error().Message();
}

platform::Bitmap picture(int w, int h, std::function<std::array<uint8_t, 3>(int, int)> colour) {
  platform::Bitmap b;
  b.width = w;
  b.height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto c = colour(x, y);
      b.rgba.insert(b.rgba.end(), {c[0], c[1], c[2], 255});
    }
  }
  return b;
}

// Each thumbnail pixel is the average of the 2 x 2 screen pixels it covers, rounded.
TEST(Thumbnail, AveragesTheScreenPixelsItCovers) {
  const auto screen = picture(320, 180, [](int x, int y) {
    return std::array<uint8_t, 3>{static_cast<uint8_t>(x % 2 * 100 + y % 2 * 20),
                                  static_cast<uint8_t>(x / 2),
                                  static_cast<uint8_t>(y / 2 * 2 + x % 2)};
  });
  const Thumbnail t = MakeThumbnail(screen);
  ASSERT_EQ(t.Width, 160);
  ASSERT_EQ(t.Height, 90);
  ASSERT_EQ(t.RGB.size(), 160u * 90 * 3);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 160; ++x) {
      const uint8_t* p = &t.RGB[(static_cast<size_t>(y) * 160 + x) * 3];
      ASSERT_EQ(p[0], 60) << x << "," << y;         // (0 + 100 + 20 + 120) / 4
      ASSERT_EQ(p[1], x) << x << "," << y;          // one column pair, one value
      ASSERT_EQ(p[2], 2 * y + 1) << x << "," << y;  // 2y + 0.5, rounded up
    }
  }
}

// Other proportions keep theirs inside 160 x 90; a small screen is kept as it is; every pixel
// of a plain screen comes out its colour.
TEST(Thumbnail, KeepsProportions) {
  const struct {
    int w, h, wantW, wantH;
  } cases[] = {
      {1920, 1080, 160, 90}, {1280, 1024, 113, 90}, {1000, 100, 160, 16}, {100, 1000, 9, 90},
      {1, 1000, 1, 90},      {5000, 1, 160, 1},     {3, 2, 3, 2},         {161, 90, 160, 89},
  };
  for (const auto& c : cases) {
    const Thumbnail t = MakeThumbnail(picture(c.w, c.h, [](int, int) {
      return std::array<uint8_t, 3>{9, 80, 201};
    }));
    EXPECT_EQ(t.Width, c.wantW) << c.w << "x" << c.h;
    EXPECT_EQ(t.Height, c.wantH) << c.w << "x" << c.h;
    ASSERT_EQ(t.RGB.size(), static_cast<size_t>(t.Width) * t.Height * 3);
    for (size_t i = 0; i < t.RGB.size(); i += 3) {
      ASSERT_EQ(t.RGB[i], 9);
      ASSERT_EQ(t.RGB[i + 1], 80);
      ASSERT_EQ(t.RGB[i + 2], 201);
    }
  }
  EXPECT_EQ(MakeThumbnail(platform::Bitmap{}), Thumbnail{});
  platform::Bitmap short_ = picture(4, 4, [](int, int) { return std::array<uint8_t, 3>{}; });
  short_.rgba.resize(10);
  EXPECT_EQ(MakeThumbnail(short_), Thumbnail{});
}

}  // namespace
}  // namespace halvenrook::game::savefile
