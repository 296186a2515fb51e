// Writes the seed inputs of the fuzz targets whose formats are built with the project's
// writers here: cpacked, objects, world, collide, height, vorbis and savefile. Run from the source
// tree's root after building it with the fuzz targets (scripts/fuzz.sh builds build-fuzz):
//   cmake --build build-fuzz --target fuzz_make_seeds && build-fuzz/fuzz_make_seeds
// Each seed is written in the layout its target expects (see the target's source).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "assets/collide/writer.h"
#include "assets/cpacked/writer.h"
#include "assets/height/height.h"
#include "assets/height/writer.h"
#include "assets/objects/writer.h"
#include "assets/world/writer.h"
#include "base/bytes.h"
#include "base/file.h"
#include "game/savefile/savefile.h"
#include "platform/vorbiswriter/vorbis_writer.h"

namespace {

using namespace halvenrook;
using namespace halvenrook::assets;

int failures = 0;

void save(const std::string& name, const std::string& file, const std::vector<uint8_t>& bytes) {
  const std::string dir = base::JoinPath({"fuzz/seeds", name});
  auto st = base::MkdirAll(dir);
  if (st) st = base::WriteFile(base::JoinPath({dir, file}), bytes);
  if (!st) {
    std::fprintf(stderr, "%s/%s: %s\n", name.c_str(), file.c_str(), st.error().Message().c_str());
    ++failures;
    return;
  }
  std::printf("%s/%s: %zu bytes\n", name.c_str(), file.c_str(), bytes.size());
}

template <typename T>
T must(base::Result<T> r) {
  if (!r) {
    std::fprintf(stderr, "make_seeds: %s\n", r.error().Message().c_str());
    std::exit(1);
  }
  return std::move(*r);
}

// The cpacked target's layout: index length (16 bits), index, blob.
std::vector<uint8_t> cpackedInput(const cpacked::Archive& a) {
  base::ByteWriter w;
  w.U16(static_cast<uint16_t>(a.Index.size()));
  w.Bytes(a.Index);
  w.Bytes(a.Blob);
  return w.Take();
}

void cpackedSeeds() {
  // A small cell with two spans in one row, an empty row and a span at the right edge.
  const uint16_t X = 0;
  const std::vector<uint16_t> small = {X,      0xF800, 0xF800, X,      0x07E0, X,  //
                                       X,      X,      X,      X,      X,      X,  //
                                       0x001F, 0x001F, 0x001F, 0xFFFF, 0x1234, 0x8001};
  cpacked::Image cell = must(cpacked::SpanCell(6, 3, small));
  cell.AnchorX = 3;
  cell.AnchorY = 2;
  cell.HotspotX = 1;
  cell.HotspotY = 2;
  save("cpacked", "writer-cell", cpackedInput(must(cpacked::WriteArchive({&cell, 1}))));

  // A floor tile, the same cell, and entries whose flags mark them special or palette.
  std::vector<uint16_t> tile(64 * 64);
  for (size_t i = 0; i < tile.size(); ++i) tile[i] = static_cast<uint16_t>((i / 64) * 0x0841);
  cpacked::Image raw = must(cpacked::RawTile(tile));
  cpacked::Image special = cell;
  special.Flags = 0x11;
  cpacked::Image palette = cell;
  palette.Flags = 0x05;
  const std::vector<cpacked::Image> images = {cell, raw, special, palette};
  save("cpacked", "writer-archive", cpackedInput(must(cpacked::WriteArchive(images))));
}

void objectsSeeds() {
  std::vector<objects::Object> objs(3);
  objs[0].Name = "door";
  objs[0].FlagsA = 0x20 | 0x400 | 0x2000000;
  objs[0].SBFlags = 0x8 | 0x100;
  objs[0].AnimationIndex = 4;
  objs[0].ClothingCode = "none";
  objs[0].AnchorX = -12;
  objs[0].BridgePatchYSize = -1;
  objs[1].Name = "sixteen-byte-nam";  // fills its field without a terminator
  objs[1].AnimationIndex = -1;
  objs[1].FlagsA = 0x10000000;
  objs[1].SubValues = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  objs[2].Weight = 0xFFFFFFFF;  // and an empty name
  save("objects", "writer-sample", objects::Encode(objs));
}

void collideSeeds() {
  const std::vector<collide::Record> recs = {
      {10, -20, 0, 64, 32, 48, 1, 0},
      {0, 0, 0, -1, 0, 0, 0, 0},
      {-32768, 32767, 7, 128, -5, 96, 2, 0x7FFF},
      {},
  };
  save("collide", "writer-sample", collide::Encode(recs));
}

void worldSeeds() {
  world::CellRecord empty;
  world::CellRecord tree;
  tree.Header.Floor = 17;
  tree.Header.Overlay = -1;
  tree.Header.Word4 = 0x1234;
  tree.Objects = {{5, 9, 2, 301, 7}, {63, 63, 15, 16383, 1023}};
  world::CellRecord wall;
  wall.Header.Floor = -2;
  wall.Header.Overlay = 40;
  wall.Header.Byte7 = 0xAB;
  wall.Objects = {{0, 0, 0, 1, 0}};
  // Row 0: most cells share the empty record; row 1 alternates trees and walls.
  world::Sector row0;
  row0.Records = {empty, tree, wall};
  row0.Cells.assign(world::kCellsPerSector, 0);
  row0.Cells[1] = 1;
  row0.Cells[511] = 2;
  world::Sector row1;
  row1.Records = {tree, wall};
  row1.Cells.resize(world::kCellsPerSector);
  for (size_t j = 0; j < row1.Cells.size(); ++j) row1.Cells[j] = static_cast<uint16_t>(j % 2);
  const std::vector<world::Sector> rows = {row0, row1};
  save("world", "writer-sample", must(world::Encode(rows)));
}

// The height target's layout: a control byte and a pattern of stored cells (see its source).
void heightSeeds() {
  std::vector<height::Cell> cells(128);
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i].Height = static_cast<uint8_t>(i * 7);
    cells[i].Flags = static_cast<uint16_t>(i % 3 == 0 ? 0x0200 : i % 3 == 1 ? 0xFDFF : i * 0x0101);
  }
  const std::vector<uint8_t> file = must(height::Encode(cells));
  const auto cellBytes = [&file](size_t n) {
    return std::vector<uint8_t>(file.begin(), file.begin() + n * height::kCellBytes);
  };
  struct Seed {
    const char* name;
    uint8_t control;
    size_t cells;
  };
  // Two blocks for the block decoder; 32 cells (96 bytes, the most) repeated into whole
  // files: bit 0 asks for the file, bits 1-3 choose its case, bits 4-5 the piece size.
  for (const Seed& s :
       {Seed{"writer-blocks", 0x00, 128}, Seed{"writer-exact", 0x01, 32},
        Seed{"writer-one-more", 0x13, 32}, Seed{"writer-empty", 0x05, 32},
        Seed{"writer-cut", 0x27, 32}, Seed{"writer-short-by-one", 0x39, 32},
        Seed{"writer-fail-inside", 0x0B, 32}, Seed{"writer-fail-at-end", 0x1D, 32}}) {
    std::vector<uint8_t> seed = {s.control};
    const auto cells = cellBytes(s.cells);
    seed.insert(seed.end(), cells.begin(), cells.end());
    save("height", s.name, seed);
  }
}

}  // namespace

// Short music files: a stereo and a mono one of noise (the audio then takes several pages,
// so the stream's start and end come from different pages), and the stereo one with a last
// page that claims 2^61 frames (a length in bytes past any 64-bit offset).
void vorbisSeeds() {
  const size_t frames = 44100;
  std::vector<float> stereo(frames * 2), mono(frames / 2);
  uint32_t seed = 1;
  for (float& v : stereo) {
    seed = seed * 1664525 + 1013904223;
    v = static_cast<float>(seed >> 8) / (1 << 24) - 0.5f;
  }
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i];
  const auto two = must(platform::EncodeVorbis(stereo, 2, 44100, 0.0f));
  save("vorbis", "writer-stereo", two);
  save("vorbis", "writer-mono", must(platform::EncodeVorbis(mono, 1, 22050, 0.0f)));
  auto huge = two;
  if (!platform::SetLastGranule(huge, int64_t{1} << 61)) std::exit(1);
  save("vorbis", "writer-huge-granule", huge);
}

// Saves: a small one with every header field, a bare one, and one of a later version that
// this one loads.
void savefileSeeds() {
  namespace savefile = game::savefile;
  savefile::Header h;
  h.EngineVersion = "0.9.1";
  h.GameData = {{"static/objects.000", 9, 0x1234}, {"main/startup/world.x0", 100, 0xabcdef}};
  h.Picture = {3, 2, std::vector<uint8_t>(3 * 2 * 3, 0x80)};
  h.Slot = {"Rogue", 3, 1797000000, 40 * 3723};
  std::vector<uint8_t> body(64);
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 31);
  save("savefile", "full.hvsave", savefile::Encode(h, body));
  save("savefile", "bare.hvsave", savefile::Encode({}, {}));
  h.FormatVersion = savefile::kFormatVersion + 1;
  save("savefile", "later.hvsave", savefile::Encode(h, body));
}

int main() {
  vorbisSeeds();
  cpackedSeeds();
  objectsSeeds();
  collideSeeds();
  worldSeeds();
  heightSeeds();
  savefileSeeds();
  return failures == 0 ? 0 : 1;
}
