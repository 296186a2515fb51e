/*
 * Runs a Game without a window. Headless::New registers the frame's software renderer, headless
 * host and renderer name as the current ones, and the Impl destructor takes them back. Each Tick
 * and DrawFrame first calls Layout, so the screen image matches the game's size, and only then
 * feeds input or draws. The host holds the Impl's outside size by reference, so its fullscreen and
 * size requests reach the next Layout.
 */
#include "platform/headless.h"

#include <algorithm>
#include <utility>

#include "platform/backend.h"
#include "platform/software.h"
#include "platform/windowhost.h"

namespace halvenrook::platform {

namespace {
constexpr Color kBlack{0, 0, 0, 255};
}  // namespace

namespace {

// The headless window's fullscreen and size requests change the outside size at once, as a
// window manager would.
struct headlessHost final : WindowHost {
  int& outsideWidth;
  int& outsideHeight;
  Size display{1920, 1080};
  Size windowed;
  bool full = false;

  headlessHost(int& w, int& h) : outsideWidth(w), outsideHeight(h), windowed{w, h} {}
  bool Fullscreen() const override { return full; }
  void SetFullscreen(bool on) override {
    if (on == full) return;
    // Remembers the size the window had before going fullscreen, so that leaving fullscreen
    // restores it; for example, 800 x 600 goes to 1920 x 1080 and back to 800 x 600.
    if (on) windowed = {outsideWidth, outsideHeight};
    full = on;
    const Size s = on ? display : windowed;
    outsideWidth = s.width;
    outsideHeight = s.height;
  }
  Size WindowedSize() const override { return full ? windowed : Size{outsideWidth, outsideHeight}; }
  void SetWindowedSize(int width, int height) override {
    // Sizes below 1 become 1. While fullscreen, the new size is only remembered for when
    // fullscreen ends.
    windowed = {std::max(width, 1), std::max(height, 1)};
    if (full) return;
    outsideWidth = windowed.width;
    outsideHeight = windowed.height;
  }
  Size DisplaySize() const override { return display; }
};

}  // namespace

struct Headless::Impl {
  Game& game;
  int outsideWidth;
  int outsideHeight;
  headlessHost host{outsideWidth, outsideHeight};
  SoftwareRenderer renderer;
  Image screen;
  InputState input;
  std::vector<TickInput> script;
  size_t nextTick = 0;

  Impl(Game& g, int w, int h) : game(g), outsideWidth(w), outsideHeight(h) {}
  ~Impl() {
    // Drops the screen while the renderer is still the current backend, then clears each
    // registration only where it still points at this frame's renderer or host.
    screen = Image();
    if (detail::CurrentBackend() == &renderer) detail::SetCurrentBackend(nullptr);
    if (CurrentWindowHost() == &host) detail::SetCurrentWindowHost(nullptr);
  }
};

base::Result<std::unique_ptr<Headless>> Headless::New(Game& game, int width, int height) {
  if (detail::CurrentBackend() != nullptr) return base::Fail(detail::ErrFrameRunning());
  auto impl = std::make_unique<Impl>(game, std::max(width, 0), std::max(height, 0));
  detail::SetCurrentBackend(&impl->renderer);
  detail::SetCurrentWindowHost(&impl->host);
  detail::SetRendererName("headless");
  return std::unique_ptr<Headless>(new Headless(std::move(impl)));
}

Headless::Headless(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Headless::~Headless() = default;

void Headless::SetInput(std::vector<TickInput> script) {
  impl_->script = std::move(script);
  impl_->nextTick = 0;
}

void Headless::SetOutsideSize(int width, int height) {
  impl_->outsideWidth = std::max(width, 0);
  impl_->outsideHeight = std::max(height, 0);
}

base::Status Headless::Tick() {
  Impl& m = *impl_;
  detail::LayoutScreen(m.game, m.outsideWidth, m.outsideHeight, m.screen);
  TickInput next;
  if (m.nextTick < m.script.size()) {
    next = m.script[m.nextTick++];
  } else {
    // A default TickInput holds nothing, and copying the cursor keeps it where the last tick left
    // it.
    next.cursorX = m.input.cursorX;
    next.cursorY = m.input.cursorY;
  }
  // NextInput builds this tick's state from the last state and the tick's input, and
  // SetCurrentInput publishes that state for the game's Update.
  m.input = NextInput(m.input, next);
  SetCurrentInput(m.input);
  return m.game.Update();
}

base::Status Headless::Tick(const InputState& input) {
  Impl& m = *impl_;
  detail::LayoutScreen(m.game, m.outsideWidth, m.outsideHeight, m.screen);
  m.input = input;
  SetCurrentInput(m.input);
  return m.game.Update();
}

Bitmap Headless::DrawFrame() {
  Impl& m = *impl_;
  detail::LayoutScreen(m.game, m.outsideWidth, m.outsideHeight, m.screen);
  m.screen.Fill(kBlack);
  m.game.Draw(m.screen);
  return m.screen.ReadPixels();
}

void Headless::SetDisplaySize(int width, int height) {
  impl_->host.display = {std::max(width, 1), std::max(height, 1)};
}

Image& Headless::Screen() { return impl_->screen; }

base::Result<Bitmap> RunHeadless(Game& game, int width, int height, int frames) {
  auto frame = HV_TRY(Headless::New(game, width, height));
  Bitmap last;
  for (int i = 0; i < frames; ++i) {
    base::Status status = frame->Tick();
    // FrameEnd turns Termination() into success, so HV_TRY returns only other errors. After
    // Termination the loop stops and returns the previous draw's pixels; for example, Termination
    // on the second of 3 ticks gives the first frame's pixels.
    if (!status) {
      HV_TRY(detail::FrameEnd(status));
      break;
    }
    last = frame->DrawFrame();
  }
  return last;
}

}  // namespace halvenrook::platform
