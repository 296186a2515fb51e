// Feeds arbitrary bytes to the hero sprite set readers: the input is split into a key text,
// a frame index and a frame archive (each of the first two behind a 16-bit length). The key
// and index are also parsed a few bytes per read and must come out the same; then every
// frame the index lists is decoded, twice, the second time from the block cache.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/heroes/heroes.h"
#include "base/bytes.h"
#include "fuzz/fuzz_util.h"

namespace {

std::span<const uint8_t> take(std::span<const uint8_t>& in) {
  if (in.size() < 2) {
    auto all = in;
    in = {};
    return all;
  }
  const size_t n = std::min<size_t>(halvenrook::base::LoadU16(in.data()), in.size() - 2);
  auto part = in.subspan(2, n);
  in = in.subspan(2 + n);
  return part;
}

// Frames are allocated at their full size; past this many pixels per input the remaining
// frames are skipped so that one input costs bounded time.
constexpr uint64_t kPixelBudget = uint64_t{1} << 25;
constexpr size_t kMaxFrames = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace halvenrook;
  namespace heroes = assets::heroes;
  std::span<const uint8_t> in(data, size);
  const auto keyText = take(in);
  const auto idcBytes = take(in);

  base::MemoryStream keyStream(keyText);
  auto key = heroes::DecodeKey(keyStream);
  fuzz::TrickleStream keyTrickle(keyText);
  auto key2 = heroes::DecodeKey(keyTrickle);
  HV_FUZZ_CHECK(fuzz::SameOutcome(key, key2));
  if (key) HV_FUZZ_CHECK(*key == *key2);

  base::MemoryStream idcStream(idcBytes);
  auto records = heroes::DecodeIDC(idcStream);
  fuzz::TrickleStream idcTrickle(idcBytes);
  auto records2 = heroes::DecodeIDC(idcTrickle);
  HV_FUZZ_CHECK(fuzz::SameOutcome(records, records2));
  HV_FUZZ_CHECK(records.has_value() == (idcBytes.size() % heroes::kIDCRecordSize == 0));
  if (records) HV_FUZZ_CHECK(*records == *records2);

  const std::vector<uint8_t> raw(in.begin(), in.end());
  HV_FUZZ_CHECK(!heroes::OpenBIC(raw, nullptr, {}));
  if (!key || !records) return 0;
  auto bic = heroes::OpenBIC(raw, &*key, *records);
  if (!bic) return 0;
  HV_FUZZ_CHECK(bic->Records() == *records);

  uint64_t pixels = 0;
  const size_t frames = std::min(records->size(), kMaxFrames);
  for (size_t n = 0; n < frames; ++n) {
    const heroes::IDCRecord& rec = (*records)[n];
    const uint64_t area = uint64_t{rec.Width} * rec.Height;
    if (pixels + area > kPixelBudget) continue;
    pixels += area;
    auto img = bic->Frame(rec, static_cast<int64_t>(n));
    auto cached = bic->Frame(rec, static_cast<int64_t>(n));
    HV_FUZZ_CHECK(fuzz::SameOutcome(img, cached));
    if (!img) continue;
    HV_FUZZ_CHECK(*img == *cached);
    HV_FUZZ_CHECK(img->Width == rec.Width && img->Height == rec.Height);
    HV_FUZZ_CHECK(img->Pix.size() == static_cast<size_t>(area * 4));
    for (size_t i = 3; i < img->Pix.size(); i += 4) {
      HV_FUZZ_CHECK(img->Pix[i] == 0 || img->Pix[i] == 255);
    }
  }
  // A frame number that starts no group and an offset past every block.
  heroes::IDCRecord outside;
  outside.Offset = 0xFFFFFFFF;
  (void)bic->Frame(outside, -1);
  return 0;
}
