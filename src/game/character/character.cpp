/*
 * Loads a hero class's sprite layers and turns each tick's movement and equipment into the frame
 * every layer shows. Load reads the class key, the agent class direction counts and one IDC and
 * BIC pair per layer letter; each layer keeps only the key's groups for its letter, plus an
 * upper-case name index. Step sets facing, slot and counters each tick. Draw composes the five
 * group names once, resolves each layer's frame through layerFrame, and gets its image from
 * layerSprite, which decodes on first use and caches the result in the layer's mutable map, so a
 * const Draw still fills caches.
 */
#include "game/character/character.h"

#include <fmt/format.h>

#include "assets/agentclass/agentclass.h"
#include "base/gamefile.h"
#include "base/log.h"
#include "base/unicode.h"
#include "game/gamedata/files.h"

namespace halvenrook::game::character {
namespace heroes = assets::heroes;

namespace {

// Class codes and layer letters are ASCII; other bytes compare as they are.
std::string toLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return out;
}

// The class key's groups whose third letter names the layer; the box stays the class's.
heroes::Key layerKey(const heroes::Key& classKey, std::string_view letter) {
  heroes::Key key;
  key.MaxWidth = classKey.MaxWidth;
  key.MaxHeight = classKey.MaxHeight;
  key.CenterX = classKey.CenterX;
  key.CenterY = classKey.CenterY;
  const std::string want = toLower(letter);
  for (const heroes::Group& g : classKey.Groups) {
    // Group names run "M", animation, layer letter, piece, so the third character is the layer;
    // names of two characters or fewer are never kept. With letter "B", "MAB0" stays and "MAA0"
    // does not.
    if (g.Name.size() > 2 && toLower(std::string_view(g.Name).substr(2, 1)) == want) {
      key.Groups.push_back(g);
    }
  }
  return key;
}

// The class's direction counts from the agent class table; all 0 (20 directions each)
// when the table cannot be read.
std::array<uint8_t, kSlotCount> readDirCounts(const std::string& gameDir) {
  std::array<uint8_t, kSlotCount> counts{};
  auto file = base::OpenGameFile(gameDir, gamedata::kAgentClassPath);
  if (!file) return counts;
  auto hero = assets::agentclass::ReadHero(*file);
  if (!hero) return counts;
  // Only the first kSlotCount entries of the hero's DirCounts are taken, one per animation slot.
  for (int i = 0; i < kSlotCount; ++i) counts[i] = hero->DirCounts[i];
  return counts;
}

base::Result<detail::heroLayer> loadLayer(const std::string& gameDir, const std::string& cls,
                                          const std::string& letter, const heroes::Key& classKey) {
  detail::heroLayer layer;
  layer.variant = letter;
  // The reduced key, not the class key, is the one the BIC is opened with and byName indexes, so a
  // layer sees only its own groups.
  layer.key = layerKey(classKey, letter);

  auto idcBytes = base::ReadGameFile(gameDir, gamedata::HeroPath(cls, letter + ".idc"));
  if (!idcBytes) return base::Failf("character {}{} idc: {}", cls, letter, idcBytes.error());
  base::MemoryStream idcStream(*idcBytes);
  auto idc = heroes::DecodeIDC(idcStream);
  if (!idc) return base::Failf("character {}{} decode idc: {}", cls, letter, idc.error());
  layer.idc = std::move(*idc);

  auto bicBytes = base::ReadGameFile(gameDir, gamedata::HeroPath(cls, letter + ".bic"));
  if (!bicBytes) return base::Failf("character {}{} bic: {}", cls, letter, bicBytes.error());
  auto bic = heroes::OpenBIC(std::move(*bicBytes), &layer.key, layer.idc);
  if (!bic) return base::Failf("character {}{} open bic: {}", cls, letter, bic.error());
  layer.bic.emplace(std::move(*bic));

  for (size_t g = 0; g < layer.key.Groups.size(); ++g) {
    // Upper-cased so that layerFrame's upper-cased lookup matches whatever case the key file uses;
    // two names equal after upper-casing keep the later index.
    layer.byName[base::ToUpper(layer.key.Groups[g].Name)] = static_cast<int>(g);
  }
  return layer;
}

}  // namespace

namespace detail {

std::optional<int64_t> classAnchorY(std::string_view lowerClass) {
  static constexpr std::pair<std::string_view, int64_t> kAnchors[] = {
      {"surm", 158}, {"surf", 146}, {"warm", 154}, {"warf", 150}, {"wizm", 192}, {"wizf", 184},
  };
  // Six known classes, searched in order; any other class gets nullopt, and Load then falls back
  // to the box height.
  for (const auto& [cls, y] : kAnchors) {
    if (cls == lowerClass) return y;
  }
  return std::nullopt;
}

}  // namespace detail

base::Result<Character> Load(const std::string& gameDir, const std::string& cls,
                             const std::vector<std::string>& letters) {
  auto keyBytes = base::ReadGameFile(gameDir, gamedata::HeroPath(cls, ".key"));
  if (!keyBytes) return base::Failf("character {} key: {}", cls, keyBytes.error());
  base::MemoryStream keyStream(*keyBytes);
  auto key = heroes::DecodeKey(keyStream);
  if (!key) return base::Failf("character {} decode key: {}", cls, key.error());

  Character c;
  // Facing 2 is a quarter turn clockwise from right.
  c.Dir = 2;
  c.ForceSlot = -1;
  c.dirCounts = readDirCounts(gameDir);
  // The feet sit at the middle of the box: MaxWidth 101 gives 50 by integer division.
  c.ClassAnchorX = key->MaxWidth / 2;
  // "WARM" lowers to "warm" and gets 154; an unlisted class puts the feet at the bottom of its
  // box.
  c.ClassAnchorY = detail::classAnchorY(toLower(cls)).value_or(key->MaxHeight);
  c.CompMaxHeight = key->MaxHeight;

  c.Layers.reserve(letters.size());
  for (const std::string& letter : letters) {
    auto layer = loadLayer(gameDir, cls, letter, *key);
    // One failing layer fails the whole load, and the layers already read are dropped with c.
    if (!layer) return base::Fail(layer.error());
    c.Layers.push_back(std::move(*layer));
  }
  return c;
}

void Character::Step(double vx, double vy) {
  const bool moving = vx != 0 || vy != 0;
  // A pinned animation tracks only whether the hero moves; slot, counters and facing stay as they
  // are.
  if (PinAnim) {
    Moving = moving;
    return;
  }
  auto turn = [&] {
    if (int d = detail::facingFrom(vx, vy); d >= 0) Dir = d;
  };
  // Staying in a slot advances its counters; changing slot restarts at frame 0 with a fresh tick
  // count.
  auto enter = [&](int64_t slot) {
    if (AnimSlot == slot) {
      detail::advanceCounters(AnimTick, AnimIdx);
    } else {
      AnimTick = 0;
      AnimIdx = 0;
      AnimSlot = slot;
    }
  };
  // A forced slot wins over walking and standing; the hero turns only while moving, so a stopped
  // hero keeps its facing.
  if (ForceSlot >= 0) {
    enter(ForceSlot);
    if (moving) turn();
  } else if (moving) {
    // Walking picks up the counters where they are, so a stop-and-go stride keeps its step.
    turn();
    detail::advanceCounters(AnimTick, AnimIdx);
    AnimSlot = kSlotWalk;
  } else {
    // Stopping enters a standing slot, which resets the counters unless the hero already stood
    // there; holding a weapon picks slot 6 instead of 0.
    enter(Equip.Weapon != 0 ? kSlotStandArmed : kSlotStand);
  }
  Moving = moving;
}

std::pair<double, double> Character::CameraTarget() const {
  // The target is ClassAnchorY minus half the box height above the feet: with an anchor of 154 and
  // a box 200 high it is Y - 54.
  return {X, Y - (static_cast<double>(ClassAnchorY) - static_cast<double>(CompMaxHeight) * 0.5)};
}

int64_t Character::layerFrame(int i) const {
  return layerFrame(i, detail::composeLayerNames(AnimSlot, Equip));
}

int64_t Character::layerFrame(int i, const std::array<std::string, kLayerCount>& names) const {
  if (i < 0 || static_cast<size_t>(i) >= Layers.size()) return -1;
  const detail::heroLayer& layer = Layers[i];
  // The layer's letter picks which of the five composed names it shows; a letter outside A to E
  // shows nothing.
  const int pos = detail::variantSlot(layer.variant);
  if (pos < 0) return -1;
  const std::string& name = names[pos];
  if (name.empty()) return -1;

  std::string upper = base::ToUpper(name);
  auto it = layer.byName.find(upper);
  if (it == layer.byName.end() && upper.size() >= 2) {
    // An animation the layer lacks shows the same group of the walk instead.
    upper.replace(0, 2, "MA");
    it = layer.byName.find(upper);
  }
  if (it == layer.byName.end()) return -1;
  const heroes::Group& group = layer.key.Groups[it->second];
  // Rows come from the current slot's direction count, so the same group is cut into rows
  // differently per slot.
  return detail::frameInGroup(group.Start, group.End, detail::directionRows(dirCounts, AnimSlot),
                              Dir, AnimSlot, AnimIdx);
}

std::pair<const platform::Image*, heroes::IDCRecord> Character::layerSprite(int i,
                                                                            int64_t f) const {
  if (i < 0 || static_cast<size_t>(i) >= Layers.size()) return {nullptr, {}};
  const detail::heroLayer& layer = Layers[i];
  // f must index this layer's IDC table; out of range or without a BIC there is no image and a
  // zero record.
  if (!layer.bic || f < 0 || static_cast<uint64_t>(f) >= layer.idc.size()) return {nullptr, {}};
  const heroes::IDCRecord& record = layer.idc[f];
  // try_emplace inserts an empty entry only the first time f is asked for, so decoding happens at
  // most once per frame.
  auto [it, inserted] = layer.frames.try_emplace(f);
  if (inserted) {
    // Decoded once: a failure is remembered as a frame without an image and not retried.
    auto frame = layer.bic->Frame(record, f);
    if (frame) {
      // A frame of width or height 0 has no pixels: there is nothing to draw.
      if (frame->Width > 0 && frame->Height > 0) {
        it->second.emplace(frame->Width, frame->Height, frame->Pix);
      }
    } else {
      base::Logf("character layer {} frame {}: {}", i, f, frame.error().Message());
    }
  }
  // The record comes back even when the frame has no image.
  return {it->second ? &*it->second : nullptr, record};
}

bool Character::Draw(platform::Image& dst, double zoom, const WorldToScreen& toScreen) const {
  bool drawn = false;
  // The names depend only on slot and equipment, so one composition serves every layer.
  const auto names = detail::composeLayerNames(AnimSlot, Equip);
  for (int i = 0; i < static_cast<int>(Layers.size()); ++i) {
    const int64_t f = layerFrame(i, names);
    if (f < 0) continue;
    auto [image, record] = layerSprite(i, f);
    if (image == nullptr) continue;
    // In floating point: a damaged key's box may be near the integer limits.
    const auto [sx, sy] =
        toScreen(X + (static_cast<double>(record.XMin) - static_cast<double>(ClassAnchorX)),
                 Y + (static_cast<double>(record.YMin) - static_cast<double>(ClassAnchorY)));
    platform::DrawImageOptions options;
    options.scale = zoom;
    options.tx = sx;
    options.ty = sy;
    // Layers draw in vector order, so a later layer covers an earlier one.
    dst.DrawImage(*image, options);
    drawn = true;
  }
  // False when no layer had a frame with an image.
  return drawn;
}

}  // namespace halvenrook::game::character
