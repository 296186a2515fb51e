/*
 * Checks that the picture will fit, builds the world for the configured partition, and picks the
 * world rectangle to show: the whole map, or, trimmed, the box around every floor cell and every
 * object sprite. Then it centres a fixed camera on that rectangle and draws one headless frame of
 * it. worldRect gathers that box: each Add widens it, and it starts inverted so the first Add sets
 * all four edges.
 */
#include "game/view/map.h"
#include "assets/world/world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/format.h"
#include "game/view/view.h"
#include "game/world/state.h"
#include "platform/headless.h"

namespace halvenrook::game {

namespace {

constexpr int64_t kCell = assets::world::kCellSize;

// A rectangle in world pixels, edges included on the left and top.
struct worldRect {
  // Starting at the extremes keeps Empty() true until something is added.
  int64_t left = std::numeric_limits<int64_t>::max();
  int64_t top = std::numeric_limits<int64_t>::max();
  int64_t right = std::numeric_limits<int64_t>::min();
  int64_t bottom = std::numeric_limits<int64_t>::min();

  bool Empty() const { return left >= right || top >= bottom; }
  void Add(int64_t l, int64_t t, int64_t r, int64_t b) {
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  }
};

}  // namespace

base::Result<platform::Size> MapPictureSize(double worldW, double worldH, double scale) {
  if (!std::isfinite(scale) || scale <= 0) {
    return base::Failf("scale {} is not a positive number", base::FormatFloat(scale));
  }
  const double w = std::ceil(worldW * scale), h = std::ceil(worldH * scale);
  // Written as a negated <= so that a NaN product also fails.
  if (!(w * h <= static_cast<double>(kMaxMapPixels))) {
    // Sides this large are reported without their sizes.
    if (w > 1e9 || h > 1e9) {
      return base::Failf("scale {} gives a picture far larger than {} pixels",
                         base::FormatFloat(scale), kMaxMapPixels);
    }
    return base::Failf("scale {} gives a picture of {:.0f}x{:.0f} pixels, more than {}",
                       base::FormatFloat(scale), w, h, kMaxMapPixels);
  }
  // A zero-sized rectangle still gives a 1x1 picture.
  return platform::Size{std::max(1, static_cast<int>(w)), std::max(1, static_cast<int>(h))};
}

base::Result<PartitionMap> RenderPartition(Config cfg, const MapOptions& opts) {
  // Refuse an impossible picture before anything is loaded.
  HV_TRY(MapPictureSize(opts.Trim ? 0 : kMapWidth, opts.Trim ? 0 : kMapHeight, opts.Scale));
  cfg.Screenshot.clear();
  cfg.Zoom = opts.Scale;
  auto made = World::New(cfg);
  if (!made) return base::Fail(made.error());
  const World& w = **made;
  WorldView view(w, cfg, {.Map = true});

  worldRect area{0, 0, kMapWidth, kMapHeight};
  if (opts.Trim) {
    worldRect used;
    for (const FloorCell& c : w.Cells()) {
      used.Add(c.CellX, c.CellY, c.CellX + kCell, c.CellY + kCell);
    }
    for (const ObjectInst& in : w.Instances()) {
      const PlacedImage pi = view.ObjectImage(in);
      if (pi.img == nullptr) continue;
      const int64_t left = in.X + pi.offX;
      // Elevation raises the sprite, so its top moves up by Elev.
      const int64_t top = in.Y - in.Elev + pi.offY;
      used.Add(left, top, left + pi.img->Width(), top + pi.img->Height());
    }
    // With no cells or sprites, the whole map is drawn.
    if (!used.Empty()) area = used;
  }
  const double worldW = static_cast<double>(area.right - area.left);
  const double worldH = static_cast<double>(area.bottom - area.top);
  const platform::Size size = HV_TRY(MapPictureSize(worldW, worldH, opts.Scale));

  // The camera sits where the rectangle's top-left corner lands on the picture's.
  view.SetFollow(false);
  // For example, at scale 1/16 a 6250-pixel-wide picture centres 50000 world pixels right of
  // area.left, so its left edge falls exactly on area.left.
  view.CenterOn(static_cast<double>(area.left) + size.width * 0.5 / opts.Scale,
                static_cast<double>(area.top) + size.height * 0.5 / opts.Scale);
  ViewFrame drawn(view);
  auto frame = platform::Headless::New(drawn, size.width, size.height);
  if (!frame) return base::Fail(frame.error());
  // Pictures are decoded as the frame first needs them; one that failed is kept as absent.
  return PartitionMap{(*frame)->DrawFrame(), view.FailedImages()};
}

}  // namespace halvenrook::game
