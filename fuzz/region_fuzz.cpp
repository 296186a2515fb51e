// Feeds arbitrary bytes to the region table decoder, in one piece and a few bytes per read
// (both must agree), and tests points against every polygon of a decoded table: each
// vertex lies on its polygon's boundary, so it must count as inside (for coordinates small
// enough that the edge products cannot overflow).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "assets/region/region.h"
#include "base/bytes.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace region = halvenrook::assets::region;
  const std::span<const uint8_t> in(data, size);
  halvenrook::base::MemoryStream whole(in);
  auto file = region::Decode(whole);
  halvenrook::fuzz::TrickleStream trickle(in);
  auto again = region::Decode(trickle);
  HV_FUZZ_CHECK(halvenrook::fuzz::SameOutcome(file, again));
  if (!file) return 0;
  HV_FUZZ_CHECK(file->Tag == again->Tag && file->Records.size() == again->Records.size());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const auto& rec : file->Records) {
    const bool polygon = rec.Vertices.size() >= 3;
    bool modest = true;
    for (const auto& v : rec.Vertices) {
      HV_FUZZ_CHECK(std::isfinite(v.X) && std::isfinite(v.Y));
      modest = modest && std::fabs(v.X) < 1e150 && std::fabs(v.Y) < 1e150;
    }
    for (const auto& v : rec.Vertices) {
      const bool inside = rec.Contains(v.X, v.Y);
      if (modest) HV_FUZZ_CHECK(inside == polygon);
    }
    (void)rec.Contains(0, 0);
    HV_FUZZ_CHECK(!rec.Contains(nan, 0) && !rec.Contains(0, inf) && !rec.Contains(-inf, nan));
  }
  return 0;
}
