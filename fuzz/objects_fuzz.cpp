// Feeds arbitrary bytes to the object catalogue decoder as the whole file.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/objects/objects.h"
#include "base/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace halvenrook;
  base::MemoryStream stream(std::span<const uint8_t>(data, size));
  (void)assets::objects::Decode(stream);
  return 0;
}
