// Feeds arbitrary bytes to the TGA decoder, once in one piece and once a few bytes per
// read; both must agree, and a decoded picture must be whole and opaque.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/tga/tga.h"
#include "base/bytes.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace tga = halvenrook::assets::tga;
  const std::span<const uint8_t> in(data, size);
  halvenrook::base::MemoryStream whole(in);
  auto img = tga::Decode(whole);
  halvenrook::fuzz::TrickleStream trickle(in);
  auto again = tga::Decode(trickle);
  HV_FUZZ_CHECK(halvenrook::fuzz::SameOutcome(img, again));
  if (!img) return 0;
  HV_FUZZ_CHECK(img->Pix == again->Pix);
  HV_FUZZ_CHECK(img->Pix.size() == size_t(img->Width) * size_t(img->Height) * 4);
  for (size_t i = 3; i < img->Pix.size(); i += 4) HV_FUZZ_CHECK(img->Pix[i] == 255);
  return 0;
}
