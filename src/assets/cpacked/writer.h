// Writes image list archives from plain records: raw 64x64 tiles and span-coded cells,
// each compressed with LZO1X-1. Used by tests, benchmarks and the demo data generator.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/cpacked/cpacked.h"
#include "base/error.h"

namespace halvenrook::assets::cpacked {

// One image to store: the fields of its index entry and its uncompressed payload.
struct Image {
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint32_t Flags = kFlagSpanCoded;
  uint32_t AnchorX = 0;
  uint32_t AnchorY = 0;
  uint32_t WidthInner = 0;
  uint32_t HeightInner = 0;
  uint16_t HotspotX = 0;
  uint16_t HotspotY = 0;
  std::array<uint32_t, 5> Reserved{};
  std::vector<uint8_t> Payload;
};

// A raw 64x64 tile (flags 0) from 4096 RGB565 pixels, row by row from the top.
base::Result<Image> RawTile(std::span<const uint16_t> pixels);

// A span-coded image (flags kFlagSpanCoded) from width x height RGB565 pixels, row-major,
// in which 0 is transparent. Anchors and hotspot are left for the caller to fill in.
base::Result<Image> SpanCell(uint32_t width, uint32_t height, std::span<const uint16_t> pixels);

// The span-coded payload of such pixels: each run of non-zero pixels of a row becomes one
// span, rows without any are empty lines. Width and height are limited to 65535.
base::Result<std::vector<uint8_t>> EncodeSpans(uint32_t width, uint32_t height,
                                               std::span<const uint16_t> pixels);

// One blob record: the payload's size followed by its LZO1X-1 compression.
std::vector<uint8_t> EncodeRecord(std::span<const uint8_t> payload);

// The 56 bytes of an index entry.
std::array<uint8_t, kEntrySize> EncodeEntry(const Entry& e);

// The two files of an archive.
struct Archive {
  std::vector<uint8_t> Index;
  std::vector<uint8_t> Blob;
};

// Stores the images in order: image k becomes entry k, its record placed right after
// the record of image k-1. Fails when the blob would outgrow 32-bit offsets.
base::Result<Archive> WriteArchive(std::span<const Image> images);

}  // namespace halvenrook::assets::cpacked
