// Object animation tables: an index of animations and the table of frames they point
// into, both decoded from whole files in memory, and the frame lookup used by playback.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/error.h"

namespace halvenrook::assets::apacked {

inline constexpr size_t kRecordSize = 16;
inline constexpr size_t kFrameSize = 32;

// One animation of the index, as stored.
struct Record {
  uint32_t ImageBank = 0;    // image list the pictures come from; 0 = object sprites
  uint32_t FrameCount = 0;   // frames of the animation
  uint32_t FrameOffset = 0;  // byte offset of its first frame in the frame table
  uint32_t Reserved = 0;
};

// One frame. The frame table stores no bank: ImageBank is 0 in File::Frames and is set
// from the animation's record by File::Frame.
struct Frame {
  uint32_t ImageBank = 0;
  int32_t ImageIndex = 0;  // picture within the image list
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t OffsetX = 0;  // drawing offset in world pixels, added to the object's position
  int32_t OffsetY = 0;
  int32_t ImageHandle = 0;
  int16_t MirrorOffsetX = 0;
  int16_t MirrorOffsetY = 0;
  int16_t Reserved = 0;
  int16_t Padding = 0;
};

// A decoded pair of files. Every record's frame block lies within Frames.
struct File {
  std::vector<Record> Records;         // in index order
  std::vector<apacked::Frame> Frames;  // in frame table order

  // Frame number frame (wrapped around the animation's length) of animation anim, with
  // the animation's bank; nothing for a negative or unknown animation, a negative frame
  // number or an animation without frames.
  std::optional<apacked::Frame> Frame(int64_t anim, int64_t frame) const noexcept;
};

// Decodes the index and frame files; either may be empty. Any failure yields no File.
base::Result<File> Decode(std::span<const uint8_t> index, std::span<const uint8_t> frames);

}  // namespace halvenrook::assets::apacked
