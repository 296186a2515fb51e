/*
 * Writes each field's 16 bits low byte first, in the order collide's Decode reads them; negative
 * values keep their bits through the unsigned cast.
 */
#include "assets/collide/writer.h"

namespace halvenrook::assets::collide {

std::vector<uint8_t> Encode(std::span<const Record> records) {
  std::vector<uint8_t> out;
  out.reserve(records.size() * kRecordSize);
  for (const Record& r : records) {
    for (int16_t v :
         {r.AnchorX, r.AnchorY, r.RtTimer, r.XExtent, r.ZHeight, r.Width, r.Type, r.Flags}) {
      const auto u = static_cast<uint16_t>(v);
      out.push_back(static_cast<uint8_t>(u));
      out.push_back(static_cast<uint8_t>(u >> 8));
    }
  }
  return out;
}

}  // namespace halvenrook::assets::collide
