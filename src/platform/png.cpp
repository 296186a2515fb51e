#include "platform/png.h"

namespace halvenrook::platform {

base::Result<std::vector<uint8_t>> EncodePNG(int width, int height, std::span<const uint8_t> rgba) {
  (void)width;
  (void)height;
  (void)rgba;
  return base::Failf("png: not implemented");
}

}  // namespace halvenrook::platform
