// The sidecar that export writes beside each kind it exports (KIND/sidecar.json): for every
// file it wrote, the game file and entry it came from, the entry's stored fields and the
// SHA-256 of the bytes as exported. pack reads it back to tell edited files from the others
// and to find where each belongs.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/cpacked/cpacked.h"
#include "assets/heroes/heroes.h"
#include "assets/soundcmp/soundcmp.h"
#include "base/error.h"
#include "base/sha256.h"

namespace halvenrook::tools::assets {

// The sidecar's name inside a kind's folder.
inline constexpr std::string_view kSidecarName = "sidecar.json";

// One stored field of an entry: a number or a text.
struct SidecarField {
  std::string name;
  int64_t number = 0;
  std::string text;
  bool isText = false;

  friend bool operator==(const SidecarField&, const SidecarField&) = default;
};

struct SidecarEntry {
  std::string path;    // the exported file, relative to the export directory
  std::string file;    // the game file it came from, relative to the game directory
  std::string entry;   // the entry in that file: its number, or its name in an archive
  std::string sha256;  // lower-case hex of the exported file's bytes
  std::vector<SidecarField> fields;  // what the game file stores for the entry

  friend bool operator==(const SidecarEntry&, const SidecarEntry&) = default;
};

struct Sidecar {
  std::string kind;                   // one of the export kinds
  std::vector<SidecarEntry> entries;  // sorted by path
};

// The sidecar as JSON text, one entry per line.
std::string EncodeSidecar(const Sidecar& s);
// Parses a sidecar; errors say what is wrong and where (a byte offset).
base::Result<Sidecar> DecodeSidecar(std::string_view text);

// Lower-case hex of the SHA-256 of data.
std::string Sha256Hex(std::span<const uint8_t> data);

std::string DigestHex(const base::Sha256Digest& d);

SidecarField NumberField(std::string name, int64_t v);
SidecarField TextField(std::string name, std::string v);

// The fields kept for each kind of entry; pack compares them with the game's file to make
// sure that it packs against the game that was exported.
std::vector<SidecarField> ImageFields(const halvenrook::assets::cpacked::Entry& e);
std::vector<SidecarField> HeroFrameFields(std::string_view group,
                                          const halvenrook::assets::heroes::IDCRecord& r);
std::vector<SidecarField> BackdropFields(int width, int height);
std::vector<SidecarField> MusicFields(const halvenrook::assets::soundcmp::Entry& e);

}  // namespace halvenrook::tools::assets
