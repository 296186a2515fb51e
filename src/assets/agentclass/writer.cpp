/*
 * Lays out the bytes ReadHero reads, at offsets counted from p, zero-filling the gaps.
 */
#include "assets/agentclass/writer.h"

#include "base/bytes.h"

namespace halvenrook::assets::agentclass {

std::vector<uint8_t> Encode(const Class& hero, const EncodeOptions& options) {
  base::ByteWriter out;
  out.Bytes(kSection);
  if (options.SectionNul) out.U8(0);
  const size_t p = out.Size();
  out.U32(options.Count);
  out.Zeros(p + kDirCountsOffset - out.Size());
  out.Bytes(hero.DirCounts);
  out.Zeros(p + kNameOffset - out.Size());
  // The stored length counts the trailing zero, which the reader's stripNul removes again.
  out.U32(static_cast<uint32_t>(hero.Name.size() + (options.NameNul ? 1 : 0)));
  out.Bytes(hero.Name);
  if (options.NameNul) out.U8(0);
  return out.Take();
}

}  // namespace halvenrook::assets::agentclass
