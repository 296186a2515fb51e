// A fast 64-bit hash of byte streams: the fingerprint of a game file and the seal over a
// recording's bytes. Fed in pieces of any size it gives the same value as in one piece.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace halvenrook::game::replay {

class Hasher {
 public:
  Hasher() noexcept;
  void Update(std::span<const uint8_t> data) noexcept;
  // The hash of everything fed so far; feeding may go on afterwards.
  uint64_t Sum() const noexcept;

 private:
  void block(const uint8_t* p) noexcept;
  std::array<uint64_t, 4> lanes_;
  std::array<uint8_t, 32> pending_{};
  size_t pendingLen_ = 0;
  uint64_t total_ = 0;
};

// The hash of one piece of bytes.
uint64_t Hash64(std::span<const uint8_t> data) noexcept;

}  // namespace halvenrook::game::replay
