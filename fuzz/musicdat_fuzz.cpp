// Feeds arbitrary bytes to the music table decoder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/musicdat/musicdat.h"
#include "base/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  halvenrook::base::MemoryStream stream(std::span<const uint8_t>(data, size));
  auto file = halvenrook::assets::musicdat::Decode(stream);
  if (file) {
    for (const auto& zone : file->Zones) {
      for (const auto& list : zone.Lists) {
        for (const auto& a : list) {
          if (!(a.Volume >= 0 && a.Volume <= 1)) __builtin_trap();
        }
      }
    }
  }
  return 0;
}
