// Feeds arbitrary bytes to the save file reader. Most inputs fail at the header's SHA-256, so
// each input is tried twice: as it is, and with the header's sum made right (where the
// fields' size says it is), which lets the fuzzer reach the fields. A save that decodes must
// hold what its header says, and encode to a file that decodes to the same.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/sha256.h"
#include "fuzz/fuzz_util.h"
#include "game/savefile/savefile.h"

namespace {

namespace savefile = halvenrook::game::savefile;

void tryDecode(std::span<const uint8_t> bytes) {
  auto head = savefile::DecodeHeader(bytes);
  auto file = savefile::Decode(bytes);
  if (!file) {
    HV_FUZZ_CHECK(!file.error().Message().empty());
    return;
  }
  HV_FUZZ_CHECK(head.has_value());
  const savefile::Header& h = file->Head;
  HV_FUZZ_CHECK(file->Body.size() == h.BodySize);
  HV_FUZZ_CHECK(halvenrook::base::Sha256Of(file->Body) == h.BodyHash);
  HV_FUZZ_CHECK(h.Picture.Width >= 0 && h.Picture.Width <= savefile::kThumbnailWidth);
  HV_FUZZ_CHECK(h.Picture.Height >= 0 && h.Picture.Height <= savefile::kThumbnailHeight);
  HV_FUZZ_CHECK(h.Picture.RGB.size() ==
                static_cast<size_t>(h.Picture.Width) * static_cast<size_t>(h.Picture.Height) * 3);
  HV_FUZZ_CHECK(h.Slot == head->Slot && h.GameData == head->GameData);
  auto again = savefile::Decode(savefile::Encode(h, file->Body));
  HV_FUZZ_CHECK(again.has_value());
  HV_FUZZ_CHECK(again->Body == file->Body && again->Head.Slot == h.Slot &&
                again->Head.Picture == h.Picture && again->Head.GameData == h.GameData &&
                again->Head.EngineVersion == h.EngineVersion);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> in(data, size);
  tryDecode(in);
  if (size >= savefile::kPrefixSize) {
    const uint64_t sumAt = savefile::kPrefixSize + uint64_t{halvenrook::base::LoadU32(data + 16)};
    if (sumAt + savefile::kHeaderSumSize <= size) {
      std::vector<uint8_t> bytes(in.begin(), in.end());
      const auto sum = halvenrook::base::Sha256Of(in.first(static_cast<size_t>(sumAt)));
      std::copy(sum.begin(), sum.end(), bytes.begin() + static_cast<ptrdiff_t>(sumAt));
      tryDecode(bytes);
    }
  }
  return 0;
}
