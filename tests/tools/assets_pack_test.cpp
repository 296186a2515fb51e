// halvenrook-assets pack: an unedited export packs to the game's own bytes, an edit changes
// exactly its entry, and pictures the formats cannot hold are refused with their reason.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <functional>

#include "assets/cpacked/cpacked.h"
#include "assets/cpacked/writer.h"
#include "assets/heroes/heroes.h"
#include "assets/objects/objects.h"
#include "assets/soundcmp/soundcmp.h"
#include "assets/soundcmp/writer.h"
#include "assets/tga/tga.h"
#include "base/bytes.h"
#include "base/file.h"
#include "platform/codecs/png.h"
#include "tests/tools/assetsfix.h"
#include "tools/assets/app.h"
#include "tools/assets/gamefiles.h"

namespace halvenrook::tools::assets::testing {
namespace {

namespace as = halvenrook::assets;
namespace fs = std::filesystem;
using halvenrook::testing::TempDir;

// Every regular file below dir, relative to it.
std::vector<std::string> FilesBelow(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) out.push_back(fs::relative(e.path(), dir).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The catalogue ID of the demo's house door, which is also its sprite's index.
int64_t DoorSprite() {
  const std::vector<uint8_t> bytes = ReadDemo("static/objects.000");
  base::MemoryStream s(bytes);
  auto catalogue = as::objects::Decode(s);
  EXPECT_TRUE(catalogue);
  for (size_t i = 0; catalogue && i < catalogue->Entries.size(); ++i) {
    if (catalogue->Entries[i].Name == "door") return static_cast<int64_t>(i);
  }
  ADD_FAILURE() << "the demo has no door";
  return 0;
}

// The first floor tile stored as a raw 64x64 tile.
int64_t RawFloorTile() {
  auto floors = OpenImageList(DemoDir(), kFloorList);
  EXPECT_TRUE(floors);
  for (int64_t i = 0; floors && i < (*floors)->reader->Count(); ++i) {
    if (((*floors)->reader->Entry(i)->Flags & as::cpacked::kFlagSpanCoded) == 0) return i;
  }
  ADD_FAILURE() << "the demo has no raw floor tile";
  return 0;
}

// An opaque blue picture.
std::vector<uint8_t> Picture(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i + 2] = 255;
    rgba[i + 3] = 255;
  }
  return rgba;
}

std::vector<uint8_t> AsPNG(const platform::Bitmap& bm) {
  auto png = platform::EncodePNG(bm.width, bm.height, bm.rgba);
  EXPECT_TRUE(png) << png.error().Message();
  return png ? *png : std::vector<uint8_t>{};
}

// The entries of a kind as the readers decode them from a game directory, by name: pictures
// as their size, pixels and stored placement, music as its bytes.
std::map<std::string, std::vector<uint8_t>> Decoded(const std::string& dir,
                                                    const std::string& kind) {
  std::map<std::string, std::vector<uint8_t>> out;
  auto bitmap = [](const platform::Bitmap& bm, std::initializer_list<int64_t> more) {
    base::ByteWriter w;
    w.U32(static_cast<uint32_t>(bm.width));
    w.U32(static_cast<uint32_t>(bm.height));
    for (int64_t v : more) w.U64(static_cast<uint64_t>(v));
    w.Bytes(bm.rgba);
    return w.Take();
  };
  if (kind == "floors" || kind == "objects") {
    const int n = kind == "floors" ? kFloorList : kObjectList;
    auto list = OpenImageList(dir, n);
    EXPECT_TRUE(list) << list.error().Message();
    if (!list) return out;
    for (int64_t i = 0; i < (*list)->reader->Count(); ++i) {
      const as::cpacked::Entry e = *(*list)->reader->Entry(i);
      auto bm = DecodeImage(*(*list)->reader, n, i);
      EXPECT_TRUE(bm) << kind << " " << i;
      if (!bm) continue;
      out[fmt::format("{}", i)] =
          bitmap(*bm, {e.Flags, e.AnchorX, e.AnchorY, e.WidthInner, e.HeightInner, e.PackedDims});
    }
  } else if (kind == "heroes") {
    for (std::string_view cls : kHeroClasses) {
      auto set = OpenHeroSet(dir, cls);
      EXPECT_TRUE(set) << set.error().Message();
      if (!set) return out;
      for (HeroLayer& l : set->layers) {
        for (size_t f = 0; f < l.records.size(); ++f) {
          auto img = l.bic->Frame(l.records[f], static_cast<int64_t>(f));
          EXPECT_TRUE(img) << cls << l.letter << " " << f;
          if (!img) continue;
          out[fmt::format("{}{}/{}", cls, l.letter, f)] =
              bitmap({img->Width, img->Height, img->Pix}, {l.records[f].XMin, l.records[f].YMin});
        }
      }
    }
  } else if (kind == "backdrops") {
    for (std::string_view name : kBackdrops) {
      auto f = base::File::Open(GamePath(dir, BackdropPath(name)));
      EXPECT_TRUE(f);
      if (!f) continue;
      auto tga = as::tga::Decode(*f);
      EXPECT_TRUE(tga) << name;
      if (!tga) continue;
      out[std::string(name)] = bitmap({tga->Width, tga->Height, tga->Pix}, {});
    }
  } else if (kind == "music") {
    auto archive = OpenSoundArchive(GamePath(dir, "dat/sound.cmp"));
    EXPECT_TRUE(archive);
    if (!archive) return out;
    for (const as::soundcmp::Entry& e : (*archive)->archive->Entries()) {
      out[e.Name] = *(*archive)->archive->Read(e.Name);
    }
  }
  return out;
}

class AssetsPack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tmp_ = new TempDir();
    const ToolRun run = RunTool({"export", "-gamedata", DemoDir(), "-o", Exported()});
    ASSERT_EQ(run.status, kExitOK) << run.err;
  }
  static void TearDownTestSuite() { delete tmp_; }
  static std::string Exported() { return tmp_->Join("exported"); }
  // A new export directory holding a copy of the export's folder of `kind`.
  static std::string ExportOf(const TempDir& tmp, const std::string& kind) {
    const std::string dir = tmp.Join("in");
    fs::create_directories(dir);
    fs::copy(Exported() + "/" + kind, dir + "/" + kind, fs::copy_options::recursive);
    return dir;
  }
  static TempDir* tmp_;
};
TempDir* AssetsPack::tmp_ = nullptr;

TEST_F(AssetsPack, AnUneditedExportPacksToTheGamesOwnBytes) {
  struct Case {
    std::string kind;
    std::vector<std::string> files;  // what pack writes
  };
  std::vector<std::string> heroFiles;
  for (std::string_view cls : kHeroClasses) {
    for (std::string_view l : kHeroLayers) {
      heroFiles.push_back(HeroPath(cls, fmt::format("{}.bic", l)));
      heroFiles.push_back(HeroPath(cls, fmt::format("{}.idc", l)));
    }
  }
  const Case cases[] = {
      {"floors", {"static/imagelists/CPackedb.2c", "static/imagelists/CPackedi.2c"}},
      {"objects", {"static/imagelists/CPackedb.0c", "static/imagelists/CPackedi.0c"}},
      {"heroes", heroFiles},
      {"backdrops", {"static/back.tga", "static/backe.tga", "static/backs.tga"}},
      {"music", {"dat/sound.cmp", "sound/music.dat"}},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    const ToolRun run =
        RunTool({"pack", "-gamedata", DemoDir(), "-i", Exported(), "-o", tmp.Join("mod"), c.kind});
    ASSERT_EQ(run.status, kExitOK) << c.kind << ": " << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::string> want = c.files;
    std::sort(want.begin(), want.end());
    ASSERT_EQ(FilesBelow(tmp.Join("mod")), want) << c.kind;
    for (const std::string& rel : want) {
      EXPECT_TRUE(*base::ReadFile(tmp.Join("mod/" + rel)) == ReadDemo(rel)) << rel;
    }
    // One line per game file, each saying that nothing was edited.
    for (const std::string& line : Lines(run.out)) {
      EXPECT_TRUE(line.ends_with(" kept (nothing edited: written as the game's bytes)")) << line;
    }
  }
  // Without a kind, everything the export holds; the animations are named as not packed.
  TempDir tmp;
  const ToolRun all =
      RunTool({"pack", "-gamedata", DemoDir(), "-i", Exported(), "-o", tmp.Join("mod")});
  ASSERT_EQ(all.status, kExitOK) << all.err;
  EXPECT_EQ(FilesBelow(tmp.Join("mod")).size(), 2 + 2 + heroFiles.size() + 3 + 2);
  EXPECT_EQ(Lines(all.out).back(), "animations: not packed (the strips are for viewing only)");
  auto objects = OpenImageList(DemoDir(), kObjectList);
  EXPECT_EQ(LineStartingWith(all.out, "static/imagelists/CPackedi.0c"),
            fmt::format("static/imagelists/CPackedi.0c, static/imagelists/CPackedb.0c: 0 packed, "
                        "{} kept (nothing edited: written as the game's bytes)",
                        (*objects)->reader->Count()));
}

// An edited file changes its own entry and nothing else: the packed files, read back with the
// readers, hold the same entries as the game's but for that one, which holds the edit.
TEST_F(AssetsPack, AnEditChangesExactlyItsEntry) {
  auto set = OpenHeroSet(DemoDir(), "warf");
  ASSERT_TRUE(set);
  const as::heroes::Group* group = set->layers[1].GroupOf(10);
  ASSERT_NE(group, nullptr);
  const int64_t door = DoorSprite(), tile = RawFloorTile();
  const std::map<std::string, std::vector<uint8_t>> music = Decoded(DemoDir(), "music");
  ASSERT_GE(music.size(), 2u);
  const std::string song = music.begin()->first, other = music.rbegin()->first;

  // Opaque pixels painted in colours RGB565 holds exactly; clear ones stay clear.
  const auto paint = [](uint8_t r, uint8_t g, uint8_t b) {
    return [=](platform::Bitmap bm) {
      for (size_t i = 0; i < bm.rgba.size(); i += 4) {
        if (bm.rgba[i + 3] == 0) continue;
        bm.rgba[i] = r;
        bm.rgba[i + 1] = g;
        bm.rgba[i + 2] = b;
      }
      return bm;
    };
  };
  struct Case {
    std::string kind;
    std::string path;                                        // the edited file
    std::string entry;                                       // its entry as Decoded names it
    std::string line;                                        // what pack says of its game file
    std::function<platform::Bitmap(platform::Bitmap)> edit;  // for pictures
  };
  const Case cases[] = {
      {"objects", fmt::format("objects/list0-{:04d}.png", door), fmt::format("{}", door),
       "static/imagelists/CPackedi.0c, static/imagelists/CPackedb.0c: 1 packed, ",
       paint(255, 0, 0)},
      {"floors", fmt::format("floors/list2-{:04d}.png", tile), fmt::format("{}", tile),
       "static/imagelists/CPackedi.2c, static/imagelists/CPackedb.2c: 1 packed, ",
       paint(0, 0, 255)},
      // Clearing pixels changes the frame's spans and so its length: the frames after it move.
      {"heroes", fmt::format("heroes/warf/B/{}/{:03d}.png", group->Name, 10 - group->Start),
       "warfB/10",
       fmt::format("static/heroes/warfB.idc, static/heroes/warfB.bic: 1 packed, {} kept",
                   set->layers[1].records.size() - 1),
       [&](platform::Bitmap bm) {
         bm = paint(0, 255, 0)(std::move(bm));
         for (size_t i = 0; i < bm.rgba.size(); i += 12) std::fill_n(&bm.rgba[i], 4, 0);
         return bm;
       }},
      {"backdrops", "backdrops/backs.png", "backs", "static/backs.tga: 1 packed, 0 kept",
       [](platform::Bitmap bm) {
         for (size_t i = 0; i < bm.rgba.size(); i += 4) bm.rgba[i] ^= 0x5a;
         return bm;
       }},
      {"music", "music/" + std::string(BaseName(song)), song, "dat/sound.cmp: 1 packed, ", {}},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    const std::string in = ExportOf(tmp, c.kind);
    std::map<std::string, std::vector<uint8_t>> want = Decoded(DemoDir(), c.kind);
    ASSERT_TRUE(want.contains(c.entry)) << c.entry;
    if (c.edit) {
      const platform::Bitmap edited = c.edit(ReadPNG(in + "/" + c.path));
      ASSERT_GT(edited.width, 0) << c.path;
      tmp.Write("in/" + c.path, AsPNG(edited));
      // The decoded entry keeps its header (size and placement) and takes the new pixels.
      std::vector<uint8_t>& w = want[c.entry];
      w.resize(w.size() - edited.rgba.size());
      w.insert(w.end(), edited.rgba.begin(), edited.rgba.end());
    } else {
      tmp.Write("in/" + c.path, music.at(other));
      want[c.entry] = music.at(other);
    }
    const ToolRun run =
        RunTool({"pack", "-gamedata", DemoDir(), "-i", in, "-o", tmp.Join("mod"), c.kind});
    ASSERT_EQ(run.status, kExitOK) << c.kind << ": " << run.err;
    EXPECT_EQ(
        LineStartingWith(run.out, c.line.substr(0, c.line.find(':'))).substr(0, c.line.size()),
        c.line);

    // The packed files, read as the engine reads them, in place of the game's.
    std::map<std::string, std::optional<std::vector<uint8_t>>> replaced;
    for (const std::string& rel : FilesBelow(tmp.Join("mod"))) {
      replaced[rel] = *base::ReadFile(tmp.Join("mod/" + rel));
    }
    const std::map<std::string, std::vector<uint8_t>> got =
        Decoded(MirrorDemo(tmp, replaced), c.kind);
    ASSERT_EQ(got.size(), want.size()) << c.kind;
    for (const auto& [name, bytes] : want) {
      EXPECT_TRUE(got.contains(name) && got.at(name) == bytes) << c.kind << " entry " << name;
    }
    // The engine's check passes with the mod folder.
    const ToolRun check = RunTool({"check", "-gamedata", DemoDir(), "-mod", tmp.Join("mod")});
    EXPECT_EQ(check.status, kExitOK) << check.out;
  }
}

// A file that cannot be packed as it is: its reason on standard error, exit status 1, and
// its game file not written. --lossy packs what has a rounding and refuses the rest.
TEST_F(AssetsPack, PicturesTheFormatCannotHoldAreRefused) {
  auto set = OpenHeroSet(DemoDir(), "warf");
  ASSERT_TRUE(set);
  const as::heroes::Group* group = set->layers[1].GroupOf(10);
  ASSERT_NE(group, nullptr);
  const struct {
    int w, h;
  } frame{set->layers[1].records[10].Width, set->layers[1].records[10].Height};
  const std::string tile = fmt::format("floors/list2-{:04d}.png", RawFloorTile());
  const std::string door = fmt::format("objects/list0-{:04d}.png", DoorSprite());
  const std::string hero =
      fmt::format("heroes/warf/B/{}/{:03d}.png", group->Name, 10 - group->Start);
  const std::string floorFile = "static/imagelists/CPackedi.2c";
  const std::string objectFile = "static/imagelists/CPackedi.0c";
  const std::string song =
      "music/" + std::string(BaseName(Decoded(DemoDir(), "music").begin()->first));

  // The exported picture with one pixel changed.
  const auto pixel = [](int x, int y, platform::Color c) {
    return [=](platform::Bitmap bm) {
      uint8_t* p = &bm.rgba[(static_cast<size_t>(y) * bm.width + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      return AsPNG(bm);
    };
  };
  // The first opaque pixel of the door sprite.
  const platform::Bitmap doorPicture = ReadPNG(Exported() + "/" + door);
  int ox = -1, oy = 0;
  for (int i = 0; ox < 0 && i < doorPicture.width * doorPicture.height; ++i) {
    if (doorPicture.rgba[static_cast<size_t>(i) * 4 + 3] == 255) {
      ox = i % doorPicture.width, oy = i / doorPicture.width;
    }
  }
  ASSERT_GE(ox, 0);
  struct Case {
    std::string kind;
    std::string path;
    std::function<std::vector<uint8_t>(platform::Bitmap)> make;  // the bad file's bytes
    std::string message;                                         // the first line on standard error
    std::string file;  // the game file that must not be written
    bool lossyPacks;   // --lossy has a rounding for it
  };
  const auto picture = [](int w, int h) {
    return [=](platform::Bitmap) { return AsPNG({w, h, Picture(w, h)}); };
  };
  const Case cases[] = {
      {"floors", tile, picture(65, 64), tile + ": the picture is 65x64, but a floor tile is 64x64",
       floorFile, false},
      {"floors", tile, pixel(3, 7, {0xff, 0x00, 0xfe, 255}),
       tile + ": pixel (3, 7) is #ff00fe, which RGB565 cannot hold exactly (--lossy rounds it)",
       floorFile, true},
      {"floors", tile, pixel(0, 0, {0, 0, 0, 128}),
       tile + ": pixel (0, 0) has alpha 128, but a floor tile has no transparency", floorFile,
       false},
      {"objects", door, pixel(ox, oy, {0xff, 0, 0, 100}),
       fmt::format("{}: pixel ({}, {}) has alpha 100, but a sprite has only clear and opaque "
                   "pixels (--lossy rounds it)",
                   door, ox, oy),
       objectFile, true},
      {"objects", door, pixel(ox, oy, {0, 0, 0, 255}),
       fmt::format("{}: pixel ({}, {}) is opaque #000000, the colour a sprite keeps for clear "
                   "pixels (--lossy makes it #000400)",
                   door, ox, oy),
       objectFile, true},
      {"objects", door,
       [](platform::Bitmap) {
         return std::vector<uint8_t>{'G', 'I', 'F', '8'};
       },
       door + ": not a PNG file the tool can read: png: ", objectFile, false},
      {"objects", "objects/sidecar.json",
       [](platform::Bitmap) {
         const std::string_view cut = R"({"sidecar": 1, "kind": "objects", "entries": [)";
         return std::vector<uint8_t>(cut.begin(), cut.end());
       },
       "objects/sidecar.json: sidecar: unexpected end at byte 46", objectFile, false},
      {"objects", "objects/list0-9999.png", picture(4, 4),
       "objects/list0-9999.png: objects/sidecar.json does not know this file; pack only "
       "replaces what export wrote",
       objectFile, false},
      {"heroes", hero, picture(frame.w + 1, frame.h),
       fmt::format("{}: the picture is {}x{}, but the frame is {}x{} (its place in the set's box "
                   "is fixed)",
                   hero, frame.w + 1, frame.h, frame.w, frame.h),
       "static/heroes/warfB.bic", false},
      {"backdrops", "backdrops/backs.png", pixel(5, 0, {1, 2, 3, 0}),
       "backdrops/backs.png: pixel (5, 0) has alpha 0, but a backdrop has no transparency",
       "static/backs.tga", false},
      {"music", song, [](platform::Bitmap) { return std::vector<uint8_t>(100, 'x'); },
       song + ": not an Ogg Vorbis file the game can play: ogg: ", "dat/sound.cmp", false},
  };
  for (const Case& c : cases) {
    for (const bool lossy : {false, true}) {
      TempDir tmp;
      const std::string in = ExportOf(tmp, c.kind);
      tmp.Write("in/" + c.path, c.make(ReadPNG(in + "/" + c.path)));
      std::vector<std::string> args = {"pack", "-gamedata", DemoDir(),       "-i",
                                       in,     "-o",        tmp.Join("mod"), c.kind};
      if (lossy) args.push_back("--lossy");
      const ToolRun run = RunTool(args);
      const bool packs = lossy && c.lossyPacks;
      EXPECT_EQ(run.status, packs ? kExitOK : kExitFailure) << c.message << "\n" << run.err;
      EXPECT_EQ(fs::exists(tmp.Join("mod/" + c.file)), packs) << c.message;
      if (packs) continue;
      const std::string first = Lines(run.err).at(0);
      EXPECT_TRUE(first.starts_with("halvenrook-assets pack: " + c.message)) << first;
      if (!c.message.ends_with(": ")) {
        EXPECT_EQ(first, "halvenrook-assets pack: " + c.message);
      }
    }
  }
}

// A colour RGB565 cannot hold is rounded to the nearest it can under --lossy.
TEST_F(AssetsPack, LossyRoundsToTheNearestColour) {
  TempDir tmp;
  const int64_t t = RawFloorTile();
  const std::string in = ExportOf(tmp, "floors");
  const std::string path = fmt::format("floors/list2-{:04d}.png", t);
  platform::Bitmap bm = ReadPNG(in + "/" + path);
  uint8_t* p = &bm.rgba[(7 * static_cast<size_t>(bm.width) + 3) * 4];
  p[0] = 0xff, p[1] = 0x01, p[2] = 0xfe;
  tmp.Write("in/" + path, AsPNG(bm));
  const ToolRun run = RunTool(
      {"pack", "-gamedata", DemoDir(), "-i", in, "-o", tmp.Join("mod"), "--lossy", "floors"});
  ASSERT_EQ(run.status, kExitOK) << run.err;
  const std::string game =
      MirrorDemo(tmp, {{"static/imagelists/CPackedi.2c",
                        *base::ReadFile(tmp.Join("mod/static/imagelists/CPackedi.2c"))},
                       {"static/imagelists/CPackedb.2c",
                        *base::ReadFile(tmp.Join("mod/static/imagelists/CPackedb.2c"))}});
  auto floors = OpenImageList(game, kFloorList);
  ASSERT_TRUE(floors);
  EXPECT_EQ(DecodeImage(*(*floors)->reader, kFloorList, t)->At(3, 7),
            (platform::Color{0xff, 0x00, 0xff, 255}));
}

}  // namespace
}  // namespace halvenrook::tools::assets::testing

namespace halvenrook::tools::assets::testing {
namespace {

// Layouts the demo does not have, made with the writers: an image list with bytes before its
// first record and between two, and an entry export cannot decode; a sound archive whose data
// lies out of index order behind a gap. Edits are packed around them, and every byte that
// belongs to an unedited entry stays where it was.
TEST(AssetsPackHeldOut, StoredBytesOfUneditedEntriesStayAsTheyAre) {
  TempDir tmp;
  const auto cell = [](uint32_t w, uint32_t h, uint16_t colour) {
    auto img = as::cpacked::SpanCell(w, h, std::vector<uint16_t>(size_t{w} * h, colour));
    EXPECT_TRUE(img);
    img->AnchorX = 3;
    img->HotspotY = 2;
    return *img;
  };
  as::cpacked::Image special = cell(4, 4, 0x07E0);
  special.Flags |= as::cpacked::kFlagSpecial;
  const std::vector<as::cpacked::Image> images = {cell(8, 4, 0xF800), special, cell(6, 6, 0x07E0)};
  auto archive = as::cpacked::WriteArchive(images);
  ASSERT_TRUE(archive);
  // Three bytes before the first record and five after it.
  std::vector<uint8_t> blob = {'H', 'V', '!'};
  base::MemoryReaderAt plain(archive->Blob);
  auto reader =
      as::cpacked::NewReader(archive->Index, plain, static_cast<int64_t>(archive->Blob.size()));
  ASSERT_TRUE(reader);
  base::ByteWriter index;
  for (int64_t i = 0; i < 3; ++i) {
    as::cpacked::Entry e = *reader->Entry(i);
    const uint32_t end =
        i < 2 ? reader->Entry(i + 1)->BlobOffset : static_cast<uint32_t>(archive->Blob.size());
    const uint32_t start = e.BlobOffset;
    e.BlobOffset = static_cast<uint32_t>(blob.size());
    index.Bytes(as::cpacked::EncodeEntry(e));
    blob.insert(blob.end(), archive->Blob.begin() + start, archive->Blob.begin() + end);
    if (i == 0) blob.insert(blob.end(), 5, 0xEE);
  }
  const std::vector<uint8_t> objectIndex = index.Take();

  // Two music files and a sound, their data in the order two, one, sound after a gap.
  const std::map<std::string, std::vector<uint8_t>> music = Decoded(DemoDir(), "music");
  const std::vector<uint8_t> one = music.begin()->second, two = music.rbegin()->second;
  const std::vector<uint8_t> sound(300, 0x42);
  std::vector<as::soundcmp::Entry> entries = {
      {"wav\\music\\one.ogg", 0, static_cast<int64_t>(one.size()), 0},
      {"wav\\music\\two.ogg", 0, static_cast<int64_t>(two.size()), 1},
      {"wav\\sfx\\hit.wav", 0, static_cast<int64_t>(sound.size()), 2}};
  const auto indexSize = static_cast<int64_t>(as::soundcmp::EncodeIndex(entries).size());
  entries[1].Offset = indexSize + 7;
  entries[0].Offset = entries[1].Offset + entries[1].Size;
  entries[2].Offset = entries[0].Offset + entries[0].Size;
  std::vector<uint8_t> cmp = as::soundcmp::EncodeIndex(entries);
  cmp.insert(cmp.end(), 7, 0);
  for (const auto* data : {&two, &one, &sound}) cmp.insert(cmp.end(), data->begin(), data->end());

  const std::string game = MirrorDemo(tmp, {{"static/imagelists/CPackedi.0c", objectIndex},
                                            {"static/imagelists/CPackedb.0c", blob},
                                            {"dat/sound.cmp", cmp}});
  const std::string in = tmp.Join("in");
  const ToolRun exported = RunTool({"export", "-gamedata", game, "-o", in, "objects", "music"});
  EXPECT_EQ(exported.status, kExitFailure);  // the special entry does not decode
  platform::Bitmap bm = ReadPNG(in + "/objects/list0-0002.png");
  ASSERT_EQ(bm.width, 6);
  for (size_t i = 0; i < bm.rgba.size(); i += 4) bm.rgba[i + 1] = 0, bm.rgba[i + 2] = 255;
  tmp.Write("in/objects/list0-0002.png", AsPNG(bm));
  tmp.Write("in/music/one.ogg", two);

  const ToolRun run = RunTool({"pack", "-gamedata", game, "-i", in, "-o", tmp.Join("mod")});
  ASSERT_EQ(run.status, kExitOK) << run.err;
  EXPECT_EQ(run.out,
            "static/imagelists/CPackedi.0c, static/imagelists/CPackedb.0c: 1 packed, 2 kept\n"
            "dat/sound.cmp: 1 packed, 2 kept\n"
            "sound/music.dat: 0 packed, 1 kept (nothing edited: written as the game's bytes)\n");

  // The list: everything up to the edited record as it was, its index entry with it.
  const std::vector<uint8_t> newIndex =
      *base::ReadFile(tmp.Join("mod/static/imagelists/CPackedi.0c"));
  const std::vector<uint8_t> newBlob =
      *base::ReadFile(tmp.Join("mod/static/imagelists/CPackedb.0c"));
  ASSERT_EQ(newIndex.size(), objectIndex.size());
  EXPECT_TRUE(std::equal(objectIndex.begin(), objectIndex.begin() + 2 * as::cpacked::kEntrySize,
                         newIndex.begin()));
  base::MemoryReaderAt packed(newBlob);
  auto got = as::cpacked::NewReader(newIndex, packed, static_cast<int64_t>(newBlob.size()));
  ASSERT_TRUE(got);
  const uint32_t edited = got->Entry(2)->BlobOffset;
  ASSERT_LE(edited, newBlob.size());
  EXPECT_EQ(edited, base::LoadU32(objectIndex.data() + 2 * as::cpacked::kEntrySize));
  EXPECT_TRUE(std::equal(blob.begin(), blob.begin() + edited, newBlob.begin()));
  auto decoded = got->DecodeCell(2);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width, 6);
  EXPECT_EQ(decoded->AnchorX, 3);
  EXPECT_EQ(decoded->HotspotY, 2);
  ASSERT_EQ(decoded->RGB565.size(), 6u * 6 * 2);
  for (size_t px = 0; px < 36; ++px) {
    EXPECT_EQ(as::cpacked::RGB565At(decoded->RGB565, 2 * px), 0x001F) << "pixel " << px;
  }

  // The archive: the old data where it was, the new file's after it.
  const std::vector<uint8_t> newCmp = *base::ReadFile(tmp.Join("mod/dat/sound.cmp"));
  ASSERT_EQ(newCmp.size(), cmp.size() + two.size());
  EXPECT_TRUE(std::equal(cmp.begin() + indexSize, cmp.end(), newCmp.begin() + indexSize));
  base::MemoryReaderAt cmpReader(newCmp);
  auto sounds = as::soundcmp::Archive::Open(cmpReader, static_cast<int64_t>(newCmp.size()));
  ASSERT_TRUE(sounds);
  EXPECT_TRUE(*sounds->Read("wav\\music\\one.ogg") == two);
  EXPECT_TRUE(*sounds->Read("wav\\music\\two.ogg") == two);
  EXPECT_TRUE(*sounds->Read("wav\\sfx\\hit.wav") == sound);
  EXPECT_EQ(sounds->Entries()[2].Offset, entries[2].Offset);
}

}  // namespace
}  // namespace halvenrook::tools::assets::testing
