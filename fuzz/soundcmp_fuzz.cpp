// Feeds arbitrary bytes to the sound archive reader as a whole archive file, then reads
// every entry it lists.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/soundcmp/soundcmp.h"
#include "base/file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using halvenrook::assets::soundcmp::Archive;
  halvenrook::base::MemoryReaderAt reader(std::span<const uint8_t>(data, size));
  auto archive = Archive::Open(reader, static_cast<int64_t>(size));
  if (!archive) return 0;
  for (const auto& entry : archive->Entries()) {
    auto bytes = archive->Read(entry.Name);
    if (bytes && static_cast<int64_t>(bytes->size()) != entry.Size) __builtin_trap();
  }
  return 0;
}
