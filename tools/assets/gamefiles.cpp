/*
 * Opens the game's files through the engine's path rules and puts the engine's decoders over them.
 * A hero class key is read once, then narrowed per layer to the groups whose name carries that
 * layer's letter, and each layer's frame index, and optionally its archive, is read against that
 * narrowed key. OpenHeroSet chains these for every layer in kHeroLayers and stops at the first
 * error. Read errors pass through unchanged; decode errors are prefixed with the base name of the
 * file that failed.
 */
#include "tools/assets/gamefiles.h"

#include <fmt/format.h>

#include "base/gamefile.h"

namespace halvenrook::tools::assets {

namespace heroes = halvenrook::assets::heroes;
namespace soundcmp = halvenrook::assets::soundcmp;

std::string GamePath(const std::string& gameDir, std::string_view rel) {
  return base::GamePath(gameDir, rel);
}

// Linear scan over the half-open ranges [Start, End): with a group Start 10, End 20, frame 10 and
// frame 19 match but frame 20 does not. If ranges overlap, the earlier group wins.
const heroes::Group* HeroLayer::GroupOf(int64_t f) const {
  for (const heroes::Group& g : key.Groups) {
    if (g.Start <= f && f < g.End) return &g;
  }
  return nullptr;
}

// Every field but Groups is copied from the class key. A group is kept when the third character of
// its name equals letter, ignoring case, so "abC1" is kept for "c"; names of two characters or
// fewer are always dropped.
heroes::Key LayerKey(const heroes::Key& classKey, std::string_view letter) {
  heroes::Key key = classKey;
  key.Groups.clear();
  const std::string want = Lower(letter);
  for (const heroes::Group& g : classKey.Groups) {
    if (g.Name.size() > 2 && Lower(std::string_view(g.Name).substr(2, 1)) == want) {
      key.Groups.push_back(g);
    }
  }
  return key;
}

// A failed read returns the read error as it is, while a failed decode is prefixed with the key
// file's base name so the message names the file.
base::Result<heroes::Key> ReadHeroKey(const std::string& gameDir, std::string_view cls) {
  const std::string keyName = HeroPath(cls, ".key");
  auto keyBytes = base::ReadFile(GamePath(gameDir, keyName));
  if (!keyBytes) return base::Fail(keyBytes.error());
  base::MemoryStream keyStream(*keyBytes);
  auto key = heroes::DecodeKey(keyStream);
  if (!key) return base::Failf("{}: {}", BaseName(keyName), key.error());
  return key;
}

base::Result<HeroLayer> OpenHeroLayer(const std::string& gameDir, std::string_view cls,
                                      std::string_view letter, const heroes::Key& classKey,
                                      bool withArchive) {
  HeroLayer layer;
  layer.letter = std::string(letter);
  layer.key = LayerKey(classKey, letter);
  const std::string idcName = HeroPath(cls, fmt::format("{}.idc", letter));
  auto idcBytes = base::ReadFile(GamePath(gameDir, idcName));
  if (!idcBytes) return base::Fail(idcBytes.error());
  base::MemoryStream idcStream(*idcBytes);
  auto records = heroes::DecodeIDC(idcStream);
  if (!records) return base::Failf("{}: {}", BaseName(idcName), records.error());
  layer.records = std::move(*records);
  // Without the archive the .bic file is never read and bic stays empty.
  if (!withArchive) return layer;
  const std::string bicName = HeroPath(cls, fmt::format("{}.bic", letter));
  auto bicBytes = base::ReadFile(GamePath(gameDir, bicName));
  if (!bicBytes) return base::Fail(bicBytes.error());
  auto bic = heroes::OpenBIC(std::move(*bicBytes), &layer.key, layer.records);
  if (!bic) return base::Failf("{}: {}", BaseName(bicName), bic.error());
  layer.bic.emplace(std::move(*bic));
  return layer;
}

base::Result<HeroSet> OpenHeroSet(const std::string& gameDir, std::string_view cls) {
  HeroSet set;
  set.cls = std::string(cls);
  set.key = HV_TRY(ReadHeroKey(gameDir, cls));
  for (std::string_view letter : kHeroLayers) {
    set.layers.push_back(HV_TRY(OpenHeroLayer(gameDir, cls, letter, set.key, true)));
  }
  return set;
}

// The file is moved into its own heap object before Archive::Open is given a reference to it, and
// both are kept together in one SoundArchive.
base::Result<std::unique_ptr<SoundArchive>> OpenSoundArchive(const std::string& path) {
  auto file = base::File::Open(path);
  if (!file) return base::Fail(file.error());
  auto size = file->Size();
  if (!size) return base::Fail(size.error());
  auto out = std::make_unique<SoundArchive>();
  out->file = std::make_unique<base::File>(std::move(*file));
  auto archive = soundcmp::Archive::Open(*out->file, *size);
  if (!archive) return base::Fail(archive.error());
  out->archive.emplace(std::move(*archive));
  return out;
}

// Cuts after the last slash or backslash: "a\b/c.key" gives "c.key", a name without separators is
// returned whole, and a trailing separator gives an empty view.
std::string_view BaseName(std::string_view name) {
  const size_t cut = name.find_last_of("/\\");
  return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

// Only the bytes A to Z change; every other byte, including non-ASCII ones, is copied unchanged.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return out;
}

}  // namespace halvenrook::tools::assets
