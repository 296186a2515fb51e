// Feeds arbitrary bytes to the hero sprite set readers: the input is split into a key text,
// a frame index and a frame archive (each of the first two behind a 16-bit length), then
// every frame the index lists is decoded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/heroes/heroes.h"
#include "base/bytes.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace heroes = halvenrook::assets::heroes;
  std::span<const uint8_t> in(data, size);
  const auto keyText = take(in);
  const auto idcBytes = take(in);

  halvenrook::base::MemoryStream keyStream(keyText);
  auto key = heroes::DecodeKey(keyStream);
  if (!key) return 0;
  halvenrook::base::MemoryStream idcStream(idcBytes);
  auto records = heroes::DecodeIDC(idcStream);
  if (!records) return 0;
  auto bic = heroes::OpenBIC(std::vector<uint8_t>(in.begin(), in.end()), &*key, *records);
  if (!bic) return 0;
  const size_t frames = std::min<size_t>(records->size(), 64);
  for (size_t n = 0; n < frames; ++n) {
    auto img = bic->Frame((*records)[n], static_cast<int64_t>(n));
    if (img && img->Pix.size() != size_t{(*records)[n].Width} * (*records)[n].Height * 4) {
      __builtin_trap();
    }
  }
  return 0;
}
