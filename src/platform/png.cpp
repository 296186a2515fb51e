/*
 * Converts between RGBA buffers and PNG files with libpng. EncodePNG checks the size and drops
 * alpha when every pixel is opaque. It then points a row table at the pixels and hands it to
 * encodeRows, which runs libpng's write API with callbacks that append to a vector and record
 * error text in a Sink. DecodePNG uses libpng's simplified read API and checks the header's size
 * against kMaxDecodeSide before sizing its buffer.
 */
#include "platform/png.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <png.h>

namespace halvenrook::platform {

namespace {

// What the libpng callbacks share with the encoder. Plain data only: libpng reports errors
// with longjmp, which must not skip destructors.
struct Sink {
  std::vector<uint8_t>* out;
  // Zero-filled by EncodePNG, so it reads as an empty string until a failure writes into it.
  char message[256];
};

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
  sink->out->insert(sink->out->end(), data, data + length);
}

// Nothing to flush: the bytes are already in the vector.
void flushBytes(png_structp) {}

// Copies libpng's text, cut to fit the buffer, then jumps back to the setjmp in encodeRows.
void onError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
  std::snprintf(sink->message, sizeof sink->message, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are dropped; only errors fail the encode.
void onWarning(png_structp, png_const_charp) {}

// Runs libpng over prepared rows; returns false with sink.message set on failure.
bool encodeRows(Sink& sink, int width, int height, bool opaque, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning);
  if (png == nullptr) {
    std::snprintf(sink.message, sizeof sink.message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(sink.message, sizeof sink.message, "out of memory");
    return false;
  }
  // Non-zero only when onError has jumped back here; sink.message already holds the reason.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, writeBytes, flushBytes);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

base::Result<std::vector<uint8_t>> EncodePNG(int width, int height, std::span<const uint8_t> rgba) {
  if (width <= 0 || height <= 0) {
    return base::Failf("png: invalid image size {}x{}", width, height);
  }
  // For example, 3 × 2 pixels want 24 bytes.
  size_t want = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (rgba.size() != want) {
    return base::Failf("png: have {} bytes of pixels, want {}", rgba.size(), want);
  }
  bool opaque = true;
  // Alpha is every fourth byte from index 3; the first value below 255 ends the scan.
  for (size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] != 255) {
      opaque = false;
      break;
    }
  }
  // Opaque pictures drop the alpha channel: a third smaller, and what viewers expect of a
  // screenshot.
  std::vector<uint8_t> packed;
  const uint8_t* base = rgba.data();
  size_t stride = static_cast<size_t>(width) * 4;
  if (opaque) {
    packed.resize(static_cast<size_t>(width) * height * 3);
    // p steps four bytes and q three, so red, green and blue are copied and alpha is skipped.
    for (size_t p = 0, q = 0; p < rgba.size(); p += 4, q += 3) {
      packed[q] = rgba[p];
      packed[q + 1] = rgba[p + 1];
      packed[q + 2] = rgba[p + 2];
    }
    base = packed.data();
    stride = static_cast<size_t>(width) * 3;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    rows[y] = const_cast<png_bytep>(base + static_cast<size_t>(y) * stride);
  }
  std::vector<uint8_t> out;
  Sink sink{&out, {}};
  if (!encodeRows(sink, width, height, opaque, rows.data())) {
    return base::Failf("png: {}", std::string(sink.message));
  }
  return out;
}

base::Result<DecodedPNG> DecodePNG(std::span<const uint8_t> file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
    return base::Failf("png: {}", std::string(image.message));
  }
  // Only the header has been read at this point, so an oversized picture never gets a pixel
  // buffer.
  if (image.width > kMaxDecodeSide || image.height > kMaxDecodeSide) {
    png_image_free(&image);
    return base::Failf("png: picture of {}x{} pixels is too large", image.width, image.height);
  }
  image.format = PNG_FORMAT_RGBA;
  DecodedPNG out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  // With the format just set to RGBA, this is width × height × 4 bytes.
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    return base::Failf("png: {}", std::string(image.message));
  }
  return out;
}

}  // namespace halvenrook::platform
