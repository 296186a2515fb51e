// Feeds arbitrary bytes to the collider table decoder as the whole file.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/collide/collide.h"
#include "base/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace halvenrook;
  base::MemoryStream stream(std::span<const uint8_t>(data, size));
  (void)assets::collide::Decode(stream);
  return 0;
}
