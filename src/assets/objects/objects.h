// The object catalogue: one fixed-size record per kind of object, its position in the
// file being its catalogue ID.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace halvenrook::assets::objects {

// Size in bytes of one record.
inline constexpr size_t kRecordSize = 148;

// One catalogue record. Texts are the stored bytes up to the first zero byte.
struct Object {
  uint32_t FlagsA = 0;
  std::array<uint8_t, 16> SubValues{};
  uint32_t Weight = 0;
  int32_t AnimationIndex = 0;  // negative: no animation
  uint32_t SBFlags = 0;
  std::string Name;
  uint32_t ID = 0;
  uint32_t Class = 0;
  uint32_t BreakAnimationIndex = 0;
  std::string ClothingCode;
  uint32_t FloatingImageIndex = 0;
  uint32_t FloatingListIndex = 0;
  uint32_t FloatingHighlightIndex = 0;
  uint32_t FloatingPressedIndex = 0;
  uint32_t FloatingDisabledIndex = 0;
  int16_t AnchorX = 0;
  int16_t AnchorY = 0;
  uint32_t WeaponAnimation = 0;
  uint32_t TradePriority = 0;
  uint32_t FloatingGroup = 0;
  uint32_t AutomapEntry = 0;
  int16_t BridgePatchXOffset = 0;
  int16_t BridgePatchYOffset = 0;
  int16_t BridgePatchXSize = 0;
  int16_t BridgePatchYSize = 0;
  friend bool operator==(const Object&, const Object&) = default;
};

// Every record of the file in order; an object's position is its catalogue ID.
struct Catalog {
  std::vector<Object> Entries;
};

const base::Error& ErrFileSize();

// Reads the stream to its end and decodes every record. A read error is returned unchanged.
base::Result<Catalog> Decode(base::Stream& stream);

// True if any bit of mask is set in the object's FlagsA.
inline bool HasS(const Object& o, uint32_t mask) noexcept { return (o.FlagsA & mask) != 0; }
// True if any bit of mask is set in the object's SBFlags.
inline bool HasSB(const Object& o, uint32_t mask) noexcept { return (o.SBFlags & mask) != 0; }

}  // namespace halvenrook::assets::objects
