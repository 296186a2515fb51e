/*
 * Builds the relative paths of the game's files from their numbers or names, and lists every file
 * the engine reads with whether it is required, which reader decodes it and its index. Files
 * builds that list once, on its first call, in a function-local static and hands back the same
 * vector after that. The order of the add calls is the order callers see.
 */
#include "game/gamedata/files.h"

#include <fmt/format.h>

namespace halvenrook::game::gamedata {

std::string ImageListIndexPath(int64_t n) {
  return fmt::format("static/imagelists/CPackedi.{}c", n);
}
std::string ImageListBlobPath(int64_t n) {
  return fmt::format("static/imagelists/CPackedb.{}c", n);
}
std::string WorldPath(int64_t partition) {
  return fmt::format("main/startup/world.x{}", partition);
}
std::string HeightPath(int64_t partition) {
  return fmt::format("main/startup/static/height.x{}", partition);
}
// The table number is zero-padded to three digits, so table 3 gives global/region.003.
std::string RegionPath(int64_t table) { return fmt::format("global/region.{:03d}", table); }
std::string HeroPath(std::string_view cls, std::string_view suffix) {
  return fmt::format("static/heroes/{}{}", cls, suffix);
}
std::string BackdropPath(std::string_view name) { return fmt::format("static/{}.tga", name); }

const std::vector<File>& Files() {
  // The lambda runs only on the first call, and C++ makes that initialisation of a function-local
  // static thread-safe.
  static const std::vector<File> files = [] {
    std::vector<File> f;
    // index defaults to 0 for the kinds that have a single file.
    const auto add = [&f](std::string path, Need need, Reader reader, int index = 0) {
      f.push_back({std::move(path), need, reader, index});
    };
    // Only each image list's index path is listed; its blob path follows from the same number
    // through ImageListBlobPath.
    for (int n : {kObjectList, kFloorList}) {
      add(ImageListIndexPath(n), Need::kRequired, Reader::kImageList, n);
    }
    add(std::string(kCataloguePath), Need::kRequired, Reader::kCatalogue);
    for (int p = 0; p < kPartitions; ++p) add(WorldPath(p), Need::kRequired, Reader::kWorld, p);
    for (int p = 0; p < kPartitions; ++p) add(HeightPath(p), Need::kRequired, Reader::kHeight, p);
    add(std::string(kCollidersPath), Need::kOptional, Reader::kColliders);
    add(std::string(kAnimationIndexPath), Need::kOptional, Reader::kAnimations);
    // Each hero class is one entry, its .key file, with the class's position in kHeroClasses as
    // index; the per-layer files get no entries of their own.
    for (int c = 0; c < static_cast<int>(std::size(kHeroClasses)); ++c) {
      add(HeroPath(kHeroClasses[c], ".key"), Need::kOptional, Reader::kHeroSet, c);
    }
    add(std::string(kAgentClassPath), Need::kRequired, Reader::kAgentClass);
    add(std::string(kLocationsPath), Need::kOptional, Reader::kLocations);
    for (int t = 0; t < kRegionTables; ++t) {
      add(RegionPath(t), Need::kOptional, Reader::kRegions, t);
    }
    add(std::string(kMusicTablePath), Need::kOptional, Reader::kMusicTable);
    add(std::string(kSoundArchivePath), Need::kOptional, Reader::kSoundArchive);
    for (int b = 0; b < static_cast<int>(std::size(kBackdrops)); ++b) {
      add(BackdropPath(kBackdrops[b]), Need::kOptional, Reader::kBackdrop, b);
    }
    return f;
  }();
  return files;
}

}  // namespace halvenrook::game::gamedata
