/*
 * Decodes a whole collider file into records. The size must be a whole number of 16-byte records,
 * and each record's eight 16-bit words are read in field order.
 */
#include "assets/collide/collide.h"

namespace halvenrook::assets::collide {

namespace {

// Reinterprets the stored unsigned word as signed, so 0xFFFF reads as -1.
int16_t i16(const uint8_t* p) noexcept { return static_cast<int16_t>(base::LoadU16(p)); }

}  // namespace

base::Result<File> Decode(base::Stream& stream) {
  const std::vector<uint8_t> data = HV_TRYF(base::ReadAll(stream), "collide: read");
  if (data.size() % kRecordSize != 0) {
    return base::Failf("collide: size {} is not a multiple of {}", data.size(), kRecordSize);
  }
  File f;
  f.Records.reserve(data.size() / kRecordSize);
  for (size_t at = 0; at < data.size(); at += kRecordSize) {
    const uint8_t* p = data.data() + at;
    f.Records.push_back(Record{i16(p), i16(p + 2), i16(p + 4), i16(p + 6), i16(p + 8), i16(p + 10),
                               i16(p + 12), i16(p + 14)});
  }
  return f;
}

}  // namespace halvenrook::assets::collide
