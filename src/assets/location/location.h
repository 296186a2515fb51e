// Location tables: named points of the game world, such as the hero's start, read
// sequentially from a byte stream.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace halvenrook::assets::location {

// The table's kind, as stored after the magic.
using SubTag = std::string;

// The 22 characters of the magic and its terminating zero byte.
inline constexpr std::string_view kMagic{"Veltrane LocationsV1.0\0", 23};
// The kinds of table this reader accepts.
inline constexpr std::string_view kStory = "StoryV1.0";
inline constexpr std::string_view kTraps = "TrapsV1.0";
inline constexpr std::string_view kGeneration = "GenerationV1.0";

struct Record {
  uint32_t V0 = 0;  // world x in world pixels
  uint32_t V1 = 0;  // world y in world pixels
  uint32_t V3 = 0;  // partition number
  std::string Name;
};

struct File {
  SubTag Tag;
  std::vector<Record> Records;  // in file order
};

// Failure kinds a caller can test for with Error::Is.
const base::Error& ErrBadMagic();
const base::Error& ErrUnknownSubTag();
const base::Error& ErrBadNameLength();

// Decodes one table, reading the stream forward only; bytes after the last record are
// left unread. Any failure yields no File.
base::Result<File> Decode(base::Stream& stream);

}  // namespace halvenrook::assets::location
