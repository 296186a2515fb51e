// The slot's picture: the screen scaled down by averaging.
#include <algorithm>

#include "game/savefile/savefile.h"

namespace halvenrook::game::savefile {

Thumbnail MakeThumbnail(const platform::Bitmap& screen) {
  const int64_t w = screen.width;
  const int64_t h = screen.height;
  if (w <= 0 || h <= 0 || screen.rgba.size() < static_cast<size_t>(w * h * 4)) return {};
  int64_t tw = w;
  int64_t th = h;
  if (w > kThumbnailWidth || h > kThumbnailHeight) {
    if (w * kThumbnailHeight >= h * kThumbnailWidth) {  // as wide as the box or wider
      tw = kThumbnailWidth;
      th = std::clamp<int64_t>((h * kThumbnailWidth + w / 2) / w, 1, kThumbnailHeight);
    } else {
      th = kThumbnailHeight;
      tw = std::clamp<int64_t>((w * kThumbnailHeight + h / 2) / h, 1, kThumbnailWidth);
    }
  }
  Thumbnail t;
  t.Width = static_cast<int32_t>(tw);
  t.Height = static_cast<int32_t>(th);
  t.RGB.resize(static_cast<size_t>(tw * th * 3));
  uint8_t* out = t.RGB.data();
  for (int64_t ty = 0; ty < th; ++ty) {
    // The screen rows and columns this pixel covers: at least one each, as tw <= w, th <= h.
    const int64_t y0 = ty * h / th;
    const int64_t y1 = (ty + 1) * h / th;
    for (int64_t tx = 0; tx < tw; ++tx) {
      const int64_t x0 = tx * w / tw;
      const int64_t x1 = (tx + 1) * w / tw;
      uint64_t sum[3] = {0, 0, 0};
      for (int64_t y = y0; y < y1; ++y) {
        const uint8_t* p = screen.rgba.data() + (y * w + x0) * 4;
        for (int64_t x = x0; x < x1; ++x, p += 4) {
          sum[0] += p[0];
          sum[1] += p[1];
          sum[2] += p[2];
        }
      }
      const uint64_t n = static_cast<uint64_t>((y1 - y0) * (x1 - x0));
      for (int c = 0; c < 3; ++c) *out++ = static_cast<uint8_t>((sum[c] + n / 2) / n);
    }
  }
  return t;
}

}  // namespace halvenrook::game::savefile
