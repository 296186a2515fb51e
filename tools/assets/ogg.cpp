/*
 * Checks an in-memory Ogg Vorbis stream by opening it with libvorbisfile through a read-only
 * callback that serves bytes from the span. Only the headers are read. On success it returns the
 * channel count and sample rate, and otherwise the decoder's error turned into a message.
 */
#include "tools/assets/ogg.h"

#include <algorithm>
#include <cstring>

#include <vorbis/vorbisfile.h>

namespace halvenrook::tools::assets {

namespace {

struct memorySource {
  std::span<const uint8_t> data;
  size_t pos = 0;
};

size_t readMemory(void* dst, size_t size, size_t count, void* src) {
  auto* m = static_cast<memorySource*>(src);
  if (size == 0) return 0;
  // Only whole elements are copied, as fread does: with size 4, count 10 and 6 bytes left, want =
  // 6 / 4 * 4 = 4 and 1 is returned.
  const size_t want = std::min(size * count, m->data.size() - m->pos) / size * size;
  if (want > 0) std::memcpy(dst, m->data.data() + m->pos, want);
  m->pos += want;
  return want / size;
}

const char* vorbisComplaint(int code) {
  switch (code) {
    case OV_EREAD:
      return "read error";
    case OV_ENOTVORBIS:
      return "not Vorbis data";
    case OV_EVERSION:
      return "Vorbis version mismatch";
    case OV_EBADHEADER:
      return "invalid Vorbis header";
    case OV_EFAULT:
      return "decoder fault";
    default:
      return "cannot open the stream";
  }
}

}  // namespace

base::Result<OggInfo> CheckOgg(std::span<const uint8_t> data) {
  memorySource src{data, 0};
  // Without a seek function the decoder reads the headers and nothing more.
  ov_callbacks cb{};
  cb.read_func = readMemory;
  OggVorbis_File vf;
  if (const int rc = ov_test_callbacks(&src, &vf, nullptr, 0, cb); rc != 0) {
    return base::Failf("ogg: {}", vorbisComplaint(rc));
  }
  // ov_test_callbacks only tells that the stream is Vorbis; ov_test_open finishes opening it, and
  // the file is cleared when that fails.
  if (const int rc = ov_test_open(&vf); rc != 0) {
    ov_clear(&vf);
    return base::Failf("ogg: {}", vorbisComplaint(rc));
  }
  OggInfo info;
  // Channels and Rate stay 0 when the decoder gives no info.
  if (const vorbis_info* vi = ov_info(&vf, -1)) {
    info.Channels = vi->channels;
    info.Rate = vi->rate;
  }
  ov_clear(&vf);
  return info;
}

}  // namespace halvenrook::tools::assets
