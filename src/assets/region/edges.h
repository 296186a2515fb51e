// A polygon's edges sorted into horizontal bands, for containment tests on polygons of many
// vertices: a test at height y looks only at the edges of y's band, and gives exactly the
// answer Record::Contains gives.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/region/region.h"

namespace halvenrook::assets::region {

class EdgeBands {
 public:
  // Bands for the record's polygon; the record must outlive the bands and keep its vertices.
  // Small polygons get a single band (the plain test is as fast), and the bands never hold
  // more than a few times the polygon's edges.
  explicit EdgeBands(const Record& record);

  // As record.Contains(x, y).
  bool Contains(double x, double y) const noexcept;

  // How many bands the edges are sorted into (1: none, every test walks all edges).
  size_t Bands() const noexcept { return bands_; }
  // The record's bounding box (Record::Bounds).
  const Box& Bounds() const noexcept { return box_; }

 private:
  size_t band(double y) const noexcept;

  const Record* record_;
  Box box_;
  size_t bands_ = 1;
  double scale_ = 0;              // bands per world pixel of height
  std::vector<uint32_t> starts_;  // band b's edges are edges_[starts_[b], starts_[b + 1])
  std::vector<uint32_t> edges_;   // index of an edge's end vertex (its start is the one before)
};

}  // namespace halvenrook::assets::region
