// The named region overlay on F11: which polygons are listed and outlined, in which colour,
// the edges left out off the window, and its text block, drawn headless and read back.
#include <cmath>

#include "tests/game/playfix.h"
#include "tests/game/regionfix.h"

namespace halvenrook::game::detail {
namespace {

using assets::region::Record;
using testing::kTableTags;
using testing::RegionRecord;
using testing::RegionRect;
using testing::WriteRegionTable;

struct rgba {
  uint8_t r, g, b, a;
  friend bool operator==(const rgba&, const rgba&) = default;
};

void PrintTo(const rgba& p, std::ostream* os) {
  *os << "(" << +p.r << "," << +p.g << "," << +p.b << "," << +p.a << ")";
}

constexpr rgba kBlack{0, 0, 0, 255};
constexpr rgba kYellow{255, 224, 48, 255};
// The other polygons' colour, 48, 192, 255 at alpha 192, once over the black screen.
const rgba kCyan{static_cast<uint8_t>(std::lround(48 * 192 / 255.0)),
                 static_cast<uint8_t>(std::lround(192 * 192 / 255.0)),
                 static_cast<uint8_t>(std::lround(255 * 192 / 255.0)), 255};
// Twice: a two-vertex record strokes its segment once per edge.
const rgba kCyanTwice{static_cast<uint8_t>(kCyan.r + std::lround(kCyan.r * 63 / 255.0)),
                      static_cast<uint8_t>(kCyan.g + std::lround(kCyan.g * 63 / 255.0)),
                      static_cast<uint8_t>(kCyan.b + std::lround(kCyan.b * 63 / 255.0)), 255};

class RegionOutlines : public PlayWorld {
 protected:
  // The world with tables[i] written as table i (none: no file), the hero at (1024, 900)
  // in the middle of a w x h window.
  Play& startWith(const std::string& key, std::vector<std::optional<std::vector<Record>>> tables,
                  int w = 640, int h = 480) {
    testing::gameDir d = playWorld();
    d.partitions[1] = {{.col = 100, .row = 100, .floor = 1}};
    Play& g = start(key, d, 1024, 900, 1, w, h);
    tables.resize(8);
    for (int i = 0; i < 8; ++i) {
      if (tables[i]) WriteRegionTable(dir_, i, kTableTags[i], *tables[i]);
    }
    return g;
  }
  // Presses F11 once (after a tick that lets it go) and draws a frame.
  platform::Bitmap pressF11() {
    EXPECT_TRUE(tick().has_value());
    keys({Key::F11});
    return frame_->DrawFrame();
  }
  std::string text() { return regionsAccess::drawNamedRegions(*game_, frame_->Screen()); }
  static rgba at(const platform::Bitmap& b, int x, int y) {
    const uint8_t* p = &b.rgba[(static_cast<size_t>(y) * b.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  // Whether any pixel of the rows [y0, y1) is white (debug text).
  static bool textInRows(const platform::Bitmap& b, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      for (int x = 0; x < b.width; ++x) {
        if (at(b, x, y) == rgba{255, 255, 255, 255}) return true;
      }
    }
    return false;
  }
};

// The camera looks at the hero at (1024, 900): in a 640 x 480 window, the world point
// (x, y) shows at (x - 704, y - 660).
TEST_F(RegionOutlines, ListsAndOutlinesThePolygonsOfTheCurrentPartition) {
  Play& g = startWith(
      "all", {
                 std::vector<Record>{RegionRect(1, "Elsewhere", 924, 800, 1124, 1000),
                                     RegionRect(0, "Mill \"Yard\"", 924, 800, 1124, 1000)},
                 std::vector<Record>{RegionRect(0, "Far field", 1224, 800, 1324, 1000),
                                     RegionRect(0, "Inn", 1000, 850, 1100, 950)},
                 // Two vertices: a segment through the hero, drawn but never containing it.
                 std::vector<Record>{RegionRecord(0, "Path", {{900, 900}, {1100, 900}})},
                 // One vertex and none: neither listed nor drawn.
                 std::vector<Record>{RegionRecord(0, "Well", {{1304, 1060}}), Record{}},
                 // The hero exactly on the left edge.
                 std::vector<Record>{RegionRect(0, "Edge", 1024, 880, 1064, 920)},
                 std::vector<Record>{},
                 std::vector<Record>{},
                 std::vector<Record>{},
             });
  const platform::Bitmap before = frame_->DrawFrame();
  EXPECT_EQ(at(before, 250, 140), kBlack);
  EXPECT_FALSE(textInRows(before, 32, 48));

  const platform::Bitmap on = pressF11();
  EXPECT_EQ(text(),
            "\nregions[F11]: 8/8 tables; cyan outlines, yellow at player"
            "\n  StoryV1.0 #1 \"Mill \\\"Yard\\\"\""
            "\n  MusicV1.0 #1 \"Inn\""
            "\n  ShroudV1.0 #0 \"Edge\"");
  // The containing polygons, two pixels wide.
  EXPECT_EQ(at(on, 250, 140), kYellow);  // Mill Yard, top edge
  EXPECT_EQ(at(on, 250, 139), kYellow);
  EXPECT_EQ(at(on, 250, 141), kBlack);
  EXPECT_EQ(at(on, 350, 190), kYellow);  // Inn, top edge
  EXPECT_EQ(at(on, 340, 220), kYellow);  // Edge, top edge
  // The others, one pixel wide.
  EXPECT_EQ(at(on, 520, 200), kCyan);  // Far field, left edge
  EXPECT_EQ(at(on, 519, 200), kBlack);
  EXPECT_EQ(at(on, 521, 200), kBlack);
  EXPECT_EQ(at(on, 200, 240), kCyanTwice);  // the segment
  EXPECT_EQ(at(on, 600, 400), kBlack);      // the one-vertex record
  // The block joins the heads-up text as its third line.
  EXPECT_TRUE(textInRows(on, 32, 48));

  const auto overlays = regionsAccess::overlays(g);
  ASSERT_EQ(overlays.size(), 5u);
  EXPECT_EQ(overlays[3].record->Name, "Path");
  EXPECT_FALSE(overlays[3].containsPlayer);

  // Off again: nothing of it is drawn.
  const platform::Bitmap off = pressF11();
  EXPECT_EQ(at(off, 250, 140), kBlack);
  EXPECT_EQ(at(off, 520, 200), kBlack);
  EXPECT_FALSE(textInRows(off, 32, 48));
}

TEST_F(RegionOutlines, MissingTableIsNotedAndHeroOutsideAll) {
  std::vector<std::optional<std::vector<Record>>> tables(8, std::vector<Record>{});
  tables[1] = std::vector<Record>{RegionRect(0, "Far field", 1224, 800, 1324, 1000)};
  tables[5] = std::nullopt;
  startWith("no5", tables);
  const platform::Bitmap on = pressF11();
  EXPECT_EQ(text(),
            "\nregions[F11]: 7/8 tables; cyan outlines, yellow at player (load errors: see log)"
            "\n  no containing polygons in loaded tables");
  EXPECT_EQ(at(on, 520, 200), kCyan);
  EXPECT_EQ(
      std::count_if(log_.begin(), log_.end(),
                    [](const std::string& l) { return l.starts_with("named regions: read"); }),
      1);
  // Turned off and on, the tables are not tried again.
  const size_t logged = log_.size();
  pressF11();
  pressF11();
  EXPECT_EQ(log_.size(), logged);
  EXPECT_EQ(text(),
            "\nregions[F11]: 7/8 tables; cyan outlines, yellow at player (load errors: see log)"
            "\n  no containing polygons in loaded tables");
}

TEST_F(RegionOutlines, FollowsThePartitionAndTheHero) {
  Play& g = startWith("parts", {
                                   std::vector<Record>{RegionRect(0, "A0", 900, 800, 1100, 1000),
                                                       RegionRect(1, "A1", 900, 800, 1100, 1000)},
                                   std::vector<Record>{RegionRect(1, "B1", 2000, 800, 2100, 1000),
                                                       RegionRect(2, "C2", 900, 800, 1100, 1000),
                                                       RegionRect(1, "D1", 1000, 800, 1100, 900)},
                               });
  pressF11();
  auto names = [&] {
    std::vector<std::string> out;
    for (const RegionOverlay& o : regionsAccess::overlays(g)) {
      out.push_back(
          fmt::format("{} #{} {}{}", o.tag, o.index, o.record->Name, o.containsPlayer ? " *" : ""));
    }
    return out;
  };
  EXPECT_EQ(names(), std::vector<std::string>{"StoryV1.0 #0 A0 *"});

  keys({Key::Digit1});
  ASSERT_EQ(gameAccess::region(g), 1);
  gameAccess::placeHero(g, 1024, 900);
  EXPECT_EQ(names(), (std::vector<std::string>{"StoryV1.0 #1 A1 *", "MusicV1.0 #0 B1",
                                               "MusicV1.0 #2 D1 *"}));
  EXPECT_EQ(text(),
            "\nregions[F11]: 2/8 tables; cyan outlines, yellow at player (load errors: see log)"
            "\n  StoryV1.0 #1 \"A1\"\n  MusicV1.0 #2 \"D1\"");
  // Containment follows the hero from frame to frame.
  gameAccess::placeHero(g, 2050, 900);
  EXPECT_EQ(names(),
            (std::vector<std::string>{"StoryV1.0 #1 A1", "MusicV1.0 #0 B1 *", "MusicV1.0 #2 D1"}));
}

// Frame after frame, the outlines show the hero's polygons and the view of that frame; a
// frame where neither changed shows the same outlines again.
TEST_F(RegionOutlines, OutlinesFollowTheHeroAndTheViewFromFrameToFrame) {
  Play& g = startWith("frames", {std::vector<Record>{RegionRect(0, "A", 924, 800, 1124, 1000),
                                                     RegionRect(0, "B", 1224, 800, 1324, 1000)}});
  const platform::Bitmap first = pressF11();
  EXPECT_EQ(at(first, 250, 140), kYellow);  // A, top edge
  EXPECT_EQ(at(first, 520, 200), kCyan);    // B, left edge
  const platform::Bitmap again = frame_->DrawFrame();
  for (int y = 60; y < again.height; ++y) {
    for (int x = 0; x < again.width; ++x)
      ASSERT_EQ(at(again, x, y), at(first, x, y)) << x << "," << y;
  }

  // The hero walks into B; the view stays.
  const double camX = gameAccess::camX(g), camY = gameAccess::camY(g);
  gameAccess::placeHero(g, 1274, 900);
  gameAccess::setCamera(g, camX, camY);
  const platform::Bitmap moved = frame_->DrawFrame();
  EXPECT_EQ(at(moved, 250, 140), kCyan);
  EXPECT_EQ(at(moved, 250, 139), kBlack);
  EXPECT_EQ(at(moved, 520, 200), kYellow);
  EXPECT_EQ(at(moved, 519, 200), kYellow);

  // The view moves ten pixels right; so does nothing else.
  gameAccess::setCamera(g, camX + 10, camY);
  const platform::Bitmap panned = frame_->DrawFrame();
  EXPECT_EQ(at(panned, 510, 200), kYellow);
  EXPECT_EQ(at(panned, 509, 200), kYellow);
  EXPECT_EQ(at(panned, 520, 200), kBlack);
  EXPECT_EQ(at(panned, 240, 140), kCyan);
  EXPECT_EQ(at(panned, 215, 200), kBlack);  // where A's left edge was
}

// In a 960 x 480 window the world point (x, y) shows at (x - 544, y - 660).
TEST_F(RegionOutlines, EdgesOffTheWindowAreLeftOutAndCrossingOnesDrawn) {
  auto screenRect = [](const char* name, double x0, double y0, double x1, double y1) {
    return RegionRect(0, name, x0 + 544, y0 + 660, x1 + 544, y1 + 660);
  };
  auto row = [](const char* name, double x0, double x1, double sy) {
    return RegionRecord(0, name, {{x0, sy + 660}, {x1, sy + 660}});
  };
  startWith("edges",
            {
                std::vector<Record>{
                    // Every edge half a pixel outside the window: none is stroked, although
                    // the two-pixel-wide strokes would reach into the border pixels.
                    screenRect("Frame", -0.5, -0.5, 960.5, 480.5),
                    screenRect("Inner", 100, 100, 860, 400),
                    // Far off to the left and right, crossing the window.
                    row("Huge", -1e200, 1e200, 450),
                    row("Far", -5e7, 5e7, 460),
                    row("Near", -2000, 3000, 470),
                    // Both ends above the window.
                    row("Above", 500, 1500, -60),
                },
            },
            960, 480);
  const platform::Bitmap on = pressF11();
  EXPECT_EQ(at(on, 0, 300), kBlack);
  EXPECT_EQ(at(on, 959, 300), kBlack);
  EXPECT_EQ(at(on, 500, 479), kBlack);
  EXPECT_EQ(at(on, 900, 0), kBlack);
  EXPECT_EQ(at(on, 100, 300), kYellow);
  EXPECT_EQ(at(on, 500, 100), kYellow);
  for (int y : {450, 460, 470}) {
    EXPECT_EQ(at(on, 0, y), kCyanTwice) << y;
    EXPECT_EQ(at(on, 500, y), kCyanTwice) << y;
    EXPECT_EQ(at(on, 959, y), kCyanTwice) << y;
  }
  EXPECT_EQ(text(),
            "\nregions[F11]: 1/8 tables; cyan outlines, yellow at player (load errors: see log)"
            "\n  StoryV1.0 #0 \"Frame\"\n  StoryV1.0 #1 \"Inner\"");
}

}  // namespace
}  // namespace halvenrook::game::detail
