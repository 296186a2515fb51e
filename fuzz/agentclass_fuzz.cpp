// Feeds arbitrary bytes to the agent class reader.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/agentclass/agentclass.h"
#include "base/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  halvenrook::base::MemoryStream stream(std::span<const uint8_t>(data, size));
  auto hero = halvenrook::assets::agentclass::ReadHero(stream);
  (void)hero;
  return 0;
}
