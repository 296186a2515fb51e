#include "platform/sdl/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "base/log.h"
#include "platform/backend.h"
#include "platform/software.h"
#include "test_game.h"

namespace halvenrook::platform {
namespace {

// A picture that uses every drawing operation. Translucent drawing into a transparent
// offscreen image needs premultiplied blending, which only the accelerated renderers have.
Bitmap drawScene(bool translucentCache) {
  Image target(24, 20);
  std::vector<uint8_t> px;
  for (int i = 0; i < 16; ++i) {
    px.insert(px.end(),
              {static_cast<uint8_t>(16 * i), static_cast<uint8_t>(255 - 16 * i), 90, 255});
  }
  Image checker(4, 4, px);
  Image halfRed(2, 2, std::vector<uint8_t>(16, 0));
  halfRed = Image(
      2, 2, std::vector<uint8_t>{255, 0, 0, 128, 255, 0, 0, 128, 255, 0, 0, 128, 255, 0, 0, 128});
  Image red(1, 1, std::vector<uint8_t>{255, 0, 0, 255});
  // An offscreen cache with translucent content, drawn onward.
  Image cache(3, 3);
  if (translucentCache) cache.FillRect(0, 0, 3, 3, {0, 0, 255, 128});

  target.Fill({30, 30, 30, 255});
  target.DrawImage(checker, {.scale = 2, .tx = 1, .ty = 1});
  target.DrawImage(checker, {.scale = 0.5, .tx = 15, .ty = 2});
  target.DrawImage(halfRed, {.tx = 3, .ty = 12});
  target.DrawImage(red,
                   {.scale = 3, .tx = 10, .ty = 12, .colorScale = {0.35f, 0.35f, 0.35f, 0.35f}});
  target.DrawImage(red, {.scale = 2, .tx = 14, .ty = 12, .colorScale = {0.5f, 1, 1, 1}});
  target.DrawImage(cache, {.tx = 19, .ty = 12});
  // Only part of the source, 1:1 and scaled.
  target.DrawImage(checker, {.tx = 20, .ty = 0, .srcW = 2, .srcH = 2});
  target.DrawImage(checker, {.scale = 2, .tx = 9, .ty = 0, .srcW = 1, .srcH = 1});
  // Pixels replaced after the image was drawn once.
  Image stream(2, 1, std::vector<uint8_t>{0, 255, 0, 255, 0, 255, 0, 255});
  target.DrawImage(stream, {.tx = 12, .ty = 0});
  stream.WritePixels(std::vector<uint8_t>{0, 0, 255, 255, 0, 0, 255, 255});
  target.DrawImage(stream, {.tx = 14, .ty = 0});
  target.FillRect(2, 2, 6, 6, {0, 255, 0, 100});
  target.StrokeLine(0, 19, 23, 19, 1, {255, 255, 255, 255});
  target.DebugPrint("A", 16, 2);
  return target.ReadPixels();
}

Bitmap drawWith(detail::Backend& backend, bool translucentCache) {
  detail::SetCurrentBackend(&backend);
  Bitmap b = drawScene(translucentCache);
  detail::SetCurrentBackend(nullptr);
  return b;
}

// SDL's blitters round differently from the exact software renderer; a few levels of
// difference are rounding, more is a fault.
void expectClose(const Bitmap& got, const Bitmap& want) {
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  for (int y = 0; y < want.height; ++y) {
    for (int x = 0; x < want.width; ++x) {
      Color g = got.At(x, y), w = want.At(x, y);
      const int d[4] = {g.r - w.r, g.g - w.g, g.b - w.b, g.a - w.a};
      for (int c : d) {
        ASSERT_LE(std::abs(c), 4) << "at " << x << "," << y << ": " << ::testing::PrintToString(g)
                                  << " want " << ::testing::PrintToString(w);
      }
    }
  }
}

TEST(SdlRenderer, SoftwareRendererMatchesTheExactRenderer) {
  SoftwareRenderer exact;
  Bitmap want = drawWith(exact, false);
  EXPECT_FALSE(exact.ScaledDrawsCostly());
  EXPECT_EQ(want.At(12, 0), (Color{0, 255, 0, 255}));
  EXPECT_EQ(want.At(14, 0), (Color{0, 0, 255, 255}));
  // The top-left 2 × 2 texels of the checker, and nothing of its third column.
  EXPECT_EQ(want.At(20, 0), (Color{0, 255, 90, 255}));
  EXPECT_EQ(want.At(21, 1), (Color{80, 175, 90, 255}));
  EXPECT_EQ(want.At(22, 0), (Color{30, 30, 30, 255}));
  // Its first texel at twice the size.
  EXPECT_EQ(want.At(10, 1), (Color{0, 255, 90, 255}));
  EXPECT_EQ(want.At(11, 0), (Color{30, 30, 30, 255}));

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdlRenderer, nullptr);
  {
    sdl::Renderer renderer(sdlRenderer);
    EXPECT_FALSE(renderer.Premultiplied());  // SDL's software renderer has no custom blending
    EXPECT_TRUE(renderer.ScaledDrawsCostly());
    expectClose(drawWith(renderer, false), want);
  }
  SDL_DestroyRenderer(sdlRenderer);
  SDL_FreeSurface(surface);
}

// A picture of more pixels than one upload band, taken over without a copy and uploaded
// band by band: every row lands where it belongs.
TEST(SdlRenderer, LargePicturesUploadInBandsAndKeepTheirBuffer) {
  const int w = 1100, h = 1000;  // 1.1 million pixels, more than one band
  std::vector<uint8_t> px(size_t{w} * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(size_t(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(y);
      p[1] = static_cast<uint8_t>(y >> 8);
      p[2] = static_cast<uint8_t>(x);
      p[3] = 255;
    }
  }
  const uint8_t* buffer = px.data();
  Image picture(w, h, std::move(px));
  EXPECT_EQ(picture.State()->rgba.data(), buffer);  // the picture's own storage
  EXPECT_TRUE(picture.State()->opaque);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdlRenderer, nullptr);
  {
    sdl::Renderer renderer(sdlRenderer);
    detail::SetCurrentBackend(&renderer);
    Image target(w, h);
    target.DrawImage(picture, {});
    const Bitmap got = target.ReadPixels();
    detail::SetCurrentBackend(nullptr);
    for (int y : {0, 1, 952, 953, 954, 998, 999}) {
      for (int x : {0, 5, w - 1}) {
        EXPECT_EQ(got.At(x, y), (Color{static_cast<uint8_t>(y), static_cast<uint8_t>(y >> 8),
                                       static_cast<uint8_t>(x), 255}))
            << x << "," << y;
      }
    }
  }
  SDL_DestroyRenderer(sdlRenderer);
  SDL_FreeSurface(surface);
}

// Rows made on demand: pixel (x, y) is (y, y >> 8, x, 255); rows listed in `failing` cannot
// be read. Counts the rows it was asked for.
class patternRows final : public RowSource {
 public:
  patternRows(int width, std::vector<int> failing) : width_(width), failing_(std::move(failing)) {}
  base::Status ReadRow(int y, std::span<uint8_t> out) override {
    ++reads;
    if (std::find(failing_.begin(), failing_.end(), y) != failing_.end()) {
      return base::Failf("read {}: unexpected EOF", y);
    }
    for (int x = 0; x < width_; ++x) {
      uint8_t* p = &out[size_t(x) * 4];
      p[0] = static_cast<uint8_t>(y), p[1] = static_cast<uint8_t>(y >> 8);
      p[2] = static_cast<uint8_t>(x), p[3] = 255;
    }
    return base::Ok();
  }
  int reads = 0;

 private:
  int width_;
  std::vector<int> failing_;
};

Color patternAt(int x, int y) {
  return {static_cast<uint8_t>(y), static_cast<uint8_t>(y >> 8), static_cast<uint8_t>(x), 255};
}

// A picture whose pixels stay in its row source: both renderers draw it as if it were held in
// memory, the window's renderer without ever making a CPU copy; unreadable rows are
// transparent with one log line; drawing into it keeps the picture.
TEST(SdlRenderer, PicturesFromARowSourceAreReadStraightIntoTheTexture) {
  const int w = 1100, h = 1000;  // more than one upload band
  std::vector<std::string> log;
  base::SetLogSink([&](std::string_view l) { log.emplace_back(l.substr(20)); });
  SoftwareRenderer exact;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdlRenderer, nullptr);
  {
    sdl::Renderer window(sdlRenderer);
    for (detail::Backend* backend :
         {static_cast<detail::Backend*>(&exact), static_cast<detail::Backend*>(&window)}) {
      SCOPED_TRACE(backend == &exact ? "exact" : "window");
      log.clear();
      auto rows = std::make_shared<patternRows>(w, std::vector<int>{953, 954});
      Image picture(w, h, rows, true);
      EXPECT_EQ(picture.Width(), w);
      detail::SetCurrentBackend(backend);
      Image target(w, h);
      target.Fill({9, 9, 9, 255});
      target.DrawImage(picture, {});
      target.DrawImage(picture, {.tx = 0, .ty = 0});  // the texture is made once
      const Bitmap got = target.ReadPixels();
      EXPECT_EQ(rows->reads, h);
      if (backend == &window) {
        EXPECT_TRUE(picture.State()->rgba.empty());  // held once
      }
      for (int y : {0, 1, 952, 955, 998, 999}) {
        for (int x : {0, 5, w - 1}) EXPECT_EQ(got.At(x, y), patternAt(x, y)) << x << "," << y;
      }
      // Unreadable rows are transparent, so the fill shows through.
      EXPECT_EQ(got.At(7, 953), (Color{9, 9, 9, 255}));
      EXPECT_EQ(got.At(7, 954), (Color{9, 9, 9, 255}));
      EXPECT_EQ(log, std::vector<std::string>{
                         "platform: picture 1100x1000: row 953: read 953: unexpected EOF "
                         "(drawn transparent)"});

      // Drawn into, the picture keeps its pixels around the new drawing.
      picture.FillRect(0, 0, 2, 2, {255, 0, 0, 255});
      const Bitmap drawn = picture.ReadPixels();
      EXPECT_EQ(drawn.At(1, 1), (Color{255, 0, 0, 255}));
      EXPECT_EQ(drawn.At(2, 2), patternAt(2, 2));
      EXPECT_EQ(drawn.At(w - 1, h - 1), patternAt(w - 1, h - 1));
      detail::SetCurrentBackend(nullptr);
      EXPECT_EQ(picture.ReadPixels().At(700, 600), patternAt(700, 600));
    }
  }
  SDL_DestroyRenderer(sdlRenderer);
  SDL_FreeSurface(surface);
  base::SetLogSink({});
}

// Lines of one colour and width on a dark target, as one StrokeLines call or as separate
// StrokeLine calls.
Bitmap drawLines(detail::Backend& backend, bool batched, float width) {
  const LineSegment segments[] = {
      {2, 3, 20, 3},
      {5, 5, 17, 14},
      {17.6f, 14.2f, 5.3f, 5.9f},
      {-100, 10, 200, 12.5f},
      {10.5f, 20.5f, 10.5f, 20.5f},
      {35, -5, 45, 40},
      {-3, 31, 12, -4},
      {4, 20, 12, 24},
      {12, 24, 20, 20},
      {20, 20, 4, 20},
  };
  const Color color{48, 192, 255, 192};
  detail::SetCurrentBackend(&backend);
  Image target(40, 30);
  target.Fill({20, 40, 60, 255});
  if (batched) {
    target.StrokeLines(segments, width, color);
  } else {
    for (const LineSegment& s : segments) target.StrokeLine(s.x0, s.y0, s.x1, s.y1, width, color);
  }
  Bitmap b = target.ReadPixels();
  detail::SetCurrentBackend(nullptr);
  return b;
}

TEST(SdlRenderer, BatchedLinesMatchTheSeparateLines) {
  SoftwareRenderer exact;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdlRenderer, nullptr);
  {
    sdl::Renderer renderer(sdlRenderer);
    // One-pixel lines take the exact renderer's pixels; wide ones are SDL's quads, as the
    // separate strokes draw them.
    expectClose(drawLines(renderer, true, 1), drawLines(exact, true, 1));
    for (float width : {2.0f, 3.5f}) {
      SCOPED_TRACE(width);
      const Bitmap want = drawLines(renderer, false, width), got = drawLines(renderer, true, width);
      ASSERT_EQ(got.width, want.width);
      EXPECT_EQ(got.rgba, want.rgba);
    }
  }
  SDL_DestroyRenderer(sdlRenderer);
  SDL_FreeSurface(surface);
}

TEST(SdlRenderer, LostTexturesComeBackFromTheLastReadBack) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdlRenderer, nullptr);
  {
    sdl::Renderer renderer(sdlRenderer);
    detail::SetCurrentBackend(&renderer);
    Image cache(2, 2);
    cache.Fill({0, 0, 255, 255});
    cache.FillRect(0, 0, 1, 1, {255, 0, 0, 255});
    ASSERT_EQ(cache.ReadPixels().At(0, 0), (Color{255, 0, 0, 255}));
    renderer.TexturesLost();
    Image screen(2, 2);
    screen.DrawImage(cache, {});
    Bitmap got = screen.ReadPixels();
    EXPECT_EQ(got.At(0, 0), (Color{255, 0, 0, 255}));
    EXPECT_EQ(got.At(1, 1), (Color{0, 0, 255, 255}));
    screen.DebugPrint("#", 0, 0);  // the glyph atlas is made again
    detail::SetCurrentBackend(nullptr);
  }
  SDL_DestroyRenderer(sdlRenderer);
  SDL_FreeSurface(surface);
}

TEST(SdlRenderer, AcceleratedRendererMatchesTheExactRenderer) {
  SoftwareRenderer exact;
  Bitmap want = drawWith(exact, true);

#ifdef __SANITIZE_ADDRESS__
  // The system's OpenGL drivers leak when they are unloaded, which the leak checker
  // reports against this program.
  GTEST_SKIP() << "OpenGL drivers are not checked under the address sanitizer";
#endif
  // An offscreen display with an OpenGL renderer, where the machine has one.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 32, 32, SDL_WINDOW_HIDDEN);
  SDL_Renderer* sdlRenderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
             : nullptr;
  if (sdlRenderer == nullptr) {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
  }
  {
    sdl::Renderer renderer(sdlRenderer);
    EXPECT_TRUE(renderer.Premultiplied());
    expectClose(drawWith(renderer, true), want);
  }
  SDL_DestroyRenderer(sdlRenderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace halvenrook::platform
