/*
 * Decodes the animation index and the frame table from two byte spans into a File, and serves
 * frames from it. Decode checks both sizes first. It then checks each record's frame block for
 * alignment and bounds before keeping the record, and it decodes every frame whether or not a
 * record points at it. File::Frame turns a record's byte offset into a frame number and wraps the
 * requested frame inside the animation.
 */
#include "assets/apacked/apacked.h"

#include "base/bytes.h"

namespace halvenrook::assets::apacked {
namespace {

Record decodeRecord(const uint8_t* p) noexcept {
  return Record{
      .ImageBank = base::LoadU32(p),
      .FrameCount = base::LoadU32(p + 4),
      .FrameOffset = base::LoadU32(p + 8),
      .Reserved = base::LoadU32(p + 12),
  };
}

// Six 32-bit fields at 0 to 20, then four 16-bit fields at 24 to 30; the bank is not in the table,
// so it stays 0 here.
apacked::Frame decodeFrame(const uint8_t* p) noexcept {
  auto i32 = [p](size_t at) { return static_cast<int32_t>(base::LoadU32(p + at)); };
  auto i16 = [p](size_t at) { return static_cast<int16_t>(base::LoadU16(p + at)); };
  return apacked::Frame{
      .ImageBank = 0,
      .ImageIndex = i32(0),
      .Width = i32(4),
      .Height = i32(8),
      .OffsetX = i32(12),
      .OffsetY = i32(16),
      .ImageHandle = i32(20),
      .MirrorOffsetX = i16(24),
      .MirrorOffsetY = i16(26),
      .Reserved = i16(28),
      .Padding = i16(30),
  };
}

}  // namespace

base::Result<File> Decode(std::span<const uint8_t> index, std::span<const uint8_t> frames) {
  if (index.size() % kRecordSize != 0) {
    return base::Failf("apacked: index is {} bytes, not a multiple of {}", index.size(),
                       kRecordSize);
  }
  if (frames.size() % kFrameSize != 0) {
    return base::Failf("apacked: frames are {} bytes, not a multiple of {}", frames.size(),
                       kFrameSize);
  }

  File file;
  file.Records.reserve(index.size() / kRecordSize);
  file.Frames.reserve(frames.size() / kFrameSize);
  for (size_t i = 0; i < index.size() / kRecordSize; ++i) {
    const Record rec = decodeRecord(index.data() + i * kRecordSize);
    if (rec.FrameOffset % kFrameSize != 0) {
      return base::Failf("apacked: record {} frame offset {} is not aligned to {}", i,
                         rec.FrameOffset, kFrameSize);
    }
    // Both terms are below 2^37, so the sum cannot wrap.
    const uint64_t end = uint64_t{rec.FrameOffset} + uint64_t{kFrameSize} * rec.FrameCount;
    // Example: offset 64 with 3 frames ends at 64 + 3 * 32 = 160, so the frame table must hold at
    // least 160 bytes, five frames.
    if (end > frames.size()) {
      return base::Failf("apacked: record {} frame block ends at {}, data has {} bytes", i, end,
                         frames.size());
    }
    file.Records.push_back(rec);
  }
  for (size_t i = 0; i < frames.size() / kFrameSize; ++i) {
    file.Frames.push_back(decodeFrame(frames.data() + i * kFrameSize));
  }
  return file;
}

std::optional<apacked::Frame> File::Frame(int64_t anim, int64_t frame) const noexcept {
  if (anim < 0 || static_cast<uint64_t>(anim) >= Records.size() || frame < 0) {
    return std::nullopt;
  }
  const Record& rec = Records[static_cast<size_t>(anim)];
  // Tested before the modulo below, which would otherwise divide by zero.
  if (rec.FrameCount == 0) return std::nullopt;
  // Example: offset 64, 3 frames, frame 7 gives 64 / 32 + 7 % 3 = 2 + 1 = 3.
  const uint64_t pos = rec.FrameOffset / kFrameSize + static_cast<uint64_t>(frame) % rec.FrameCount;
  // Decoding guarantees the block; a File assembled by hand may not keep that promise.
  if (pos >= Frames.size()) return std::nullopt;
  apacked::Frame out = Frames[static_cast<size_t>(pos)];
  out.ImageBank = rec.ImageBank;
  return out;
}

}  // namespace halvenrook::assets::apacked
