// The demo's object catalogue: every kind of object with its picture (image list 0), its
// behaviour flags (doors, locks, chests, decorations that do not block), its collider and,
// for torches, the fountain, campfires and banners, its animation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdemo/objects_art.h"

namespace halvenrook::tools::mkdemo {

// Catalogue IDs; the value is also the object's picture number and collider number.
enum class Obj : uint16_t {
  kOak,
  kOakRound,
  kOakAutumn,
  kPine,
  kPineTall,
  kSnowPine,
  kSnowPineTall,
  kBirch,
  kDeadTree,
  kBush,
  kBushRound,
  kBerryBush,
  kBoulder,
  kBoulderPair,
  kSnowBoulder,
  kOutcrop,
  kOutcropWide,
  kStump,
  kLog,
  kTallGrass,
  kFlowersRed,
  kFlowersBlue,
  kReeds,
  kMushrooms,
  kHouseTiles,
  kHouseSlate,
  kHouseThatch,
  kDoor,
  kTower,
  kLockedDoor,
  kWallX,
  kWallD,
  kSnowWallX,
  kSnowWallD,
  kWallPost,
  kFenceX,
  kFenceD,
  kGate,
  kChest,
  kBarrel,
  kCrate,
  kWell,
  kSignpost,
  kBench,
  kTorch,
  kFountain,
  kCampfire,
  kBanner,
  kCount
};

// Catalogue flag bits the engine reads.
inline constexpr uint32_t kFlagDoor = 0x20;
inline constexpr uint32_t kFlagOpenable = 0x400;
inline constexpr uint32_t kFlagLocked = 0x200000;
inline constexpr uint32_t kFlagNotSolid = 0x1000000;
inline constexpr uint32_t kFlagStartsClosed = 0x2000000;
inline constexpr uint32_t kSBInteractive = 0x8;

struct CatalogEntry {
  std::string name;  // at most 15 bytes
  uint32_t flags_a = 0;
  uint32_t sb_flags = 0;
  int32_t animation = -1;
  ObjectArt art;
};

// One animation: the pictures (numbers in image list 0) of its frames.
struct AnimationArt {
  std::vector<int> images;
};

struct ObjectLibrary {
  std::vector<CatalogEntry> entries;     // by catalogue ID
  std::vector<Sprite> frame_images;      // animation pictures, numbered after the entries
  std::vector<AnimationArt> animations;  // by animation number
  const CatalogEntry& operator[](Obj o) const { return entries[static_cast<size_t>(o)]; }
};

// Paints every object. Independent objects are painted on `threads` threads.
ObjectLibrary BuildObjectLibrary(uint64_t seed, int threads);

}  // namespace halvenrook::tools::mkdemo
