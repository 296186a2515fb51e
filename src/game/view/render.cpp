// The world renderer: floors, depth-ordered objects and the hero, markers and overlays.
#include <algorithm>
#include <cmath>

#include "assets/world/world.h"
#include "base/numeric.h"
#include "game/view/floorcomp.h"
#include "game/view/view.h"

namespace halvenrook::game {

namespace {

// Floor cells are this many world pixels square; drawFloors uses it to find where a row of cells
// ends.
constexpr double kCell = assets::world::kCellSize;
constexpr platform::Color kHeroMarker{0, 255, 255, 255};
constexpr platform::Color kTargetCross{0, 255, 0, 255};
// Opened doors and the like show through.
constexpr float kOpenOpacity = 0.35f;

}  // namespace

// The world rectangle in view is the window's half-size divided by the zoom on either side of the
// camera: an 800x600 window at zoom 2 with the camera at (1000, 500) sees x from 800 to 1200 and y
// from 350 to 650.
WorldView::view WorldView::viewRect() const {
  const double halfW = static_cast<double>(winW_) * 0.5 / zoom_;
  const double halfH = static_cast<double>(winH_) * 0.5 / zoom_;
  return {camX_ - halfW, camX_ + halfW, camY_ - halfH, camY_ + halfH};
}

// Layers go back to front: floors, then the depth-sorted objects with the hero among them, then
// the overlays and heads-up text. prescale_.BeginFrame must come before any prescale_.Draw of the
// frame, since it renews the budget of new copies and counts the frames spent at the current
// scale. In map mode the walk stops after the objects, with no hero, markers or text.
void WorldView::Draw(platform::Image& screen, int cursorX, int cursorY) {
  ForgetStalePictures();
  const view v = viewRect();
  prescale_.BeginFrame();
  if (layers_.Floors) drawFloors(screen, v);
  bool heroDrawn = false;
  if (layers_.Objects) drawObjects(screen, v, heroDrawn);
  if (opts_.Map) return;
  // The hero was not among the sorted records (out of view, or the objects layer is off), so it is
  // drawn over everything here.
  if (!heroDrawn) drawHeroAfterPass(screen);
  if (layers_.Colliders) drawColliders(screen, v);
  if (world_.HasDestination()) drawTargetCross(screen);
  drawHud(screen, cursorX, cursorY);
}

void WorldView::drawFloors(platform::Image& screen, const view& v) {
  const std::span<const FloorCell> cells = world_.Cells();
  // The first cell whose row reaches below the view's top edge.
  const auto firstIt = std::partition_point(cells.begin(), cells.end(), [&](const FloorCell& c) {
    return !(static_cast<double>(c.CellY) + kCell > v.top);
  });
  const size_t first = static_cast<size_t>(firstIt - cells.begin());
  // The compositor is made on first use. When it returns false, or PlainFloors is set, each cell
  // is drawn on its own.
  if (!floorComp_) floorComp_ = std::make_unique<detail::floorCompositor>();
  if (!opts_.PlainFloors &&
      floorComp_->Draw(*this, cells, screen, v.left, v.right, v.top, v.bottom, first)) {
    return;
  }
  drawFloorsPlain(screen, v, first);
}

void WorldView::drawFloorsPlain(platform::Image& screen, const view& v, size_t first) {
  const std::span<const FloorCell> cells = world_.Cells();
  for (size_t i = first; i < cells.size() && layers_.Floors; ++i) {
    const FloorCell c = cells[i];
    const double cx = c.CellX, cy = c.CellY;
    // With the cells in row order, the first row starting below the view ends the walk; cells left
    // or right of the view are only skipped.
    if (cy > v.bottom) break;
    if (v.left > cx + kCell || cx > v.right) continue;
    const auto [sx, sy] = WorldToScreen(cx, cy);
    platform::DrawImageOptions op;
    op.scale = zoom_;
    op.tx = sx;
    op.ty = sy;
    // The floor tile goes first and the overlay tile over it, at the same position. kNoFloorTile
    // and a negative OverlayID mean none.
    if (c.FloorID != assets::world::kNoFloorTile) {
      if (const FloorImage* t = FloorTile(c.FloorID)) {
        prescale_.Draw(screen, t->img, t->opaque, op);
      }
    }
    if (c.OverlayID >= 0) {
      if (const FloorImage* t = FloorTile(c.OverlayID)) {
        prescale_.Draw(screen, t->img, t->opaque, op);
      }
    }
  }
}

void WorldView::drawObjects(platform::Image& screen, const view& v, bool& heroDrawn) {
  const character::Character& player = world_.Hero();
  const std::span<const ObjectInst> insts = world_.Instances();
  std::vector<detail::sortRecord>& recs = sortRecords_;
  recs.clear();
  // The record vector keeps its capacity from frame to frame.
  if (recs.capacity() < 256) recs.reserve(256);

  // The hero first, when its picture reaches into the view.
  if (!opts_.Map) {
    // The hero's rectangle is ClassAnchorX either side of X, and runs CompMaxHeight down from
    // ClassAnchorY above Y.
    const double left = player.X - player.ClassAnchorX;
    const double right = left + 2.0 * player.ClassAnchorX;
    const double top = player.Y - player.ClassAnchorY;
    const double bottom = top + player.CompMaxHeight;
    if (!(v.left > right || left > v.right || v.top > bottom || top > v.bottom)) {
      // NaN passes the test above (every comparison is false) and a far position is beyond
      // the integers: the rectangle saturates.
      recs.push_back(detail::heroSortRecord(player.X, player.Y, player.CompMaxHeight,
                                            base::TruncInt64(left), base::TruncInt64(top),
                                            base::TruncInt64(right), base::TruncInt64(bottom)));
    }
  }

  const auto* colTable = world_.ColliderRecords();
  for (size_t k = 0; k < insts.size(); ++k) {
    const ObjectInst& in = insts[k];
    const PlacedImage pi = ObjectImage(in);
    if (pi.img == nullptr) continue;
    const int64_t left = in.X + pi.offX;
    // Elevation lifts the picture: it is subtracted from Y.
    const int64_t top = in.Y - in.Elev + pi.offY;
    const int64_t right = left + pi.img->Width();
    const int64_t bottom = top + pi.img->Height();
    if (v.left > static_cast<double>(right) || static_cast<double>(left) > v.right ||
        v.top > static_cast<double>(bottom) || static_cast<double>(top) > v.bottom) {
      continue;
    }
    detail::sortFootprint fp;
    // A footprint is read only where ObjID indexes the collider table; otherwise fp keeps its
    // defaults.
    if (colTable != nullptr && in.ObjID >= 0 && in.ObjID < static_cast<int64_t>(colTable->size())) {
      const auto& rec = (*colTable)[in.ObjID];
      fp = {rec.AnchorX, rec.AnchorY, rec.XExtent, rec.ZHeight, rec.Width};
    }
    recs.push_back(detail::objectSortRecord(static_cast<int64_t>(k), in.X, in.Y, in.Layer, fp, left,
                                            top, right, bottom));
  }

  // buildSortDeps gives each record the records that must be drawn before it, and walkSortRecords
  // lists the record indices in that order.
  detail::buildSortDeps(recs);
  sortOrder_.clear();
  detail::walkSortRecords(recs, sortOrder_);

  bool drawnFlag = false;  // the one character entry: the hero
  const auto toScreen = [this](double x, double y) { return WorldToScreen(x, y); };
  for (int64_t idx : sortOrder_) {
    const int64_t inst = recs[idx].inst;
    // A non-negative inst is an instance index. The hero's record has inst -1, so -inst - 1 is 0.
    if (inst >= 0) {
      drawObject(screen, v, static_cast<size_t>(inst));
    } else if (-inst - 1 == 0 && !drawnFlag) {
      player.Draw(screen, zoom_, toScreen);
      drawnFlag = true;
    }
  }
  heroDrawn = drawnFlag;
}

void WorldView::drawObject(platform::Image& screen, const view& v, size_t k) {
  const ObjectInst& in = world_.Instances()[k];
  const PlacedImage pi = ObjectImage(in);
  if (pi.img == nullptr) return;
  const double left = static_cast<double>(in.X + pi.offX);
  const double top = static_cast<double>(in.Y - in.Elev + pi.offY);
  const double right = left + pi.img->Width();
  const double bottom = top + pi.img->Height();
  // The visibility test is repeated because this method receives only an index.
  if (v.left > right || left > v.right || v.top > bottom || top > v.bottom) return;
  const auto [sx, sy] = WorldToScreen(left, top);
  platform::DrawImageOptions op;
  op.scale = zoom_;
  op.tx = sx;
  op.ty = sy;
  // An open object has all four channels, alpha included, scaled by 0.35.
  if (in.Open) op.colorScale = {kOpenOpacity, kOpenOpacity, kOpenOpacity, kOpenOpacity};
  prescale_.Draw(screen, *pi.img, pi.opaque, op);
}

void WorldView::drawHeroAfterPass(platform::Image& screen) {
  const character::Character& player = world_.Hero();
  const auto toScreen = [this](double x, double y) { return WorldToScreen(x, y); };
  // When player.Draw returns true nothing more is needed. Otherwise a diamond is stroked at the
  // hero's position, 8 world pixels from centre to tip.
  if (player.Draw(screen, zoom_, toScreen)) return;
  const auto [sx, sy] = WorldToScreen(player.X, player.Y);
  const double r = 8 * zoom_;
  auto line = [&](double x0, double y0, double x1, double y1) {
    screen.StrokeLine(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                      static_cast<float>(y1), 1, kHeroMarker);
  };
  line(sx, sy - r, sx + r, sy);
  line(sx + r, sy, sx, sy + r);
  line(sx, sy + r, sx - r, sy);
  line(sx - r, sy, sx, sy - r);
}

void WorldView::drawTargetCross(platform::Image& screen) {
  const auto [destX, destY] = world_.Destination();
  const auto [u, v] = WorldToScreen(destX, destY);
  // The arms reach 5 world pixels from the destination, 10 screen pixels at zoom 2.
  const double d = 5 * zoom_;
  screen.StrokeLine(static_cast<float>(u - d), static_cast<float>(v), static_cast<float>(u + d),
                    static_cast<float>(v), 1, kTargetCross);
  screen.StrokeLine(static_cast<float>(u), static_cast<float>(v - d), static_cast<float>(u),
                    static_cast<float>(v + d), 1, kTargetCross);
}

}  // namespace halvenrook::game
