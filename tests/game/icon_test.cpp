/*
 * Checks the committed PNG icons and WindowIcon against each other. committedIcon reads and
 * decodes a file from the source tree; a failed read or decode is a non-fatal expectation and
 * yields an empty image. alphaAt picks one pixel's alpha out of the RGBA bytes.
 */
#include "game/ui/icon.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/file.h"
#include "platform/codecs/png.h"

namespace halvenrook::game {
namespace {

platform::DecodedPNG committedIcon(int size) {
  const std::string path = std::string(HALVENROOK_SOURCE_DIR) + "/data/icons/halvenrook-" +
                           std::to_string(size) + ".png";
  auto file = base::ReadFile(path);
  EXPECT_TRUE(file) << path;
  if (!file) return {};
  auto png = platform::DecodePNG(*file);
  EXPECT_TRUE(png) << path << ": " << png.error().Message();
  return png ? std::move(*png) : platform::DecodedPNG{};
}

uint8_t alphaAt(const platform::DecodedPNG& p, int x, int y) {
  // Rows are width pixels of 4 bytes and alpha is the fourth; at width 48, pixel (2, 1) is byte
  // (48 + 2) * 4 + 3 = 203.
  return p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3];
}

// The installed icons: a badge at each size, transparent in its rounded corners, opaque
// inside, and a picture rather than a flat colour.
TEST(Icon, CommittedIconsAreBadgesOfTheirSize) {
  for (int size : {48, 128, 256}) {
    SCOPED_TRACE(size);
    const platform::DecodedPNG p = committedIcon(size);
    ASSERT_EQ(p.width, size);
    ASSERT_EQ(p.height, size);
    for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
      EXPECT_EQ(alphaAt(p, x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(alphaAt(p, size / 2, size / 2), 255);
    // At size 128 this is pixel (64, 12).
    EXPECT_EQ(alphaAt(p, size / 2, size / 10), 255);  // the badge reaches near the edges
    std::set<uint32_t> colours;
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
      // Packs red, green and blue into 24 bits, leaving alpha out, so only distinct visible
      // colours are counted.
      colours.insert(p.rgba[i] << 16 | p.rgba[i + 1] << 8 | p.rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 100u);
  }
}

TEST(Icon, WindowIconIsTheCommitted128PixelOne) {
  auto icon = WindowIcon();
  ASSERT_TRUE(icon) << icon.error().Message();
  const platform::DecodedPNG want = committedIcon(128);
  EXPECT_EQ(icon->width, 128);
  EXPECT_EQ(icon->height, 128);
  // Compares the whole pixel buffer, not just the size.
  EXPECT_EQ(icon->rgba, want.rgba);
}

}  // namespace
}  // namespace halvenrook::game
