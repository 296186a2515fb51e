/*
 * Builds each record byte for byte at the offsets objects::Decode reads. Each record starts as a
 * zeroed array, so unused bytes and text padding stay zero. Encode joins the records in order.
 */
#include "assets/objects/writer.h"

#include <algorithm>
#include <string_view>

namespace halvenrook::assets::objects {

namespace {

void put32(uint8_t* p, uint32_t v) {
  // Stores the least significant byte first.
  for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}

void put16(uint8_t* p, int16_t v) {
  // A signed value is stored as its 16-bit two's-complement bits, so -1 becomes FF FF.
  const auto u = static_cast<uint16_t>(v);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
}

void putText(uint8_t* p, std::string_view s) {
  // Example: a 20-byte name copies only 16 bytes. A 5-byte name leaves 11 zero bytes from the
  // array's initial fill, and Decode's text() stops at the first of them.
  std::copy_n(s.data(), std::min<size_t>(s.size(), 16), p);
}

}  // namespace

std::array<uint8_t, kRecordSize> EncodeObject(const Object& o) {
  std::array<uint8_t, kRecordSize> r{};
  uint8_t* p = r.data();
  put32(p, o.FlagsA);
  std::copy(o.SubValues.begin(), o.SubValues.end(), p + 4);
  put32(p + 20, o.Weight);
  // A negative index is written as its bit pattern, -1 as FFFFFFFF, which Decode casts back to -1.
  put32(p + 24, static_cast<uint32_t>(o.AnimationIndex));
  put32(p + 28, o.SBFlags);
  putText(p + 32, o.Name);
  put32(p + 48, o.ID);
  put32(p + 52, o.Class);
  put32(p + 56, o.BreakAnimationIndex);
  putText(p + 60, o.ClothingCode);
  put32(p + 76, o.FloatingImageIndex);
  put32(p + 80, o.FloatingListIndex);
  put32(p + 84, o.FloatingHighlightIndex);
  put32(p + 88, o.FloatingPressedIndex);
  put32(p + 92, o.FloatingDisabledIndex);
  put16(p + 100, o.AnchorX);
  put16(p + 102, o.AnchorY);
  put32(p + 104, o.WeaponAnimation);
  put32(p + 108, o.TradePriority);
  put32(p + 112, o.FloatingGroup);
  put32(p + 124, o.AutomapEntry);
  put16(p + 128, o.BridgePatchXOffset);
  put16(p + 130, o.BridgePatchYOffset);
  put16(p + 132, o.BridgePatchXSize);
  put16(p + 134, o.BridgePatchYSize);
  return r;
}

std::vector<uint8_t> Encode(std::span<const Object> objects) {
  std::vector<uint8_t> out;
  // Each record is exactly kRecordSize bytes, so the reservation is exact.
  out.reserve(objects.size() * kRecordSize);
  for (const Object& o : objects) {
    const auto r = EncodeObject(o);
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

}  // namespace halvenrook::assets::objects
