/*
 * Decodes the object catalogue by reading the whole stream and cutting it into 148-byte records,
 * each filled field by field from fixed offsets. A size that is not an exact multiple of 148 fails
 * before any record is decoded. An empty stream gives an empty catalogue.
 */
#include "assets/objects/objects.h"

#include <algorithm>
#include <cstring>

namespace halvenrook::assets::objects {

const base::Error& ErrFileSize() {
  static const base::Error err = base::Error::New("objects: file size is not a multiple of 148");
  return err;
}

namespace {

// The bytes of a NUL-padded text field before its first zero byte.
std::string text(const uint8_t* p, size_t width) {
  // memchr searches only within the field, so a field with no zero byte yields all of its bytes.
  const auto* end = static_cast<const uint8_t*>(std::memchr(p, 0, width));
  return std::string(reinterpret_cast<const char*>(p), end ? static_cast<size_t>(end - p) : width);
}

int16_t i16(const uint8_t* p) noexcept { return static_cast<int16_t>(base::LoadU16(p)); }

Object decodeObject(const uint8_t* p) {
  Object o;
  o.FlagsA = base::LoadU32(p);
  // Bytes 4 to 19 are copied raw into SubValues.
  std::copy_n(p + 4, o.SubValues.size(), o.SubValues.begin());
  o.Weight = base::LoadU32(p + 20);
  // The cast reinterprets the stored bits, so values of 0x80000000 and above become negative.
  o.AnimationIndex = static_cast<int32_t>(base::LoadU32(p + 24));
  o.SBFlags = base::LoadU32(p + 28);
  o.Name = text(p + 32, 16);
  o.ID = base::LoadU32(p + 48);
  o.Class = base::LoadU32(p + 52);
  o.BreakAnimationIndex = base::LoadU32(p + 56);
  o.ClothingCode = text(p + 60, 16);
  o.FloatingImageIndex = base::LoadU32(p + 76);
  o.FloatingListIndex = base::LoadU32(p + 80);
  o.FloatingHighlightIndex = base::LoadU32(p + 84);
  o.FloatingPressedIndex = base::LoadU32(p + 88);
  o.FloatingDisabledIndex = base::LoadU32(p + 92);
  // Bytes 96 to 99, 116 to 123 and 136 to 147 are not read into any field.
  o.AnchorX = i16(p + 100);
  o.AnchorY = i16(p + 102);
  o.WeaponAnimation = base::LoadU32(p + 104);
  o.TradePriority = base::LoadU32(p + 108);
  o.FloatingGroup = base::LoadU32(p + 112);
  o.AutomapEntry = base::LoadU32(p + 124);
  o.BridgePatchXOffset = i16(p + 128);
  o.BridgePatchYOffset = i16(p + 130);
  o.BridgePatchXSize = i16(p + 132);
  o.BridgePatchYSize = i16(p + 134);
  return o;
}

}  // namespace

base::Result<Catalog> Decode(base::Stream& stream) {
  const std::vector<uint8_t> data = HV_TRY(base::ReadAll(stream));
  if (data.size() % kRecordSize != 0) {
    return base::Failf("{}: {} bytes", ErrFileSize(), data.size());
  }
  Catalog c;
  // The size is known to be a multiple here, so the reservation is exact.
  c.Entries.reserve(data.size() / kRecordSize);
  for (size_t at = 0; at < data.size(); at += kRecordSize) {
    c.Entries.push_back(decodeObject(data.data() + at));
  }
  return c;
}

}  // namespace halvenrook::assets::objects
