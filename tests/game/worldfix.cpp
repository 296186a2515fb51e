/*
 * Builds a game data directory on disk from in-memory parts, with helpers that make pictures,
 * placements and configurations for it. A test fills a gameDir, calls WriteTo, then builds a
 * Config with ConfigFor for the same folder. OverrunPlacements edits the raw bytes of a world
 * file, such as one WriteTo writes.
 */
#include "tests/game/worldfix.h"

#include <fmt/format.h>

#include "assets/objects/writer.h"
#include "assets/tga/tga.h"
#include "assets/tga/writer.h"
#include "base/bytes.h"
#include "base/file.h"

namespace halvenrook::game::testing {

namespace {

// Creates the parent folder first; both results are dropped, so a failed write shows only later as
// a missing or short file.
void write(const std::string& path, std::span<const uint8_t> data) {
  const size_t slash = path.rfind('/');
  (void)base::MkdirAll(path.substr(0, slash));
  (void)base::WriteFile(path, data);
}

void writeList(const std::string& dir, int n, const std::vector<assets::cpacked::Image>& imgs) {
  auto a = assets::cpacked::WriteArchive(imgs);
  write(fmt::format("{}/static/imagelists/CPackedi.{}c", dir, n), a->Index);
  write(fmt::format("{}/static/imagelists/CPackedb.{}c", dir, n), a->Blob);
}

}  // namespace

void gameDir::WriteTo(const std::string& dir) const {
  writeList(dir, 2, floors);
  writeList(dir, 0, sprites);
  write(dir + "/static/objects.000", assets::objects::Encode(catalog));
  if (collide) {
    std::vector<uint8_t> bytes;
    for (const colliderRec& r : *collide) {
      for (int16_t v : r) {
        // Each value is stored low byte first: -2 becomes 0xFE, 0xFF and 300 becomes 0x2C, 0x01.
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF));
      }
    }
    write(dir + "/static/imagelists/Collide.0", bytes);
  }
  if (anims) {
    const auto enc = assets::apacked::Encode(*anims);
    write(dir + "/static/imagelists/APackedi.1", enc.Index);
    write(dir + "/static/imagelists/APackedb.1", enc.Frames);
  }
  std::vector<assets::height::Cell> h = heights;
  // Pads with default cells to 2,099,200, or cuts a longer list, so an empty heights still gives a
  // full map; this one encoding goes to every partition.
  h.resize(2'099'200);
  const auto hbytes = assets::height::Encode(h);
  for (const auto& [p, cells] : partitions) {
    // Fixed slots with no range check: c.row must lie in 0..1023 and c.col in 0..511.
    std::vector<std::vector<assets::world::CellRecord>> rows(1024);
    std::vector<std::vector<int>> cols(1024);
    for (const cellSpec& c : cells) {
      assets::world::CellRecord rec;
      rec.Header.Floor = c.floor;
      rec.Header.Overlay = c.overlay;
      rec.Objects = c.objects;
      rows[c.row].push_back(rec);
      cols[c.row].push_back(c.col);
    }
    std::vector<assets::world::Sector> sectors(1024);
    for (int r = 0; r < 1024; ++r) {
      if (rows[r].empty()) continue;
      // Columns without a cell of their own show an empty record.
      assets::world::Sector s;
      s.Records = rows[r];
      assets::world::CellRecord empty;
      empty.Header.Floor = 274;
      empty.Header.Overlay = -1;
      s.Records.push_back(empty);
      // Every column first points at the empty record placed after the row's own records, then
      // each listed column at its record. For cells in columns 5 and 9, Cells is 2 everywhere but
      // Cells[5] = 0 and Cells[9] = 1; with two cells in one column, the later wins.
      s.Cells.assign(512, static_cast<uint16_t>(rows[r].size()));
      for (size_t k = 0; k < cols[r].size(); ++k) s.Cells[cols[r][k]] = static_cast<uint16_t>(k);
      sectors[r] = std::move(s);
    }
    auto data = assets::world::Encode(sectors);
    write(fmt::format("{}/main/startup/world.x{}", dir, p), *data);
    write(fmt::format("{}/main/startup/static/height.x{}", dir, p), *hbytes);
  }
}

std::vector<uint8_t> SolidTGA(int w, int h, platform::Color c) {
  assets::tga::Image img{w, h, {}};
  for (int i = 0; i < w * h; ++i) img.Pix.insert(img.Pix.end(), {c.r, c.g, c.b, 255});
  auto bytes = assets::tga::Encode(img);
  // A picture the writer refuses is no picture: the test using it then fails on its absence.
  return bytes ? std::move(*bytes) : std::vector<uint8_t>{};
}

assets::cpacked::Image SolidTile(uint16_t rgb565) {
  std::vector<uint16_t> px(64 * 64, rgb565);
  return *assets::cpacked::RawTile(px);
}

assets::cpacked::Image SpanPicture(uint32_t w, uint32_t h, uint16_t rgb565, bool hole) {
  std::vector<uint16_t> px(static_cast<size_t>(w) * h, rgb565);
  if (hole && !px.empty()) px[0] = 0;
  return *assets::cpacked::SpanCell(w, h, px);
}

assets::world::Object Place(uint16_t id, uint8_t subX, uint8_t subY, uint16_t layer) {
  assets::world::Object o;
  o.SubX = subX;
  o.SubY = subY;
  o.CatalogueID = id;
  o.Layer = layer;
  return o;
}

std::optional<std::pair<int, int>> OverrunPlacements(std::vector<uint8_t>& worldFile) {
  using namespace assets::world;
  // Read here: kSectors 32-bit sector offsets, each sector opening with 16-bit cell offsets, and a
  // cell's placement count at byte 6 of its header.
  const uint64_t len = worldFile.size();
  if (len < kOffsetTableSize) return std::nullopt;
  for (int i = 0; i < kSectors; ++i) {
    const uint64_t start = base::LoadU32(&worldFile[4 * i]);
    const uint64_t end = i + 1 < kSectors ? base::LoadU32(&worldFile[4 * (i + 1)]) : len;
    // A sector ends where the next begins, the last at the file end; sectors past the file, empty,
    // reversed or no bigger than the cell table are skipped.
    if (end > len || end <= start || end - start <= kCellTableSize) continue;
    uint8_t* sector = &worldFile[start];
    for (int j = 0; j < kCellsPerSector; ++j) {
      const uint64_t o = base::LoadU16(sector + 2 * j);
      if (end - start < o + kCellTableSize + kCellHeaderSize) continue;
      uint8_t& count = sector[kCellTableSize + o + 6];
      // Only a cell that already has placements and cannot hold 255 is changed, so the new count
      // surely runs past the sector end.
      if (count > 0 && end - start < o + kCellTableSize + kCellHeaderSize + kPlacementSize * 255) {
        count = 255;
        return std::make_pair(i, j);
      }
    }
  }
  return std::nullopt;
}

Config ConfigFor(const std::string& dir, double x, double y, double zoom) {
  Config cfg;
  cfg.GamedataDir = dir;
  cfg.Region = 0;
  cfg.Zoom = zoom;
  cfg.PosX = x;
  cfg.PosY = y;
  cfg.WindowW = 320;
  cfg.WindowH = 240;
  return cfg;
}

}  // namespace halvenrook::game::testing
