// The save file's bytes (see the layout in savefile.h).
#include <cstring>

#include "base/bytes.h"
#include "base/sha256.h"
#include "game/replay/fingerprint.h"
#include "game/savefile/savefile.h"

namespace halvenrook::game::savefile {

// Each error is a function-local static built on the first call, so every call returns the same
// object, the one that refusals are wrapped around and tested against.
const base::Error& ErrDamaged() {
  static const base::Error e = base::Error::New("damaged");
  return e;
}
const base::Error& ErrNewer() {
  static const base::Error e = base::Error::New("made by a newer Halvenrook");
  return e;
}
const base::Error& ErrTooOld() {
  static const base::Error e = base::Error::New("made by a Halvenrook too old to load");
  return e;
}
const base::Error& ErrOtherData() {
  static const base::Error e = base::Error::New("made with other game data");
  return e;
}

namespace {

// Reads the header's fields; any read past the end, or a length over its limit, sets bad
// and gives zeros from then on.
class Fields {
 public:
  // The span does not own the bytes; every span that Take returns points into them, so they must
  // outlive the reader and its results.
  explicit Fields(std::span<const uint8_t> b) : b_(b) {}
  bool Bad() const { return bad_; }
  size_t Left() const { return bad_ ? 0 : b_.size() - at_; }
  std::span<const uint8_t> Take(uint64_t n) {
    // Comparing n with what is left, rather than adding n to at_, keeps a huge length read from
    // the file from overflowing: with 10 bytes and at_ 6, Take(8) sees 8 > 4 and sets bad.
    if (bad_ || n > b_.size() - at_) {
      bad_ = true;
      return {};
    }
    auto s = b_.subspan(at_, static_cast<size_t>(n));
    at_ += static_cast<size_t>(n);
    return s;
  }
  uint32_t U32() {
    auto s = Take(4);
    return s.empty() ? 0 : base::LoadU32(s.data());
  }
  uint64_t U64() {
    auto s = Take(8);
    return s.empty() ? 0 : base::LoadU64(s.data());
  }
  // The bits are reinterpreted, so a stored 0xFFFFFFFF reads as -1, which the thumbnail check then
  // refuses.
  int32_t I32() { return static_cast<int32_t>(U32()); }
  int64_t I64() { return static_cast<int64_t>(U64()); }
  std::string Text(uint32_t limit) {
    const uint32_t n = U32();
    // Marking bad before Take makes Take return an empty span, so an over-limit length never
    // builds a string of that size.
    if (n > limit) bad_ = true;
    auto s = Take(n);
    return std::string(s.begin(), s.end());
  }

 private:
  std::span<const uint8_t> b_;
  size_t at_ = 0;
  bool bad_ = false;
};

// The writing side of Fields::Text: a u32 length, then the bytes with no terminator.
void putText(base::ByteWriter& w, std::string_view s) {
  w.U32(static_cast<uint32_t>(s.size()));
  w.Bytes(s);
}

// The header and where the body starts.
struct Decoded {
  Header Head;
  // Offset of the body's first byte: the prefix, the fields and the 32-byte header sum.
  size_t BodyAt = 0;
};

base::Result<Decoded> decodeHeader(std::span<const uint8_t> file) {
  // 52 bytes (prefix plus sum) is the smallest header possible, which also makes the 8-byte magic
  // compare and the loads at 8, 12 and 16 stay in range.
  if (file.size() < kPrefixSize + kHeaderSumSize ||
      std::memcmp(file.data(), kMagic.data(), kMagic.size()) != 0) {
    return base::Fail(ErrDamaged());
  }
  Decoded d;
  Header& h = d.Head;
  h.FormatVersion = base::LoadU32(file.data() + 8);
  h.OldestLoadable = base::LoadU32(file.data() + 12);
  const uint32_t fieldsSize = base::LoadU32(file.data() + 16);
  // The subtraction cannot wrap because of the size check above, and comparing with what is left
  // avoids adding an untrusted size.
  if (fieldsSize > kMaxHeaderFields || file.size() - kPrefixSize - kHeaderSumSize < fieldsSize) {
    return base::Fail(ErrDamaged());
  }
  // With fieldsSize 100, the sum covers bytes 0 to 119, lies at 120 to 151, and the body starts at
  // 152.
  const size_t sumAt = kPrefixSize + fieldsSize;
  const base::Sha256Digest sum = base::Sha256Of(file.first(sumAt));
  if (std::memcmp(sum.data(), file.data() + sumAt, sum.size()) != 0) {
    return base::Fail(ErrDamaged());
  }
  // A writer never marks a file as loadable by versions older than the oldest it needs.
  if (h.OldestLoadable > h.FormatVersion) return base::Fail(ErrDamaged());
  // The sum is checked before the versions, so a corrupted version number reads as damaged and not
  // as newer; a file with FormatVersion 3 and OldestLoadable 1 still loads here.
  if (h.OldestLoadable > kFormatVersion) return base::Fail(ErrNewer());
  if (h.FormatVersion < kOldestLoadable) return base::Fail(ErrTooOld());

  // Reading only the fields area keeps any damaged length from running into the header sum.
  Fields f(file.subspan(kPrefixSize, fieldsSize));
  h.EngineVersion = f.Text(kMaxText);
  h.BodySize = f.U64();
  auto hash = f.Take(h.BodyHash.size());
  // On a failed read BodyHash stays all zero, and the Bad check below refuses the header anyway.
  if (!hash.empty()) std::memcpy(h.BodyHash.data(), hash.data(), hash.size());
  const uint32_t files = f.U32();
  if (files > kMaxGameFiles) return base::Fail(ErrDamaged());
  // The loop stops once a read fails, so a damaged list adds no further empty fingerprints.
  for (uint32_t i = 0; i < files && !f.Bad(); ++i) {
    replay::FileFingerprint fp;
    fp.Name = f.Text(kMaxFileName);
    fp.Size = f.U64();
    fp.Hash = f.U64();
    h.GameData.push_back(std::move(fp));
  }
  Thumbnail& t = h.Picture;
  t.Width = f.I32();
  t.Height = f.I32();
  // The size must be 0 by 0 (no picture) or positive within 160 by 90; 0 by 5 is refused.
  if (t.Width < 0 || t.Width > kThumbnailWidth || t.Height < 0 || t.Height > kThumbnailHeight ||
      (t.Width == 0) != (t.Height == 0)) {
    return base::Fail(ErrDamaged());
  }
  // Computed in 64 bits, at most 160 × 90 × 3 = 43200 bytes.
  auto rgb = f.Take(static_cast<uint64_t>(t.Width) * static_cast<uint64_t>(t.Height) * 3);
  t.RGB.assign(rgb.begin(), rgb.end());
  h.Slot.HeroClass = f.Text(kMaxText);
  h.Slot.Partition = f.I64();
  h.Slot.SavedAt = f.I64();
  h.Slot.PlayTicks = f.I64();
  // Fields a later version appended are skipped; this version's own files have none.
  if (f.Bad() || (f.Left() > 0 && h.FormatVersion <= kFormatVersion)) {
    return base::Fail(ErrDamaged());
  }
  d.BodyAt = sumAt + kHeaderSumSize;
  // The header alone only requires that the body fit in the file; checked later demands the exact
  // size.
  if (h.BodySize > kMaxBodySize || h.BodySize > file.size() - d.BodyAt) {
    return base::Fail(ErrDamaged());
  }
  return d;
}

}  // namespace

// The fields' size is patched at offset 16 before the header sum is taken, since the sum covers
// that slot; hashing the 0 placeholder would make every file read as damaged.
std::vector<uint8_t> Encode(const Header& head, std::span<const uint8_t> body) {
  base::ByteWriter w;
  w.Bytes(std::span<const uint8_t>(kMagic));
  w.U32(head.FormatVersion);
  w.U32(head.OldestLoadable);
  w.U32(0);  // the fields' size, known at their end
  putText(w, head.EngineVersion);
  // BodySize and BodyHash come from body, whatever head holds.
  w.U64(body.size());
  w.Bytes(base::Sha256Of(body));
  w.U32(static_cast<uint32_t>(head.GameData.size()));
  for (const replay::FileFingerprint& fp : head.GameData) {
    putText(w, fp.Name);
    w.U64(fp.Size);
    w.U64(fp.Hash);
  }
  // A thumbnail over the largest size, or whose pixels do not fill its size, is left out
  // rather than written askew.
  const Thumbnail& t = head.Picture;
  const bool whole =
      t.Width > 0 && t.Height > 0 && t.Width <= kThumbnailWidth && t.Height <= kThumbnailHeight &&
      t.RGB.size() == static_cast<size_t>(t.Width) * static_cast<size_t>(t.Height) * 3;
  // A picture that is not whole is written as 0 by 0 with no pixels, which the reader takes as no
  // picture.
  w.I32(whole ? t.Width : 0);
  w.I32(whole ? t.Height : 0);
  if (whole) w.Bytes(t.RGB);
  putText(w, head.Slot.HeroClass);
  // Signed values are stored as their bit pattern and read back by I64.
  w.U64(static_cast<uint64_t>(head.Slot.Partition));
  w.U64(static_cast<uint64_t>(head.Slot.SavedAt));
  w.U64(static_cast<uint64_t>(head.Slot.PlayTicks));
  w.PatchU32(16, static_cast<uint32_t>(w.Size() - kPrefixSize));
  w.Bytes(base::Sha256Of(w.Buffer()));
  w.Bytes(body);
  return w.Take();
}

base::Result<Header> DecodeHeader(std::span<const uint8_t> file) {
  return HV_TRY(decodeHeader(file)).Head;
}

namespace {

// The header, once the body after it is checked.
base::Result<Decoded> checked(std::span<const uint8_t> file) {
  Decoded d = HV_TRY(decodeHeader(file));
  const auto body = file.subspan(d.BodyAt);
  if (body.size() != d.Head.BodySize || base::Sha256Of(body) != d.Head.BodyHash) {
    return base::Fail(ErrDamaged());
  }
  return d;
}

}  // namespace

base::Result<File> Decode(std::span<const uint8_t> file) {
  Decoded d = HV_TRY(checked(file));
  File out;
  out.Head = std::move(d.Head);
  out.Body.assign(file.begin() + static_cast<ptrdiff_t>(d.BodyAt), file.end());
  return out;
}

// The header's strings are copies, so the prefix can be erased in place, shifting the body to the
// front of the same storage.
base::Result<File> Decode(std::vector<uint8_t>&& file) {
  Decoded d = HV_TRY(checked(file));
  File out;
  out.Head = std::move(d.Head);
  file.erase(file.begin(), file.begin() + static_cast<ptrdiff_t>(d.BodyAt));
  out.Body = std::move(file);
  return out;
}

}  // namespace halvenrook::game::savefile
