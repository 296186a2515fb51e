// Writes region polygon tables from plain records, for tests, benchmarks and demo data.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/region/region.h"

namespace halvenrook::assets::region {

// The bytes of a table holding file's tag and records as given (neither the tag nor the
// coordinates are checked, so damaged tables can be made too). Every text is stored with
// its terminating zero byte, an empty one as that zero byte alone.
std::vector<uint8_t> Encode(const File& file);

}  // namespace halvenrook::assets::region
