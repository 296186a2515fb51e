// Writes hero sprite sets in the game's layout (key text, .idc frame index, .bic frame
// archive), for tests, benchmarks and the demo world generator.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/heroes/heroes.h"

namespace halvenrook::assets::heroes {

// The key text: the maximum-size and centre lines, then one line per group.
std::string EncodeKey(const Key& key);

// The frame index: 40 bytes per record.
std::vector<uint8_t> EncodeIDC(std::span<const IDCRecord> records);

// A run of opaque pixels in one row, starting at column X.
struct Span {
  uint16_t X = 0;
  std::vector<uint16_t> Pixels;  // RGB565 values
};

// One frame's picture as rows of spans, top row first.
struct FrameRows {
  uint16_t Width = 0;
  std::vector<std::vector<Span>> Rows;  // Height rows
};

// The rows of a width x height RGB565 picture, with every pixel that is 0 left out of the
// spans (transparent).
FrameRows FrameFromPixels(uint16_t width, uint16_t height, std::span<const uint16_t> pixels);

// One frame's bytes: the 12-byte header, the row records, then the pixel area.
std::vector<uint8_t> EncodeFrame(const FrameRows& frame);

// An archive of the given blocks of frame data, each compressed with LZO1X behind its
// compressed size.
std::vector<uint8_t> EncodeBIC(std::span<const std::vector<uint8_t>> blocks);

struct FrameSource {
  FrameRows Picture;
  int16_t XMin = 0;
  int16_t YMin = 0;
  std::array<int16_t, 12> AttachPairs{};
};

struct GroupSource {
  std::string Name;
  std::vector<FrameSource> Frames;
};

// A whole layer: its groups numbered from frame 0 in order, their records and the archive
// with one block per group.
struct Layer {
  std::vector<Group> Groups;
  std::vector<IDCRecord> Records;
  std::vector<uint8_t> Archive;
};

Layer EncodeLayer(std::span<const GroupSource> groups);

}  // namespace halvenrook::assets::heroes
