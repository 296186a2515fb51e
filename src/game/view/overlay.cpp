// Developer aids drawn over the world: the collider overlay and the heads-up text.
#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "assets/world/world.h"
#include "base/format.h"
#include "base/gamefile.h"
#include "base/numeric.h"
#include "game/view/view.h"
#include "platform/frame.h"

namespace halvenrook::game {

namespace {

constexpr platform::Color kHeroCell{48, 255, 48, 192};
constexpr platform::Color kBlocked{255, 48, 48, 160};
// The overlay samples the view on this lattice of world pixels.
constexpr int64_t kSample = 8;
// The cells the hero's mover cannot enter.
constexpr uint16_t kBlockingBits = collision::kMoverMask;
// The widest lattice step far out: 2^40 world pixels, beyond any map.
constexpr int64_t kMaxStep = int64_t{1} << 40;
// Floor cells are this many world pixels square.
constexpr int64_t kFloorCell = assets::world::kCellSize;

// The first pixel whose centre lies at or after the edge.
int64_t firstCovered(double edge) {
  return static_cast<int64_t>(std::ceil(std::clamp(edge, -1e9, 1e9) - 0.5));
}

// The lattice points of [from, to) with the given power-of-two step: the first one at or
// before `from` and how many lie before `to`.
std::pair<int64_t, int64_t> sampleRange(double from, double to, int64_t step) {
  const int64_t first = base::TruncInt64(from) & ~(step - 1);
  const int64_t end = base::TruncInt64(to);
  if (end <= first) return {first, 0};
  const __int128 span = static_cast<__int128>(end) - first;
  return {first, static_cast<int64_t>((span + step - 1) / step)};
}

// The colour that n fills of c leave over a transparent pixel.
platform::Color repeated(platform::Color c, int64_t n) {
  const double clear = std::pow(1 - c.a / 255.0, static_cast<double>(n));
  c.a = static_cast<uint8_t>(std::lround(255 * (1 - clear)));
  return c;
}

}  // namespace

// The marks are composed into one picture of the screen and drawn at once: a frame far out
// has millions of samples, far too many to hand to the renderer one square at a time. Where
// samples lie closer than a screen pixel, every 2^k-th sample of the lattice stands for the
// block of samples it starts, with the colour that block's fills would give (blocked ground
// seen from far turns almost solid red), so the work stays near one sample per pixel.
void WorldView::drawColliders(platform::Image& screen, const view& v) {
  const int w = screen.Width(), h = screen.Height();
  if (w <= 0 || h <= 0) return;
  int64_t heroCell = -1;
  bool heroCounts = false;
  if (const mover::Mover* m = world_.HeroMover()) std::tie(heroCell, heroCounts) = m->CellIndex();

  // The picture changes only with the view, the hero's cell and the grid.
  const collision::Grid* grid = world_.Grid();
  const overlayKey key{camX_,      camY_, zoom_,
                       w,          h,     heroCell,
                       heroCounts, grid,  grid != nullptr ? grid->ChangeID() : 0};
  if (!(overlayKey_ && *overlayKey_ == key)) {
    overlayKey_.reset();
    overlayMarked_ = composeColliders(w, h, v, heroCell, heroCounts);
    if (overlayMarked_) {
      if (overlayImage_.Width() != w || overlayImage_.Height() != h) {
        overlayImage_ = platform::Image(w, h);
      }
      overlayImage_.WritePixels(overlay_.rgba);
    }
    overlayKey_ = key;
  }
  if (overlayMarked_) screen.DrawImage(overlayImage_, {});
}

bool WorldView::composeColliders(int w, int h, const view& v, int64_t heroCell, bool heroCounts) {
  const float s = std::max(static_cast<float>(2 * zoom_), 1.0f);
  const collision::Grid* walkGrid = world_.Grid();
  int64_t step = kSample;
  while (static_cast<double>(step) * zoom_ < 1 && step < kMaxStep) step *= 2;
  // A zoom too small for that (or none at all) has nothing the overlay could show.
  if (!(static_cast<double>(step) * zoom_ >= 1)) return false;
  const int64_t fills = (step / kSample) * (step / kSample);
  const platform::Color heroColor = repeated(kHeroCell, fills);
  const platform::Color blockedColor = repeated(kBlocked, fills);

  overlay_.width = w;
  overlay_.height = h;
  overlay_.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  bool marked = false;
  const auto [y0, rows] = sampleRange(v.top, v.bottom, step);
  const auto [x0, cols] = sampleRange(v.left, v.right, step);
  // The screen columns of every lattice column, worked out once for all rows.
  struct span {
    int64_t px0, px1;
  };
  std::vector<span> colSpans;
  colSpans.reserve(static_cast<size_t>(std::min<int64_t>(cols, int64_t{1} << 20)));
  for (int64_t c = 0; c < cols; ++c) {
    const int64_t x = x0 + c * step;
    const double sx = static_cast<float>(WorldToScreen(static_cast<double>(x), 0).first);
    colSpans.push_back(
        {std::max<int64_t>(firstCovered(sx), 0), std::min<int64_t>(firstCovered(sx + s), w)});
  }
  for (int64_t r = 0; r < rows; ++r) {
    const int64_t y = y0 + r * step;
    const double sy = static_cast<float>(WorldToScreen(0, static_cast<double>(y)).second);
    const int64_t py0 = std::max<int64_t>(firstCovered(sy), 0);
    const int64_t py1 = std::min<int64_t>(firstCovered(sy + s), h);
    if (py1 <= py0) continue;
    for (int64_t c = 0; c < cols; ++c) {
      const auto [px0, px1] = colSpans[static_cast<size_t>(c)];
      if (px1 <= px0) continue;
      const int64_t x = x0 + c * step;
      const auto [i, inside] = collision::CellIndex(x, y);
      const platform::Color* color = nullptr;
      if (heroCounts && inside && i == heroCell) {
        color = &heroColor;
      } else if (!inside || (walkGrid && (walkGrid->FlagsAt(i) & kBlockingBits) != 0)) {
        color = &blockedColor;
      }
      if (color == nullptr) continue;
      for (int64_t py = py0; py < py1; ++py) {
        uint8_t* row = &overlay_.rgba[static_cast<size_t>(py * w) * 4];
        for (int64_t px = px0; px < px1; ++px) {
          uint8_t* p = row + px * 4;
          p[0] = color->r, p[1] = color->g, p[2] = color->b, p[3] = color->a;
          marked = true;
        }
      }
    }
  }
  return marked;
}

std::string WorldView::HudText(int cursorX, int cursorY) const {
  using base::FormatFixed;
  const character::Character& player = world_.Hero();
  std::string text =
      fmt::format("region {}  cam ({}, {})  player ({}, {}) {}[F9]  zoom {}x  {} fps",
                  world_.Partition(), FormatFixed(camX_, 0), FormatFixed(camY_, 0),
                  FormatFixed(player.X, 0), FormatFixed(player.Y, 0), follow_ ? "follow" : "free",
                  FormatFixed(zoom_, 2), FormatFixed(platform::ActualFPS(), 1));
  if (layers_.Colliders) text += "  colliders[F10]";
  text += "  regions[F11]  quicksave[F5]  quickload[F6]";
  // The mods in use, by their folders' names.
  if (const std::vector<std::string> mods = base::ModFolders(); !mods.empty()) {
    text += "\nmods:";
    for (const std::string& m : mods) {
      std::string_view name = m;
      while (name.size() > 1 && (name.back() == '/' || name.back() == '\\')) name.remove_suffix(1);
      if (const size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
      }
      fmt::format_to(std::back_inserter(text), " {}", name);
    }
  }

  const auto [wx, wy] = ScreenToWorld(cursorX, cursorY);
  fmt::format_to(std::back_inserter(text), "\nhover  world ({}, {})  cell ({}, {})",
                 FormatFixed(wx, 0), FormatFixed(wy, 0), base::TruncInt64(wx) / kFloorCell,
                 base::TruncInt64(wy) / kFloorCell);

  if (const int64_t k = world_.ObjectAt(wx, wy, false); k >= 0) {
    const ObjectInst& obj = world_.Instances()[k];
    std::string_view name;
    uint32_t sb = 0;
    if (const assets::objects::Object* entry = world_.CatalogEntry(obj)) {
      name = entry->Name;
      sb = entry->SBFlags;
    }
    fmt::format_to(std::back_inserter(text), "\n  obj id={} {}  layer={}  sb=0x{:05x}", obj.ObjID,
                   base::Quote(name), obj.Layer, sb);
    if (obj.Interactive) {
      fmt::format_to(std::back_inserter(text), "  [interactive: {}]", obj.Open ? "open" : "closed");
    }
  }
  return text;
}

void WorldView::drawHud(platform::Image& screen, int cursorX, int cursorY) {
  std::string text = HudText(cursorX, cursorY);
  // The named region outlines go under the text, which ends with theirs.
  if (layers_.Regions) text += DrawNamedRegions(screen);
  screen.DebugPrint(text, 0, 0);
}

}  // namespace halvenrook::game
