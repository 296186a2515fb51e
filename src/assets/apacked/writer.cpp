/*
 * Produces the two byte streams that Decode reads back, field for field in the same order and
 * widths. Build makes Files whose records point at consecutive frame blocks.
 */
#include "assets/apacked/writer.h"

#include "base/bytes.h"

namespace halvenrook::assets::apacked {

Encoded Encode(const File& file) {
  base::ByteWriter index;
  for (const Record& rec : file.Records) {
    index.U32(rec.ImageBank);
    index.U32(rec.FrameCount);
    index.U32(rec.FrameOffset);
    index.U32(rec.Reserved);
  }
  base::ByteWriter frames;
  for (const apacked::Frame& f : file.Frames) {
    frames.I32(f.ImageIndex);
    frames.I32(f.Width);
    frames.I32(f.Height);
    frames.I32(f.OffsetX);
    frames.I32(f.OffsetY);
    frames.I32(f.ImageHandle);
    frames.U16(static_cast<uint16_t>(f.MirrorOffsetX));
    frames.U16(static_cast<uint16_t>(f.MirrorOffsetY));
    frames.U16(static_cast<uint16_t>(f.Reserved));
    frames.U16(static_cast<uint16_t>(f.Padding));
  }
  return Encoded{.Index = index.Take(), .Frames = frames.Take()};
}

File Build(std::span<const Animation> animations) {
  File file;
  for (const Animation& anim : animations) {
    // Each offset is the bytes of the frames laid out before it: after a first animation of two
    // frames, the second starts at 64.
    file.Records.push_back(Record{
        .ImageBank = anim.ImageBank,
        .FrameCount = static_cast<uint32_t>(anim.Frames.size()),
        .FrameOffset = static_cast<uint32_t>(file.Frames.size() * kFrameSize),
        .Reserved = 0,
    });
    for (apacked::Frame f : anim.Frames) {
      // Cleared because the table does not store it; File::Frame supplies the bank from the
      // record.
      f.ImageBank = 0;
      file.Frames.push_back(f);
    }
  }
  return file;
}

}  // namespace halvenrook::assets::apacked
