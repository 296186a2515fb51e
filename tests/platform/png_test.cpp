/*
 * Checks the PNG codec against libpng. EncodePNG's output is read back by libpng's simplified
 * reader in `decode` and compared pixel for pixel, and the colour type it chose is checked: RGB
 * when every pixel is opaque, RGBA otherwise. Bad sizes must fail with exact messages. DecodePNG
 * must read what the encoder writes, reject damaged, foreign or empty files with a "png: "
 * message, and refuse pictures wider than kMaxDecodeSide from the header alone.
 */
#include "platform/codecs/png.h"

#include <gtest/gtest.h>

#include <png.h>

namespace halvenrook::platform {
namespace {

struct Decoded {
  int width = 0, height = 0;
  int colorType = -1;
  std::vector<uint8_t> rgba;
};

// Decodes with libpng into straight RGBA.
Decoded decode(const std::vector<uint8_t>& file) {
  Decoded d;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
    ADD_FAILURE() << image.message;
    return d;
  }
  image.format = PNG_FORMAT_RGBA;
  // PNG_IMAGE_SIZE uses the format set just above, so the format must be set first: RGBA is 4
  // bytes a pixel, so 7×5 needs 140 bytes.
  d.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means packed rows, so the buffer matches the encoder's input layout byte for
  // byte.
  if (!png_image_finish_read(&image, nullptr, d.rgba.data(), 0, nullptr)) {
    ADD_FAILURE() << image.message;
    return d;
  }
  d.width = static_cast<int>(image.width);
  d.height = static_cast<int>(image.height);
  // An 8-byte signature, the 4-byte length, "IHDR", then width and height (4 bytes each) put the
  // bit depth at offset 24 and the colour type at 25.
  d.colorType = file.size() > 25 ? file[25] : -1;  // IHDR's colour type byte
  EXPECT_EQ(file[24], 8);                          // bits per channel
  return d;
}

TEST(EncodePNG, RoundTripsThroughLibpng) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<uint8_t> rgba;
    int wantColorType;
  };
  std::vector<uint8_t> gradient;
  // These are 35 pixels for a 7×5 picture, all with alpha 255, so the encoder may drop alpha. The
  // value i * 7 peaks at 238 and still fits a byte.
  for (int i = 0; i < 7 * 5; ++i) {
    gradient.insert(gradient.end(), {static_cast<uint8_t>(i * 7), static_cast<uint8_t>(255 - i),
                                     static_cast<uint8_t>(i * 3), 255});
  }
  std::vector<uint8_t> translucent = gradient;
  // Offset 4 * 17 + 3 is pixel 17's alpha. One translucent pixel must be enough to keep RGBA.
  translucent[4 * 17 + 3] = 0;
  translucent[4 * 3 + 3] = 128;
  const Case cases[] = {
      {"opaque is stored as RGB", 7, 5, gradient, PNG_COLOR_TYPE_RGB},
      {"any translucent pixel keeps alpha", 7, 5, translucent, PNG_COLOR_TYPE_RGBA},
      {"single pixel", 1, 1, {1, 2, 3, 4}, PNG_COLOR_TYPE_RGBA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto file = EncodePNG(c.width, c.height, c.rgba);
    ASSERT_TRUE(file) << file.error().Message();
    Decoded d = decode(*file);
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.height, c.height);
    EXPECT_EQ(d.colorType, c.wantColorType);
    EXPECT_EQ(d.rgba, c.rgba);
  }
}

TEST(EncodePNG, RefusesBadSizes) {
  struct Case {
    int width, height;
    size_t bytes;
    const char* want;
  };
  const Case cases[] = {
      {0, 5, 0, "png: invalid image size 0x5"},
      {3, -1, 0, "png: invalid image size 3x-1"},
      {2, 2, 15, "png: have 15 bytes of pixels, want 16"},
      {2, 2, 17, "png: have 17 bytes of pixels, want 16"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> px(c.bytes, 255);
    auto file = EncodePNG(c.width, c.height, px);
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error().Message(), c.want);
  }
}

TEST(DecodePNG, ReadsWhatTheEncoderWrites) {
  // Opaque pictures are stored as RGB and come back with alpha 255; translucent ones keep
  // their alpha exactly.
  std::vector<uint8_t> opaque, translucent;
  for (int i = 0; i < 6 * 4; ++i) {
    opaque.insert(opaque.end(), {static_cast<uint8_t>(i * 9), static_cast<uint8_t>(200 - i),
                                 static_cast<uint8_t>(i), 255});
    translucent.insert(translucent.end(),
                       {static_cast<uint8_t>(i * 9), 17, 99, static_cast<uint8_t>(i * 11)});
  }
  for (const auto& rgba : {opaque, translucent}) {
    auto file = EncodePNG(6, 4, rgba);
    ASSERT_TRUE(file);
    auto d = DecodePNG(*file);
    ASSERT_TRUE(d) << d.error().Message();
    EXPECT_EQ(d->width, 6);
    EXPECT_EQ(d->height, 4);
    // Only the translucent picture's first pixel has alpha 0 (i = 0 gives i * 11 = 0), so only
    // those 4 bytes are skipped.
    if (rgba[3] == 0) {
      // Fully transparent pixels may lose their colour; compare the rest.
      for (size_t i = 4; i < rgba.size(); ++i) EXPECT_EQ(d->rgba[i], rgba[i]) << i;
    } else {
      EXPECT_EQ(d->rgba, rgba);
    }
  }
}

TEST(DecodePNG, RefusesBadFilesWithAnError) {
  auto good = EncodePNG(3, 3, std::vector<uint8_t>(36, 200));
  ASSERT_TRUE(good);
  std::vector<uint8_t> truncated(good->begin(), good->begin() + good->size() / 2);
  std::vector<uint8_t> notPNG = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0};
  std::vector<uint8_t> badCRC = *good;
  // Offset 20 is the first byte of the height. Flipping a bit there leaves the stored CRC stale.
  badCRC[20] ^= 1;  // inside IHDR
  for (const auto& file : {truncated, notPNG, badCRC, std::vector<uint8_t>{}}) {
    auto d = DecodePNG(file);
    ASSERT_FALSE(d);
    EXPECT_TRUE(d.error().Message().starts_with("png: ")) << d.error().Message();
  }
}

TEST(DecodePNG, RefusesPicturesTooLargeBeforeReadingThem) {
  // The encoder accepts the wide picture; only the decoder limits the size.
  auto wide = EncodePNG(kMaxDecodeSide + 1, 1, std::vector<uint8_t>((kMaxDecodeSide + 1) * 4));
  ASSERT_TRUE(wide);
  auto d = DecodePNG(*wide);
  ASSERT_FALSE(d);
  EXPECT_EQ(d.error().Message(), "png: picture of 4097x1 pixels is too large");
  // A side of exactly kMaxDecodeSide still decodes, so the limit is inclusive.
  auto edge = EncodePNG(1, kMaxDecodeSide, std::vector<uint8_t>(kMaxDecodeSide * 4));
  ASSERT_TRUE(edge);
  EXPECT_TRUE(DecodePNG(*edge));
}

}  // namespace
}  // namespace halvenrook::platform
