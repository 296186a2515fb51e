#include "game/replay/hash.h"

#include <bit>
#include <cstring>

#include "base/bytes.h"

namespace halvenrook::game::replay {

namespace {

// Odd 64-bit constants with well-mixed bits; four lanes take 8 bytes each per 32-byte block,
// so the work runs in parallel instead of one long chain of multiplications.
constexpr uint64_t kP1 = 0x9E3779B185EBCA87ULL;
constexpr uint64_t kP2 = 0xC2B2AE3D27D4EB4FULL;
constexpr uint64_t kP3 = 0x165667B19E3779F9ULL;

uint64_t round(uint64_t lane, uint64_t word) noexcept {
  return std::rotl(lane + word * kP2, 31) * kP1;
}

uint64_t avalanche(uint64_t h) noexcept {
  h ^= h >> 33;
  h *= kP2;
  h ^= h >> 29;
  h *= kP3;
  h ^= h >> 32;
  return h;
}

}  // namespace

Hasher::Hasher() noexcept : lanes_{kP1 + kP2, kP2, 0, 0 - kP1} {}

void Hasher::block(const uint8_t* p) noexcept {
  for (size_t i = 0; i < 4; ++i) lanes_[i] = round(lanes_[i], base::LoadU64(p + 8 * i));
}

void Hasher::Update(std::span<const uint8_t> data) noexcept {
  // An empty span may carry no pointer at all, which memcpy must not be given.
  if (data.empty()) return;
  total_ += data.size();
  size_t i = 0;
  if (pendingLen_ > 0) {
    const size_t n = std::min(data.size(), pending_.size() - pendingLen_);
    std::memcpy(pending_.data() + pendingLen_, data.data(), n);
    pendingLen_ += n;
    i = n;
    if (pendingLen_ < pending_.size()) return;
    block(pending_.data());
    pendingLen_ = 0;
  }
  for (; i + 32 <= data.size(); i += 32) block(data.data() + i);
  std::memcpy(pending_.data(), data.data() + i, data.size() - i);
  pendingLen_ = data.size() - i;
}

uint64_t Hasher::Sum() const noexcept {
  uint64_t h = std::rotl(lanes_[0], 1) + std::rotl(lanes_[1], 7) + std::rotl(lanes_[2], 12) +
               std::rotl(lanes_[3], 18);
  h ^= total_ * kP3;
  for (size_t i = 0; i < pendingLen_; ++i) h = std::rotl(h ^ (pending_[i] * kP1), 11) * kP2;
  return avalanche(h);
}

uint64_t Hash64(std::span<const uint8_t> data) noexcept {
  Hasher h;
  h.Update(data);
  return h.Sum();
}

}  // namespace halvenrook::game::replay
