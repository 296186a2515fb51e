// Checking a game directory's files by decoding them, entry by entry: halvenrook-assets check
// prints what these find, and the engine takes a game folder the player dropped or saved only
// when the files it cannot run without pass them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/cpacked/cpacked.h"
#include "base/error.h"
#include "base/file.h"
#include "platform/image.h"

namespace halvenrook::game {

// An image list with its blob kept open for the reader.
struct ImageList {
  std::unique_ptr<base::File> blob;
  std::optional<assets::cpacked::Reader> reader;
};
// Opens an image list from its index and blob paths.
base::Result<std::unique_ptr<ImageList>> OpenImageListFiles(const std::string& indexPath,
                                                            const std::string& blobPath);
// Opens image list n of the game directory.
base::Result<std::unique_ptr<ImageList>> OpenImageList(const std::string& gameDir, int n);
// Image i of list n as the engine draws it (floor tiles may be raw; pixel 0 is transparent
// in span-coded images), straight alpha.
base::Result<platform::Bitmap> DecodeImage(const assets::cpacked::Reader& r, int n, int64_t i);

// Damage the engine passes over without a word, one part per kind: "NAME: COUNT of TOTAL
// WHAT; first: PLACE". An error when there is any, so that the file's check reports it.
class Damage {
 public:
  explicit Damage(std::string_view name) : name_(name) {}
  void Add(int64_t count, int64_t total, std::string_view what, const std::string& first);
  base::Status Status() const;

 private:
  std::string name_;
  std::string text_;
};

// The checks of the files the engine cannot run without. Each decodes the whole file as the
// engine reads it and gives its counts ("12 images", "3 objects") or the first fault, with
// the damage the engine would pass over counted as a fault.
base::Result<std::string> CheckImageList(const std::string& gameDir, int n);  // every image
base::Result<std::string> CheckCatalogue(const std::string& path);
base::Result<std::string> CheckWorld(const std::string& path);
base::Result<std::string> CheckHeight(const std::string& path);

// The game in dir as a start takes it: every required entry exists (gamedata::Validate and
// its errors), and every file of the game's file table that the engine cannot run without
// passes its check; else "REL: REASON" for the first file that does not.
base::Status CheckGameFolder(const std::string& dir);

}  // namespace halvenrook::game
