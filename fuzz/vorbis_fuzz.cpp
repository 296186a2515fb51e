// Feeds arbitrary bytes to the Ogg Vorbis stream as a music file, with the checksum of each
// whole page mended first so that changed page headers (granule positions, flags, serials)
// reach the decoder. A stream that opens must keep its length in whole frames, never give
// more than that length, seek within it, and loop.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "fuzz/fuzz_util.h"
#include "platform/audio/audio.h"
#include "platform/vorbiswriter/vorbis_writer.h"

namespace {

constexpr int64_t kFrameBytes =
    halvenrook::platform::kAudioBytesPerSample * halvenrook::platform::kAudioChannels;
// Decoding costs far more than the bytes it comes from: reads stop after this many floats.
constexpr size_t kReadBudget = size_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace platform = halvenrook::platform;
  std::vector<uint8_t> file(data, data + size);
  platform::MendOggChecksums(file);
  auto opened = platform::NewVorbisStream(file);
  if (!opened) return 0;
  std::unique_ptr<platform::SampleStream> stream = std::move(*opened);
  const int64_t length = stream->Length();
  HV_FUZZ_CHECK(length >= 0 && length % kFrameBytes == 0);

  std::vector<float> buf(4096);
  size_t floats = 0;
  while (floats < kReadBudget) {
    auto n = stream->Read(buf);
    if (!n || *n == 0) break;
    HV_FUZZ_CHECK(*n <= buf.size() && *n % 2 == 0);
    floats += *n;
  }
  HV_FUZZ_CHECK(static_cast<int64_t>(floats) <= length / 4);

  // Seeks inside the length either land or fail with an error; outside it they fail.
  for (int64_t to : {int64_t{0}, length / 2 / kFrameBytes * kFrameBytes, length}) {
    if (stream->Seek(to)) {
      auto n = stream->Read(buf);
      HV_FUZZ_CHECK(!n || *n <= buf.size());
    }
  }
  if (length <= std::numeric_limits<int64_t>::max() - kFrameBytes) {
    HV_FUZZ_CHECK(!stream->Seek(length + kFrameBytes));
  }
  HV_FUZZ_CHECK(!stream->Seek(-kFrameBytes));

  // The music plays looped over the length it claims.
  auto loop = platform::NewInfiniteLoop(std::move(stream), length);
  for (int i = 0; i < 4; ++i) {
    auto n = loop->Read(buf);
    if (!n || *n == 0) break;
  }
  return 0;
}
