#include "assets/location/writer.h"

#include <string_view>

#include "base/bytes.h"

namespace halvenrook::assets::location {
namespace {

void writeCountedText(base::ByteWriter& out, std::string_view text) {
  out.U32(static_cast<uint32_t>(text.size() + 1));
  out.Bytes(text);
  out.U8(0);
}

}  // namespace

std::vector<uint8_t> Encode(const File& file) {
  base::ByteWriter out;
  out.Bytes(kMagic);
  writeCountedText(out, file.Tag);
  out.U32(static_cast<uint32_t>(file.Records.size()));
  for (const Record& rec : file.Records) {
    out.U32(rec.V0);
    out.U32(rec.V1);
    out.U32(rec.V3);
    writeCountedText(out, rec.Name);
  }
  return out.Take();
}

}  // namespace halvenrook::assets::location
