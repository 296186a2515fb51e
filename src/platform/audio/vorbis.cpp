// The Ogg Vorbis stream: libvorbisfile over a file held in memory, decoded as it is read.

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include <vorbis/vorbisfile.h>

#include "platform/audio/audio.h"

namespace halvenrook::platform {

namespace {

// Eight bytes per stereo frame.
constexpr int64_t kFrameBytes = kAudioBytesPerSample * kAudioChannels;

// Turns ov_open_callbacks's error codes into text; any other code gets the generic text.
const char* openErrorText(int code) {
  switch (code) {
    case OV_EREAD:
      return "read error";
    case OV_ENOTVORBIS:
      return "not Ogg Vorbis data";
    case OV_EVERSION:
      return "unsupported Vorbis version";
    case OV_EBADHEADER:
      return "invalid Vorbis header";
    case OV_EFAULT:
      return "decoder fault";
    default:
      return "cannot open";
  }
}

// The file's bytes and the read position that libvorbisfile's callbacks move.
struct Memory {
  std::vector<uint8_t> bytes;
  size_t pos = 0;
};

size_t memRead(void* ptr, size_t size, size_t nmemb, void* source) {
  auto* m = static_cast<Memory*>(source);
  // Guards the division below against a zero size.
  if (size == 0) return 0;
  // Only whole items are copied. With size 4 and 10 bytes left, 2 items (8 bytes) are copied and 2
  // is returned.
  size_t n = std::min(nmemb, (m->bytes.size() - m->pos) / size);
  if (n == 0) return 0;
  std::memcpy(ptr, m->bytes.data() + m->pos, n * size);
  m->pos += n * size;
  return n;
}

// Returns 0 on success. It returns -1 for an unknown whence or for a target outside [0, size]; the
// end itself is allowed.
int memSeek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(source);
  ogg_int64_t base = 0;
  switch (whence) {
    case SEEK_SET:
      base = 0;
      break;
    case SEEK_CUR:
      base = static_cast<ogg_int64_t>(m->pos);
      break;
    case SEEK_END:
      base = static_cast<ogg_int64_t>(m->bytes.size());
      break;
    default:
      return -1;
  }
  ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(m->bytes.size())) return -1;
  m->pos = static_cast<size_t>(to);
  return 0;
}

long memTell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->pos); }

class VorbisStream final : public SampleStream {
 public:
  // libvorbisfile keeps a pointer to mem_, so the stream must not move. Copying is deleted and the
  // stream is handed out only behind a unique_ptr.
  explicit VorbisStream(std::vector<uint8_t> file) { mem_.bytes = std::move(file); }
  ~VorbisStream() override {
    // vf_ is cleared only when ov_open_callbacks succeeded.
    if (open_) ov_clear(&vf_);
  }
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  base::Status Open() {
    // There is no close callback, because mem_ owns the bytes.
    ov_callbacks cb{memRead, memSeek, nullptr, memTell};
    int rc = ov_open_callbacks(&mem_, &vf_, nullptr, 0, cb);
    if (rc != 0) return base::Failf("vorbis: {}", openErrorText(rc));
    // This is set before the checks below, so vf_ is still cleared when one of them fails.
    open_ = true;
    // Seek and Length rely on random access and a known length.
    if (ov_seekable(&vf_) == 0)
      return base::Fail(base::Error::New("vorbis: stream is not seekable"));
    // Each link of a chained file is checked, because Read takes the channel count per link.
    for (int link = 0; link < ov_streams(&vf_); ++link) {
      const vorbis_info* info = ov_info(&vf_, link);
      if (info == nullptr) return base::Fail(base::Error::New("vorbis: missing stream header"));
      if (info->channels != 1 && info->channels != 2) {
        return base::Failf("vorbis: {} channels (want 1 or 2)", info->channels);
      }
    }
    // -1 asks for the total over all links.
    ogg_int64_t frames = ov_pcm_total(&vf_, -1);
    if (frames < 0) return base::Fail(base::Error::New("vorbis: unknown stream length"));
    // The length is counted from the last page's granule position, which a damaged file may
    // set anywhere up to 2^63: in bytes it must still fit the stream's 64-bit offsets.
    if (frames > std::numeric_limits<int64_t>::max() / kFrameBytes) {
      return base::Failf("vorbis: stream length of {} frames is too large", frames);
    }
    frames_ = frames;
    return base::Ok();
  }

  // Decodes at most 4096 frames per call and interleaves them into out. The result counts floats,
  // not frames.
  base::Result<size_t> Read(std::span<float> out) noexcept override {
    size_t frames = out.size() / kAudioChannels;
    size_t done = 0;
    // Holes are counted within one Read only. The 64th hole falls through to the error below.
    int holes = 0;
    // Decoding stops at frames_ even if the decoder has more.
    while (done < frames && pos_ < frames_) {
      float** pcm = nullptr;
      int link = 0;
      long want = static_cast<long>(
          std::min<int64_t>({static_cast<int64_t>(frames - done), frames_ - pos_, 4096}));
      long got = ov_read_float(&vf_, &pcm, static_cast<int>(want), &link);
      // 0 means the end of the data.
      if (got == 0) break;
      if (got == OV_HOLE && ++holes < 64) continue;  // a damaged page: decoding resumes after it
      if (got < 0) return base::Failf("vorbis: decode error {}", got);
      const vorbis_info* info = ov_info(&vf_, link);
      if (info == nullptr || (info->channels != 1 && info->channels != 2)) {
        return base::Fail(base::Error::New("vorbis: channel count changed"));
      }
      const float* left = pcm[0];
      // A mono link copies its one channel to both sides.
      const float* right = info->channels == 2 ? pcm[1] : pcm[0];
      float* dst = out.data() + done * kAudioChannels;
      for (long i = 0; i < got; ++i) {
        dst[2 * i] = left[i];
        dst[2 * i + 1] = right[i];
      }
      done += static_cast<size_t>(got);
      pos_ += got;
    }
    return done * kAudioChannels;
  }

  base::Status Seek(int64_t offset) noexcept override {
    // An offset equal to Length is allowed: it is the end.
    if (offset < 0 || offset % kFrameBytes != 0 || offset > Length()) {
      return base::Failf("vorbis: seek to {} outside 0..{} or not on a frame", offset, Length());
    }
    int64_t frame = offset / kFrameBytes;
    if (frame == frames_) {
      // libvorbisfile refuses the end itself; reading from there gives nothing anyway.
      pos_ = frames_;
      return base::Ok();
    }
    // The frame index is a PCM sample position, the unit ov_pcm_seek takes.
    int rc = ov_pcm_seek(&vf_, frame);
    if (rc != 0) return base::Failf("vorbis: seek to frame {} failed ({})", frame, rc);
    pos_ = frame;
    return base::Ok();
  }

  // Open's bound on frames_ keeps this product within int64_t.
  int64_t Length() const noexcept override { return frames_ * kFrameBytes; }

 private:
  Memory mem_;
  OggVorbis_File vf_{};
  bool open_ = false;
  int64_t frames_ = 0;
  int64_t pos_ = 0;  // the next frame Read gives
};

}  // namespace

base::Result<std::unique_ptr<SampleStream>> NewVorbisStream(std::vector<uint8_t> file) {
  auto stream = std::make_unique<VorbisStream>(std::move(file));
  // If Open fails, the stream is destroyed here, and its destructor clears vf_ if it was opened.
  HV_TRY(stream->Open());
  return std::unique_ptr<SampleStream>(std::move(stream));
}

}  // namespace halvenrook::platform
