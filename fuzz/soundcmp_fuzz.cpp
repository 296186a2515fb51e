// Feeds arbitrary bytes to the sound archive reader as a whole archive file, then reads
// every entry it lists: each name must find the last entry stored under it (without regard
// to case or slashes), at its full size.
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>

#include "assets/soundcmp/soundcmp.h"
#include "base/file.h"
#include "fuzz/fuzz_util.h"

namespace {

// Entries may share their data, so reading all of them can cost far more than the file;
// past this many bytes per input the remaining reads are skipped.
constexpr int64_t kReadBudget = int64_t{1} << 24;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace soundcmp = halvenrook::assets::soundcmp;
  halvenrook::base::MemoryReaderAt reader(std::span<const uint8_t>(data, size));
  auto archive = soundcmp::Archive::Open(reader, static_cast<int64_t>(size));
  if (!archive) return 0;
  HV_FUZZ_CHECK(size >= 4);
  int64_t budget = kReadBudget;
  // Later entries win a name, so each name is checked against its last entry.
  std::set<std::string> seen;
  const auto& entries = archive->Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (!seen.insert(soundcmp::detail::normalize(it->Name)).second) continue;
    if (it->Size > budget) continue;
    budget -= it->Size;
    auto bytes = archive->Read(it->Name);
    HV_FUZZ_CHECK(bytes.has_value() == (it->Size <= static_cast<int64_t>(size)));
    if (!bytes) continue;
    HV_FUZZ_CHECK(static_cast<int64_t>(bytes->size()) == it->Size);
    // The part inside the file is the file's bytes, the rest zeros.
    for (int64_t k = 0; k < it->Size; ++k) {
      const int64_t at = it->Offset + k;
      const uint8_t want = at < static_cast<int64_t>(size) ? data[at] : 0;
      if ((*bytes)[k] != want) halvenrook::fuzz::Fail("entry data differs from the file");
    }
  }
  auto missing = archive->Read("\x01 no such entry");
  HV_FUZZ_CHECK(!missing || seen.count(soundcmp::detail::normalize("\x01 no such entry")));
  return 0;
}
