// Pre-scaled copies of the world's pictures for the current zoom.
//
// SDL's software renderer scales a picture through a temporary surface on every draw,
// several times slower than it copies one, and at a zoom other than 1 every floor tile and
// sprite is scaled on every frame. There a picture is scaled once per zoom into a copy of its
// own, which is then copied 1:1. A copy is made at one fixed position within a pixel and is
// as large as the picture can cover anywhere; each draw takes as many of its columns and rows
// as the scaled draw would cover at its own position, so the covered pixels are exactly the
// scaled draw's and each shows the texel of the scaled draw or its neighbour. Copies exist
// only for the current scale; after a zoom change they are made a few per frame, once the zoom
// has settled, and pictures without a copy yet are drawn scaled. Renderers that scale at the
// cost of a copy (the exact renderer of tests and screenshots) draw everything directly.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/image.h"

namespace halvenrook::game::detail {

class prescaler {
 public:
  // Whether copies are made: where the running renderer's scaled draws are costly, or always
  // (tests of the copies themselves).
  enum class policy { whereCostly, always };
  explicit prescaler(policy p = policy::whereCostly) noexcept : policy_(p) {}

  // A new frame begins: its budget of new copies is fresh.
  void BeginFrame() noexcept;
  // Draws src into screen as screen.DrawImage(src, op) would (see above). srcOpaque tells
  // whether every pixel of src has alpha 255.
  void Draw(platform::Image& screen, const platform::Image& src, bool srcOpaque,
            const platform::DrawImageOptions& op);
  // Drops every copy (the pictures they were made from are going away).
  void Reset();
  // How many copies are held.
  size_t Copies() const noexcept { return copies_.size(); }

  // Frames a scale must have been in use before copies are made for it.
  static constexpr int kSettleFrames = 3;
  // New copies per frame, at most.
  static constexpr int kCopiesPerFrame = 48;

 private:
  policy policy_;
  std::unordered_map<const platform::Image*, platform::Image> copies_;
  double scale_ = 0;
  int framesAtScale_ = 0;
  bool usedThisFrame_ = false;
  int madeThisFrame_ = 0;
  size_t bytes_ = 0;
};

}  // namespace halvenrook::game::detail
