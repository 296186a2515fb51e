// The view's camera and its decoded pictures.
#include "game/view/view.h"

#include <algorithm>

#include "game/gamedata/pictures.h"
#include "game/view/floorcomp.h"

namespace halvenrook::game {

namespace {

// Each wheel notch scales the zoom by this much.
constexpr double kZoomStep = 0.1;

// Whether every pixel of the picture has alpha 255 (an empty one is not opaque).
bool allOpaque(const platform::Bitmap& bm) {
  // Alpha is the fourth byte of each RGBA pixel, so the scan starts at offset 3 and steps one
  // pixel (4 bytes) at a time; it stops at the first translucent pixel.
  for (size_t i = 3; i < bm.rgba.size(); i += 4) {
    if (bm.rgba[i] != 255) return false;
  }
  return !bm.rgba.empty();
}

}  // namespace

// picturesOf_ starts at the current partition count, so the first lookup's ForgetStalePictures
// keeps the empty caches rather than clearing them.
WorldView::WorldView(const World& world, const Config& cfg, ViewOptions opts)
    : world_(world),
      opts_(opts),
      camX_(cfg.PosX),
      camY_(cfg.PosY),
      zoom_(cfg.Zoom),
      winW_(cfg.WindowW),
      winH_(cfg.WindowH),
      picturesOf_(world.PartitionLoads()) {}

WorldView::~WorldView() = default;

void ViewFrame::Draw(platform::Image& screen) { v_.Draw(screen, 0, 0); }

platform::Size ViewFrame::Layout(int w, int h) {
  v_.Layout(w, h);
  return {w, h};
}

void WorldView::CenterOnHero() {
  const auto [x, y] = world_.Hero().CameraTarget();
  CenterOn(x, y);
}

void WorldView::PanBy(double dx, double dy) {
  // Dividing by the zoom turns screen pixels into world pixels: at zoom 2 a 10-pixel drag moves
  // the camera 5 world pixels, and the clamp keeps it within [0, kMapWidth].
  camX_ = std::clamp(camX_ + dx / zoom_, 0.0, static_cast<double>(kMapWidth));
  camY_ = std::clamp(camY_ + dy / zoom_, 0.0, static_cast<double>(kMapHeight));
}

void WorldView::ZoomBy(double notches) {
  // The factor is multiplicative: at zoom 1, two notches give 1.2 and one notch back gives 0.9 ×
  // 1.2 = 1.08, not 1.
  zoom_ = std::clamp(zoom_ * (1 + kZoomStep * notches), kMinZoom, kMaxZoom);
}

void WorldView::ForgetStalePictures() {
  if (picturesOf_ == world_.PartitionLoads()) return;
  picturesOf_ = world_.PartitionLoads();
  floorTiles_.clear();
  objSprites_.clear();
  if (floorComp_) floorComp_->Reset();
  prescale_.Reset();
}

const FloorImage* WorldView::FloorTile(int16_t t) {
  // Checked before the lookup so that a picture decoded for a partition no longer loaded is never
  // returned.
  ForgetStalePictures();
  auto it = floorTiles_.find(t);
  if (it == floorTiles_.end()) {
    std::optional<FloorImage> entry;
    if (auto bm = detail::decodeFloorTile(world_.FloorImages(), t)) {
      entry.emplace();
      entry->img = platform::Image(*bm);
      // Unlike allOpaque alone, an empty bitmap counts as opaque here.
      entry->opaque = bm->rgba.empty() || allOpaque(*bm);
      entry->pixels = std::move(*bm);
    }
    // A failed decode is stored as an empty entry, so it is not retried and FailedImages counts
    // it.
    it = floorTiles_.emplace(t, std::move(entry)).first;
  }
  return it->second ? &*it->second : nullptr;
}

const WorldView::sprite* WorldView::objectSprite(int64_t s) {
  ForgetStalePictures();
  auto it = objSprites_.find(s);
  if (it == objSprites_.end()) {
    std::optional<sprite> entry;
    if (auto cell = world_.ObjectImages().DecodeCell(s)) {
      entry.emplace();
      const platform::Bitmap bm = detail::imageFromCell(*cell);
      entry->opaque = allOpaque(bm);
      entry->img = platform::Image(bm);
    }
    it = objSprites_.emplace(s, std::move(entry)).first;
  }
  return it->second ? &*it->second : nullptr;
}

PlacedImage WorldView::ObjectImage(const ObjectInst& in) {
  if (!in.Interactive) {
    // Only a bank-0 frame with a valid index replaces the picture; otherwise the catalogue sprite
    // is drawn at zero offset.
    if (auto f = world_.AnimationFrame(in); f && f->ImageBank == 0 && f->ImageIndex >= 0) {
      if (const sprite* s = objectSprite(f->ImageIndex)) {
        return {&s->img, f->OffsetX, f->OffsetY, s->opaque};
      }
    }
  }
  if (const sprite* s = objectSprite(in.ObjID)) return {&s->img, 0, 0, s->opaque};
  return {};
}

int64_t WorldView::FailedImages() const {
  int64_t n = 0;
  for (const auto& [index, tile] : floorTiles_) n += tile ? 0 : 1;
  for (const auto& [index, s] : objSprites_) n += s ? 0 : 1;
  return n;
}

}  // namespace halvenrook::game
