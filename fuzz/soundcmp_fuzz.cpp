// Feeds arbitrary bytes to the sound archive reader as a whole archive file, then reads
// every entry it lists.
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>

#include "assets/soundcmp/soundcmp.h"
#include "base/file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace soundcmp = halvenrook::assets::soundcmp;
  halvenrook::base::MemoryReaderAt reader(std::span<const uint8_t>(data, size));
  auto archive = soundcmp::Archive::Open(reader, static_cast<int64_t>(size));
  if (!archive) return 0;
  // Later entries win a name, so each name is checked against its last entry.
  std::set<std::string> seen;
  const auto& entries = archive->Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    auto bytes = archive->Read(it->Name);
    if (!seen.insert(soundcmp::detail::normalize(it->Name)).second) continue;
    if (bytes && static_cast<int64_t>(bytes->size()) != it->Size) __builtin_trap();
  }
  return 0;
}
