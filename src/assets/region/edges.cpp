#include "assets/region/edges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace halvenrook::assets::region {

namespace {

// Below this many vertices the plain test over every edge is as fast as any index.
constexpr size_t kMinIndexed = 64;
// Vertices per band: with short edges a band holds about this many.
constexpr size_t kEdgesPerBand = 8;
constexpr size_t kMaxBands = size_t{1} << 16;
// The most band entries per edge on average; a polygon of long, tall edges gets fewer,
// taller bands instead.
constexpr size_t kMaxEntriesPerEdge = 4;

}  // namespace

EdgeBands::EdgeBands(const Record& record) : record_(&record), box_(record.Bounds()) {
  const std::vector<Vertex>& vs = record.Vertices;
  const size_t n = vs.size();
  const double height = box_.Y1 - box_.Y0;
  if (n < kMinIndexed || n > std::numeric_limits<uint32_t>::max() || !(height > 0) ||
      !std::isfinite(height)) {
    return;
  }
  // Calls use(lo, hi) with each edge's first and last band, in edge order.
  const auto eachEdge = [&](const auto& use) {
    for (size_t i = 0; i < n; ++i) {
      const Vertex& p = vs[i == 0 ? n - 1 : i - 1];
      const Vertex& c = vs[i];
      use(i, band(std::min(p.Y, c.Y)), band(std::max(p.Y, c.Y)));
    }
  };
  for (size_t bands = std::min(kMaxBands, n / kEdgesPerBand); bands > 1; bands /= 2) {
    bands_ = bands;
    scale_ = static_cast<double>(bands) / height;
    if (!std::isfinite(scale_)) continue;
    std::vector<uint32_t> counts(bands, 0);
    size_t entries = 0;
    eachEdge([&](size_t, size_t lo, size_t hi) {
      entries += hi - lo + 1;
      for (size_t b = lo; b <= hi; ++b) ++counts[b];
    });
    if (entries > kMaxEntriesPerEdge * n) continue;
    starts_.assign(bands + 1, 0);
    for (size_t b = 0; b < bands; ++b) starts_[b + 1] = starts_[b] + counts[b];
    edges_.resize(entries);
    std::vector<uint32_t> fill(starts_.begin(), starts_.end() - 1);
    eachEdge([&](size_t i, size_t lo, size_t hi) {
      for (size_t b = lo; b <= hi; ++b) edges_[fill[b]++] = static_cast<uint32_t>(i);
    });
    return;
  }
  bands_ = 1;
  scale_ = 0;
}

size_t EdgeBands::band(double y) const noexcept {
  // Rises with y, so that an edge whose height range holds y is filed under y's band.
  const double b = std::floor((y - box_.Y0) * scale_);
  return static_cast<size_t>(std::clamp(b, 0.0, static_cast<double>(bands_ - 1)));
}

bool EdgeBands::Contains(double px, double py) const noexcept {
  if (starts_.empty()) return record_->Contains(px, py);
  if (!std::isfinite(px) || !std::isfinite(py) || !box_.Holds(px, py)) return false;
  const std::vector<Vertex>& vs = record_->Vertices;
  const size_t n = vs.size();
  const size_t b = band(py);
  int64_t winding = 0;
  // Record::Contains's test over the only edges that take part in it at height py: those
  // whose height range holds py. Their order does not matter.
  for (uint32_t k = starts_[b]; k < starts_[b + 1]; ++k) {
    const size_t i = edges_[k];
    if (detail::onEdgeOrWind(vs[i == 0 ? n - 1 : i - 1], vs[i], px, py, winding)) return true;
  }
  return winding != 0;
}

}  // namespace halvenrook::assets::region
