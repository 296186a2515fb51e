/*
 * Decodes a game folder's files the way the engine reads them and reports either their counts or
 * the first fault. An image list is opened from its index file and its blob file; the blob stays
 * open inside the ImageList for the reader, and every entry is decoded through DecodeImage. The
 * catalogue, world and height map go through their own asset decoders, and Damage turns the skips
 * those decoders report into one error string. CheckGameFolder runs gamedata::Validate first, then
 * walks the file table and stops at the first required file whose check fails, prefixing that
 * file's relative path.
 */
#include "game/session/gamecheck.h"

#include <fmt/format.h>

#include <bit>
#include <functional>

#include "assets/height/height.h"
#include "assets/objects/objects.h"
#include "assets/world/world.h"
#include "base/gamefile.h"
#include "game/gamedata/files.h"
#include "game/gamedata/gamedata.h"
#include "game/gamedata/pictures.h"

namespace halvenrook::game {

namespace {

// Counts the entries that fail to decode; the message names the first.
base::Result<std::string> everyEntry(int64_t count, std::string_view what,
                                     const std::function<base::Status(int64_t)>& decode) {
  // failed counts every failing entry, but first and firstErr keep only the earliest one, so the
  // message gives a full count yet names a single entry.
  int64_t failed = 0, first = -1;
  std::optional<base::Error> firstErr;
  for (int64_t i = 0; i < count; ++i) {
    if (auto st = decode(i); !st) {
      if (failed++ == 0) {
        first = i;
        firstErr = st.error();
      }
    }
  }
  if (failed == 0) return fmt::format("{} {}", count, what);
  // The singular is made by dropping the last letter of what: 3 failures out of 12 "images", the
  // first at entry 4, read "3 of 12 images fail; image 4: ...".
  return base::Failf("{} of {} {} fail; {} {}: {}", failed, count, what,
                     what.substr(0, what.size() - 1), first, *firstErr);
}

// The last component of a path.
std::string_view fileName(std::string_view path) {
  // Both '/' and '\\' count as separators, so "maps\\w/a.dat" gives "a.dat"; a path with neither
  // is returned whole.
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

base::Result<std::unique_ptr<ImageList>> OpenImageListFiles(const std::string& indexPath,
                                                            const std::string& blobPath) {
  auto index = base::ReadFile(indexPath);
  if (!index) return base::Fail(index.error());
  auto file = base::File::Open(blobPath);
  if (!file) return base::Fail(file.error());
  auto size = file->Size();
  if (!size) return base::Fail(size.error());
  auto list = std::make_unique<ImageList>();
  // The blob is moved into its own heap-allocated File owned by the list before the reader is made
  // over it, so the reader and the file it reads stay together for as long as the list lives.
  list->blob = std::make_unique<base::File>(std::move(*file));
  auto reader = assets::cpacked::NewReader(*index, *list->blob, *size);
  if (!reader) return base::Fail(reader.error());
  list->reader.emplace(std::move(*reader));
  return list;
}

base::Result<std::unique_ptr<ImageList>> OpenImageList(const std::string& gameDir, int n) {
  return OpenImageListFiles(base::GamePath(gameDir, gamedata::ImageListIndexPath(n)),
                            base::GamePath(gameDir, gamedata::ImageListBlobPath(n)));
}

base::Result<platform::Bitmap> DecodeImage(const assets::cpacked::Reader& r, int n, int64_t i) {
  // The floor list goes through detail::decodeFloorTile; every other list is decoded as a cell and
  // then turned into a bitmap.
  if (n == gamedata::kFloorList) return detail::decodeFloorTile(r, i);
  auto cell = r.DecodeCell(i);
  if (!cell) return base::Fail(cell.error());
  return detail::imageFromCell(*cell);
}

void Damage::Add(int64_t count, int64_t total, std::string_view what, const std::string& first) {
  // A zero count adds nothing, so kinds of damage that never happened leave text_ empty and
  // Status() stays Ok.
  if (count == 0) return;
  // Parts are joined with "; ". For example, name "w.dat" with Add(2, 64, "sectors lie past...",
  // "sector 5") gives "w.dat: 2 of 64 sectors lie past...; first: sector 5".
  if (!text_.empty()) text_ += "; ";
  text_ += fmt::format("{}: {} of {} {}; first: {}", name_, count, total, what, first);
}

base::Status Damage::Status() const {
  if (text_.empty()) return base::Ok();
  return base::Fail(base::Error::New(text_));
}

base::Result<std::string> CheckImageList(const std::string& gameDir, int n) {
  auto list = OpenImageList(gameDir, n);
  if (!list) return base::Fail(list.error());
  const auto& r = *(*list)->reader;
  // The decoded bitmap is thrown away; only whether each entry decodes matters here.
  return everyEntry(r.Count(), "images", [&](int64_t i) -> base::Status {
    auto img = DecodeImage(r, n, i);
    if (!img) return base::Fail(img.error());
    return base::Ok();
  });
}

base::Result<std::string> CheckCatalogue(const std::string& path) {
  auto f = base::File::Open(path);
  if (!f) return base::Fail(f.error());
  auto cat = assets::objects::Decode(*f);
  if (!cat) return base::Fail(cat.error());
  return fmt::format("{} objects", cat->Entries.size());
}

base::Result<std::string> CheckWorld(const std::string& path) {
  auto data = base::ReadFile(path);
  if (!data) return base::Fail(data.error());
  int64_t cells = 0, placements = 0;
  assets::world::Skipped skipped;
  auto st = assets::world::Walk(
      *data,
      [&](int, int, const assets::world::CellHeader&, std::vector<assets::world::Object> objs) {
        ++cells;
        placements += static_cast<int64_t>(objs.size());
      },
      &skipped);
  if (!st) return base::Fail(st.error());
  // Walk can succeed while still skipping damaged sectors and cells; each kind it counted in
  // skipped is added here, and any nonzero count makes the check return that error instead of the
  // counts.
  Damage d(fileName(path));
  d.Add(skipped.sectorsPastEnd, assets::world::kSectors,
        "sectors lie past the end of the file (truncated?)",
        fmt::format("sector {}", skipped.firstSectorPastEnd));
  d.Add(skipped.sectorsShort, assets::world::kSectors, "sectors are too short for their cell table",
        fmt::format("sector {}", skipped.firstSectorShort));
  d.Add(skipped.cellsCut, skipped.cellsSeen, "cells have a header that does not fit in the sector",
        fmt::format("sector {} cell {}", skipped.firstCutSector, skipped.firstCutCell));
  HV_TRY(d.Status());
  return fmt::format("{} cells, {} placed objects", cells, placements);
}

base::Result<std::string> CheckHeight(const std::string& path) {
  auto f = base::File::Open(path);
  if (!f) return base::Fail(f.error());
  // The engine reads a short map as far as it goes; say how far that is.
  if (auto size = f->Size(); size && *size < static_cast<int64_t>(assets::height::kFileSize)) {
    Damage d(fileName(path));
    // cells is the number of whole cells present, which is also the index of the first lost cell.
    // A file holding 10 cells' bytes and half of another gives 10, and "cell 10" is named as the
    // first.
    const int64_t cells = *size / static_cast<int64_t>(assets::height::kCellBytes);
    d.Add(assets::height::kCells - cells, assets::height::kCells,
          "cells of the grid lie past the end of the file (truncated?)",
          fmt::format("cell {}", cells));
    HV_TRY(d.Status());
  }
  auto m = assets::height::Decode(*f);
  if (!m) return base::Fail(m.error());
  int64_t blocked = 0;
  // Each set bit of the blocker words is one blocked cell.
  for (uint64_t w : m->BlockerWords()) blocked += std::popcount(w);
  return fmt::format("{} cells, {} blocked", assets::height::kCells, blocked);
}

base::Status CheckGameFolder(const std::string& dir) {
  // Validate runs before any decoding, so a missing entry is reported before any file is read.
  HV_TRY(gamedata::Validate(dir));
  for (const gamedata::File& f : gamedata::Files()) {
    // Only required files are decoded; optional ones are passed over even when they are present.
    if (f.need != gamedata::Need::kRequired) continue;
    const std::string path = base::GamePath(dir, f.path);
    // r starts as a success with empty text, so a kind with no check, and an agent-class file that
    // opens, both pass.
    base::Result<std::string> r = "";
    switch (f.reader) {
      case gamedata::Reader::kImageList:
        r = CheckImageList(dir, f.index);
        break;
      case gamedata::Reader::kCatalogue:
        r = CheckCatalogue(path);
        break;
      case gamedata::Reader::kWorld:
        r = CheckWorld(path);
        break;
      case gamedata::Reader::kHeight:
        r = CheckHeight(path);
        break;
      case gamedata::Reader::kAgentClass:
        // Needed to be there and readable; what it holds only names the hero's class.
        if (auto file = base::File::Open(path); !file) r = base::Fail(file.error());
        break;
      default:
        // The table names no other kind as required; a new one is checked once it has a
        // check of its own.
        break;
    }
    // The first failure ends the walk, and later files are not checked.
    if (!r) return base::Failf("{}: {}", f.path, r.error());
  }
  return base::Ok();
}

}  // namespace halvenrook::game
