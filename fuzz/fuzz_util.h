// Helpers shared by the fuzz targets: a stream that hands out its bytes a few at a time,
// and a check that stops the fuzzer with a message when an invariant breaks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "base/bytes.h"
#include "base/error.h"

namespace halvenrook::fuzz {

// Reports a broken invariant and aborts, which libFuzzer records as a crash.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
  std::abort();
}

#define HV_FUZZ_CHECK(cond)                                       \
  do {                                                            \
    if (!(cond)) ::halvenrook::fuzz::Fail(#cond " at " __FILE__); \
  } while (0)

// A stream over bytes in memory that returns at most 1 to 7 bytes per read, in a fixed
// rotation: a reader must give the same result whatever pieces a stream delivers its
// bytes in (files and pipes return short reads too).
class TrickleStream final : public base::Stream {
 public:
  explicit TrickleStream(std::span<const uint8_t> data) noexcept : data_(data) {}
  base::Result<size_t> Read(std::span<uint8_t> dst) noexcept override {
    const size_t step = 1 + (calls_++ % 7);
    const size_t n = std::min({dst.size(), data_.size() - pos_, step});
    std::copy_n(data_.data() + pos_, n, dst.data());
    pos_ += n;
    return n;
  }

 private:
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
  size_t calls_ = 0;
};

// True when both results failed with the same text or both succeeded.
template <typename A, typename B>
bool SameOutcome(const base::Result<A>& a, const base::Result<B>& b) {
  if (a.has_value() != b.has_value()) return false;
  return a.has_value() || a.error().Message() == b.error().Message();
}

}  // namespace halvenrook::fuzz
