// Feeds arbitrary bytes to the location table decoder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/location/location.h"
#include "base/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  halvenrook::base::MemoryStream stream(std::span<const uint8_t>(data, size));
  auto file = halvenrook::assets::location::Decode(stream);
  (void)file;
  return 0;
}
