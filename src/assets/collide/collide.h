// The collider table: for each object of the catalogue, by the same number, the box on
// the ground that the object occupies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace halvenrook::assets::collide {

// Size in bytes of one record.
inline constexpr size_t kRecordSize = 16;

// One collider, eight signed 16-bit fields as stored.
struct Record {
  int16_t AnchorX = 0;  // placement point to the box's origin, world pixels
  int16_t AnchorY = 0;  // same in y; the origin is the box's front edge
  int16_t RtTimer = 0;
  int16_t XExtent = 0;  // extent along the diagonal x + y
  int16_t ZHeight = 0;  // height, for depth ordering
  int16_t Width = 0;    // the box reaches back Width/2 in y
  int16_t Type = 0;
  int16_t Flags = 0;
  friend bool operator==(const Record&, const Record&) = default;
};

// Records in file order: record n belongs to catalogue object n. A number that is
// negative or not below Records.size() means an object without a collider.
struct File {
  std::vector<Record> Records;
};

// Reads the stream to its end and decodes every record.
base::Result<File> Decode(base::Stream& stream);

}  // namespace halvenrook::assets::collide
