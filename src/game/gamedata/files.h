// The game's files: where each lies below the game directory, whether the engine needs it,
// and which reader takes it. The engine, halvenrook-assets and halvenrook-mkdemo all name
// the files through here, so that they cannot drift apart.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvenrook::game::gamedata {

// Whether the engine runs without the file.
enum class Need { kRequired, kOptional };

// The reader a file is decoded with.
enum class Reader {
  kImageList,     // an image list: an index and its blob (the path names the index)
  kCatalogue,     // the object catalogue
  kWorld,         // a partition's placed objects
  kHeight,        // a partition's height and blocker grid
  kColliders,     // the collider table
  kAnimations,    // the animation tables: an index and its frames (the path names the index)
  kHeroSet,       // a hero class: key, and frame index and archive per layer (path: key)
  kAgentClass,    // the hero's class record
  kLocations,     // the location table
  kRegions,       // a named region table
  kMusicTable,    // the music table
  kSoundArchive,  // the sound archive
  kBackdrop,      // a menu backdrop picture
};

struct File {
  std::string path;  // relative to the game directory, '/' separated
  Need need;
  Reader reader;
  int index = 0;  // the partition, list, table or class number where the kind has several
};

// The partitions of the world, each with a world and a height file.
inline constexpr int kPartitions = 5;
// The image lists of the world: object sprites and floor tiles.
inline constexpr int kObjectList = 0;
inline constexpr int kFloorList = 2;
// The named region tables.
inline constexpr int kRegionTables = 8;
// The hero classes and the sprite layers of each, as their files are named.
inline constexpr std::string_view kHeroClasses[] = {"surm", "surf", "warm", "warf", "wizm", "wizf"};
inline constexpr std::string_view kHeroLayers[] = {"A", "B", "C", "D", "E"};
// The menu backdrops.
inline constexpr std::string_view kBackdrops[] = {"back", "backs", "backe"};

inline constexpr std::string_view kCataloguePath = "static/objects.000";
inline constexpr std::string_view kCollidersPath = "static/imagelists/Collide.0";
inline constexpr std::string_view kAnimationIndexPath = "static/imagelists/APackedi.1";
inline constexpr std::string_view kAnimationFramesPath = "static/imagelists/APackedb.1";
inline constexpr std::string_view kAgentClassPath = "main/startup/data.000";
inline constexpr std::string_view kLocationsPath = "global/location.000";
inline constexpr std::string_view kMusicTablePath = "sound/music.dat";
inline constexpr std::string_view kSoundArchivePath = "dat/sound.cmp";

std::string ImageListIndexPath(int64_t n);  // static/imagelists/CPackedi.Nc
std::string ImageListBlobPath(int64_t n);   // static/imagelists/CPackedb.Nc
std::string WorldPath(int64_t partition);   // main/startup/world.xP
std::string HeightPath(int64_t partition);  // main/startup/static/height.xP
std::string RegionPath(int64_t table);      // global/region.NNN
// A hero class's file: suffix ".key", or a layer's "A.idc", "A.bic" and so on.
std::string HeroPath(std::string_view cls, std::string_view suffix);
std::string BackdropPath(std::string_view name);  // static/NAME.tga

// Every file the engine reads, in the order halvenrook-assets checks them. A hero set is one
// entry (its key's path, the class's number in kHeroClasses as index).
const std::vector<File>& Files();

}  // namespace halvenrook::game::gamedata
