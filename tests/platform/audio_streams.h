// Sample streams for the audio tests: interleaved stereo floats in memory that count how
// often they are read, and tones that repeat a whole number of periods.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "platform/audio/audio.h"

namespace halvenrook::platform::testing {

class MemoryStream final : public SampleStream {
 public:
  explicit MemoryStream(std::vector<float> samples, std::atomic<int>* reads = nullptr)
      : samples_(std::move(samples)), reads_(reads) {}

  base::Result<size_t> Read(std::span<float> out) noexcept override {
    if (reads_ != nullptr) reads_->fetch_add(1);
    size_t n = std::min(out.size(), samples_.size() - pos_);
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(pos_), n, out.begin());
    pos_ += n;
    return n;
  }
  base::Status Seek(int64_t offset) noexcept override {
    if (offset < 0 || offset > Length() || offset % 8 != 0) {
      return base::Fail(base::Error::New("memory stream: bad seek"));
    }
    pos_ = static_cast<size_t>(offset / 4);
    return base::Ok();
  }
  int64_t Length() const noexcept override { return static_cast<int64_t>(samples_.size()) * 4; }

 private:
  std::vector<float> samples_;
  size_t pos_ = 0;
  std::atomic<int>* reads_;
};

// `frames` stereo frames of a sine of `period` frames (left) and its quadrature (right), at
// `amplitude`.
inline std::vector<float> Tone(size_t frames, double period, double amplitude) {
  std::vector<float> s(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    double phase = 2 * std::numbers::pi * static_cast<double>(i) / period;
    s[2 * i] = static_cast<float>(amplitude * std::sin(phase));
    s[2 * i + 1] = static_cast<float>(amplitude * std::cos(phase));
  }
  return s;
}

}  // namespace halvenrook::platform::testing
