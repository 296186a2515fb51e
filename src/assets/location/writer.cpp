/*
 * Writes a location table in the order Decode reads it: the magic, the sub-tag, the record count,
 * then each record's three words and its counted name.
 */
#include "assets/location/writer.h"

#include "base/bytes.h"

namespace halvenrook::assets::location {

std::vector<uint8_t> Encode(const File& file) {
  base::ByteWriter out;
  out.Bytes(kMagic);
  out.CountedText(file.Tag);
  out.U32(static_cast<uint32_t>(file.Records.size()));
  for (const Record& rec : file.Records) {
    out.U32(rec.V0);
    out.U32(rec.V1);
    out.U32(rec.V3);
    out.CountedText(rec.Name);
  }
  return out.Take();
}

}  // namespace halvenrook::assets::location
