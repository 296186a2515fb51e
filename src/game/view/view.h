// The world on the screen: the camera and zoom, the decoded pictures, the floor, the objects
// and the hero in depth order, the markers and the developer overlays. A view draws a world
// it only reads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assets/region/region.h"
#include "game/config/config.h"
#include "game/view/prescale.h"
#include "game/view/sort.h"
#include "game/world/state.h"
#include "platform/frame.h"
#include "platform/image.h"

namespace halvenrook::game {

namespace detail {
class floorCompositor;
}  // namespace detail

class WorldView;

// A view alone as a frame drives it (the map picture, tests): no tick, the view drawn with
// the cursor at the top-left corner, the outside size as the window's.
class ViewFrame final : public platform::Game {
 public:
  explicit ViewFrame(WorldView& v) : v_(v) {}
  base::Status Update() override { return base::Ok(); }
  void Draw(platform::Image& screen) override;
  platform::Size Layout(int w, int h) override;

 private:
  WorldView& v_;
};

// A decoded floor tile: the image the frame draws, and its pixels, which the far-zoom floor
// composes on the CPU.
struct FloorImage {
  platform::Image img;
  platform::Bitmap pixels;
  bool opaque = false;  // every pixel has alpha 255
};

// An object's picture as the view places it: the image, its offset from the placement
// point's picture corner, and whether every pixel is opaque. No image: nothing to draw.
struct PlacedImage {
  const platform::Image* img = nullptr;
  int64_t offX = 0;
  int64_t offY = 0;
  bool opaque = false;
};

// One named region polygon of the current partition, as the region overlay shows it in a
// frame; it refers into a region table of the world.
struct RegionOverlay {
  std::string_view tag;  // the sub-tag of the record's table
  int64_t index = 0;     // the record's position in its table
  const assets::region::Record* record = nullptr;
  bool containsPlayer = false;  // the polygon contains the hero's position
};

// What the view draws (the function keys F7, F8, F10 and F11 switch them).
struct ViewLayers {
  bool Floors = true;
  bool Objects = true;
  bool Colliders = false;
  bool Regions = false;
};

struct ViewOptions {
  // A map of the partition: no hero, markers or text.
  bool Map = false;
  // Every floor tile drawn as a picture of its own even far out (tests compare the two).
  bool PlainFloors = false;
};

class WorldView final {
 public:
  // The camera at the configured position and zoom, the window at the configured size.
  WorldView(const World& world, const Config& cfg, ViewOptions opts = {});
  ~WorldView();
  WorldView(const WorldView&) = delete;
  WorldView& operator=(const WorldView&) = delete;

  // One frame of the world; the heads-up text describes what lies under the cursor.
  void Draw(platform::Image& screen, int cursorX, int cursorY);
  // The window's size in screen pixels.
  void Layout(int w, int h) noexcept {
    winW_ = w;
    winH_ = h;
  }

  // The camera: the world point at the middle of the window, and screen pixels per world
  // pixel. It follows the hero, or it is free.
  double CamX() const noexcept { return camX_; }
  double CamY() const noexcept { return camY_; }
  double Zoom() const noexcept { return zoom_; }
  int64_t Width() const noexcept { return winW_; }
  int64_t Height() const noexcept { return winH_; }
  bool Follows() const noexcept { return follow_; }
  void CenterOn(double x, double y) noexcept {
    camX_ = x;
    camY_ = y;
  }
  // Centres on where the hero's camera looks.
  void CenterOnHero();
  void SetFollow(bool follow) noexcept { follow_ = follow; }
  // Moves the camera by screen pixels, keeping it over the map.
  void PanBy(double dx, double dy);
  // Each notch scales the zoom by a tenth, within kMinZoom to kMaxZoom.
  void ZoomBy(double notches);
  void SetZoom(double zoom) noexcept { zoom_ = zoom; }
  ViewLayers& Layers() noexcept { return layers_; }
  const ViewLayers& Layers() const noexcept { return layers_; }

  std::pair<double, double> WorldToScreen(double x, double y) const {
    return {(x - camX_) * zoom_ + static_cast<double>(winW_) * 0.5,
            (y - camY_) * zoom_ + static_cast<double>(winH_) * 0.5};
  }
  std::pair<double, double> ScreenToWorld(double x, double y) const {
    return {(x - static_cast<double>(winW_) * 0.5) / zoom_ + camX_,
            (y - static_cast<double>(winH_) * 0.5) / zoom_ + camY_};
  }

  // Drops the pictures of a partition that is no longer loaded. Play calls it in the tick that
  // switched; drawing and the picture lookups check it as well.
  void ForgetStalePictures();
  // The pictures, decoded on first use and kept while the partition stays; nullptr for one
  // that cannot be decoded.
  const FloorImage* FloorTile(int16_t t);
  PlacedImage ObjectImage(const ObjectInst& in);
  // How many distinct pictures have been asked for, and how many of them failed to decode.
  size_t CachedFloorTiles() const noexcept { return floorTiles_.size(); }
  int64_t FailedImages() const;

  // The heads-up text: where the camera and hero are, and what lies under the cursor.
  std::string HudText(int cursorX, int cursorY) const;
  // The polygons of the loaded region tables that lie on the current partition.
  std::vector<RegionOverlay> RegionOverlays() const;
  // Draws their outlines into the screen and returns the heads-up text block that lists
  // those containing the hero.
  std::string DrawNamedRegions(platform::Image& screen);

 private:
  struct view {
    double left, right, top, bottom;
  };
  // The region overlay's edges on the screen, in batches of one colour and width, and the
  // view and polygons they were worked out for: a frame that shows the same draws them again.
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
  // A decoded object sprite.
  struct sprite {
    platform::Image img;
    bool opaque = false;  // every pixel has alpha 255
  };

  view viewRect() const;
  const sprite* objectSprite(int64_t s);
  void drawFloors(platform::Image& screen, const view& v);
  void drawFloorsPlain(platform::Image& screen, const view& v, size_t first);
  void drawObjects(platform::Image& screen, const view& v, bool& heroDrawn);
  void drawObject(platform::Image& screen, const view& v, size_t k);
  void drawHeroAfterPass(platform::Image& screen);
  void drawTargetCross(platform::Image& screen);
  void drawColliders(platform::Image& screen, const view& v);
  // Composes the overlay's marks into overlay_; false when there is none.
  bool composeColliders(int w, int h, const view& v, int64_t heroCell, bool heroCounts);
  void drawHud(platform::Image& screen, int cursorX, int cursorY);
  void mapRegionEdges(const std::vector<RegionOverlay>& overlays);

  const World& world_;
  ViewOptions opts_;
  double camX_ = 0, camY_ = 0;
  double zoom_ = 1;
  int64_t winW_ = 0, winH_ = 0;
  bool follow_ = true;
  ViewLayers layers_;
  // The partition the pictures below were decoded for.
  uint64_t picturesOf_ = 0;
  std::unordered_map<int16_t, std::optional<FloorImage>> floorTiles_;
  std::unordered_map<int64_t, std::optional<sprite>> objSprites_;
  // Per-frame scratch of the depth ordering, kept to reuse its storage.
  std::vector<detail::sortRecord> sortRecords_;
  std::vector<int64_t> sortOrder_;
  std::unique_ptr<detail::floorCompositor> floorComp_;
  platform::Bitmap overlay_;      // the collider overlay's marks, kept to reuse its storage
  platform::Image overlayImage_;  // the marks as drawn, one texture updated in place
  std::optional<overlayKey> overlayKey_;
  bool overlayMarked_ = false;
  regionEdges regionEdges_;  // the region overlay's edges as last drawn
  detail::prescaler prescale_;
};

}  // namespace halvenrook::game
