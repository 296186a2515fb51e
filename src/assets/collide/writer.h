// Writes collider tables from plain records, for tests and the demo data generator.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "assets/collide/collide.h"

namespace halvenrook::assets::collide {

// The whole file: the records in order, so that record n belongs to catalogue object n.
std::vector<uint8_t> Encode(std::span<const Record> records);

}  // namespace halvenrook::assets::collide
