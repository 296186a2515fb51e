// halvenrook-assets map: the picture's size, and a floor tile where the world file puts it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "assets/cpacked/cpacked.h"
#include "assets/world/world.h"
#include "base/file.h"
#include "tests/tools/assetsfix.h"
#include "tools/assets/app.h"
#include "tools/assets/gamefiles.h"

namespace halvenrook::tools::assets::testing {
namespace {

namespace as = halvenrook::assets;
using halvenrook::testing::TempDir;

// An object in world units; its picture's top is y minus layer.
struct Placement {
  int64_t x, y, id, layer;
};
// A cell's position and its floor and overlay tile indices; a negative overlay means the cell has
// none.
struct FloorCell {
  int x, y;
  int16_t floor, overlay;
};

struct Partition {
  std::vector<FloorCell> cells;
  std::vector<Placement> objects;
};

// Walk calls back once per cell; object positions are offsets within the cell, so adding them to
// the cell's x and y gives world units.
Partition ReadPartition(int p) {
  Partition part;
  auto st = as::world::Walk(
      ReadDemo(fmt::format("main/startup/world.x{}", p)),
      [&](int x, int y, const as::world::CellHeader& h, std::vector<as::world::Object> objs) {
        part.cells.push_back({x, y, h.Floor, h.Overlay});
        for (const auto& o : objs)
          part.objects.push_back({x + o.SubX, y + o.SubY, o.CatalogueID, o.Layer});
      });
  EXPECT_TRUE(st);
  return part;
}

TEST(AssetsMap, WholePartitionWithTheFloorTileWhereTheWorldPutsIt) {
  TempDir tmp;
  const std::string out = tmp.Join("map.png");
  // At the default scale of 0.0625 the 2048x4096 picture covers 32768x65536 world units.
  const ToolRun run = RunTool({"map", "-gamedata", DemoDir(), "-region", "0", "-o", out});
  ASSERT_EQ(run.status, kExitOK) << run.err;
  EXPECT_EQ(run.out,
            fmt::format("map: partition 0 at scale 0.0625: 2048x4096 pixels written to {}\n", out));
  const platform::Bitmap map = ReadPNG(out);
  ASSERT_EQ(map.width, 2048);
  ASSERT_EQ(map.height, 4096);

  // A plain floor cell well away from every object's picture.
  const Partition part = ReadPartition(0);
  auto list = OpenImageList(DemoDir(), kObjectList);
  auto floors = OpenImageList(DemoDir(), kFloorList);
  ASSERT_TRUE(list && floors);
  // Animated objects may show a frame a little larger than their sprite.
  constexpr int64_t kMargin = 32;
  // A point is clear when it lies outside every object's sprite box widened by kMargin on each
  // side; an object without an entry keeps only the margin.
  auto clear = [&](int64_t wx, int64_t wy) {
    for (const Placement& o : part.objects) {
      auto e = (*list)->reader->Entry(o.id);
      const int64_t w = e ? e->Width : 0, h = e ? e->Height : 0;
      const int64_t top = o.y - o.layer;
      if (wx >= o.x - kMargin && wx < o.x + w + kMargin && wy >= top - kMargin &&
          wy < top + h + kMargin) {
        return false;
      }
    }
    return true;
  };
  int checked = 0;
  for (const FloorCell& c : part.cells) {
    // Skips cells with floor 274 (also left out of the trim bounds below) and cells with an
    // overlay, and samples each remaining cell at world offset (24, 24).
    if (c.floor == 274 || c.overlay >= 0 || !clear(c.x + 24, c.y + 24)) continue;
    const platform::Bitmap tile = *DecodeImage(*(*floors)->reader, kFloorList, c.floor);
    const platform::Color texel = tile.At(24, 24);
    // Only fully opaque texels are compared, so the sampled pixel never blends with what lies
    // under it.
    if (texel.a != 255) continue;
    // Screen pixel (x / 16 + 1, y / 16 + 1) has its centre on texel (24, 24) of the tile.
    EXPECT_EQ(map.At(c.x / 16 + 1, c.y / 16 + 1), texel) << "cell " << c.x << "," << c.y;
    if (++checked == 5) break;
  }
  EXPECT_EQ(checked, 5);
  // Outside the floor the map is black.
  EXPECT_EQ(map.At(0, 0), (platform::Color{0, 0, 0, 255}));
}

TEST(AssetsMap, TrimmedToTheFloorAndObjects) {
  TempDir tmp;
  const std::string out = tmp.Join("trim.png");
  const ToolRun run = RunTool(
      {"map", "-gamedata", DemoDir(), "-region", "1", "-o", out, "-trim", "-scale", "0.125"});
  ASSERT_EQ(run.status, kExitOK) << run.err;
  const platform::Bitmap map = ReadPNG(out);
  const Partition part = ReadPartition(1);
  // Bounds of every cell that is kept, each 64 world units square.
  int left = std::numeric_limits<int>::max(), right = 0, top = left, bottom = 0;
  for (const FloorCell& c : part.cells) {
    if (c.floor == 274 && c.overlay < 0) continue;
    left = std::min(left, c.x);
    right = std::max(right, c.x + 64);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y + 64);
  }
  ASSERT_LT(left, right);
  // At least the floor, at most the floor and the objects that stick out of it.
  EXPECT_GE(map.width, (right - left) / 8);
  EXPECT_GE(map.height, (bottom - top) / 8);
  EXPECT_LE(map.width, (right - left) / 8 + 64);
  EXPECT_LE(map.height, (bottom - top) / 8 + 64);
  EXPECT_EQ(run.out, fmt::format("map: partition 1 at scale 0.125: {}x{} pixels written to {}\n",
                                 map.width, map.height, out));
}

TEST(AssetsMap, AMissingWorldFileFails) {
  TempDir tmp;
  // Only world.x2 is removed, so region 2 fails on reading its world file.
  const std::string dir = MirrorDemo(tmp, {{"main/startup/world.x2", std::nullopt}});
  const ToolRun run = RunTool({"map", "-gamedata", dir, "-region", "2", "-o", tmp.Join("m.png")});
  EXPECT_EQ(run.status, kExitFailure);
  EXPECT_EQ(run.err, fmt::format("halvenrook-assets map: read world.x2: open {}/main/startup/"
                                 "world.x2: no such file or directory\n",
                                 dir));
  // No picture is written when the run fails before drawing.
  EXPECT_FALSE(base::Stat(tmp.Join("m.png")));
}

// Sprites that cannot be decoded are left out of the picture, and counted as export counts
// its failed files: the picture is written, the run fails.
TEST(AssetsMap, CountsTheImagesItCouldNotDecode) {
  TempDir tmp;
  std::vector<uint8_t> blob = ReadDemo("static/imagelists/CPackedb.0c");
  blob.resize(blob.size() / 2);
  base::MemoryReaderAt blobReader(blob);
  auto reader = as::cpacked::NewReader(ReadDemo("static/imagelists/CPackedi.0c"), blobReader,
                                       static_cast<int64_t>(blob.size()));
  ASSERT_TRUE(reader);
  int64_t bad = 0;
  // bad counts every entry that fails to decode; the map may use only some of them, hence failed ≤
  // bad.
  for (int64_t i = 0; i < reader->Count(); ++i) bad += reader->DecodeCell(i) ? 0 : 1;
  ASSERT_GT(bad, 0);

  const std::string dir = MirrorDemo(tmp, {{"static/imagelists/CPackedb.0c", blob}});
  const std::string out = tmp.Join("map.png");
  const ToolRun run = RunTool({"map", "-gamedata", dir, "-region", "0", "-o", out});
  EXPECT_EQ(run.status, kExitFailure) << run.out << run.err;
  const std::string head =
      fmt::format("map: partition 0 at scale 0.0625: 2048x4096 pixels written to {}, ", out);
  ASSERT_TRUE(run.out.starts_with(head)) << run.out;
  const std::string rest = run.out.substr(head.size());
  ASSERT_TRUE(rest.ends_with(" images failed\n")) << rest;
  // stoll reads the leading number, e.g. "12 images failed\n" gives 12.
  const int64_t failed = std::stoll(rest);
  EXPECT_GT(failed, 0);
  EXPECT_LE(failed, bad);
  // The picture still has its full size with the failed sprites left out.
  EXPECT_EQ(ReadPNG(out).width, 2048);
}

}  // namespace
}  // namespace halvenrook::tools::assets::testing
