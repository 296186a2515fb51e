// Developer aids drawn over the world: the collider overlay and the heads-up text.
#include <algorithm>

#include <fmt/format.h>

#include "base/format.h"
#include "base/numeric.h"
#include "game/game.h"
#include "platform/frame.h"
#include "platform/input.h"

namespace halvenrook::game {

namespace {

constexpr platform::Color kHeroCell{48, 255, 48, 192};
constexpr platform::Color kBlocked{255, 48, 48, 160};
// The overlay samples the view on this lattice of world pixels.
constexpr int64_t kSample = 8;
// The cells the hero's mover cannot enter.
constexpr uint16_t kBlockingBits = collision::kMoverMask;
// Floor cells are this many world pixels square.
constexpr int64_t kFloorCell = 64;

// The samples of [from, to): the first lattice point at or before `from` and how many
// points lie before `to`.
std::pair<int64_t, int64_t> sampleRange(double from, double to) {
  const int64_t first = base::TruncInt64(from) & ~(kSample - 1);
  const int64_t end = base::TruncInt64(to);
  if (end <= first) return {first, 0};
  const __int128 span = static_cast<__int128>(end) - first;
  return {first, static_cast<int64_t>((span + kSample - 1) / kSample)};
}

}  // namespace

void Game::drawColliders(platform::Image& screen, const view& v) {
  const float s = std::max(static_cast<float>(2 * zoom), 1.0f);
  int64_t heroCell = -1;
  bool heroCounts = false;
  if (mover) std::tie(heroCell, heroCounts) = mover->CellIndex();

  const auto [y0, rows] = sampleRange(v.top, v.bottom);
  const auto [x0, cols] = sampleRange(v.left, v.right);
  for (int64_t r = 0; r < rows; ++r) {
    const int64_t y = y0 + r * kSample;
    for (int64_t c = 0; c < cols; ++c) {
      const int64_t x = x0 + c * kSample;
      const auto [i, inside] = collision::CellIndex(x, y);
      const platform::Color* color = nullptr;
      if (heroCounts && inside && i == heroCell) {
        color = &kHeroCell;
      } else if (!inside || (walkGrid && (walkGrid->FlagsAt(i) & kBlockingBits) != 0)) {
        color = &kBlocked;
      }
      if (color == nullptr) continue;
      const auto [sx, sy] = worldToScreen(static_cast<double>(x), static_cast<double>(y));
      screen.FillRect(static_cast<float>(sx), static_cast<float>(sy), s, s, *color);
    }
  }
}

std::string Game::hudText() {
  std::string text = fmt::format(
      "region {}  cam ({:.0f}, {:.0f})  player ({:.0f}, {:.0f}) {}[F9]  zoom {:.2f}x  {:.1f} fps",
      region, camX, camY, player.X, player.Y, cameraFollow ? "follow" : "free", zoom,
      platform::ActualFPS());
  if (showColliders) text += "  colliders[F10]";
  text += "  regions[F11]";

  const platform::InputState& in = platform::CurrentInput();
  const double wx = (in.cursorX - static_cast<double>(winW) * 0.5) / zoom + camX;
  const double wy = (in.cursorY - static_cast<double>(winH) * 0.5) / zoom + camY;
  fmt::format_to(std::back_inserter(text), "\nhover  world ({:.0f}, {:.0f})  cell ({}, {})", wx, wy,
                 base::TruncInt64(wx) / kFloorCell, base::TruncInt64(wy) / kFloorCell);

  if (const int64_t k = objectAtWorld(wx, wy, false); k >= 0) {
    const detail::objectInst& obj = insts[k];
    std::string_view name;
    uint32_t sb = 0;
    if (obj.ObjID >= 0 && obj.ObjID < static_cast<int64_t>(catalog.Entries.size())) {
      name = catalog.Entries[obj.ObjID].Name;
      sb = catalog.Entries[obj.ObjID].SBFlags;
    }
    fmt::format_to(std::back_inserter(text), "\n  obj id={} {}  layer={}  sb=0x{:05x}", obj.ObjID,
                   base::Quote(name), obj.Layer, sb);
    if (obj.Interactive) {
      fmt::format_to(std::back_inserter(text), "  [interactive: {}]", obj.Open ? "open" : "closed");
    }
  }
  return text;
}

void Game::drawHud(platform::Image& screen) {
  std::string text = hudText();
  // The named region outlines are drawn while the text is put together; their text joins
  // it once the region overlay exists.
  screen.DebugPrint(text, 0, 0);
}

}  // namespace halvenrook::game
