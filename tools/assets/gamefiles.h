// The game's files as the tool opens them: the paths the engine reads, and openers that
// put the engine's readers over them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/cpacked/cpacked.h"
#include "assets/heroes/heroes.h"
#include "assets/soundcmp/soundcmp.h"
#include "base/error.h"
#include "base/file.h"
#include "game/session/gamecheck.h"
#include "game/gamedata/files.h"
#include "platform/image.h"

namespace halvenrook::tools::assets {

// The game's files, as the engine names them (game/gamedata/files.h).
using game::gamedata::BackdropPath;
using game::gamedata::HeroPath;
using game::gamedata::ImageListBlobPath;
using game::gamedata::ImageListIndexPath;
using game::gamedata::kBackdrops;
using game::gamedata::kFloorList;
using game::gamedata::kHeroClasses;
using game::gamedata::kHeroLayers;
using game::gamedata::kObjectList;
// Where the sound archive keeps the music, as its entry names spell it.
inline constexpr std::string_view kMusicFolder = "wav\\music\\";

// Where the game file rel (a path relative to the game directory) is opened from. Every game
// file the tool reads is named through here, so that the engine's way of finding game files
// serves the tool as well.
std::string GamePath(const std::string& gameDir, std::string_view rel);

// Image lists as the engine's check opens and decodes them (game/gamecheck.h).
using game::DecodeImage;
using game::ImageList;
using game::OpenImageList;
using game::OpenImageListFiles;

// One sprite layer of a hero class: its groups, frame records and archive.
struct HeroLayer {
  std::string letter;
  halvenrook::assets::heroes::Key key;  // the class key reduced to this layer's groups
  std::vector<halvenrook::assets::heroes::IDCRecord> records;
  std::optional<halvenrook::assets::heroes::BIC> bic;

  // The group that frame f belongs to, or nullptr.
  const halvenrook::assets::heroes::Group* GroupOf(int64_t f) const;
};
struct HeroSet {
  std::string cls;
  halvenrook::assets::heroes::Key key;
  std::vector<HeroLayer> layers;  // A to E
};
// Reads the class's key and every layer's frame index and archive. Errors name the file.
base::Result<HeroSet> OpenHeroSet(const std::string& gameDir, std::string_view cls);
// Reads the class's key alone.
base::Result<halvenrook::assets::heroes::Key> ReadHeroKey(const std::string& gameDir,
                                                          std::string_view cls);
// Reads one layer's frame index, and its archive when withArchive is set.
base::Result<HeroLayer> OpenHeroLayer(const std::string& gameDir, std::string_view cls,
                                      std::string_view letter,
                                      const halvenrook::assets::heroes::Key& classKey,
                                      bool withArchive);
// The class key reduced to the groups of one layer (the third letter of a group's name).
halvenrook::assets::heroes::Key LayerKey(const halvenrook::assets::heroes::Key& classKey,
                                         std::string_view letter);

// The sound archive with its file kept open.
struct SoundArchive {
  std::unique_ptr<base::File> file;
  std::optional<halvenrook::assets::soundcmp::Archive> archive;
};
base::Result<std::unique_ptr<SoundArchive>> OpenSoundArchive(const std::string& path);

// The last component of a name whose folders are separated by backslashes or slashes.
std::string_view BaseName(std::string_view name);
// ASCII lower case.
std::string Lower(std::string_view s);

}  // namespace halvenrook::tools::assets
