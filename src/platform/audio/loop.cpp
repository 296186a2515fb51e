// The looping reader: plays the first `length` bytes of a stream over and over. At the loop
// point it seeks back and keeps filling the same Read, so the seam has neither a gap nor a
// repeated sample.

#include <limits>
#include <utility>

#include "platform/audio/audio.h"

namespace halvenrook::platform {

namespace {

constexpr int64_t kFrameBytes = kAudioBytesPerSample * kAudioChannels;

class InfiniteLoop final : public SampleStream {
 public:
  InfiniteLoop(std::unique_ptr<SampleStream> src, int64_t length)
      : src_(std::move(src)), length_(length > 0 ? length / kFrameBytes * kFrameBytes : 0) {}

  base::Result<size_t> Read(std::span<float> out) noexcept override {
    out = out.first(out.size() / kAudioChannels * kAudioChannels);
    size_t done = 0;
    bool emptyPass = false;  // a whole lap gave nothing: the source is empty, stop rather than spin
    while (done < out.size() && length_ > 0) {
      if (pos_ >= length_) {
        if (emptyPass) break;
        HV_TRY(src_->Seek(0));
        pos_ = 0;
        emptyPass = true;
      }
      size_t want = std::min<size_t>(out.size() - done,
                                     static_cast<size_t>((length_ - pos_) / kAudioBytesPerSample));
      size_t got = HV_TRY(src_->Read(out.subspan(done, want)));
      got = got / kAudioChannels * kAudioChannels;
      if (got == 0) {
        pos_ = length_;  // the source ended early: loop from here
        continue;
      }
      emptyPass = false;
      done += got;
      pos_ += static_cast<int64_t>(got) * kAudioBytesPerSample;
    }
    return done;
  }

  base::Status Seek(int64_t offset) noexcept override {
    if (offset < 0 || offset % kFrameBytes != 0) {
      return base::Failf("loop: seek to {}: not a frame offset", offset);
    }
    int64_t within = length_ > 0 ? offset % length_ : 0;
    HV_TRY(src_->Seek(within));
    pos_ = within;
    return base::Ok();
  }

  // Endless.
  int64_t Length() const noexcept override { return std::numeric_limits<int64_t>::max(); }

 private:
  std::unique_ptr<SampleStream> src_;
  int64_t length_;   // bytes of one lap, whole frames
  int64_t pos_ = 0;  // byte position within the lap
};

}  // namespace

std::unique_ptr<SampleStream> NewInfiniteLoop(std::unique_ptr<SampleStream> src, int64_t length) {
  return std::make_unique<InfiniteLoop>(std::move(src), length);
}

}  // namespace halvenrook::platform
