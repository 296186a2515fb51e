// A renderer in plain CPU code: exact 8-bit premultiplied arithmetic, so that the same
// drawing gives the same pixels on every machine. The headless frame draws with it.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>
#include <utility>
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

 private:
  // A long batch of lines drawn before, kept so that drawing it again need not work out
  // again which pixels it covers: those pixels by index, in order, and how often the batch
  // blends those it blends more than once (at most 255 times: after as many blends of one
  // colour, every channel value is at its fixed point, since the blend of one value is a
  // rising function of it).
  struct strokeMemo {
    int w = 0, h = 0;
    float width = 0;
    Color color;
    size_t count = 0;                // lines in the batch
    uint64_t hash = 0;               // of the lines' bytes
    std::vector<LineSegment> lines;  // empty until the batch is drawn a second time
    bool covered = false;
    std::vector<uint32_t> pixels;
    std::vector<std::pair<uint32_t, uint8_t>> again;  // the pixels blended more than once
    uint64_t lastUse = 0;
  };

  strokeMemo* findMemo(const detail::ImageState& dst, size_t count, float width, Color color,
                       uint64_t hash);
  void remember(const detail::ImageState& dst, size_t count, float width, Color color,
                uint64_t hash);
  void cover(strokeMemo& m);
  void replay(detail::ImageState& dst, const strokeMemo& m);

  std::unordered_set<detail::ImageState*> attached_;
  std::vector<strokeMemo> memos_;
  uint64_t useClock_ = 0;
  // Per-pixel counts while a memo's pixels are worked out; all zero in between.
  std::vector<uint8_t> coverCount_;
};

}  // namespace halvenrook::platform
