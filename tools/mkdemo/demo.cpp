/*
 * Writes the whole demo data set under an output directory: objects and their animations, floor
 * tiles, world partitions with height grids, regions and named locations, hero classes, menu
 * backdrops, the music table and a sound archive of encoded music. WriteDemo runs the steps in
 * order, each building its content and encoding it with the matching asset writer. All files go
 * through one Output that creates folders and counts files and bytes. Music rendering and encoding
 * start on worker threads at the outset, and the calling thread joins in at the end and gathers
 * the results.
 */
#include "tools/mkdemo/demo.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "assets/agentclass/writer.h"
#include "assets/apacked/writer.h"
#include "assets/collide/writer.h"
#include "assets/cpacked/writer.h"
#include "assets/height/height.h"
#include "assets/height/writer.h"
#include "assets/heroes/writer.h"
#include "assets/location/writer.h"
#include "assets/musicdat/writer.h"
#include "assets/objects/writer.h"
#include "assets/region/writer.h"
#include "assets/soundcmp/writer.h"
#include "assets/tga/writer.h"
#include "assets/world/writer.h"
#include "base/file.h"
#include "game/gamedata/files.h"
#include "tools/mkdemo/backdrop.h"
#include "tools/mkdemo/catalog.h"
#include "tools/mkdemo/hero_art.h"
#include "tools/mkdemo/layout.h"
#include "tools/mkdemo/music.h"
#include "tools/mkdemo/rng.h"
#include "tools/mkdemo/tiles.h"
#include "tools/mkdemo/vorbis.h"

namespace halvenrook::tools::mkdemo {

namespace {

namespace gd = game::gamedata;

// Quality passed to the Ogg Vorbis encoder for every music piece.
constexpr float kVorbisQuality = 0.25f;

class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}

  // Joins the relative path onto the root, creates any missing parent folders and writes the file;
  // it counts the file in the summary only after the write succeeds.
  base::Status Write(std::string_view rel, std::span<const uint8_t> data) {
    const std::string path = base::JoinPath({root_, std::string(rel)});
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) HV_TRY(base::MkdirAll(path.substr(0, slash)));
    HV_TRY(base::WriteFile(path, data));
    ++summary_.files;
    summary_.bytes += data.size();
    return base::Ok();
  }
  base::Status Write(std::string_view rel, std::string_view text) {
    // Reinterprets the text's characters as bytes, with no terminator added.
    return Write(rel, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }
  const DemoSummary& Summary() const { return summary_; }

 private:
  std::string root_;
  DemoSummary summary_;
};

// Music is rendered and encoded on worker threads while the pictures are painted.
class MusicJobs {
 public:
  // results_ has one slot per music spec from the start, so workers fill distinct slots and never
  // resize the vector.
  explicit MusicJobs(uint64_t seed) : seed_(seed), results_(MusicSpecs().size()) {}

  // Renders and encodes pieces until none is left.
  void Work() {
    // The atomic counter gives each piece to exactly one caller, so any number of threads, the
    // main one included, may run this loop at once.
    for (size_t i = next_++; i < MusicSpecs().size(); i = next_++) {
      const Loop loop = RenderMusic(MusicSpecs()[i].label, seed_);
      // Each piece gets its own integer, a fixed base plus its index.
      results_[i] = EncodeOggVorbis(loop, kVorbisQuality, static_cast<int>(0x48560000 + i));
    }
  }
  // Moves the result out, so call it once per index and only after every Work call has returned.
  base::Result<std::vector<uint8_t>> Take(size_t i) { return std::move(results_[i]); }

 private:
  uint64_t seed_;
  std::atomic<size_t> next_{0};
  std::vector<base::Result<std::vector<uint8_t>>> results_;
};

// Span-encodes the sprite's pixels and stores the anchor on the image; a failing encode returns
// its error.
base::Result<assets::cpacked::Image> SpanImage(const Sprite& s, int anchor_x, int anchor_y) {
  auto img = HV_TRY(
      assets::cpacked::SpanCell(static_cast<uint32_t>(s.w), static_cast<uint32_t>(s.h), s.px));
  img.AnchorX = static_cast<uint32_t>(anchor_x);
  img.AnchorY = static_cast<uint32_t>(anchor_y);
  return img;
}

// Picture, catalogue record and collider are pushed in ID order, so the ID is their shared index
// in all three lists.
base::Status WriteObjects(Output& out, const ObjectLibrary& lib) {
  std::vector<assets::cpacked::Image> images;
  std::vector<assets::objects::Object> catalogue;
  std::vector<assets::collide::Record> colliders;
  for (size_t id = 0; id < lib.entries.size(); ++id) {
    const CatalogEntry& e = lib.entries[id];
    const Footprint& f = e.art.foot;
    images.push_back(HV_TRY(SpanImage(e.art.sprite, f.x, f.y)));
    assets::objects::Object o;
    o.FlagsA = e.flags_a;
    o.SBFlags = e.sb_flags;
    o.AnimationIndex = e.animation;
    o.Name = e.name;
    o.ID = static_cast<uint32_t>(id);
    o.AnchorX = static_cast<int16_t>(f.x);
    o.AnchorY = static_cast<int16_t>(f.y);
    catalogue.push_back(std::move(o));
    assets::collide::Record c;
    c.AnchorX = static_cast<int16_t>(f.x);
    c.AnchorY = static_cast<int16_t>(f.y);
    c.XExtent = static_cast<int16_t>(f.extent);
    c.ZHeight = static_cast<int16_t>(f.height);
    // The collider stores the full width, twice the footprint's depth.
    c.Width = static_cast<int16_t>(2 * f.depth);
    colliders.push_back(c);
  }
  // Frame pictures follow the entries in image list 0, matching the numbers BuildObjectLibrary
  // gave them; their anchors are 0.
  for (const Sprite& s : lib.frame_images) images.push_back(HV_TRY(SpanImage(s, 0, 0)));
  const assets::cpacked::Archive list0 = HV_TRY(assets::cpacked::WriteArchive(images));
  HV_TRY(out.Write(gd::ImageListIndexPath(gd::kObjectList), list0.Index));
  HV_TRY(out.Write(gd::ImageListBlobPath(gd::kObjectList), list0.Blob));
  HV_TRY(out.Write(gd::kCataloguePath, assets::objects::Encode(catalogue)));
  HV_TRY(out.Write(gd::kCollidersPath, assets::collide::Encode(colliders)));

  std::vector<assets::apacked::Animation> animations;
  for (const AnimationArt& a : lib.animations) {
    assets::apacked::Animation anim;
    for (int image : a.images) {
      // Frame image numbers start at the entry count, so subtracting it gives the position in
      // frame_images.
      const Sprite& s = lib.frame_images[static_cast<size_t>(image) - lib.entries.size()];
      assets::apacked::Frame f;
      f.ImageIndex = image;
      f.Width = s.w;
      f.Height = s.h;
      anim.Frames.push_back(f);
    }
    animations.push_back(std::move(anim));
  }
  const assets::apacked::Encoded tables =
      assets::apacked::Encode(assets::apacked::Build(animations));
  HV_TRY(out.Write(gd::kAnimationIndexPath, tables.Index));
  HV_TRY(out.Write(gd::kAnimationFramesPath, tables.Frames));
  return base::Ok();
}

base::Status WriteFloors(Output& out, const FloorTiles& tiles) {
  std::vector<assets::cpacked::Image> images;
  for (const FloorImage& f : tiles.Images()) {
    // Raw tiles are stored as their plain pixels; the others are span-encoded with anchor 0,0.
    if (f.raw) {
      images.push_back(HV_TRY(assets::cpacked::RawTile(f.sprite.px)));
    } else {
      images.push_back(HV_TRY(SpanImage(f.sprite, 0, 0)));
    }
  }
  const assets::cpacked::Archive list2 = HV_TRY(assets::cpacked::WriteArchive(images));
  HV_TRY(out.Write(gd::ImageListIndexPath(gd::kFloorList), list2.Index));
  HV_TRY(out.Write(gd::ImageListBlobPath(gd::kFloorList), list2.Blob));
  return base::Ok();
}

// A row is created only when one of its cells is touched. Record 0 of each touched row is a shared
// empty record with no floor and no overlay, and the row's cell table starts with every cell
// pointing at it.
base::Result<std::vector<uint8_t>> EncodeWorld(const Partition& p) {
  using assets::world::CellRecord;
  // Every cell that has ground or holds a placement gets a record; the others of a row
  // share one empty record.
  std::vector<std::vector<CellRecord>> rows(kMapRows, std::vector<CellRecord>());
  std::vector<std::vector<int>> record_of(kMapRows);
  auto cell = [&](int row, int col) -> CellRecord& {
    if (record_of[row].empty()) {
      record_of[row].assign(kMapCols, 0);
      CellRecord empty;
      empty.Header.Floor = static_cast<int16_t>(kNoFloorTile);
      empty.Header.Overlay = -1;
      rows[row].push_back(empty);
    }
    // An index of 0 means the cell still uses the shared record, so the first write gives it its
    // own. Use the returned reference before the next call, because push_back may reallocate the
    // row.
    int& at = record_of[row][col];
    if (at == 0) {
      CellRecord r;
      r.Header.Floor = static_cast<int16_t>(kNoFloorTile);
      r.Header.Overlay = -1;
      at = static_cast<int>(rows[row].size());
      rows[row].push_back(r);
    }
    return rows[row][at];
  };
  for (int r = 0; r < p.rows; ++r) {
    for (int c = 0; c < p.cols; ++c) {
      CellRecord& rec = cell(p.row0 + r, p.col0 + c);
      // Every cell of the partition's rectangle gets its own record, even when its floor is the
      // no-tile value.
      rec.Header.Floor = p.floor[static_cast<size_t>(r) * p.cols + c];
      rec.Header.Overlay = p.overlay[static_cast<size_t>(r) * p.cols + c];
    }
  }
  for (const Placement& pl : p.placements) {
    // Placements are in world units; the cell is the quotient by kCellSize and SubX/SubY are the
    // remainders within it.
    const int col = pl.x / kCellSize, row = pl.y / kCellSize;
    if (col < 0 || row < 0 || col >= kMapCols || row >= kMapRows) {
      return base::Failf("mkdemo: placement at ({}, {}) lies off the map", pl.x, pl.y);
    }
    assets::world::Object o;
    o.SubX = static_cast<uint8_t>(pl.x - col * kCellSize);
    o.SubY = static_cast<uint8_t>(pl.y - row * kCellSize);
    o.CatalogueID = static_cast<uint16_t>(pl.obj);
    o.Layer = static_cast<uint16_t>(pl.layer);
    cell(row, col).Objects.push_back(o);
  }
  std::vector<assets::world::Sector> sectors;
  // Sectors are written up to the last touched row. Rows after it are dropped, while untouched
  // rows before it become empty sectors.
  int last = 0;
  for (int r = 0; r < kMapRows; ++r) {
    if (!rows[r].empty()) last = r + 1;
  }
  for (int r = 0; r < last; ++r) {
    assets::world::Sector s;
    if (!rows[r].empty()) {
      s.Records = std::move(rows[r]);
      s.Cells.assign(record_of[r].begin(), record_of[r].end());
    }
    sectors.push_back(std::move(s));
  }
  return assets::world::Encode(sectors);
}

base::Status WritePartitions(Output& out, const World& world) {
  for (const Partition& p : world.partitions) {
    HV_TRY(out.Write(gd::WorldPath(p.index), HV_TRY(EncodeWorld(p))));
    // The height file always has kGridCells cells, filled one by one from the partition's heights
    // and blocked arrays.
    std::vector<assets::height::Cell> cells(static_cast<size_t>(kGridCells));
    for (size_t i = 0; i < cells.size(); ++i) {
      cells[i].Height = p.heights[i];
      cells[i].Flags = p.blocked[i] != 0 ? assets::height::kBlockedFlag : 0;
    }
    HV_TRY(out.Write(gd::HeightPath(p.index), HV_TRY(assets::height::Encode(cells))));
  }
  return base::Ok();
}

base::Status WriteRegions(Output& out, const World& world) {
  const RegionKinds kinds;
  // One region file per tag; world.regions is indexed by the same tag position.
  for (size_t t = 0; t < kinds.tags.size(); ++t) {
    assets::region::File f;
    f.Tag = kinds.tags[t];
    for (const NamedArea& a : world.regions[t]) {
      assets::region::Record r;
      r.WorldID = static_cast<uint32_t>(a.partition);
      r.Name = a.name;
      for (const WorldPoint& pt : a.points) {
        assets::region::Vertex v;
        v.X = pt.x;
        v.Y = pt.y;
        r.Vertices.push_back(v);
      }
      f.Records.push_back(std::move(r));
    }
    HV_TRY(out.Write(gd::RegionPath(t), assets::region::Encode(f)));
  }
  assets::location::File loc;
  loc.Tag = "StoryV1.0";
  for (const auto& [name, pt] : world.locations) {
    assets::location::Record r;
    r.V0 = static_cast<uint32_t>(pt.x);
    r.V1 = static_cast<uint32_t>(pt.y);
    // Every location is recorded in the spawn partition.
    r.V3 = static_cast<uint32_t>(kSpawnPartition);
    r.Name = name;
    loc.Records.push_back(std::move(r));
  }
  return out.Write(gd::kLocationsPath, assets::location::Encode(loc));
}

base::Status WriteHeroes(Output& out, uint64_t seed) {
  assets::agentclass::Class hero;
  hero.Name = "Wanderer";
  // Every slot resolves to a group drawn in eight facings (directly or through the walk).
  hero.DirCounts.fill(kHeroFacings);
  HV_TRY(out.Write(gd::kAgentClassPath, assets::agentclass::Encode(hero)));
  for (const std::string& code : HeroClassCodes()) {
    const HeroClassArt art = MakeHeroClass(code, seed);
    assets::heroes::Key key;
    key.MaxWidth = art.max_width;
    key.MaxHeight = art.max_height;
    key.CenterX = art.center_x;
    key.CenterY = art.center_y;
    for (const HeroLayerArt& layer : art.layers) {
      std::vector<assets::heroes::GroupSource> groups;
      for (const HeroGroupArt& g : art.groups) {
        // A group belongs to the layer whose letter is the third character of its name; shorter
        // names belong to no layer.
        if (g.name.size() < 3 || g.name[2] != layer.letter) continue;
        assets::heroes::GroupSource src;
        src.Name = g.name;
        // A group covers the layer's frames from start up to, but not including, end.
        for (int f = g.start; f < g.end; ++f) {
          const HeroFrame& frame = layer.frames[static_cast<size_t>(f)];
          assets::heroes::FrameSource fs;
          fs.Picture = assets::heroes::FrameFromPixels(static_cast<uint16_t>(frame.sprite.w),
                                                       static_cast<uint16_t>(frame.sprite.h),
                                                       frame.sprite.px);
          fs.XMin = static_cast<int16_t>(frame.x_min);
          fs.YMin = static_cast<int16_t>(frame.y_min);
          src.Frames.push_back(std::move(fs));
        }
        groups.push_back(std::move(src));
      }
      const assets::heroes::Layer encoded = assets::heroes::EncodeLayer(groups);
      // Each layer's encoded groups are appended to the key in layer order, which is why the key
      // is written only after all layers.
      for (const auto& g : encoded.Groups) key.Groups.push_back(g);
      HV_TRY(out.Write(gd::HeroPath(code, std::string(1, layer.letter) + ".idc"),
                       assets::heroes::EncodeIDC(encoded.Records)));
      HV_TRY(out.Write(gd::HeroPath(code, std::string(1, layer.letter) + ".bic"), encoded.Archive));
    }
    HV_TRY(out.Write(gd::HeroPath(code, ".key"), assets::heroes::EncodeKey(key)));
  }
  return base::Ok();
}

base::Status WriteMusicTable(Output& out, const World& world) {
  assets::musicdat::File f;
  for (const MusicSpec& s : MusicSpecs()) {
    (s.ambient ? f.Ambients : f.Tracks).push_back({s.label, s.filename});
  }
  for (const MusicZone& z : world.music_zones) {
    assets::musicdat::Zone zone;
    zone.Label = ZoneLabel(z.area.name);
    // All of a zone's tracks go into its first list.
    for (const ZoneTrack& t : z.tracks) zone.Lists[0].push_back({t.label, t.volume});
    f.Zones.push_back(std::move(zone));
  }
  return out.Write(gd::kMusicTablePath, assets::musicdat::Encode(f));
}

base::Status WriteBackdrops(Output& out, uint64_t seed) {
  struct Size {
    const char* name;
    int w, h;
  };
  for (const Size& s :
       {Size{"back", 1280, 720}, Size{"backs", 640, 480}, Size{"backe", 1024, 768}}) {
    const Picture pic = MakeBackdrop(s.w, s.h, seed);
    assets::tga::Image img;
    img.Width = pic.w;
    img.Height = pic.h;
    img.Pix.resize(static_cast<size_t>(pic.w) * pic.h * 4);
    // Widens RGB to RGBA with full alpha, keeping the picture's byte order.
    for (size_t i = 0; i < static_cast<size_t>(pic.w) * pic.h; ++i) {
      img.Pix[i * 4 + 0] = pic.rgb[i * 3 + 0];
      img.Pix[i * 4 + 1] = pic.rgb[i * 3 + 1];
      img.Pix[i * 4 + 2] = pic.rgb[i * 3 + 2];
      img.Pix[i * 4 + 3] = 255;
    }
    HV_TRY(out.Write(gd::BackdropPath(s.name), HV_TRY(assets::tga::Encode(img))));
  }
  return base::Ok();
}

}  // namespace

base::Result<DemoSummary> WriteDemo(const DemoOptions& options) {
  if (options.out_dir.empty()) return base::Fail(base::Error::New("mkdemo: no output directory"));
  HV_TRY(base::MkdirAll(options.out_dir));
  Output out(options.out_dir);
  const uint64_t seed = options.seed;

  // Each part draws its randomness from a seed derived from the main seed and its own label.
  MusicJobs music(SeedOf(seed, "music"));
  std::vector<std::thread> workers;
  // With threads of 1 or less no worker starts, and all music is made at step 7 on this thread.
  for (int t = 1; t < std::max(1, options.threads); ++t)
    workers.emplace_back([&] { music.Work(); });
  // Joins still-running workers when WriteDemo returns early through HV_TRY, since destroying a
  // joinable std::thread terminates the program. Being declared after music, it is destroyed
  // first, so the workers stop before music is destroyed.
  struct Join {
    std::vector<std::thread>& w;
    ~Join() {
      for (std::thread& t : w) t.join();
    }
  } join{workers};

  // The steps, for the progress report; each takes roughly a second or more.
  static constexpr std::string_view kSteps[] = {
      "painting the objects", "painting the floor tiles", "writing the partitions",
      "writing the regions",  "painting the heroes",      "painting the menu pictures",
      "composing the music",
  };
  // Steps are numbered from 1; the optional callback gets the step, the total and the step's
  // label.
  auto next = [&](int n) {
    if (options.progress) options.progress(n, static_cast<int>(std::size(kSteps)), kSteps[n - 1]);
  };

  next(1);
  // Objects are painted on this thread alone while the workers handle music; the world is built
  // from this library, so this step comes first.
  const ObjectLibrary lib = BuildObjectLibrary(SeedOf(seed, "objects"), 1);
  HV_TRY(WriteObjects(out, lib));
  next(2);
  const uint64_t tile_seed = SeedOf(seed, "tiles");
  FloorTiles tiles(tile_seed);
  // The floor tiles are written only after the world has been built with them.
  const World world = BuildWorld(lib, tiles, tile_seed, SeedOf(seed, "world"));
  HV_TRY(WriteFloors(out, tiles));
  next(3);
  HV_TRY(WritePartitions(out, world));
  next(4);
  HV_TRY(WriteRegions(out, world));
  next(5);
  HV_TRY(WriteHeroes(out, SeedOf(seed, "heroes")));
  next(6);
  HV_TRY(WriteBackdrops(out, SeedOf(seed, "backdrop")));
  HV_TRY(WriteMusicTable(out, world));

  next(7);
  music.Work();  // help with whatever music is left
  // Joining before Take ensures every slot is written, and clearing the list leaves the Join guard
  // nothing to do.
  for (std::thread& t : workers) t.join();
  workers.clear();
  std::vector<assets::soundcmp::Source> sounds;
  for (size_t i = 0; i < MusicSpecs().size(); ++i) {
    auto ogg = music.Take(i);
    // The first piece that failed to render or encode ends the run, naming its label.
    if (!ogg) return base::Failf("mkdemo: music {}: {}", MusicSpecs()[i].label, ogg.error());
    // Each piece is stored in the sound archive under a backslash-separated path.
    sounds.push_back({"wav\\music\\" + MusicSpecs()[i].filename, std::move(*ogg), 0});
  }
  HV_TRY(out.Write(gd::kSoundArchivePath, assets::soundcmp::Encode(sounds)));
  return out.Summary();
}

}  // namespace halvenrook::tools::mkdemo
