// A renderer in plain CPU code: exact 8-bit premultiplied arithmetic, so that the same
// drawing gives the same pixels on every machine. The headless frame draws with it.
#pragma once

#include <unordered_set>
#include <vector>

#include "platform/backend.h"

namespace halvenrook::platform {

class SoftwareRenderer final : public detail::Backend {
 public:
  SoftwareRenderer() = default;
  ~SoftwareRenderer() override;
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  void DrawImage(detail::ImageState& dst, detail::ImageState& src,
                 const DrawImageOptions& options) override;
  void Fill(detail::ImageState& dst, Color color) override;
  void FillRect(detail::ImageState& dst, float x, float y, float w, float h, Color color) override;
  void StrokeLine(detail::ImageState& dst, float x0, float y0, float x1, float y1, float width,
                  Color color) override;
  void StrokeLines(detail::ImageState& dst, std::span<const LineSegment> segments, float width,
                   Color color) override;
  void DebugPrint(detail::ImageState& dst, std::string_view text, int x, int y) override;
  void Sync(detail::ImageState& image) override;
  void Detach(detail::ImageState& image) override;
  void Release(detail::ImageState& image) override;

  // A one-pixel line by its end pixels; `checked` is 1 when some of its pixels may lie
  // outside the image, else 0. It is a whole word rather than a bool: the lines are copied
  // in words, and a word read of a byte just written would wait for the write.
  struct PixelLine {
    int x0, y0, x1, y1;
    int checked;
  };

 private:
  struct rowBox {
    int left, top, right, bottom;
  };

  std::unordered_set<detail::ImageState*> attached_;
  // StrokeLines' scratch, kept to reuse its storage: the lines in the caller's order with
  // their bands, the lines in drawing order, where each band of rows starts in it, and the
  // pixels each band's lines reach.
  std::vector<PixelLine> pixelLines_;
  std::vector<int> bandOf_;
  std::vector<PixelLine> bandedLines_;
  std::vector<size_t> bandStart_, bandNext_;
  std::vector<rowBox> bandBox_;
};

}  // namespace halvenrook::platform
