/*
 * Interleaves a loop's left and right channels into one frame-ordered float buffer (L0, R0, L1, R1
 * and so on) and hands it to the platform Vorbis encoder as two-channel audio at kSampleRate.
 */
#include "tools/mkdemo/vorbis.h"

#include <vector>

#include "platform/vorbiswriter/vorbis_writer.h"

namespace halvenrook::tools::mkdemo {

base::Result<std::vector<uint8_t>> EncodeOggVorbis(const Loop& loop, float quality, int serial) {
  const auto& l = loop.Left();
  const auto& r = loop.Right();
  const auto n = static_cast<size_t>(loop.Frames());
  std::vector<float> interleaved(n * 2);
  for (size_t i = 0; i < n; ++i) {
    interleaved[2 * i] = l[i];
    interleaved[2 * i + 1] = r[i];
  }
  return platform::EncodeVorbis(interleaved, 2, kSampleRate, quality, serial, "halvenrook-mkdemo");
}

}  // namespace halvenrook::tools::mkdemo
