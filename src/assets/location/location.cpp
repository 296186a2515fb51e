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
  HV_TRYF(in.Read(magic), "location: read magic");
  const std::string_view got(reinterpret_cast<const char*>(magic), sizeof(magic));
  if (got != kMagic) {
    return base::Failf("{}: have {} want {}", ErrBadMagic(), base::Quote(got), base::Quote(kMagic));
  }

  File file;
  file.Tag = HV_TRYF(readCountedText(in, stream), "location: sub-tag");
  if (!knownSubTag(file.Tag)) {
    return base::Failf("{}: {}", ErrUnknownSubTag(), base::Quote(file.Tag));
  }

  const uint32_t count = HV_TRYF(in.U32(), "location: count");

  // The count is not trusted for a reservation: each record read grows the list, so its
  // size stays backed by bytes the stream really delivered.
  for (uint32_t i = 0; i < count; ++i) {
    Record rec;
    for (uint32_t* field : {&rec.V0, &rec.V1, &rec.V3}) {
      *field = HV_TRYF(in.U32(), "location: record {} fields", i);
    }
    rec.Name = HV_TRYF(readCountedText(in, stream), "location: record {} name", i);
    file.Records.push_back(std::move(rec));
  }
  return file;
}

}  // namespace halvenrook::assets::location
