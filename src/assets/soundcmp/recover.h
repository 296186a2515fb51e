// Recovery of the name table of an archive whose entry names were scrambled with a table
// other than kNameKey, from names known to be in its index: each known name byte gives one
// table byte (stored = complement(name) xor table). Pure functions over names; reading
// the index and deciding whether to use the result is the caller's.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "assets/soundcmp/soundcmp.h"

namespace halvenrook::assets::soundcmp {

// The stored (scrambled) form of a name under the table: the inverse of the unscrambling
// that Archive::Open applies.
std::string ScrambleName(std::string_view name, const NameKey& key);

struct KeyRecovery {
  NameKey Key{};      // the recovered table
  int64_t Names = 0;  // index names it was recovered from (paired with a known name)
};

// Recovers the table from the stored index names `stored` and plain names `known` that the
// index is expected to hold (matched without regard to case, as lookups are). Index names
// are paired with known names of equal length and every pair votes, per table position,
// for the byte it implies; the pairs are then narrowed to the known name each index name
// decodes closest to, and voted again. Letters only fix a table byte up to its case bit
// (0x20): other bytes at that position settle it, else the choice that decodes more index
// names to plain file-name text. Positions no paired name reaches keep `fallback`'s value.
KeyRecovery RecoverNameKey(std::span<const std::string> stored, std::span<const std::string> known,
                           const NameKey& fallback);

// How many of `names` the index `stored` holds when unscrambled with `key`, matched as
// lookups match (case and kind of slash ignored); each distinct name counts once.
int64_t CountIndexed(std::span<const std::string> stored, std::span<const std::string> names,
                     const NameKey& key);

}  // namespace halvenrook::assets::soundcmp
