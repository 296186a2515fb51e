#include "platform/frame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/windowhost.h"

namespace halvenrook::platform {

namespace {
int tps = 40;
double actualFPS = 0;
WindowHost* windowHost = nullptr;
std::string& rendererName() {
  static std::string name;
  return name;
}
}  // namespace

WindowHost* CurrentWindowHost() noexcept { return windowHost; }
const std::string& RendererName() noexcept { return rendererName(); }

const base::Error& Termination() {
  static const base::Error err = base::Error::New("regular termination");
  return err;
}

void SetTPS(int ticksPerSecond) noexcept { tps = std::max(ticksPerSecond, 1); }
int TPS() noexcept { return tps; }

double ActualFPS() noexcept { return actualFPS; }

namespace detail {

void SetActualFPS(double fps) noexcept { actualFPS = fps; }
void SetCurrentWindowHost(WindowHost* host) noexcept { windowHost = host; }
void SetRendererName(std::string name) { rendererName() = std::move(name); }

Size LayoutScreen(Game& game, int outsideWidth, int outsideHeight, Image& screen) {
  // Larger screens are refused by every renderer anyway.
  constexpr int kMaxScreenSide = 16384;
  Size s = game.Layout(outsideWidth, outsideHeight);
  s.width = std::clamp(s.width, 0, kMaxScreenSide);
  s.height = std::clamp(s.height, 0, kMaxScreenSide);
  if (screen.Width() != s.width || screen.Height() != s.height) screen = Image(s.width, s.height);
  return s;
}

base::Status FrameEnd(const base::Status& status) {
  if (status || status.error().Is(Termination())) return base::Ok();
  return status;
}

const base::Error& ErrFrameRunning() {
  static const base::Error err = base::Error::New("platform: another frame is running");
  return err;
}

}  // namespace detail

int Ticker::Advance(double elapsedSeconds, int ticksPerSecond) noexcept {
  double step = 1.0 / std::max(ticksPerSecond, 1);
  if (elapsedSeconds > 0 && std::isfinite(elapsedSeconds)) pending_ += elapsedSeconds;
  // The small allowance keeps sums of exact tick lengths from falling just short.
  int due = static_cast<int>(std::floor(pending_ / step + 1e-9));
  if (!started_) {
    started_ = true;
    due = std::max(due, 1);
  }
  if (due > maxCatchUp_) {
    // The machine cannot keep up: run what a frame allows and forget the rest rather than
    // piling up a backlog that would freeze the window.
    pending_ = 0;
    return maxCatchUp_;
  }
  pending_ = std::max(pending_ - due * step, 0.0);
  return due;
}

double Ticker::UntilNextTick(int ticksPerSecond) const noexcept {
  double step = 1.0 / std::max(ticksPerSecond, 1);
  return std::max(step - pending_, 0.0);
}

}  // namespace halvenrook::platform
