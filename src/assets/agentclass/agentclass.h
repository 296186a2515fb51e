// The agent class table inside the game's start-up data file: of it the engine needs
// only the hero's class (class 0), for the facing counts of its animation slots.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/error.h"

namespace halvenrook::assets::agentclass {

// The text that opens the section, found anywhere in the file (first occurrence).
inline constexpr std::string_view kSection = "AgentClassesV0.935 25-02-2002";
// Animation slots of a class.
inline constexpr size_t kSlots = 19;
// Offsets within the section, counted from just after kSection and its optional zero.
inline constexpr size_t kCountSize = 4;
inline constexpr size_t kDirCountsOffset = 80;
inline constexpr size_t kNameOffset = 796;
// Longest name length accepted; anything longer is taken for damage.
inline constexpr uint32_t kMaxNameLength = 65536;

struct Class {
  std::string Name;  // without one trailing zero byte, if it had one
  // Facing directions per animation slot; 0 means not given.
  std::array<uint8_t, kSlots> DirCounts{};
};

// Reads the stream to its end and returns class 0 of the agent class section.
base::Result<Class> ReadHero(base::Stream& reader);

}  // namespace halvenrook::assets::agentclass
