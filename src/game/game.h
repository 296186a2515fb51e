// The running world: the loaded partition's floor cells, object instances and colliders,
// its walkability grid, the hero and the mover that steers it, the camera and zoom, the
// debug toggles and the caches of decoded images. New builds it from the configuration;
// the frame drives it through Update, Draw and Layout.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assets/apacked/apacked.h"
#include "assets/collide/collide.h"
#include "assets/cpacked/cpacked.h"
#include "assets/objects/objects.h"
#include "assets/region/edges.h"
#include "assets/region/region.h"
#include "base/error.h"
#include "base/file.h"
#include "game/audio/music.h"
#include "game/audio/region_music.h"
#include "game/character/character.h"
#include "game/collision/collision.h"
#include "game/config.h"
#include "game/mover/mover.h"
#include "game/prescale.h"
#include "game/sort.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/input.h"

namespace halvenrook::game {

struct MapOptions;
struct PartitionMap;

namespace detail {

// One floor cell of the partition (64 x 64 world pixels).
struct floorCell {
  uint16_t CellX = 0;      // world x of the left edge, a multiple of 64
  uint16_t CellY = 0;      // world y of the top edge
  int16_t FloorID = 0;     // floor tile in image list 2, or assets::world::kNoFloorTile
  int16_t OverlayID = -1;  // overlay tile; negative = none
};

// One placed object.
struct objectInst {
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
  int64_t ColliderIdx = -1;  // index into Game's colliders, or -1
};

// A rectangle in world pixels: left, top, width, height.
struct aabb {
  int64_t X = 0;
  int64_t Y = 0;
  int64_t W = 0;
  int64_t H = 0;
};

// A stamped collision cube and the rectangle used for interaction distances and overlays.
struct collider {
  collision::Cube cube;
  aabb box;
};

// A decoded object sprite.
struct sprite {
  platform::Image img;
  bool opaque = false;  // every pixel has alpha 255
};

// A decoded floor tile: the image the frame draws, and its pixels, which the far-zoom floor
// composes on the CPU.
struct floorImage {
  platform::Image img;
  platform::Bitmap pixels;
  bool opaque = false;  // every pixel has alpha 255
};

// One named region polygon of the current partition, as the region overlay shows it in a
// frame; it refers into a table of the region cache.
struct regionOverlay {
  std::string_view tag;  // the sub-tag of the record's table
  int64_t index = 0;     // the record's position in its table
  const assets::region::Record* record = nullptr;
  bool containsPlayer = false;  // the polygon contains the hero's position
};

// The region overlay's edges on the screen, in batches of one colour and width, and the view
// and polygons they were worked out for: a frame that shows the same draws them again.
struct regionEdges {
  struct key {
    double camX = 0, camY = 0, zoom = 0;
    int64_t winW = 0, winH = 0, region = 0;
    unsigned tables = 0;               // which tables had loaded, one bit each
    std::vector<bool> containsPlayer;  // per listed polygon
    bool operator==(const key&) const = default;
  };
  struct batch {
    size_t end;  // the batch's lines end here in `lines`
    platform::Color color;
    float width;
  };
  std::optional<key> shows;
  std::vector<platform::LineSegment> lines;
  std::vector<batch> batches;
};

// What the collider overlay's picture shows: it is made again only when this changes.
struct overlayKey {
  double camX, camY, zoom;
  int w, h;
  int64_t heroCell;
  bool heroCounts;
  const collision::Grid* grid;
  uint64_t gridChange;
  bool operator==(const overlayKey&) const = default;
};

// A partition as a load builds it, aside from the current one.
struct partition {
  std::vector<floorCell> cells;
  std::vector<objectInst> insts;
  std::vector<collider> colliders;
  std::shared_ptr<collision::Grid> grid;
  collision::HeightCounts heights;  // what the height map marked, for the log
};

struct gameAccess;     // tests reach into the world through this
struct regionsAccess;  // the region cache's and overlay's tests and benchmarks
class floorCompositor;

}  // namespace detail

class Game final : public platform::Game {
 public:
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // One world tick.
  base::Status Update() override;
  // One frame of the world into the screen.
  void Draw(platform::Image& screen) override;
  // Stores the outside size as the logical screen size and returns it unchanged.
  platform::Size Layout(int outsideWidth, int outsideHeight) override;

  // Attaches region music to the world when it is first shown: fades out whatever the
  // manager plays (the menu music) and starts the music of the hero's place. Without a
  // manager, or without a usable music region table (global/region.001, logged), the world
  // stays silent.
  void startRegionMusic(audio::MusicManager* manager);

  // A checksum of the world's state between ticks: partition, hero (position, facing,
  // animation), mover, destination, camera, zoom, debug toggles and every object's open
  // state and animation frame. Two runs of the same input give the same sums.
  uint64_t StateChecksum() const;
  // The partition on show.
  int64_t Partition() const noexcept { return region; }

 private:
  friend base::Result<std::unique_ptr<Game>> New(Config cfg);
  friend base::Result<PartitionMap> RenderPartition(Config cfg, const MapOptions& opts);
  friend struct detail::gameAccess;
  friend struct detail::regionsAccess;
  friend class detail::floorCompositor;
  Game();

  // Loading (new.cpp). loadRegion makes partition p the current one, or leaves the world
  // as it was and returns why not.
  base::Status loadRegion(int64_t p);
  base::Result<detail::partition> buildPartition(int64_t p) const;
  // Fills the grid from partition p's height map.
  base::Result<collision::HeightCounts> loadHeights(int64_t p, collision::Grid& grid) const;
  const platform::Image* floorTile(int16_t t);  // the image of floorTileEntry
  const detail::floorImage* floorTileEntry(int16_t t);
  const detail::sprite* objectSprite(int64_t s);

  // Object animations (animation.cpp).
  void advanceObjectAnimations();
  // Whether every frame of the animation lies in the frame table.
  bool framesComplete(int32_t anim) const;
  std::optional<assets::apacked::Frame> objectAnimationFrame(const detail::objectInst& in) const;
  struct placedImage {
    const platform::Image* img = nullptr;
    int64_t offX = 0;
    int64_t offY = 0;
    bool opaque = false;
  };
  placedImage objectImage(const detail::objectInst& in);

  // Rendering (render.cpp).
  struct view {
    double left, right, top, bottom;
  };
  view viewRect() const;
  std::pair<double, double> worldToScreen(double x, double y) const {
    return {(x - camX) * zoom + static_cast<double>(winW) * 0.5,
            (y - camY) * zoom + static_cast<double>(winH) * 0.5};
  }
  void drawFloors(platform::Image& screen, const view& v);
  void drawFloorsPlain(platform::Image& screen, const view& v, size_t first);
  void drawObjects(platform::Image& screen, const view& v, bool& heroDrawn);
  void drawObject(platform::Image& screen, const view& v, size_t k);
  void drawHeroAfterPass(platform::Image& screen);
  void drawTargetCross(platform::Image& screen);
  void takeScreenshots(platform::Image& screen);

  // Debug overlay (overlay.cpp).
  void drawColliders(platform::Image& screen, const view& v);
  // Composes the overlay's marks into overlay_; false when there is none.
  bool composeColliders(int w, int h, const view& v, int64_t heroCell, bool heroCounts);
  void drawHud(platform::Image& screen);
  std::string hudText();

  // The tick's steps (update.cpp).
  void partitionKeys(const platform::InputState& in);
  void debugToggles(const platform::InputState& in);
  void forcedSlotKeys(const platform::InputState& in);
  void toggleCameraFollow();
  void zoomBy(double notches);
  // Moves the free camera by screen pixels, keeping it over the map.
  void panBy(double dx, double dy);
  // The gamepad's share of the tick (pad.cpp): the cursor, A's click, zoom and camera
  // follow; false when Start has been held long enough to end the world.
  bool padButtons(const platform::InputState& in);
  void padCursor(const platform::InputState& in);
  void useOrWalkAt(int x, int y);
  void drawPadCursor(platform::Image& screen);

  // Region music (music.cpp): the music for the hero's place, at the end of every tick.
  void updateRegionMusic();

  // The region table cache (regions.cpp): table i, 0 to 7, into its slot unless it is
  // there already; all eight at once, logging each failure.
  base::Status loadNamedRegion(int64_t i);
  void loadNamedRegions();

  // The named region overlay (regionoverlay.cpp): the polygons of the loaded tables that lie
  // on the current partition; their outlines drawn into the screen, and the heads-up text
  // block that lists those containing the hero.
  std::vector<detail::regionOverlay> regionOverlays() const;
  std::string drawNamedRegions(platform::Image& screen);
  void mapRegionEdges(const std::vector<detail::regionOverlay>& overlays);

  // Object use (interact.cpp).
  bool tryInteract(double x, double y);
  int64_t objectAtWorld(double wx, double wy, bool interactiveOnly) const;
  bool objectContainsWorld(const detail::objectInst& in, double x, double y) const;
  double interactionDistance(const detail::objectInst& in) const;
  void useObject(detail::objectInst& in);
  bool playerOnCollider(int64_t idx) const;
  // The instance's picture size: its sprite's, or the image list entry's when that is not
  // known.
  std::pair<int64_t, int64_t> pictureSize(const detail::objectInst& in) const;

 private:
  // The world's state, named as the rest of the world refers to it.
  std::string gameDir;
  int64_t region = 0;
  std::unordered_map<int16_t, std::optional<detail::floorImage>> floorTiles;
  std::unique_ptr<base::File> floorBlob;  // kept open for floorReader
  std::optional<assets::cpacked::Reader> floorReader;
  std::unordered_map<int64_t, std::optional<detail::sprite>> objSprites;
  std::optional<assets::apacked::File> objectAnimations;
  std::unique_ptr<base::File> objBlob;  // kept open for objReader
  std::optional<assets::cpacked::Reader> objReader;
  assets::objects::Catalog catalog;
  std::optional<assets::collide::File> collide0;
  std::vector<detail::floorCell> cells;
  std::vector<detail::objectInst> insts;
  std::vector<detail::collider> colliders;
  std::shared_ptr<collision::Grid> walkGrid;
  std::optional<mover::Mover> mover;
  double camX = 0, camY = 0;
  double zoom = 1;
  int64_t winW = 0, winH = 0;
  character::Character player;
  double destX = 0, destY = 0;
  bool hasDest = false;
  bool cameraFollow = true;
  // The gamepad's cursor in screen pixels: it follows the mouse, and the right stick moves
  // it (drawn only then). The ticks Start and the shoulder buttons have been held.
  double padX_ = 0, padY_ = 0;
  bool padShown_ = false, padPlaced_ = false;
  int mouseX_ = 0, mouseY_ = 0;
  int startTicks_ = 0, zoomOutTicks_ = 0, zoomInTicks_ = 0;
  bool showFloors = true;
  bool showObjects = true;
  bool showColliders = false;
  bool showRegions = false;
  bool wantShot = false;
  // Playing a recording back: the recorded F12 saves no picture (a replay writes nothing
  // but the output its command line names).
  bool replaying = false;
  std::string shotPath;
  // The named region tables: slot i holds global/region.00i once it has loaded, and its
  // records' bounding boxes.
  std::array<std::optional<assets::region::File>, 8> namedRegions;
  // Each record's edges in bands, for the test of where the hero stands.
  std::array<std::vector<assets::region::EdgeBands>, 8> namedRegionEdges;
  bool namedRegionsLoaded = false;            // every named region table has been tried once
  std::unique_ptr<audio::RegionMusic> music;  // none: the world is silent

  // Per partition key: its load failed while the key was down. It is tried again only once
  // the key has been released and pressed anew, so a key held on a broken partition logs
  // one line, not one per tick.
  std::array<bool, 5> partitionKeyFailed_{};
  // Per-frame scratch of the depth ordering, kept to reuse its storage.
  std::vector<detail::sortRecord> sortRecords_;
  std::vector<int64_t> sortOrder_;
  // The instances that animate (not usable, with an animation that has frames), found again
  // on the first tick after a partition load.
  std::vector<size_t> animated_;
  bool animatedStale_ = true;
  std::unique_ptr<detail::floorCompositor> floorComp_;
  platform::Bitmap overlay_;      // the collider overlay's marks, kept to reuse its storage
  platform::Image overlayImage_;  // the marks as drawn, one texture updated in place
  std::optional<detail::overlayKey> overlayKey_;
  bool overlayMarked_ = false;
  detail::regionEdges regionEdges_;  // the region overlay's edges as last drawn
  detail::prescaler prescale_;
  bool plainFloors_ = false;  // draw every floor tile even far out (tests compare the two)
  bool mapView_ = false;      // a map of the partition: no hero, markers, text or screenshots
};

// Builds the world: image lists, catalogue, animations, colliders, hero, then the
// configured partition.
base::Result<std::unique_ptr<Game>> New(Config cfg);

// The image list `n` of the game directory; the blob file is opened into *blob, which must
// outlive the reader.
base::Result<assets::cpacked::Reader> openImagelist(const std::string& gameDir, int64_t n,
                                                    std::unique_ptr<base::File>& blob);

namespace detail {

// Decoded floor tile t of the reader: a span-coded cell, or a raw 64 x 64 opaque tile.
base::Result<platform::Bitmap> decodeFloorTile(const assets::cpacked::Reader& r, int64_t t);
// The picture of a span-coded cell; pixel value 0 is transparent.
platform::Bitmap imageFromCell(const assets::cpacked::Cell& c);
// Sets Interactive, ToggleCollider, Open and Locked from the catalogue entry's flags.
void classifyInteraction(objectInst& in, const assets::objects::Object& obj);
// The collision mask of an object's cube; solid when it has no catalogue entry.
uint16_t objectMask(const assets::objects::Object* obj, const objectInst& in);
// The distance from the point to the rectangle; 0 inside it or on its edge.
double pointAABBDistance(const aabb& box, double px, double py);

}  // namespace detail

}  // namespace halvenrook::game
