#include "platform/font/font.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "base/utf8.h"

namespace halvenrook::platform {

namespace {

// FreeType's own texts for its error codes (its documented way of listing them; the
// library's FT_Error_String is compiled out in most builds).
struct ftErrorText {
  int code;
  const char* text;
};
// clang-format off
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) {e, s},
#define FT_ERROR_START_LIST {
#define FT_ERROR_END_LIST {0, nullptr}};
const ftErrorText kFTErrors[] =
#include FT_ERRORS_H
    // clang-format on

    std::string errorText(FT_Error err) {
  for (const ftErrorText& e : kFTErrors) {
    if (e.text != nullptr && e.code == err) return e.text;
  }
  return fmt::format("FreeType error {}", static_cast<int>(err));
}

base::Error fontError(const char* what, FT_Error err) {
  return base::Errorf("font: {}: {}", what, errorText(err));
}

constexpr int64_t roundPixel(int64_t v) noexcept { return (v + 32) & ~int64_t{63}; }

}  // namespace

namespace detail {

// The font's bytes (FreeType reads them in place) and the library instance its faces
// belong to.
struct FontData {
  FT_Library library = nullptr;
  std::vector<uint8_t> bytes;

  FontData() = default;
  FontData(const FontData&) = delete;
  FontData& operator=(const FontData&) = delete;
  ~FontData() {
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

struct FaceData {
  std::shared_ptr<FontData> font;  // outlives face
  FT_Face face = nullptr;
  int pixelSize = 0;

  FaceData() = default;
  FaceData(const FaceData&) = delete;
  FaceData& operator=(const FaceData&) = delete;
  ~FaceData() {
    if (face != nullptr) FT_Done_Face(face);
  }

  // The glyph index of the code point at s[i], and how many bytes it takes.
  std::pair<FT_UInt, size_t> glyphAt(std::string_view s, size_t i) const noexcept {
    const base::DecodedRune r = base::DecodeRune(s, i);
    return {FT_Get_Char_Index(face, r.rune), r.size};
  }
  // The hinted kerning between two glyphs, in 26.6.
  int64_t kerning(FT_UInt left, FT_UInt right) const noexcept {
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return roundPixel(delta.x);
  }
  // Lays out `text` from pen position `pen` (26.6): for each glyph that loads, calls
  // visit(pen) with the glyph in the face's slot, then advances by its rounded advance.
  // Returns the pen after the last glyph. Measuring and drawing share it, so the two agree.
  template <typename Visit>
  int64_t layout(std::string_view text, int64_t pen, Visit visit) const {
    FT_UInt prev = 0;
    for (size_t i = 0; i < text.size();) {
      auto [glyph, size] = glyphAt(text, i);
      if (i > 0) pen += kerning(prev, glyph);
      i += size;
      prev = glyph;
      if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) continue;
      const int64_t advance = roundPixel(face->glyph->advance.x);
      visit(pen);
      pen += advance;
    }
    return pen;
  }
};

}  // namespace detail

base::Result<Font> Font::Parse(std::span<const uint8_t> data) {
  if (data.empty()) return base::Fail(base::Error::New("font: parse: no data"));
  auto fd = std::make_shared<detail::FontData>();
  if (FT_Error err = FT_Init_FreeType(&fd->library); err != 0) {
    fd->library = nullptr;
    return base::Fail(fontError("init", err));
  }
  fd->bytes.assign(data.begin(), data.end());
  FT_Face probe = nullptr;
  FT_Error err = FT_New_Memory_Face(fd->library, fd->bytes.data(),
                                    static_cast<FT_Long>(fd->bytes.size()), 0, &probe);
  if (err != 0) return base::Fail(fontError("parse", err));
  const bool scalable = FT_IS_SCALABLE(probe);
  FT_Done_Face(probe);
  if (!scalable) return base::Fail(base::Error::New("font: parse: not a scalable font"));
  return Font(std::move(fd));
}

base::Result<FontFace> Font::NewFace(int pixelSize) const {
  if (pixelSize < 1) return base::Failf("font: invalid pixel size {}", pixelSize);
  auto fd = std::make_unique<detail::FaceData>();
  fd->font = data_;
  fd->pixelSize = pixelSize;
  FT_Error err = FT_New_Memory_Face(data_->library, data_->bytes.data(),
                                    static_cast<FT_Long>(data_->bytes.size()), 0, &fd->face);
  if (err != 0) {
    fd->face = nullptr;
    return base::Fail(fontError("face", err));
  }
  // At 72 dots per inch a size in points is a size in pixels.
  err = FT_Set_Char_Size(fd->face, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 72, 72);
  if (err != 0) return base::Fail(fontError("set size", err));
  return FontFace(std::move(fd));
}

FontFace::FontFace(std::unique_ptr<detail::FaceData> data) noexcept : data_(std::move(data)) {}
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;
FontFace::~FontFace() = default;

int FontFace::PixelSize() const noexcept { return data_ ? data_->pixelSize : 0; }

// The size metrics of a hinted scalable face are grid-fitted: the ascender rounded up and
// the descender down to whole pixels.
int64_t FontFace::Ascent() const noexcept {
  return data_ ? static_cast<int64_t>(data_->face->size->metrics.ascender) : 0;
}

int64_t FontFace::Descent() const noexcept {
  return data_ ? -static_cast<int64_t>(data_->face->size->metrics.descender) : 0;
}

int64_t FontFace::MeasureString(std::string_view text) {
  if (!data_) return 0;
  return data_->layout(text, 0, [](int64_t) {});
}

namespace {

// Blends colour c at coverage `cover` (0 to 255) over the straight-alpha pixel p.
void blendPixel(uint8_t* p, Color c, unsigned cover) noexcept {
  const unsigned sa = (c.a * cover + 127) / 255;  // source alpha, 0..255
  if (sa == 0) return;
  const unsigned da = p[3];
  const unsigned keep = (da * (255 - sa) + 127) / 255;  // what shows of the old pixel
  const unsigned oa = sa + keep;
  const uint8_t src[3] = {c.r, c.g, c.b};
  for (int k = 0; k < 3; ++k) {
    p[k] = static_cast<uint8_t>((src[k] * sa + p[k] * keep + oa / 2) / oa);
  }
  p[3] = static_cast<uint8_t>(oa);
}

// Coverage of pixel (col, row) of a rendered glyph bitmap.
unsigned coverage(const FT_Bitmap& bm, unsigned col, unsigned row) noexcept {
  const int pitch = bm.pitch;
  const unsigned char* line =
      pitch >= 0 ? bm.buffer + static_cast<size_t>(row) * pitch
                 : bm.buffer + static_cast<size_t>(bm.rows - 1 - row) * static_cast<size_t>(-pitch);
  switch (bm.pixel_mode) {
    case FT_PIXEL_MODE_GRAY:
      return bm.num_grays == 256 ? line[col] : line[col] * 255u / (bm.num_grays - 1u);
    case FT_PIXEL_MODE_MONO:
      return (line[col >> 3] & (0x80u >> (col & 7))) != 0 ? 255u : 0u;
    default:
      return 0;
  }
}

}  // namespace

void FontFace::DrawString(Bitmap& dst, std::string_view text, int x, int y, Color color) {
  if (!data_ || dst.width <= 0 || dst.height <= 0 ||
      dst.rgba.size() < static_cast<size_t>(dst.width) * dst.height * 4) {
    return;
  }
  FT_Face face = data_->face;
  data_->layout(text, static_cast<int64_t>(x) * 64, [&](int64_t pen) {
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
      const FT_Bitmap& bm = face->glyph->bitmap;
      const int64_t left = (pen >> 6) + face->glyph->bitmap_left;
      const int64_t top = static_cast<int64_t>(y) - face->glyph->bitmap_top;
      for (unsigned row = 0; row < bm.rows; ++row) {
        const int64_t py = top + row;
        if (py < 0 || py >= dst.height) continue;
        for (unsigned col = 0; col < bm.width; ++col) {
          const int64_t px = left + col;
          if (px < 0 || px >= dst.width) continue;
          const unsigned cover = coverage(bm, col, row);
          if (cover == 0) continue;
          blendPixel(&dst.rgba[(static_cast<size_t>(py) * dst.width + px) * 4], color, cover);
        }
      }
    }
  });
}

}  // namespace halvenrook::platform
