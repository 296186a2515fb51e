// Building the world, loading partitions, and the world's tick.
#include "game/world/state.h"

#include <algorithm>
#include <new>
#include <utility>

#include "assets/height/height.h"
#include "assets/world/world.h"
#include "base/format.h"
#include "base/gamefile.h"
#include "base/log.h"
#include "base/numeric.h"
#include "game/gamedata/files.h"

namespace halvenrook::game {

namespace {

// The most object placements a partition may hold: two for every cell of the map, far more
// than a real partition has. Cells may share one record of up to 255 placements, so a
// damaged file of a megabyte could otherwise ask for gigabytes of instances.
constexpr size_t kMaxPlacements = size_t{1} << 20;
// Keyboard steering aims this far ahead, far beyond any single step.
constexpr double kSteerReach = 4096;

}  // namespace

// A partition as a load builds it, aside from the current one.
struct World::partition {
  // Filled by buildPartition and moved member by member into the world by takePartition; nothing
  // here touches the current partition before then.
  std::vector<FloorCell> cells;
  std::vector<ObjectInst> insts;
  std::vector<Collider> colliders;
  std::shared_ptr<collision::Grid> grid;
  collision::HeightCounts heights;  // what the height map marked, for the log
  assets::world::Skipped skipped;   // what the walk of the world file passed over
};

World::World() = default;
World::~World() = default;

base::Result<assets::cpacked::Reader> openImagelist(const std::string& gameDir, int64_t n,
                                                    std::unique_ptr<base::File>& blob) {
  // The blob pointer is replaced only after the open and the size succeed, so a failure leaves the
  // caller's previous blob in place.
  auto index = base::ReadGameFile(gameDir, gamedata::ImageListIndexPath(n));
  if (!index) return base::Fail(index.error());
  auto file = base::OpenGameFile(gameDir, gamedata::ImageListBlobPath(n));
  if (!file) return base::Fail(file.error());
  auto size = file->Size();
  if (!size) return base::Fail(size.error());
  blob = std::make_unique<base::File>(std::move(*file));
  return assets::cpacked::NewReader(*index, *blob, *size);
}

base::Result<std::unique_ptr<World>> World::New(const Config& cfg, const WorldSnapshot* from,
                                                RestoreMode mode) {
  std::unique_ptr<World> w(new World());
  w->gameDir_ = cfg.GamedataDir;
  w->region_ = cfg.Region;
  w->startX_ = cfg.PosX;
  w->startY_ = cfg.PosY;

  // Both image lists are required, and a failure of either ends New; the animations and collide.0
  // below are optional and only logged.
  auto floors = openImagelist(w->gameDir_, 2, w->floorBlob_);
  if (!floors) return base::Failf("imagelist {}: {}", 2, floors.error());
  w->floorReader_.emplace(std::move(*floors));
  auto objs = openImagelist(w->gameDir_, 0, w->objBlob_);
  if (!objs) return base::Failf("imagelist {}: {}", 0, objs.error());
  w->objReader_.emplace(std::move(*objs));

  auto anims = openObjectAnimations(w->gameDir_);
  if (anims) {
    w->objectAnimations_.emplace(std::move(*anims));
  } else {
    base::Logf("object animations: {} (animated objects will use their static sprite)",
               anims.error().Message());
  }

  {
    base::File f =
        HV_TRYF(base::OpenGameFile(w->gameDir_, gamedata::kCataloguePath), "open objects.000");
    w->catalog_ = HV_TRYF(assets::objects::Decode(f), "decode objects.000");
  }

  // Without collide.0, buildPartition stamps no colliders, since it checks collide0_ before each
  // one.
  if (auto f = base::OpenGameFile(w->gameDir_, gamedata::kCollidersPath); !f) {
    base::Logf("collide.0 open: {}", f.error().Message());
  } else if (auto table = assets::collide::Decode(*f); !table) {
    base::Logf("collide.0 decode: {}", table.error().Message());
  } else {
    w->collide0_.emplace(std::move(*table));
  }

  character::Character& player = w->player_;
  auto hero = character::Load(w->gameDir_, cfg.Class, {"A", "B", "C", "D", "E"});
  if (hero) {
    player = std::move(*hero);
  } else {
    base::Logf("player load: {}", hero.error().Message());
    player = character::Character{};
    player.Dir = 2;
  }
  player.X = cfg.PosX;
  player.Y = cfg.PosY;
  player.AnimSlot = 0;
  // Only directions 0 to 7 are taken. A walk frame also selects slot 1: WalkFrame 3 gives AnimSlot
  // 1 and AnimIdx 3, both pinned.
  if (cfg.Dir >= 0 && cfg.Dir <= 7) {
    player.Dir = static_cast<int>(cfg.Dir);
    player.PinAnim = true;
  }
  if (cfg.WalkFrame >= 0) {
    player.AnimSlot = 1;
    player.AnimIdx = cfg.WalkFrame;
    player.PinAnim = true;
  }
  if (cfg.Slot >= 0) player.ForceSlot = cfg.Slot;

  // Restore replaces the hero's position with the snapshot's, so the configured one stays only as
  // the start a blocked hero returns to.
  if (from != nullptr) {
    HV_TRY(w->Restore(*from, mode));
  } else {
    HV_TRY(w->loadRegion(cfg.Region));
  }
  return w;
}

base::Result<collision::HeightCounts> World::loadHeights(int64_t p, collision::Grid& grid) const {
  auto f = base::OpenGameFile(gameDir_, gamedata::HeightPath(p));
  if (!f) return base::Failf("open height.x{}: {}", p, f.error());
  auto m = assets::height::Decode(*f);
  if (!m) return base::Failf("height.x{}: {}", p, m.error());
  return grid.LoadHeights(*m);
}

void detail::classifyInteraction(ObjectInst& in, const assets::objects::Object& obj) {
  // Worked: FlagsA 0x20 makes the object interactive, collider-toggling, and open unless 0x2000000
  // is set; FlagsA 0x40 alone makes it interactive but leaves Open and ToggleCollider false.
  if (obj.SBFlags & 0x8) in.Interactive = true;
  if (obj.FlagsA & (0x20 | 0x400 | 0x40)) in.Interactive = true;
  in.ToggleCollider = (obj.FlagsA & 0x20) != 0;
  if (obj.FlagsA & (0x20 | 0x400)) in.Open = (obj.FlagsA & 0x2000000) == 0;
  in.Locked = (obj.FlagsA & 0x200000) != 0;
}

uint16_t detail::objectMask(const assets::objects::Object* obj, const ObjectInst& in) {
  // A nonzero mask, so an object without a catalogue entry is still stamped when collide.0 has a
  // record for its ID.
  if (obj == nullptr) return 0x0001;
  return collision::ObjectMask(obj->FlagsA, obj->SBFlags, in.Open, in.Locked);
}

const assets::objects::Object* World::CatalogEntry(const ObjectInst& in) const {
  const auto& entries = catalog_.Entries;
  return in.ObjID >= 0 && in.ObjID < static_cast<int64_t>(entries.size()) ? &entries[in.ObjID]
                                                                          : nullptr;
}

void World::PlaceHero(double x, double y) {
  player_.X = x;
  player_.Y = y;
  // Clearing the destination keeps a pending click from pulling the hero away from (x, y).
  mover_.emplace(mover::New(x, y, kWalkSpeed, walkGrid_.get(), collision::kMoverMask));
  hasDest_ = false;
}

base::Status World::loadRegion(int64_t p) {
  // The partition is built aside and replaces the current one only once it is complete: a
  // file that fails half-way leaves the world the player is in exactly as it was.
  auto built = buildPartition(p);
  // On failure takePartition is never called, so the grid, objects and mover stay as they were.
  if (!built) return base::Fail(built.error());
  takePartition(p, std::move(*built));
  return base::Ok();
}

void World::takePartition(int64_t p, partition&& next) {
  region_ = p;
  // Counted on every load, the same partition included, so PartitionLoads changes whenever
  // pictures may be stale.
  ++loads_;
  cells_ = std::move(next.cells);
  insts_ = std::move(next.insts);
  colliders_ = std::move(next.colliders);
  walkGrid_ = std::move(next.grid);
  worldSkipped_ = next.skipped;
  // The old mover was made with the previous grid's raw pointer, which the assignment to walkGrid_
  // may have freed, so a new one is made on the new grid.
  mover_.emplace(
      mover::New(player_.X, player_.Y, kWalkSpeed, walkGrid_.get(), collision::kMoverMask));
  // animated_ holds indices into the old insts_; this makes the next tick find them again.
  animatedStale_ = true;

  base::Logf("region {}: height map: {} cells blocked by the map, {} climb-gated", p,
             next.heights.Blocked, next.heights.ClimbGated);
  base::Logf("region {}: {} floor cells, {} object instances, {} colliders", p, cells_.size(),
             insts_.size(), colliders_.size());
}

base::Result<World::partition> World::buildPartition(int64_t p) const {
  auto data = base::ReadGameFile(gameDir_, gamedata::WorldPath(p));
  if (!data) return base::Failf("read world.x{}: {}", p, data.error());

  partition part;
  // Heights are marked first; colliders are stamped onto the same grid during the walk.
  part.grid = std::make_shared<collision::Grid>(collision::NewGrid());
  auto heights = loadHeights(p, *part.grid);
  if (!heights) return base::Fail(heights.error());
  part.heights = *heights;

  const int64_t spriteCount = objReader_->Count();
  bool tooMany = false;
  auto visit = [&](int64_t x, int64_t y, const assets::world::CellHeader& h,
                   const std::vector<assets::world::Object>& placements) {
    // Worked: Floor kNoFloorTile with Overlay -1 is dropped; Floor kNoFloorTile with Overlay 3 is
    // kept.
    if (!(h.Floor == assets::world::kNoFloorTile && h.Overlay < 0)) {
      part.cells.push_back(
          {static_cast<uint16_t>(x), static_cast<uint16_t>(y), h.Floor, h.Overlay});
    }
    // Written as a subtraction so it cannot overflow, since the count never passes kMaxPlacements.
    // With 1048570 instances, 10 placements exceed the remaining 6 and set tooMany; later cells
    // still add floor cells but no objects.
    if (tooMany || placements.size() > kMaxPlacements - part.insts.size()) {
      tooMany = true;
      return;
    }
    for (const auto& pl : placements) {
      ObjectInst in;
      in.X = x + pl.SubX;
      in.Y = y + pl.SubY;
      in.ObjID = pl.CatalogueID;
      in.Layer = pl.Layer;
      in.Elev = pl.Layer;
      const assets::objects::Object* obj = CatalogEntry(in);
      if (obj != nullptr) {
        in.AnimationIndex = obj->AnimationIndex;
        detail::classifyInteraction(in, *obj);
      }
      if (in.ObjID >= 0 && in.ObjID < spriteCount) {
        if (auto e = objReader_->Entry(in.ObjID)) {
          in.SpriteW = e->Width;
          in.SpriteH = e->Height;
        }
      }
      if (collide0_ && in.ObjID >= 0 &&
          in.ObjID < static_cast<int64_t>(collide0_->Records.size())) {
        const auto& rec = collide0_->Records[in.ObjID];
        // Computed after classifyInteraction, because the mask depends on the Open and Locked it
        // sets.
        const uint16_t mask = detail::objectMask(obj, in);
        // An interactive object gets a collider even with a zero mask, because its box serves for
        // interaction distances.
        if (mask != 0 || in.Interactive) {
          Collider c;
          c.cube.X = in.X + rec.AnchorX;
          c.cube.Y = in.Y + rec.AnchorY;
          c.cube.XExtent = rec.XExtent < 0 ? 0 : rec.XExtent;
          c.cube.Width = rec.Width;
          c.cube.ZHeight = 0;
          c.cube.BaseZ = 0;
          c.cube.Mask = mask;
          part.grid->Stamp(c.cube);
          // The box ends at the cube's Y and reaches half the width above it, at least 1. Width 5
          // gives box Y = cube.Y - 2 and H 2; Width 1 gives half 0, which is raised to 1.
          int64_t half = rec.Width / 2;
          if (half <= 0) half = 1;
          c.box.X = c.cube.X;
          c.box.Y = c.cube.Y - half;
          c.box.W = c.cube.XExtent > 0 ? c.cube.XExtent : 1;
          c.box.H = half;
          // The colliders are never reordered, so this index stays valid when the instances are
          // sorted below.
          in.ColliderIdx = static_cast<int64_t>(part.colliders.size());
          part.colliders.push_back(c);
        }
      }
      part.insts.push_back(in);
    }
  };
  base::Status walked = base::Ok();
  try {
    walked = assets::world::Walk(*data, visit, &part.skipped);
  } catch (const std::bad_alloc&) {
    // The lists grow with the file; running out of memory there is the file's fault.
    walked = base::Failf("out of memory");
  }
  // A walk error takes precedence; tooMany only fails a walk that completed, so a partition with
  // dropped placements is never taken.
  if (walked && tooMany) walked = base::Failf("more than {} object placements", kMaxPlacements);
  if (!walked) return base::Failf("walk world.x{}: {}", p, walked.error());

  // The walk delivers cells row by row, left to right: usually sorted already.
  auto cellLess = [](const FloorCell& a, const FloorCell& b) {
    return a.CellY != b.CellY ? a.CellY < b.CellY : a.CellX < b.CellX;
  };
  if (!std::is_sorted(part.cells.begin(), part.cells.end(), cellLess)) {
    std::sort(part.cells.begin(), part.cells.end(), cellLess);
  }
  auto instLess = [](const ObjectInst& a, const ObjectInst& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.Layer < b.Layer;
  };
  // stable_sort keeps the file's order among equal keys, so the same files always give the same
  // order; Snapshot and Restore pair object states by this index.
  if (!std::is_sorted(part.insts.begin(), part.insts.end(), instLess)) {
    std::stable_sort(part.insts.begin(), part.insts.end(), instLess);
  }
  return part;
}

TickReport World::Tick(const Actions& a) {
  TickReport report;
  // This runs before any partition load, so on a loading tick it steps the old objects;
  // animatedStale_ makes the next tick find the new ones.
  advanceObjectAnimations();
  if (a.Partition >= 0) {
    // The failure is logged and reported, and the rest of the tick runs on the partition that
    // stayed.
    if (auto st = loadRegion(a.Partition); !st) {
      base::Logf("region {}: {}", a.Partition, st.error().Message());
      report.PartitionFailed = true;
    }
  }
  if (a.LoadRegionTables && !regionTablesTried_) loadRegionTables();
  forcedSlot(a);
  for (const auto& [x, y] : a.Clicks) useOrWalkAt(x, y);
  moveHero(a);
  return report;
}

void World::forcedSlot(const Actions& a) {
  const auto current = [this] {
    return player_.ForceSlot >= 0 ? player_.ForceSlot : player_.AnimSlot;
  };
  // Compared before stepping, so that a slot forced from the command line at the end of
  // the integer range wraps like any other.
  if (a.SlotDown) {
    // Worked: with no forced slot and AnimSlot 3, down gives 2 and up then reads 2 and gives 3.
    // Down from 0 wraps to 18, and up from 18 wraps to 0. Release runs last and wins.
    const int64_t s = current();
    player_.ForceSlot = s <= 0 ? kMaxSlot : s - 1;
  }
  if (a.SlotUp) {
    const int64_t s = current();
    player_.ForceSlot = s >= kMaxSlot ? 0 : s + 1;
  }
  if (a.SlotRelease) player_.ForceSlot = -1;
}

// A click at a world point: the object there is used when it can be, else the hero walks
// to the point.
void World::useOrWalkAt(double wx, double wy) {
  if (!tryInteract(wx, wy)) {
    destX_ = wx;
    destY_ = wy;
    hasDest_ = true;
  }
}

void World::moveHero(const Actions& a) {
  const bool steering = a.SteerX != 0 || a.SteerY != 0;
  if (steering) hasDest_ = false;
  // Without a mover or with the hero standing, the destination is kept for a later tick.
  if (!a.HeroMoves || !mover_) return;
  mover_->Speed = a.Run ? kRunSpeed : kWalkSpeed;
  double tx = 0, ty = 0;
  bool hasTarget = false;
  if (steering) {
    // A mover at (100, 200) with SteerX 1 and SteerY 0 aims at (4196, 200).
    tx = mover_->X + a.SteerX * kSteerReach;
    ty = mover_->Y + a.SteerY * kSteerReach;
    hasTarget = true;
  } else if (hasDest_) {
    tx = destX_;
    ty = destY_;
    hasTarget = true;
  }
  const mover::Velocity v = mover_->Update(tx, ty, hasTarget);
  player_.X = mover_->X;
  player_.Y = mover_->Y;
  player_.Step(v.VX, v.VY);
  // Reached, or nothing gets closer: the destination is done with.
  if (hasDest_ && !steering && v.VX == 0 && v.VY == 0 && !mover_->Moving()) hasDest_ = false;
}

// The world's changing state as a value, and putting one back.
WorldSnapshot World::Snapshot() const {
  WorldSnapshot s;
  s.Partition = region_;
  s.HeroX = player_.X;
  s.HeroY = player_.Y;
  s.HeroDir = player_.Dir;
  s.HeroMoving = player_.Moving;
  s.HeroAnimTick = player_.AnimTick;
  s.HeroAnimIdx = player_.AnimIdx;
  s.HeroAnimSlot = player_.AnimSlot;
  s.HeroPinAnim = player_.PinAnim;
  s.HeroForceSlot = player_.ForceSlot;
  if (mover_) {
    s.MoverX = mover_->X;
    s.MoverY = mover_->Y;
    s.MoverSpeed = mover_->Speed;
    s.Step = mover_->Step();
  }
  s.HasDestination = hasDest_;
  s.DestX = destX_;
  s.DestY = destY_;
  s.RegionTablesTried = regionTablesTried_;
  s.Objects.reserve(insts_.size());
  for (const ObjectInst& in : insts_) {
    // One entry per instance in insts_ order, the order Restore pairs them by.
    s.Objects.push_back({in.Open, in.AnimationFrame, in.AnimationTick});
  }
  return s;
}

base::Status World::Restore(const WorldSnapshot& s, RestoreMode mode) {
  auto built = buildPartition(s.Partition);
  if (!built) return base::Failf("partition {}: {}", s.Partition, built.error());
  partition& next = *built;
  // Objects are matched only by count and by position in the sorted list.
  const bool objects = next.insts.size() == s.Objects.size();
  if (!objects && mode == RestoreMode::kExact) {
    return base::Failf("partition {} has {} objects, the save {}", s.Partition, next.insts.size(),
                       s.Objects.size());
  }
  if (!objects) {
    base::Logf("partition {} now has {} objects, before {}: they start closed", s.Partition,
               next.insts.size(), s.Objects.size());
  }
  // On a count mismatch this loop does nothing, and the objects keep the states buildPartition
  // gave them.
  for (size_t i = 0; objects && i < next.insts.size(); ++i) {
    ObjectInst& in = next.insts[i];
    const ObjectState& o = s.Objects[i];
    in.AnimationFrame = o.AnimationFrame;
    in.AnimationTick = o.AnimationTick;
    // This is done on the built partition's colliders and grid, so the grid is right before it
    // becomes the world's.
    if (in.Open != o.Open) setOpen(in, o.Open, next.colliders, next.grid.get(), CatalogEntry(in));
  }

  // The hero is set before takePartition, because that call makes the new mover at player_.X and
  // player_.Y.
  player_.X = s.HeroX;
  player_.Y = s.HeroY;
  player_.Dir = s.HeroDir;
  player_.Moving = s.HeroMoving;
  player_.AnimTick = s.HeroAnimTick;
  player_.AnimIdx = s.HeroAnimIdx;
  player_.AnimSlot = s.HeroAnimSlot;
  player_.PinAnim = s.HeroPinAnim;
  player_.ForceSlot = s.HeroForceSlot;
  takePartition(s.Partition, std::move(next));
  // takePartition has just made a mover, so mover_ is present; its fresh state is overwritten with
  // the saved one.
  mover_->X = s.MoverX;
  mover_->Y = s.MoverY;
  mover_->Speed = s.MoverSpeed;
  mover_->SetStep(s.Step);
  hasDest_ = s.HasDestination;
  destX_ = s.DestX;
  destY_ = s.DestY;
  // Loaded tables stay in their slots even when the flag goes back to false, and a later
  // loadRegionTables returns at once for them.
  if (s.RegionTablesTried && !regionTablesTried_) {
    loadRegionTables();
  } else {
    regionTablesTried_ = s.RegionTablesTried;  // the tables loaded stay in their slots
  }
  if (mode == RestoreMode::kAsFilesAllow) {
    // The position is truncated to find the hero's cell. If the cell is outside the map or its
    // flags meet kMoverMask, the hero goes to the configured start, and PlaceHero drops the
    // restored destination.
    const auto [cell, inside] =
        collision::CellIndex(base::TruncInt64(player_.X), base::TruncInt64(player_.Y));
    if (!inside || (walkGrid_->FlagsAt(cell) & collision::kMoverMask) != 0) {
      base::Logf(
          "partition {}: the hero's cell at ({}, {}) is blocked in the files now; back to "
          "the start ({}, {})",
          s.Partition, base::FormatFixed(player_.X, 0), base::FormatFixed(player_.Y, 0),
          base::FormatFixed(startX_, 0), base::FormatFixed(startY_, 0));
      player_.Moving = false;
      PlaceHero(startX_, startY_);
    }
  }
  return base::Ok();
}

}  // namespace halvenrook::game
