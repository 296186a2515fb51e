// Writes object catalogues from plain records, for tests and the demo data generator.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/objects/objects.h"

namespace halvenrook::assets::objects {

// The 148 bytes of one record. Texts longer than their 16-byte field are cut to it;
// a text of exactly 16 bytes fills the field without a terminating zero.
std::array<uint8_t, kRecordSize> EncodeObject(const Object& o);

// The whole file: the records in order, so that object k gets catalogue ID k.
std::vector<uint8_t> Encode(std::span<const Object> objects);

}  // namespace halvenrook::assets::objects
