// The named region overlay: the outlines of the region tables' polygons on the current
// partition, and the heads-up text block that names those the hero stands in.
#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <span>

#include <fmt/format.h>

#include "base/format.h"
#include "game/view/view.h"

namespace halvenrook::game {

namespace {

constexpr platform::Color kContaining{255, 224, 48, 255};
constexpr platform::Color kOther{48, 192, 255, 192};
constexpr float kContainingWidth = 2;
constexpr float kOtherWidth = 1;

// Screen coordinates within this bound go to the renderer as they are; an edge reaching
// beyond it is first cut to the window and a margin, so that it never leaves the range of
// the renderer's single-precision coordinates.
constexpr double kDirectBound = 1 << 24;
constexpr double kClipMargin = 16;

// Cuts the segment to the rectangle [x0, x1] x [y0, y1] (Cohen-Sutherland); false when
// nothing of it is inside. A cut end is put exactly on the rectangle's side, so that a
// horizontal or vertical edge keeps its one coordinate however far away its ends lie.
bool clipToRect(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1,
                double y1) {
  enum : unsigned { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
  const auto code = [&](double x, double y) {
    return (x < x0 ? kLeft : 0u) | (x > x1 ? kRight : 0u) | (y < y0 ? kTop : 0u) |
           (y > y1 ? kBottom : 0u);
  };
  // Each round puts one end on a side; four rounds settle every case.
  for (int round = 0; round < 8; ++round) {
    const unsigned ca = code(ax, ay), cb = code(bx, by);
    if ((ca | cb) == 0) return true;
    if ((ca & cb) != 0) return false;
    const bool moveA = ca != 0;
    const unsigned c = moveA ? ca : cb;
    double x = 0, y = 0;
    if (c & (kLeft | kRight)) {
      x = (c & kLeft) ? x0 : x1;
      y = ay + (x - ax) / (bx - ax) * (by - ay);
    } else {
      y = (c & kTop) ? y0 : y1;
      x = ax + (y - ay) / (by - ay) * (bx - ax);
    }
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    (moveA ? ax : bx) = x;
    (moveA ? ay : by) = y;
  }
  return false;
}

}  // namespace

std::vector<RegionOverlay> WorldView::RegionOverlays() const {
  std::vector<RegionOverlay> out;
  const auto partition = static_cast<uint32_t>(world_.Partition());
  const character::Character& player = world_.Hero();
  for (size_t t = 0; t < kRegionTables; ++t) {
    const assets::region::File* table = world_.RegionTable(t);
    if (table == nullptr) continue;
    const std::span<const assets::region::EdgeBands> edges = world_.RegionEdges(t);
    for (size_t i = 0; i < table->Records.size(); ++i) {
      const assets::region::Record& rec = table->Records[i];
      if (rec.WorldID != partition || rec.Vertices.size() < 2) continue;
      const bool inside = i < edges.size() ? edges[i].Contains(player.X, player.Y)
                                           : rec.Contains(player.X, player.Y);
      out.push_back({.tag = table->Tag,
                     .index = static_cast<int64_t>(i),
                     .record = &rec,
                     .containsPlayer = inside});
    }
  }
  return out;
}

std::string WorldView::DrawNamedRegions(platform::Image& screen) {
  unsigned tables = 0;
  for (size_t t = 0; t < kRegionTables; ++t) tables |= world_.RegionTable(t) ? 1u << t : 0u;
  const int loaded = std::popcount(tables);
  std::string text = fmt::format("\nregions[F11]: {}/{} tables; cyan outlines, yellow at player",
                                 loaded, kRegionTables);
  if (loaded != static_cast<int>(kRegionTables)) text += " (load errors: see log)";

  const std::vector<RegionOverlay> overlays = RegionOverlays();
  regionEdges::key key{.camX = camX_,
                       .camY = camY_,
                       .zoom = zoom_,
                       .winW = winW_,
                       .winH = winH_,
                       .region = world_.Partition(),
                       .tables = tables};
  key.containsPlayer.reserve(overlays.size());
  for (const RegionOverlay& o : overlays) {
    key.containsPlayer.push_back(o.containsPlayer);
    if (o.containsPlayer) {
      fmt::format_to(std::back_inserter(text), "\n  {} #{} {}", o.tag, o.index,
                     base::Quote(o.record->Name));
    }
  }
  if (std::find(key.containsPlayer.begin(), key.containsPlayer.end(), true) ==
      key.containsPlayer.end()) {
    text += "\n  no containing polygons in loaded tables";
  }

  regionEdges& edges = regionEdges_;
  if (!(edges.shows && *edges.shows == key)) {
    mapRegionEdges(overlays);
    edges.shows = std::move(key);
  }
  size_t begin = 0;
  for (const regionEdges::batch& b : edges.batches) {
    screen.StrokeLines(std::span(edges.lines).subspan(begin, b.end - begin), b.width, b.color);
    begin = b.end;
  }
  return text;
}

void WorldView::mapRegionEdges(const std::vector<RegionOverlay>& overlays) {
  const double w = static_cast<double>(winW_), h = static_cast<double>(winH_);
  regionEdges& edges = regionEdges_;
  edges.lines.clear();
  edges.batches.clear();
  // Edges go to the screen in batches of one colour, a new batch where the colour changes,
  // so that the outlines overlap in the order of the list.
  for (const RegionOverlay& o : overlays) {
    const platform::Color color = o.containsPlayer ? kContaining : kOther;
    const float width = o.containsPlayer ? kContainingWidth : kOtherWidth;
    if (edges.batches.empty() || edges.batches.back().color != color ||
        edges.batches.back().width != width) {
      edges.batches.push_back({.end = edges.lines.size(), .color = color, .width = width});
    }
    const std::vector<assets::region::Vertex>& vs = o.record->Vertices;
    auto [px, py] = WorldToScreen(vs.back().X, vs.back().Y);
    for (const assets::region::Vertex& v : vs) {
      const auto [cx, cy] = WorldToScreen(v.X, v.Y);
      const bool outside = std::max(px, cx) < 0 || std::min(px, cx) > w || std::max(py, cy) < 0 ||
                           std::min(py, cy) > h;
      if (!outside) {
        double x0 = px, y0 = py, x1 = cx, y1 = cy;
        const bool direct =
            std::max({std::abs(x0), std::abs(y0), std::abs(x1), std::abs(y1)}) < kDirectBound;
        if (direct || clipToRect(x0, y0, x1, y1, -kClipMargin, -kClipMargin, w + kClipMargin,
                                 h + kClipMargin)) {
          edges.lines.push_back({static_cast<float>(x0), static_cast<float>(y0),
                                 static_cast<float>(x1), static_cast<float>(y1)});
        }
      }
      px = cx;
      py = cy;
    }
    edges.batches.back().end = edges.lines.size();
  }
}

}  // namespace halvenrook::game
