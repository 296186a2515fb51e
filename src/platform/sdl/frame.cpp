#include "platform/sdl/frame.h"

namespace halvenrook::platform {

struct Headless::Impl {};

base::Status RunGame(Game&, const RunOptions&) { return base::Failf("frame: not implemented"); }

base::Result<std::unique_ptr<Headless>> Headless::New(Game&, int, int) {
  return base::Failf("frame: not implemented");
}
Headless::Headless(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Headless::~Headless() = default;
void Headless::SetInput(std::vector<TickInput>) {}
void Headless::SetOutsideSize(int, int) {}
base::Status Headless::Tick() { return base::Failf("frame: not implemented"); }
Bitmap Headless::DrawFrame() { return {}; }
Image& Headless::Screen() {
  static Image empty;
  return empty;
}
base::Result<Bitmap> RunHeadless(Game&, int, int, int) {
  return base::Failf("frame: not implemented");
}

}  // namespace halvenrook::platform
