#include "assets/location/location.h"

#include <span>

#include "base/format.h"

namespace halvenrook::assets::location {
namespace {

// A counted text: a 32-bit length n, then n bytes ending in a zero byte that is not part
// of the text. Read failures come back unchanged so the caller's context names them.
base::Result<std::string> readCountedText(base::StreamReader& in, base::Stream& stream) {
  const uint32_t n = HV_TRY(in.U32());
  if (n == 0) return std::string();
  std::vector<uint8_t> bytes = HV_TRY(base::ReadExactly(stream, n));
  if (bytes.back() != 0) return base::Failf("{}: missing NUL terminator", ErrBadNameLength());
  return std::string(bytes.begin(), bytes.end() - 1);
}

bool knownSubTag(std::string_view tag) {
  return tag == kStory || tag == kTraps || tag == kGeneration;
}

}  // namespace

const base::Error& ErrBadMagic() {
  static const base::Error err = base::Error::New("location: bad magic");
  return err;
}

const base::Error& ErrUnknownSubTag() {
  static const base::Error err = base::Error::New("location: unknown sub-tag");
  return err;
}

const base::Error& ErrBadNameLength() {
  static const base::Error err = base::Error::New("location: bad name length");
  return err;
}

base::Result<File> Decode(base::Stream& stream) {
  base::StreamReader in(stream);

  uint8_t magic[kMagic.size()];
  if (auto st = in.Read(magic); !st) return base::Failf("location: read magic: {}", st.error());
  const std::string_view got(reinterpret_cast<const char*>(magic), sizeof(magic));
  if (got != kMagic) {
    return base::Failf("{}: have {} want {}", ErrBadMagic(), base::Quote(got), base::Quote(kMagic));
  }

  File file;
  auto tag = readCountedText(in, stream);
  if (!tag) return base::Failf("location: sub-tag: {}", tag.error());
  if (!knownSubTag(*tag)) return base::Failf("{}: {}", ErrUnknownSubTag(), base::Quote(*tag));
  file.Tag = std::move(*tag);

  auto count = in.U32();
  if (!count) return base::Failf("location: count: {}", count.error());

  // The count is not trusted for a reservation: each record read grows the list, so its
  // size stays backed by bytes the stream really delivered.
  for (uint32_t i = 0; i < *count; ++i) {
    Record rec;
    for (uint32_t* field : {&rec.V0, &rec.V1, &rec.V3}) {
      auto v = in.U32();
      if (!v) return base::Failf("location: record {} fields: {}", i, v.error());
      *field = *v;
    }
    auto name = readCountedText(in, stream);
    if (!name) return base::Failf("location: record {} name: {}", i, name.error());
    rec.Name = std::move(*name);
    file.Records.push_back(std::move(rec));
  }
  return file;
}

}  // namespace halvenrook::assets::location
