/*
 * Encodes RGB pictures as 8-bit PNG files through libpng, and builds preview sheets for sprites.
 * WriteSpriteSheet packs the sprites into rows, fills a checkered background, scales each sprite
 * by nearest-neighbour zoom and widens its 5-6-5 pixels to 8-bit RGB. It then hands the finished
 * Picture to WritePng.
 */
#include "tools/mkdemo/preview.h"

#include <algorithm>
#include <cstdio>

#include <png.h>

#include "base/file.h"

namespace halvenrook::tools::mkdemo {

base::Status WritePng(const std::string& path, const Picture& picture) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return base::Failf("create {}: {}", path, base::ErrnoText(errno));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports encoding errors by longjmp back to this point. The handler frees both write
  // structs and closes the file, so a failed encode returns an error instead of leaking.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return base::Failf("encode {}", path);
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, picture.w, picture.h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.h; ++y) {
    // Rows are stored w*3 bytes apart with no padding, so row y begins at byte y*w*3.
    png_write_row(png, const_cast<png_bytep>(&picture.rgb[static_cast<size_t>(y) * picture.w * 3]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return base::Ok();
}

base::Status WriteSpriteSheet(const std::string& path, const std::vector<Sprite>& sprites, int zoom,
                              int max_width) {
  // Shelf packing, left to right.
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  // Every sprite keeps a 4-pixel gutter on its left and top, and the sheet keeps one on its right
  // and bottom.
  int x = 4, y = 4, shelf = 0, width = 0;
  for (const Sprite& s : sprites) {
    const int w = s.w * zoom, h = s.h * zoom;
    // A row wraps only when the sprite would cross max_width and the row already holds something
    // (x > 4). A sprite wider than max_width still gets placed alone on a row and makes the sheet
    // wider.
    if (x + w + 4 > max_width && x > 4) {
      x = 4;
      y += shelf + 4;
      shelf = 0;
    }
    places.push_back({x, y});
    x += w + 4;
    shelf = std::max(shelf, h);
    width = std::max(width, x);
  }
  Picture sheet;
  // The minimum width of 8 keeps an empty list a valid picture: no sprites gives width 0, which
  // becomes 8, and height 4 + 0 + 4 = 8.
  sheet.w = std::max(width, 8);
  sheet.h = y + shelf + 4;
  sheet.rgb.resize(static_cast<size_t>(sheet.w) * sheet.h * 3);
  for (int py = 0; py < sheet.h; ++py) {
    for (int px = 0; px < sheet.w; ++px) {
      // The background is an 8x8 checker of two grey levels, with green raised by 8 on both.
      const uint8_t v = ((px / 8 + py / 8) & 1) ? 0x50 : 0x60;
      uint8_t* d = &sheet.rgb[(static_cast<size_t>(py) * sheet.w + px) * 3];
      d[0] = v;
      d[1] = static_cast<uint8_t>(v + 8);
      d[2] = v;
    }
  }
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Sprite& s = sprites[i];
    for (int sy = 0; sy < s.h * zoom; ++sy) {
      for (int sx = 0; sx < s.w * zoom; ++sx) {
        // Nearest-neighbour scaling: with zoom 2, sheet offset sx = 5 reads sprite column 5 / 2 =
        // 2.
        const uint16_t v = s.px[static_cast<size_t>(sy / zoom) * s.w + sx / zoom];
        // A pixel value of 0 is skipped, leaving the checker visible as transparency.
        if (v == 0) continue;
        uint8_t* d =
            &sheet.rgb[(static_cast<size_t>(places[i].y + sy) * sheet.w + places[i].x + sx) * 3];
        const int r = v >> 11, g = (v >> 5) & 63, b = v & 31;
        // The top bits are copied into the low bits so the full range maps across: 5-bit 31 gives
        // 248 | 7 = 255, and 0 stays 0.
        d[0] = static_cast<uint8_t>((r << 3) | (r >> 2));
        d[1] = static_cast<uint8_t>((g << 2) | (g >> 4));
        d[2] = static_cast<uint8_t>((b << 3) | (b >> 2));
      }
    }
  }
  return WritePng(path, sheet);
}

}  // namespace halvenrook::tools::mkdemo
