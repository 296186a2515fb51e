// The program's icon: a stone rook tower with a pennant before a dusk sky, on a rounded
// badge, painted with the demo's own art helpers at any size.
#pragma once

#include <cstdint>
#include <vector>

namespace halvenrook::tools::mkicon {

// The icon at size × size pixels: RGBA, straight alpha, rows from the top; transparent
// outside the badge.
std::vector<uint8_t> DrawIcon(int size);

}  // namespace halvenrook::tools::mkicon
