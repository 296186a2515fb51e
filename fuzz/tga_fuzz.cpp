// Feeds arbitrary bytes to the TGA decoder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/tga/tga.h"
#include "base/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  halvenrook::base::MemoryStream stream(std::span<const uint8_t>(data, size));
  auto img = halvenrook::assets::tga::Decode(stream);
  (void)img;
  return 0;
}
