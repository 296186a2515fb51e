// Drawing with an SDL_Renderer: the backend that both frames (window and headless) use.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "platform/backend.h"

namespace halvenrook::platform::sdl {

class Renderer final : public detail::Backend {
 public:
  // Draws with `renderer`, which must outlive this object.
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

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
  // Updates a texture made for drawing from in place.
  void Upload(detail::ImageState& image) override;
  bool ScaledDrawsCostly() const noexcept override { return scaledCostly_; }

  // Shows the screen image scaled into `where` of the renderer's default target (the
  // window), on black, and presents it.
  void Present(detail::ImageState& screen, const SDL_Rect& where);

  // Forgets every texture after the renderer lost them (SDL_RENDER_TARGETS_RESET or
  // SDL_RENDER_DEVICE_RESET): images upload their CPU copies again on next use, so offscreen
  // images fall back to what was last read back from them.
  void TexturesLost();

  // Whether textures hold premultiplied colour (see premultiplied_).
  bool Premultiplied() const noexcept { return premultiplied_; }

 private:
  // The image's texture, uploaded (and made a draw target when asked) as needed; nullptr
  // when the image is empty or no texture can be made.
  SDL_Texture* texture(detail::ImageState& image, bool asTarget);
  // Makes the image the render target; false when it cannot be drawn into.
  bool bindTarget(detail::ImageState& dst);
  SDL_Texture* glyphTexture();
  // Sets the draw colour and blend mode for filling with a straight colour.
  void setDrawColor(Color c);
  // Converts the image's pixels (its CPU copy, or its row source) into the texture's format
  // and uploads them.
  void uploadPixels(SDL_Texture* tex, detail::ImageState& image);

  SDL_Renderer* renderer_;
  std::unordered_set<detail::ImageState*> attached_;
  detail::ImageState* currentTarget_ = nullptr;
  SDL_Texture* glyphs_ = nullptr;
  bool glyphsFailed_ = false;
  // Textures hold premultiplied colour and blend with a custom mode, as colour scales and
  // offscreen targets need; renderers without custom blend modes (the software one) get
  // straight colour and SDL's own blending instead.
  bool premultiplied_ = false;
  SDL_BlendMode over_ = SDL_BLENDMODE_BLEND;
  // StrokeLines' scratch, kept to reuse its storage from frame to frame.
  std::vector<SDL_FPoint> linePoints_;
  std::vector<SDL_Vertex> lineVertices_;
  std::vector<int> lineIndices_;
  bool scaledCostly_ = false;
  std::vector<uint32_t> scratch_;  // pixels being converted for upload
};

}  // namespace halvenrook::platform::sdl
