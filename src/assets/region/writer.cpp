/*
 * Builds a region table in the byte layout Decode reads: magic, tag, record count, then each
 * record's fields, name, flag and vertices.
 */
#include "assets/region/writer.h"

#include <bit>

#include "base/bytes.h"

namespace halvenrook::assets::region {

std::vector<uint8_t> Encode(const File& file) {
  base::ByteWriter out;
  out.Bytes(kMagic);
  out.CountedText(file.Tag);
  out.U32(static_cast<uint32_t>(file.Records.size()));
  for (const Record& rec : file.Records) {
    out.U32(rec.Var0);
    out.U32(rec.Var1);
    out.U32(rec.Var2);
    out.U32(rec.WorldID);
    out.CountedText(rec.Name);
    out.U8(rec.Flag);
    out.U32(static_cast<uint32_t>(rec.Vertices.size()));
    for (const Vertex& v : rec.Vertices) {
      // bit_cast keeps the coordinate's exact bits, so non-finite values are written unchanged.
      out.U64(std::bit_cast<uint64_t>(v.X));
      out.U64(std::bit_cast<uint64_t>(v.Y));
      out.Bytes(v.Opaque);
    }
  }
  return out.Take();
}

}  // namespace halvenrook::assets::region
