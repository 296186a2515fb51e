// The seam between images and the renderer that draws them: an image's state, and the
// interface a frame implements to draw. Only images and frame implementations use it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/image.h"

namespace halvenrook::platform::detail {

class Backend;

// What an Image owns: its size, its CPU pixels and, once a backend has drawn with it, that
// backend's texture.
struct ImageState {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // CPU copy, straight alpha; may be stale while gpuNewer
  // Where the pixels are while there is no CPU copy (rgba is empty); see ReadSourceRows.
  std::shared_ptr<RowSource> rows;
  bool rowsFailed = false;   // a row could not be read (logged once)
  bool opaque = false;       // every CPU pixel has alpha 255 (and no draw made it otherwise)
  bool gpuNewer = false;     // the texture holds drawing that the CPU copy lacks
  Backend* owner = nullptr;  // the backend holding `texture`, if any
  void* texture = nullptr;   // the owner's texture handle
  bool target = false;       // the texture can be drawn into
};

// A straight colour component c of alpha a in premultiplied form: c x a / 255, rounded to
// nearest (exactly, without a division).
inline uint8_t Premultiply(uint8_t c, uint8_t a) noexcept {
  const uint32_t t = uint32_t{c} * a + 128;
  return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

// The colour with its components premultiplied by its alpha.
inline Color Premultiplied(Color c) noexcept {
  return {Premultiply(c.r, c.a), Premultiply(c.g, c.a), Premultiply(c.b, c.a), c.a};
}

// The straight component of a premultiplied c: c x 255 / a rounded, at most 255; 0 where a
// is 0.
inline uint8_t Unpremultiply(uint8_t c, uint8_t a) noexcept {
  if (a == 0) return 0;
  return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255u + a / 2) / a));
}

// A renderer that draws images. Every call may upload the images it touches.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual void DrawImage(ImageState& dst, ImageState& src, const DrawImageOptions& options) = 0;
  virtual void Fill(ImageState& dst, Color color) = 0;
  virtual void FillRect(ImageState& dst, float x, float y, float w, float h, Color color) = 0;
  virtual void StrokeLine(ImageState& dst, float x0, float y0, float x1, float y1, float width,
                          Color color) = 0;
  // The segments in order, each as StrokeLine would draw it.
  virtual void StrokeLines(ImageState& dst, std::span<const LineSegment> segments, float width,
                           Color color) = 0;
  virtual void DebugPrint(ImageState& dst, std::string_view text, int x, int y) = 0;
  // Copies the image's current pixels into its CPU copy (clears gpuNewer).
  virtual void Sync(ImageState& image) = 0;
  // Syncs the image and frees its texture (owner becomes nullptr): another backend takes
  // the image over.
  virtual void Detach(ImageState& image) = 0;
  // Frees the image's texture without syncing: the image goes away.
  virtual void Release(ImageState& image) = 0;
  // The image's CPU copy was replaced: its texture must show the new pixels (by default it
  // is dropped and made again on next use).
  virtual void Upload(ImageState& image) { Release(image); }
  // See platform::ScaledDrawsCostly.
  virtual bool ScaledDrawsCostly() const noexcept { return false; }
};

// Reads rows [y0, y0 + count) of an image whose pixels are in its row source into `out`
// (count × width × 4 bytes). Rows that cannot be read are transparent.
void ReadSourceRows(ImageState& image, int y0, int count, std::span<uint8_t> out);
// Gives an image whose pixels are in its row source its CPU copy, which from then on holds
// its pixels (as for an image drawn into). Does nothing for other images.
void TakeSourcePixels(ImageState& image);

// The backend of the running frame, or nullptr.
Backend* CurrentBackend() noexcept;
void SetCurrentBackend(Backend* backend) noexcept;

}  // namespace halvenrook::platform::detail
