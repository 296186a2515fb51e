// SHA-256 (FIPS 180-4): a streaming hasher and a one-shot function.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace halvenrook::base {

using Sha256Digest = std::array<uint8_t, 32>;

// Feeds bytes in pieces of any size; Sum gives the digest of all of them so far.
class Sha256 {
 public:
  Sha256() noexcept { Reset(); }
  void Reset() noexcept;
  void Update(std::span<const uint8_t> data) noexcept;
  // The digest of what was fed; the hasher is left as it was and may be fed more.
  Sha256Digest Sum() const noexcept;

 private:
  void block(const uint8_t* p) noexcept;
  std::array<uint32_t, 8> h_{};
  std::array<uint8_t, 64> buf_{};
  size_t used_ = 0;     // bytes waiting in buf_
  uint64_t total_ = 0;  // bytes fed in all
};

Sha256Digest Sha256Of(std::span<const uint8_t> data) noexcept;

}  // namespace halvenrook::base
