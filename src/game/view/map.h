// A whole partition in one picture, drawn by the world renderer: the floor with its overlay
// tiles and the objects in depth order, without the hero, markers or text. Modding tools use
// it to show a partition at a glance.
#pragma once

#include <cstdint>

#include "base/error.h"
#include "game/config/config.h"
#include "game/world/state.h"
#include "platform/frame.h"
#include "platform/image.h"

namespace halvenrook::game {

// The largest picture RenderPartition draws; a bigger one would need gigabytes.
inline constexpr int64_t kMaxMapPixels = int64_t{1} << 26;

struct MapOptions {
  double Scale = 1.0 / 16;  // picture pixels per world pixel
  bool Trim = false;        // only the rectangle that holds the floor cells and objects
};

// The picture's size in pixels for a rectangle of the given world size at the scale, or an
// error for a scale that is not a positive finite number or a picture above kMaxMapPixels.
base::Result<platform::Size> MapPictureSize(double worldW, double worldH, double scale);

struct PartitionMap {
  platform::Bitmap Picture;
  // The distinct floor tiles and sprites the picture needed that could not be decoded
  // (they are left out of it).
  int64_t FailedImages = 0;
};

// Builds the world of cfg (its game directory and partition) and draws that partition at
// opts.Scale. Trimmed, an empty partition is drawn whole.
base::Result<PartitionMap> RenderPartition(Config cfg, const MapOptions& opts);

}  // namespace halvenrook::game
