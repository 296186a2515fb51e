// The sound archive (dat/sound.cmp): the game's sound files one after the other behind an
// index of scrambled names. The index is read once; entry data is read on request from the
// still open file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/error.h"
#include "base/file.h"

namespace halvenrook::assets::soundcmp {

// The table the archive's entry names are scrambled with: stored byte j is the complement
// of the name's byte j, exclusive-or table byte j % 32.
using NameKey = std::array<uint8_t, 32>;
inline constexpr NameKey kNameKey = {
    0xB3, 0xE6, 0x16, 0xC2, 0xE9, 0x78, 0x92, 0xD5, 0x02, 0x89, 0xFA, 0x5F, 0xBC, 0x5D, 0x9C, 0x00,
    0x96, 0x88, 0x3A, 0xA8, 0x13, 0xC0, 0x4A, 0x30, 0x60, 0xC2, 0x6C, 0x2D, 0x0F, 0x81, 0xB5, 0xC4};

struct Entry {
  std::string Name;    // unscrambled, as stored (not normalised), e.g. "wav\\music\\title.ogg"
  int64_t Offset = 0;  // absolute position of the first data byte
  int64_t Size = 0;    // number of data bytes
  uint32_t Flags = 0;  // kept as read

  friend bool operator==(const Entry&, const Entry&) = default;
};

class Archive {
 public:
  // Reads the index of the archive in `r`, whose length is `size` bytes. The archive keeps
  // using `r` for Read but does not own it: the caller keeps it open and closes it.
  static base::Result<Archive> Open(base::ReaderAt& r, int64_t size, const NameKey& key = kNameKey);

  // A new buffer with the data of the entry named `name`, matched without regard to case
  // or to the kind of slash. Data beyond the end of the file reads as zero bytes.
  base::Result<std::vector<uint8_t>> Read(std::string_view name) const;

  // The index in file order, duplicates included.
  const std::vector<Entry>& Entries() const noexcept { return entries_; }

 private:
  Archive(base::ReaderAt& r, int64_t size) noexcept : r_(&r), size_(size) {}

  base::ReaderAt* r_;
  int64_t size_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> byName_;  // normalised name -> position in entries_
};

namespace detail {
// The lookup key of a name: slashes turned into backslashes, then upper-cased.
std::string normalize(std::string_view name);
// Unscrambles a stored name in place.
void decodeName(std::span<uint8_t> name, const NameKey& key) noexcept;
}  // namespace detail

}  // namespace halvenrook::assets::soundcmp
