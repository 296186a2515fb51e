/*
 * Builds the object library from a fixed table of kinds, each pairing a catalogue ID with its
 * name, two flag words and a painter that takes the seed. BuildObjectLibrary runs the painters and
 * stores each result in the entry indexed by its ID. Then, for animated kinds, it moves the
 * painted frames out of the entries into one shared frame list, numbering them after the entries'
 * own pictures, and gives each such entry the number of its new animation.
 */
#include "tools/mkdemo/catalog.h"

#include <atomic>
#include <functional>
#include <thread>

namespace halvenrook::tools::mkdemo {

namespace {

// Frame count handed to each animated kind's painter.
constexpr int kAnimFrames = 8;

// One catalogue row; animated marks kinds whose painted frames BuildObjectLibrary moves into the
// library's animation tables.
struct Kind {
  Obj id;
  const char* name;
  uint32_t flags_a;
  uint32_t sb_flags;
  std::function<ObjectArt(uint64_t)> paint;
  bool animated = false;
};

// Rows go in ID order, and several variants share a display name. Door, gate and chest start
// closed and carry the interactive bit, the iron door adds the lock bit, and decorations get the
// not-solid bit.
std::vector<Kind> Kinds() {
  const uint32_t deco = kFlagNotSolid;
  const uint32_t door = kFlagDoor | kFlagStartsClosed;
  return {
      {Obj::kOak, "oak", 0, 0, [](uint64_t s) { return MakeOak(s, 0); }},
      {Obj::kOakRound, "oak", 0, 0, [](uint64_t s) { return MakeOak(s, 1); }},
      {Obj::kOakAutumn, "autumn oak", 0, 0, [](uint64_t s) { return MakeOak(s, 2); }},
      {Obj::kPine, "pine", 0, 0, [](uint64_t s) { return MakePine(s, 0, false); }},
      {Obj::kPineTall, "tall pine", 0, 0, [](uint64_t s) { return MakePine(s, 2, false); }},
      {Obj::kSnowPine, "snowy pine", 0, 0, [](uint64_t s) { return MakePine(s, 0, true); }},
      {Obj::kSnowPineTall, "snowy pine", 0, 0, [](uint64_t s) { return MakePine(s, 2, true); }},
      {Obj::kBirch, "birch", 0, 0, [](uint64_t s) { return MakeBirch(s); }},
      {Obj::kDeadTree, "dead tree", 0, 0, [](uint64_t s) { return MakeDeadTree(s); }},
      {Obj::kBush, "bush", 0, 0, [](uint64_t s) { return MakeBush(s, 0, false); }},
      {Obj::kBushRound, "bush", 0, 0, [](uint64_t s) { return MakeBush(s, 1, false); }},
      {Obj::kBerryBush, "berry bush", 0, 0, [](uint64_t s) { return MakeBush(s, 2, true); }},
      {Obj::kBoulder, "boulder", 0, 0, [](uint64_t s) { return MakeBoulder(s, 0, false); }},
      {Obj::kBoulderPair, "boulders", 0, 0, [](uint64_t s) { return MakeBoulder(s, 1, false); }},
      {Obj::kSnowBoulder, "snowy boulder", 0, 0,
       [](uint64_t s) { return MakeBoulder(s, 0, true); }},
      {Obj::kOutcrop, "crag", 0, 0, [](uint64_t s) { return MakeOutcrop(s, 0); }},
      {Obj::kOutcropWide, "crag", 0, 0, [](uint64_t s) { return MakeOutcrop(s, 1); }},
      {Obj::kStump, "stump", 0, 0, [](uint64_t s) { return MakeStump(s); }},
      {Obj::kLog, "fallen log", 0, 0, [](uint64_t s) { return MakeLog(s); }},
      {Obj::kTallGrass, "tall grass", deco, 0, [](uint64_t s) { return MakeTallGrass(s); }},
      {Obj::kFlowersRed, "flowers", deco, 0, [](uint64_t s) { return MakeFlowers(s, 0); }},
      {Obj::kFlowersBlue, "flowers", deco, 0, [](uint64_t s) { return MakeFlowers(s, 2); }},
      {Obj::kReeds, "reeds", deco, 0, [](uint64_t s) { return MakeReeds(s); }},
      {Obj::kMushrooms, "mushrooms", deco, 0, [](uint64_t s) { return MakeMushrooms(s); }},
      {Obj::kHouseTiles, "cottage", 0, 0, [](uint64_t s) { return MakeHouse(s, Roof::kTiles); }},
      {Obj::kHouseSlate, "cottage", 0, 0, [](uint64_t s) { return MakeHouse(s, Roof::kSlate); }},
      {Obj::kHouseThatch, "cottage", 0, 0, [](uint64_t s) { return MakeHouse(s, Roof::kThatch); }},
      {Obj::kDoor, "door", door, kSBInteractive, [](uint64_t s) { return MakeDoor(s, false); }},
      {Obj::kTower, "tower", 0, 0, [](uint64_t s) { return MakeTower(s); }},
      {Obj::kLockedDoor, "iron door", door | kFlagLocked, kSBInteractive,
       [](uint64_t s) { return MakeDoor(s, true); }},
      {Obj::kWallX, "stone wall", 0, 0, [](uint64_t s) { return MakeWall(s, true, false); }},
      {Obj::kWallD, "stone wall", 0, 0, [](uint64_t s) { return MakeWall(s, false, false); }},
      {Obj::kSnowWallX, "stone wall", 0, 0, [](uint64_t s) { return MakeWall(s, true, true); }},
      {Obj::kSnowWallD, "stone wall", 0, 0, [](uint64_t s) { return MakeWall(s, false, true); }},
      {Obj::kWallPost, "gate pillar", 0, 0, [](uint64_t s) { return MakeWallPost(s); }},
      {Obj::kFenceX, "fence", 0, 0, [](uint64_t s) { return MakeFence(s, true); }},
      {Obj::kFenceD, "fence", 0, 0, [](uint64_t s) { return MakeFence(s, false); }},
      {Obj::kGate, "garden gate", door, kSBInteractive, [](uint64_t s) { return MakeGate(s); }},
      {Obj::kChest, "chest", kFlagOpenable | kFlagStartsClosed, kSBInteractive,
       [](uint64_t s) { return MakeChest(s); }},
      {Obj::kBarrel, "barrel", 0, 0, [](uint64_t s) { return MakeBarrel(s); }},
      {Obj::kCrate, "crate", 0, 0, [](uint64_t s) { return MakeCrate(s); }},
      {Obj::kWell, "well", 0, 0, [](uint64_t s) { return MakeWell(s); }},
      {Obj::kSignpost, "signpost", 0, 0, [](uint64_t s) { return MakeSignpost(s); }},
      {Obj::kBench, "bench", 0, 0, [](uint64_t s) { return MakeBench(s); }},
      {Obj::kTorch, "torch", 0, 0, [](uint64_t s) { return MakeTorch(s, kAnimFrames); }, true},
      {Obj::kFountain, "fountain", 0, 0, [](uint64_t s) { return MakeFountain(s, kAnimFrames); },
       true},
      {Obj::kCampfire, "campfire", 0, 0, [](uint64_t s) { return MakeCampfire(s, kAnimFrames); },
       true},
      {Obj::kBanner, "banner", 0, 0, [](uint64_t s) { return MakeBanner(s, kAnimFrames); }, true},
  };
}

}  // namespace

ObjectLibrary BuildObjectLibrary(uint64_t seed, int threads) {
  const std::vector<Kind> kinds = Kinds();
  ObjectLibrary lib;
  // Entries are sized to the table before any thread starts, so workers never reallocate the
  // vector; each row's ID must be below the table length.
  lib.entries.resize(kinds.size());
  // Paint on several threads; each object's picture depends only on the seed and its kind.
  std::atomic<size_t> next{0};
  // Each next++ hands out one row index exactly once, so no two workers paint the same row and
  // each writes only its own entry.
  auto work = [&] {
    for (size_t i = next++; i < kinds.size(); i = next++) {
      const Kind& k = kinds[i];
      CatalogEntry& e = lib.entries[static_cast<size_t>(k.id)];
      e.name = k.name;
      e.flags_a = k.flags_a;
      e.sb_flags = k.sb_flags;
      e.art = k.paint(seed);
    }
  };
  std::vector<std::thread> pool;
  // With threads of 1 or less no extra thread starts and the caller paints every row.
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  // Animation frames go after the catalogue's own pictures, in catalogue order.
  const int first_frame = static_cast<int>(lib.entries.size());
  // Runs after every join because it reads the painted frames; walking the table in row order
  // fixes the animation and frame numbering.
  for (const Kind& k : kinds) {
    if (!k.animated) continue;
    CatalogEntry& e = lib.entries[static_cast<size_t>(k.id)];
    AnimationArt anim;
    // Frames are moved out and the list then cleared, so each picture lives only in frame_images.
    for (Sprite& frame : e.art.frames) {
      anim.images.push_back(first_frame + static_cast<int>(lib.frame_images.size()));
      lib.frame_images.push_back(std::move(frame));
    }
    e.art.frames.clear();
    // The entry's animation number is the position its animation takes in lib.animations; entries
    // without one keep -1.
    e.animation = static_cast<int32_t>(lib.animations.size());
    lib.animations.push_back(std::move(anim));
  }
  return lib;
}

}  // namespace halvenrook::tools::mkdemo
