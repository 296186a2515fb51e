/*
 * Encodes RGBA pixels as PNG through libpng's write API and decodes PNG files through its
 * simplified png_image API. EncodePNG and WritePNGRows both drive encodeRows, which pulls each row
 * through a callback and collects libpng's output in a Sink. libpng reports its errors by a
 * longjmp back into encodeRows, with the text left in Sink::message. Errors from the caller's own
 * callbacks are carried out in a captured optional instead, and they take precedence over libpng's
 * message.
 */
#include "platform/codecs/png.h"

#include <csetjmp>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include <png.h>

namespace halvenrook::platform {

namespace {

// What the libpng callbacks share with the encoder. Plain data only: libpng reports errors
// with longjmp, which must not skip destructors.
struct Sink {
  // In WritePNGRows the flush step clears this after each hand-off, so it holds only the bytes
  // produced since the last flush.
  std::vector<uint8_t>* out;
  // A fixed array so that Sink stays plain data; snprintf truncates longer texts to 255 characters
  // plus the terminator.
  char message[256];
};

// libpng's write callback, which sends every output byte to the vector instead of to a FILE.
void writeBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
  sink->out->insert(sink->out->end(), data, data + length);
}

// There is nothing to flush: bytes already sit in the vector, and the byteSink step hands them on
// between rows.
void flushBytes(png_structp) {}

// libpng requires that its error handler not return: the message is saved, then png_longjmp lands
// at the setjmp in encodeRows.
void onError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
  std::snprintf(sink->message, sizeof sink->message, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are dropped.
void onWarning(png_structp, png_const_charp) {}

// Gives row y's bytes in the stored layout (RGB when opaque, else RGBA); nullptr stops the
// encoding with the message set.
using rowSource = std::function<png_bytep(int y)>;
// Takes the bytes encoded so far; false stops the encoding with the message set.
using byteSink = std::function<bool(Sink& sink)>;

// Runs libpng over the rows; returns false with sink.message set on failure. `flush`, when
// set, takes the bytes after each row.
bool encodeRows(Sink& sink, int width, int height, bool opaque, const rowSource& rows,
                const byteSink& flush) {
  // &sink is the error pointer that onError retrieves to store the message.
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
  // Nonzero only when onError has jumped here from inside a later libpng call; both structs are
  // released on that path.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, writeBytes, flushBytes);
  // The colour type must match the rows' layout: 3 bytes per pixel when opaque, 4 otherwise.
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_bytep row = rows(y);
    // Flushing before row y is written hands on the bytes that earlier rows produced, including
    // the header when y is 0. On failure the caller's captured error, not sink.message, explains
    // it.
    if (row == nullptr || (flush && !flush(sink))) {
      png_destroy_write_struct(&png, &info);
      return false;
    }
    png_write_row(png, row);
  }
  // Writes the remaining compressed data and the end chunk; the following flush delivers them.
  png_write_end(png, nullptr);
  if (flush && !flush(sink)) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

base::Result<std::vector<uint8_t>> EncodePNG(int width, int height, std::span<const uint8_t> rgba) {
  if (width <= 0 || height <= 0) {
    return base::Failf("png: invalid image size {}x{}", width, height);
  }
  // For example, 3 × 2 pixels need 24 bytes.
  size_t want = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (rgba.size() != want) {
    return base::Failf("png: have {} bytes of pixels, want {}", rgba.size(), want);
  }
  bool opaque = true;
  // Checks only the alpha bytes (offsets 3, 7, 11, …) and stops at the first one below 255.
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
    // 3 bytes per pixel; q runs three bytes behind p for each pixel copied.
    packed.resize(static_cast<size_t>(width) * height * 3);
    for (size_t p = 0, q = 0; p < rgba.size(); p += 4, q += 3) {
      packed[q] = rgba[p];
      packed[q + 1] = rgba[p + 1];
      packed[q + 2] = rgba[p + 2];
    }
    base = packed.data();
    stride = static_cast<size_t>(width) * 3;
  }
  std::vector<uint8_t> out;
  Sink sink{&out, {}};
  // Row y starts y × stride bytes into whichever buffer was chosen, the packed RGB copy or the
  // caller's RGBA.
  const auto row = [&](int y) {
    return const_cast<png_bytep>(base + static_cast<size_t>(y) * stride);
  };
  // With no flush step, the whole file accumulates in `out`.
  if (!encodeRows(sink, width, height, opaque, row, nullptr)) {
    return base::Failf("png: {}", std::string(sink.message));
  }
  return out;
}

base::Status WritePNGRows(int width, int height, bool opaque, const RowFiller& fill,
                          const ByteWriter& write) {
  if (width <= 0 || height <= 0) {
    return base::Failf("png: invalid image size {}x{}", width, height);
  }
  // One RGBA row and one RGB row, each reused for every row, so memory stays at a row regardless
  // of height.
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * 4), packed, out;
  // Holds the first error from fill or write; sink.message stays empty in that case, so it is
  // checked first.
  std::optional<base::Error> failed;
  Sink sink{&out, {}};
  const auto row = [&](int y) -> png_bytep {
    if (auto st = fill(y, rgba); !st) {
      failed = st.error();
      return nullptr;
    }
    if (!opaque) return rgba.data();
    // Only the first call allocates; later calls find the size already right.
    packed.resize(static_cast<size_t>(width) * 3);
    for (size_t p = 0, q = 0; p < rgba.size(); p += 4, q += 3) {
      packed[q] = rgba[p];
      packed[q + 1] = rgba[p + 1];
      packed[q + 2] = rgba[p + 2];
    }
    return packed.data();
  };
  const auto flush = [&](Sink& s) {
    // libpng often buffers compressed data across rows, so many flushes find nothing and skip
    // calling write.
    if (s.out->empty()) return true;
    if (auto st = write(*s.out); !st) {
      failed = st.error();
      return false;
    }
    // Cleared only after a successful write, so each byte is handed on exactly once.
    s.out->clear();
    return true;
  };
  if (!encodeRows(sink, width, height, opaque, row, flush)) {
    if (failed) return base::Fail(*failed);
    return base::Failf("png: {}", std::string(sink.message));
  }
  return base::Ok();
}

base::Result<DecodedPNG> DecodePNG(std::span<const uint8_t> file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Reads only the header, enough to learn the size before any pixel memory is allocated.
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
    return base::Failf("png: {}", std::string(image.message));
  }
  if (image.width > kMaxDecodeSide || image.height > kMaxDecodeSide) {
    // The header read allocated libpng state, which this early return must release.
    png_image_free(&image);
    return base::Failf("png: picture of {}x{} pixels is too large", image.width, image.height);
  }
  // Asks for 8-bit RGBA output whatever the file's own colour type and depth.
  image.format = PNG_FORMAT_RGBA;
  DecodedPNG out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  // Four bytes per pixel, width × height × 4, so at most 4096 × 4096 × 4 bytes, 64 MiB.
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  // A stride of 0 asks for rows packed one after another, and the null colour map is unused for
  // RGBA output.
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    return base::Failf("png: {}", std::string(image.message));
  }
  return out;
}

}  // namespace halvenrook::platform
