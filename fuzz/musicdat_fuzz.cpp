// Feeds arbitrary bytes to the music table decoder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/musicdat/musicdat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = halvenrook::assets::musicdat::Decode(std::span<const uint8_t>(data, size));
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
