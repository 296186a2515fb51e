// Pre-scaled copies of the world's pictures for the current zoom.
//
// The software renderer shrinks or enlarges a picture several times slower than it copies
// one, and at a zoom other than 1 every floor tile and sprite is scaled on every frame.
// What a scaled draw puts on the screen depends only on the picture, the scale and where
// the picture's origin lies within a pixel; the camera moves in steps that keep those
// positions to a handful of values. So a copy scaled once by the renderer itself, into a
// picture of its own at the same position within a pixel, and then copied 1:1 gives exactly
// the pixels of the scaled draw. Pictures cut by the screen edge are drawn directly.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/image.h"

namespace halvenrook::game::detail {

class prescaler {
 public:
  // Draws src into screen as screen.DrawImage(src, op) would. srcOpaque tells whether
  // every pixel of src has alpha 255.
  void Draw(platform::Image& screen, const platform::Image& src, bool srcOpaque,
            const platform::DrawImageOptions& op);
  // Drops every copy (the pictures they were made from are going away).
  void Reset();
  // How many copies are held.
  size_t Copies() const noexcept { return copies_.size(); }

 private:
  // A copy shows its picture at one size and one position within a pixel.
  struct key {
    const platform::Image* src;
    int32_t w, h;
    double fx, fy;  // the picture's origin relative to the copy's first pixel
    bool operator==(const key&) const = default;
  };
  struct keyHash {
    size_t operator()(const key& k) const noexcept {
      size_t h = std::hash<const void*>()(k.src);
      for (size_t v : {static_cast<size_t>(k.w), static_cast<size_t>(k.h),
                       std::hash<double>()(k.fx), std::hash<double>()(k.fy)}) {
        h = (h ^ v) * 0x100000001B3ull;
      }
      return h;
    }
  };
  std::unordered_map<key, platform::Image, keyHash> copies_;
  double scale_ = 0;
  size_t bytes_ = 0;
};

}  // namespace halvenrook::game::detail
