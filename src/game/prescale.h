// Pre-scaled copies of the world's pictures for the current zoom.
//
// The software renderer shrinks or enlarges a picture several times slower than it copies
// one, and at a zoom other than 1 every floor tile and sprite is scaled on every frame.
// A picture drawn at a given zoom covers a whole number of screen pixels, which depends
// only on the fractional part of its position; so each picture needs at most four scaled
// copies (one or the other width, one or the other height), made once by the renderer
// itself and then copied 1:1. The copy shows exactly the texels the scaled draw would, at
// exactly the pixels it would. Pictures cut by the screen edge are drawn directly, since
// the renderer clips a scaled draw in its own way.
#pragma once

#include <cstdint>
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

 private:
  struct key {
    const platform::Image* src;
    int32_t w, h;
    bool operator==(const key&) const = default;
  };
  struct keyHash {
    size_t operator()(const key& k) const noexcept {
      return std::hash<const void*>()(k.src) ^ (static_cast<size_t>(k.w) * 0x9E3779B1u) ^
             (static_cast<size_t>(k.h) << 20);
    }
  };
  std::unordered_map<key, platform::Image, keyHash> copies_;
  double scale_ = 0;
  size_t bytes_ = 0;
};

}  // namespace halvenrook::game::detail
