// The world: the loaded partition's floor cells, object instances and colliders, its
// walkability grid, the hero and the mover that steers it, the doors, the animation clocks
// and the named region tables. NewWorld builds it from the configuration; Tick advances it
// by one tick of actions; everything else reads it through the queries. It knows nothing of
// input devices, audio, screens or frames.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assets/apacked/apacked.h"
#include "assets/collide/collide.h"
#include "assets/cpacked/cpacked.h"
#include "assets/objects/objects.h"
#include "assets/region/edges.h"
#include "assets/region/region.h"
#include "assets/world/world.h"
#include "base/error.h"
#include "base/file.h"
#include "game/character/character.h"
#include "game/collision/collision.h"
#include "game/config/config.h"
#include "game/mover/mover.h"

namespace halvenrook::game {

// The partition's map: 32768 by 65536 world pixels.
inline constexpr int64_t kMapWidth = 32768;
inline constexpr int64_t kMapHeight = 65536;

// The hero's pace in world pixels per tick: walking, and running (Shift held). The mover is
// made at the walking pace.
inline constexpr double kWalkSpeed = 4.0;
inline constexpr double kRunSpeed = 16.0;

// The highest animation slot.
inline constexpr int64_t kMaxSlot = 18;

// The number of named region tables: global/region.000 to region.007.
inline constexpr size_t kRegionTables = 8;

// One floor cell of the partition (64 x 64 world pixels).
struct FloorCell {
  uint16_t CellX = 0;      // world x of the left edge, a multiple of 64
  uint16_t CellY = 0;      // world y of the top edge
  int16_t FloorID = 0;     // floor tile in image list 2, or assets::world::kNoFloorTile
  int16_t OverlayID = -1;  // overlay tile; negative = none
};

// One placed object.
struct ObjectInst {
  int64_t X = 0;  // world position of the placement point
  int64_t Y = 0;
  int64_t ObjID = 0;  // catalogue ID = static sprite number = collider record number
  int64_t Layer = 0;
  int32_t AnimationIndex = -1;  // negative: not animated
  int64_t AnimationFrame = 0;   // running frame number, only ever incremented
  int64_t AnimationTick = 0;    // ticks spent on the frame, 0 to 3
  int64_t SpriteW = 0;          // size of the static sprite from the image list's index
  int64_t SpriteH = 0;
  int64_t Elev = 0;  // how far the picture is lifted above the placement point
  bool Interactive = false;
  bool ToggleCollider = false;  // the collider follows the open state
  bool Open = false;
  bool Locked = false;
  int64_t ColliderIdx = -1;  // index into the world's colliders, or -1
};

// A rectangle in world pixels: left, top, width, height.
struct AABB {
  int64_t X = 0;
  int64_t Y = 0;
  int64_t W = 0;
  int64_t H = 0;
};

// A stamped collision cube and the rectangle used for interaction distances and overlays.
struct Collider {
  collision::Cube cube;
  AABB box;
};

// What happens in one tick, in the order the tick carries it out.
struct Actions {
  // The partition to load, or -1; the current one is loaded anew.
  int64_t Partition = -1;
  // Load every named region table that has not been tried yet (the region overlay opened).
  bool LoadRegionTables = false;
  // Step the hero's forced animation slot down, up, then let it go (in this order).
  bool SlotDown = false;
  bool SlotUp = false;
  bool SlotRelease = false;
  // World points clicked, in order: the usable object there is used when the hero reaches
  // it, else the hero walks to the point.
  std::vector<std::pair<double, double>> Clicks;
  // The direction to steer the hero in (each -1 to 1; both 0: no steering, the hero walks
  // on to its destination), and the pace.
  double SteerX = 0, SteerY = 0;
  bool Run = false;
  // Whether the hero moves this tick at all (it stands while the camera is free).
  bool HeroMoves = true;
};

// What changes of a placed object while the world runs.
struct ObjectState {
  bool Open = false;
  int64_t AnimationFrame = 0;
  int64_t AnimationTick = 0;
  bool operator==(const ObjectState&) const = default;
};

// The world's changing state as one value: what a save keeps and Restore puts back. The
// rest of the world is the game's data, which the world reads again from the files.
struct WorldSnapshot {
  int64_t Partition = 0;
  // The hero: where it stands, its facing and animation, the slot forced on it.
  double HeroX = 0, HeroY = 0;
  int HeroDir = 0;
  bool HeroMoving = false;
  int HeroAnimTick = 0;
  int64_t HeroAnimIdx = 0;
  int64_t HeroAnimSlot = 0;
  bool HeroPinAnim = false;
  int64_t HeroForceSlot = 0;
  // The mover that steers it and the step it is taking.
  double MoverX = 0, MoverY = 0, MoverSpeed = 0;
  mover::Mover::StepState Step{};
  // Where the hero walks to.
  bool HasDestination = false;
  double DestX = 0, DestY = 0;
  // Whether the named region tables have been loaded (the region overlay was opened).
  bool RegionTablesTried = false;
  // Every object of the partition, in the world's order.
  std::vector<ObjectState> Objects;
};

// What a tick reports back.
struct TickReport {
  // The partition switch asked for failed (logged); the world stayed as it was.
  bool PartitionFailed = false;
};

class World final {
 public:
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Builds the world: image lists, catalogue, animations, colliders, hero, then the
  // configured partition, or with a snapshot the snapshot's state (Restore).
  // How a snapshot is made the world's: exactly (a save: the partition must hold the
  // snapshot's objects), or as far as the game's files, changed since, allow (a reload while
  // the game runs: objects keep their states only where the partition has as many as before,
  // and a hero whose cell is blocked now goes to the start, at rest).
  enum class RestoreMode : uint8_t { kExact, kAsFilesAllow };
  static base::Result<std::unique_ptr<World>> New(const Config& cfg,
                                                  const WorldSnapshot* from = nullptr,
                                                  RestoreMode mode = RestoreMode::kExact);

  // One tick: the object animations, then the actions in the order Actions lists them.
  TickReport Tick(const Actions& a);

  // Puts the hero at rest at (x, y) with a mover made there, as a partition load makes it;
  // the destination is forgotten.
  void PlaceHero(double x, double y);

  // The world's changing state.
  WorldSnapshot Snapshot() const;
  // Makes the snapshot's state the world's: its partition is loaded anew and the hero,
  // mover, destination and objects set as the snapshot has them. Fails, leaving the world as
  // it was, when the partition does not load or no longer holds the snapshot's objects.
  base::Status Restore(const WorldSnapshot& s, RestoreMode mode = RestoreMode::kExact);

  // What the walk of the current partition's world file passed over (a file cut short shows
  // there).
  const assets::world::Skipped& WorldFileSkipped() const noexcept { return worldSkipped_; }

  // Table i, 0 to 7, into its slot unless it is there already.
  base::Status LoadRegionTable(int64_t i);

  // The game directory the world reads.
  const std::string& GameDir() const noexcept { return gameDir_; }
  // The partition on show, and how many partitions have been loaded so far (the pictures
  // of the previous partition are stale when this changes).
  int64_t Partition() const noexcept { return region_; }
  uint64_t PartitionLoads() const noexcept { return loads_; }

  // The partition's floor cells, sorted by row, then column.
  std::span<const FloorCell> Cells() const noexcept { return cells_; }
  // The partition's objects, back to front.
  std::span<const ObjectInst> Instances() const noexcept { return insts_; }
  std::span<const Collider> Colliders() const noexcept { return colliders_; }
  const collision::Grid* Grid() const noexcept { return walkGrid_.get(); }

  const character::Character& Hero() const noexcept { return player_; }
  // The hero's mover; none before the first partition.
  const mover::Mover* HeroMover() const noexcept { return mover_ ? &*mover_ : nullptr; }
  // The point the hero walks to, while HasDestination; the last one otherwise.
  bool HasDestination() const noexcept { return hasDest_; }
  std::pair<double, double> Destination() const noexcept { return {destX_, destY_}; }

  const assets::objects::Catalog& Catalog() const noexcept { return catalog_; }
  // The catalogue entry of an object, or nullptr.
  const assets::objects::Object* CatalogEntry(const ObjectInst& in) const;
  // Image list 2 (floor tiles) and image list 0 (object sprites).
  const assets::cpacked::Reader& FloorImages() const noexcept { return *floorReader_; }
  const assets::cpacked::Reader& ObjectImages() const noexcept { return *objReader_; }
  // The collider table's record of every catalogue ID, or nullptr without a table.
  const std::vector<assets::collide::Record>* ColliderRecords() const noexcept {
    return collide0_ ? &collide0_->Records : nullptr;
  }
  // The animation frame the instance shows now, when it animates.
  std::optional<assets::apacked::Frame> AnimationFrame(const ObjectInst& in) const;

  // The instance's picture size: its sprite's, or the image list entry's when that is not
  // known.
  std::pair<int64_t, int64_t> PictureSize(const ObjectInst& in) const;
  // The frontmost object (only usable ones, if asked) whose picture holds the world point,
  // or -1.
  int64_t ObjectAt(double wx, double wy, bool interactiveOnly) const;
  // How far the hero is from the object, for whether it can be used.
  double Reach(const ObjectInst& in) const;

  // Named region table i when it has loaded, else nullptr, and its records' edges in bands.
  const assets::region::File* RegionTable(size_t i) const;
  std::span<const assets::region::EdgeBands> RegionEdges(size_t i) const;
  // Whether every named region table has been tried once.
  bool RegionTablesTried() const noexcept { return regionTablesTried_; }

 private:
  struct partition;
  World();

  // Makes partition p the current one, or leaves the world as it was and returns why not.
  base::Status loadRegion(int64_t p);
  // Makes a partition built aside the current one, the hero placed on its grid.
  void takePartition(int64_t p, partition&& next);
  base::Result<partition> buildPartition(int64_t p) const;
  base::Result<collision::HeightCounts> loadHeights(int64_t p, collision::Grid& grid) const;
  void loadRegionTables();

  void advanceObjectAnimations();
  // Whether every frame of the animation lies in the frame table.
  bool framesComplete(int32_t anim) const;

  void forcedSlot(const Actions& a);
  void useOrWalkAt(double wx, double wy);
  bool tryInteract(double x, double y);
  bool objectContainsWorld(const ObjectInst& in, double x, double y) const;
  void useObject(ObjectInst& in);
  // Opens or closes the object, its collider following in the grid.
  static void setOpen(ObjectInst& in, bool open, std::vector<Collider>& colliders,
                      collision::Grid* grid, const assets::objects::Object* entry);
  bool playerOnCollider(int64_t idx) const;
  void moveHero(const Actions& a);

  std::string gameDir_;
  int64_t region_ = 0;
  double startX_ = 0, startY_ = 0;  // the configured start, where a blocked hero goes
  assets::world::Skipped worldSkipped_;
  uint64_t loads_ = 0;
  std::unique_ptr<base::File> floorBlob_;  // kept open for floorReader_
  std::optional<assets::cpacked::Reader> floorReader_;
  std::unique_ptr<base::File> objBlob_;  // kept open for objReader_
  std::optional<assets::cpacked::Reader> objReader_;
  std::optional<assets::apacked::File> objectAnimations_;
  assets::objects::Catalog catalog_;
  std::optional<assets::collide::File> collide0_;
  std::vector<FloorCell> cells_;
  std::vector<ObjectInst> insts_;
  std::vector<Collider> colliders_;
  std::shared_ptr<collision::Grid> walkGrid_;
  std::optional<mover::Mover> mover_;
  character::Character player_;
  double destX_ = 0, destY_ = 0;
  bool hasDest_ = false;
  // The named region tables: slot i holds global/region.00i once it has loaded, and each
  // record's edges in bands, for the test of where the hero stands.
  std::array<std::optional<assets::region::File>, kRegionTables> regionTables_;
  std::array<std::vector<assets::region::EdgeBands>, kRegionTables> regionEdges_;
  bool regionTablesTried_ = false;
  // The instances that animate (not usable, with an animation that has frames), found again
  // on the first tick after a partition load.
  std::vector<size_t> animated_;
  bool animatedStale_ = true;
};

// The image list `n` of the game directory; the blob file is opened into *blob, which must
// outlive the reader.
base::Result<assets::cpacked::Reader> openImagelist(const std::string& gameDir, int64_t n,
                                                    std::unique_ptr<base::File>& blob);

// Reads static/imagelists/APackedi.1 and APackedb.1 below the game directory and decodes
// them. Read errors come back unchanged; the frame file is not read when the index fails.
base::Result<assets::apacked::File> openObjectAnimations(const std::string& gameDir);

namespace detail {

// Sets Interactive, ToggleCollider, Open and Locked from the catalogue entry's flags.
void classifyInteraction(ObjectInst& in, const assets::objects::Object& obj);
// The collision mask of an object's cube; solid when it has no catalogue entry.
uint16_t objectMask(const assets::objects::Object* obj, const ObjectInst& in);
// The distance from the point to the rectangle; 0 inside it or on its edge.
double pointAABBDistance(const AABB& box, double px, double py);

}  // namespace detail

}  // namespace halvenrook::game
