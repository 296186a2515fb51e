// The world's state checksum, which recordings store every second and replays compare.
#include <bit>
#include <cstdint>
#include <type_traits>

#include "game/play/play.h"

namespace halvenrook::game {

namespace {

// Feeds values by their bytes, doubles by their bit patterns.
class digest {
 public:
  template <typename T>
  digest& operator<<(T v) {
    static_assert(std::is_arithmetic_v<T>);
    uint64_t bits = 0;
    if constexpr (std::is_floating_point_v<T>) {
      bits = std::bit_cast<uint64_t>(static_cast<double>(v));
    } else {
      bits = static_cast<uint64_t>(v);
    }
    h_ = std::rotl((h_ ^ bits) * kMul1, 29) * kMul2;
    ++n_;
    return *this;
  }
  uint64_t Sum() const {
    uint64_t h = h_ ^ n_;
    h ^= h >> 33;
    h *= kMul1;
    h ^= h >> 29;
    return h;
  }

 private:
  // Odd constants with well-mixed bits: one multiply-rotate-multiply per value keeps the
  // checksum of a partition with many objects cheap next to a frame.
  static constexpr uint64_t kMul1 = 0x9E3779B185EBCA87ULL, kMul2 = 0xC2B2AE3D27D4EB4FULL;
  uint64_t h_ = 0x165667B19E3779F9ULL;
  uint64_t n_ = 0;
};

}  // namespace

uint64_t Play::StateChecksum() const {
  const World& w = *world_;
  const WorldView& v = *view_;
  const character::Character& player = w.Hero();
  digest d;
  d << w.Partition() << v.CamX() << v.CamY() << v.Zoom() << v.Width() << v.Height();
  d << player.X << player.Y << player.Dir << player.Moving << player.AnimTick << player.AnimIdx
    << player.AnimSlot << player.ForceSlot;
  const mover::Mover* mover = w.HeroMover();
  d << (mover != nullptr);
  if (mover != nullptr) {
    const mover::Mover::StepState s = mover->Step();
    d << mover->X << mover->Y << mover->Speed << s.Dir << s.Remain << s.VX << s.VY << s.OccX
      << s.OccY;
  }
  const auto [destX, destY] = w.Destination();
  d << w.HasDestination() << destX << destY << v.Follows();
  const ViewLayers& shown = v.Layers();
  d << shown.Floors << shown.Objects << shown.Colliders << shown.Regions << w.RegionTablesTried();
  const std::span<const ObjectInst> insts = w.Instances();
  d << insts.size();
  // Only what can change: the open state of what can be used, the frame of what animates.
  // One value per such object keeps the walk over a large partition short.
  for (size_t i = 0; i < insts.size(); ++i) {
    const ObjectInst& in = insts[i];
    if (!in.Interactive && in.AnimationIndex < 0) continue;
    d << (i ^ (static_cast<uint64_t>(in.Open) << 63) ^
          (static_cast<uint64_t>(in.AnimationFrame) << 24) ^
          (static_cast<uint64_t>(in.AnimationTick) << 56));
  }
  return d.Sum();
}

}  // namespace halvenrook::game
