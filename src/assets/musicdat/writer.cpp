/*
 * Writes the layout that Decode reads. Each text is a 32-bit length followed by its bytes with no
 * terminator. Tracks carry the options' trailing word and ambients have none. Each zone writes its
 * five lists and then its flag.
 */
#include "assets/musicdat/writer.h"

#include <string_view>

#include "base/bytes.h"

namespace halvenrook::assets::musicdat {
namespace {

void putText(base::ByteWriter& w, std::string_view s) {
  w.U32(static_cast<uint32_t>(s.size()));
  w.Bytes(s);
}

}  // namespace

std::vector<uint8_t> Encode(const File& file, const EncodeOptions& options) {
  base::ByteWriter w;
  w.U32(static_cast<uint32_t>(file.Tracks.size()));
  for (const Track& t : file.Tracks) {
    putText(w, t.Label);
    putText(w, t.Filename);
    // Every track gets the same TrackTrail word.
    w.U32(options.TrackTrail);
  }
  w.U32(static_cast<uint32_t>(file.Ambients.size()));
  for (const Track& t : file.Ambients) {
    putText(w, t.Label);
    putText(w, t.Filename);
  }
  w.U32(static_cast<uint32_t>(file.Zones.size()));
  for (const Zone& z : file.Zones) {
    putText(w, z.Label);
    for (const auto& list : z.Lists) {
      w.U32(static_cast<uint32_t>(list.size()));
      for (const Assignment& a : list) {
        putText(w, a.Label);
        w.F32(a.Volume);
      }
    }
    w.U32(z.Flag);
  }
  return w.Take();
}

}  // namespace halvenrook::assets::musicdat
