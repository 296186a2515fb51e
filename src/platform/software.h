// A renderer in plain CPU code: exact 8-bit premultiplied arithmetic, so that the same
// drawing gives the same pixels on every machine. The headless frame draws with it.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>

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

 private:
  std::unordered_set<detail::ImageState*> attached_;
};

}  // namespace halvenrook::platform
