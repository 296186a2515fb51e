// halvenrook-assets: help and usage errors of every command, and check on the demo
// directory and on copies of it with damaged files.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "assets/cpacked/cpacked.h"
#include "assets/soundcmp/soundcmp.h"
#include "assets/tga/writer.h"
#include "base/file.h"
#include "tests/tools/assetsfix.h"
#include "tools/assets/app.h"

namespace halvenrook::tools::assets::testing {
namespace {

using halvenrook::testing::TempDir;

TEST(AssetsTool, HelpForTheProgramAndEveryCommand) {
  struct Case {
    std::vector<std::string> args;
    std::string starts;  // the help's first line
  };
  const Case cases[] = {
      {{"-help"}, "usage: halvenrook-assets COMMAND"},
      {{"--help"}, "usage: halvenrook-assets COMMAND"},
      {{"check", "-help"}, "usage: halvenrook-assets check [-gamedata DIR]"},
      {{"list", "-h"}, "usage: halvenrook-assets list FILE [-json]"},
      {{"export", "--help"}, "usage: halvenrook-assets export [-gamedata DIR] -o OUTDIR"},
      {{"map", "-help"}, "usage: halvenrook-assets map [-gamedata DIR] -region N -o FILE.png"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.status, kExitOK) << c.args.front();
    EXPECT_TRUE(run.err.starts_with(c.starts)) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // A command's help ends with its option listing.
  const ToolRun map = RunTool({"map", "-help"});
  EXPECT_NE(map.err.find("Usage of map:\n"), std::string::npos);
  EXPECT_NE(map.err.find("  -scale float\n    \tpicture pixels per world pixel (default 0.0625)"),
            std::string::npos)
      << map.err;
}

TEST(AssetsTool, UsageErrorsExitWithStatusTwo) {
  TempDir tmp;
  const std::string demo = DemoDir();
  struct Case {
    std::vector<std::string> args;
    std::string message;  // the first line on standard error
  };
  const Case cases[] = {
      {{}, "halvenrook-assets: no command"},
      {{"frobnicate"}, "halvenrook-assets: unknown command frobnicate"},
      {{"check", "-bogus"}, "halvenrook-assets check: flag provided but not defined: -bogus"},
      {{"check", "extra"}, "halvenrook-assets check: unexpected argument extra"},
      {{"list"}, "halvenrook-assets list: no file given"},
      {{"list", "a", "b"}, "halvenrook-assets list: more than one file"},
      {{"list", demo + "/static/back.tga"},
       "halvenrook-assets list: cannot tell what kind of file " + demo + "/static/back.tga is"},
      {{"export", "-gamedata", demo}, "halvenrook-assets export: no output directory (-o)"},
      {{"export", "-gamedata", demo, "-o", tmp.Join("x"), "floors", "sprites"},
       "halvenrook-assets export: unknown kind sprites"},
      {{"export", "-gamedata", demo, "-o", tmp.Join("x"), "-j", "-1"},
       "halvenrook-assets export: -j -1 is not a number of threads"},
      {{"export", "-gamedata", demo, "-o", demo + "/static/out"},
       fmt::format("halvenrook-assets export: {}/static/out lies inside the game directory {}; "
                   "nothing is ever written there",
                   demo, demo)},
      {{"map", "-gamedata", demo, "-region", "0"}, "halvenrook-assets map: no output file (-o)"},
      {{"map", "-gamedata", demo, "-region", "5", "-o", tmp.Join("m.png")},
       "halvenrook-assets map: -region 5 is not a partition (0 to 4)"},
      {{"map", "-gamedata", demo, "-o", tmp.Join("m.png"), "-scale", "0"},
       "halvenrook-assets map: -scale: scale 0 is not a positive number"},
      {{"map", "-gamedata", demo, "-o", tmp.Join("m.png"), "-scale", "1"},
       "halvenrook-assets map: -scale: scale 1 gives a picture of 32768x65536 pixels, more than "
       "67108864"},
      {{"map", "-gamedata", demo, "-o", tmp.Join("m.png"), "-scale", "1e300"},
       "halvenrook-assets map: -scale: scale 1e+300 gives a picture far larger than 67108864 "
       "pixels"},
      {{"map", "-gamedata", demo, "-o", demo + "/map.png"},
       fmt::format("halvenrook-assets map: {}/map.png lies inside the game directory {}; nothing "
                   "is ever written there",
                   demo, demo)},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.status, kExitUsage) << c.message;
    EXPECT_EQ(Lines(run.err).at(0), c.message);
    EXPECT_EQ(run.out, "");
  }
  // Nothing was made for the refused output paths.
  EXPECT_FALSE(base::Stat(demo + "/static/out"));
  EXPECT_FALSE(base::Stat(demo + "/map.png"));
}

TEST(AssetsTool, FailuresExitWithStatusOne) {
  TempDir tmp;
  const std::string missing = tmp.Join("nowhere");
  const ToolRun check = RunTool({"check", "-gamedata", missing});
  EXPECT_EQ(check.status, kExitFailure);
  EXPECT_EQ(check.err,
            fmt::format("halvenrook-assets check: stat {}: no such file or directory\n", missing));
  const ToolRun list = RunTool({"list", missing + "/region.001"});
  EXPECT_EQ(list.status, kExitFailure);
  EXPECT_EQ(list.err,
            fmt::format("halvenrook-assets list: open {}/region.001: no such file or directory\n",
                        missing));
}

TEST(AssetsCheck, TheDemoDirectoryPasses) {
  const ToolRun run = RunTool({"check", "-gamedata", DemoDir()});
  EXPECT_EQ(run.status, kExitOK) << run.out << run.err;
  EXPECT_EQ(run.err, "");
  const std::string files[] = {
      "static/imagelists/CPackedi.0c",
      "static/imagelists/CPackedi.2c",
      "static/objects.000",
      "main/startup/world.x0",
      "main/startup/world.x4",
      "main/startup/static/height.x0",
      "main/startup/static/height.x4",
      "static/imagelists/Collide.0",
      "static/imagelists/APackedi.1",
      "static/heroes/surm.*",
      "static/heroes/wizf.*",
      "main/startup/data.000",
      "global/location.000",
      "global/region.000",
      "global/region.007",
      "sound/music.dat",
      "dat/sound.cmp ",
      "dat/sound.cmp: wav\\music\\title.ogg",
      "static/back.tga",
      "static/backs.tga",
      "static/backe.tga",
  };
  for (const std::string& f : files) LineStartingWith(run.out, "ok    " + f);
  // Counts come from decoding every entry.
  auto index = ReadDemo("static/imagelists/CPackedi.2c");
  EXPECT_EQ(LineStartingWith(run.out, "ok    static/imagelists/CPackedi.2c"),
            fmt::format("ok    static/imagelists/CPackedi.2c       {} images",
                        index.size() / halvenrook::assets::cpacked::kEntrySize));
  {
    auto sound = ReadDemo("dat/sound.cmp");
    base::MemoryReaderAt r(sound);
    auto archive =
        halvenrook::assets::soundcmp::Archive::Open(r, static_cast<int64_t>(sound.size()));
    ASSERT_TRUE(archive);
    EXPECT_EQ(LineStartingWith(run.out, "ok    dat/sound.cmp: wav\\music\\title.ogg"),
              fmt::format("ok    dat/sound.cmp: wav\\music\\title.ogg  Ogg Vorbis, 2 channels, "
                          "44100 Hz, {} bytes",
                          archive->Entries().at(0).Size));
  }
  const std::vector<std::string> lines = Lines(run.out);
  EXPECT_EQ(lines.back(), fmt::format("check: {} files, all ok", lines.size() - 2));
}

// The damaged demo: files the engine needs and optional ones, each broken its own way.
TEST(AssetsCheck, DamagedFilesFailWithTheReadersMessage) {
  TempDir tmp;
  std::vector<uint8_t> region = ReadDemo("global/region.001");
  region.push_back(0);  // one byte after the last record
  std::vector<uint8_t> badMagic = ReadDemo("global/region.003");
  badMagic[0] ^= 0xFF;
  std::vector<uint8_t> world = ReadDemo("main/startup/world.x3");
  world.resize(1000);
  std::vector<uint8_t> blob = ReadDemo("static/imagelists/CPackedb.0c");
  blob.resize(blob.size() / 2);
  const std::string dir = MirrorDemo(tmp, {{"global/region.001", region},
                                           {"global/region.003", badMagic},
                                           {"main/startup/world.x3", world},
                                           {"static/imagelists/CPackedb.0c", blob},
                                           {"static/objects.000", std::nullopt}});
  const ToolRun run = RunTool({"check", "-gamedata", dir});
  EXPECT_EQ(run.status, kExitFailure);

  EXPECT_EQ(LineStartingWith(run.out, "FAIL  main/startup/world.x3"),
            "FAIL  main/startup/world.x3               world: file too short for offset table "
            "(1000 bytes)");
  EXPECT_EQ(LineStartingWith(run.out, "FAIL  static/objects.000"),
            fmt::format("FAIL  static/objects.000                  open {}/static/objects.000: no "
                        "such file or directory",
                        dir));
  EXPECT_EQ(LineStartingWith(run.out, "warn  global/region.001"),
            "warn  global/region.001                   region: 1 trailing bytes");
  EXPECT_EQ(LineStartingWith(run.out, "warn  global/region.003"),
            "warn  global/region.003                   region: bad magic");

  // The cut blob: the images whose records lie past the cut fail, with the reader's message.
  base::MemoryReaderAt blobReader(blob);
  auto reader = halvenrook::assets::cpacked::NewReader(
      ReadDemo("static/imagelists/CPackedi.0c"), blobReader, static_cast<int64_t>(blob.size()));
  ASSERT_TRUE(reader);
  int64_t failed = 0, first = -1;
  std::string message;
  for (int64_t i = 0; i < reader->Count(); ++i) {
    if (auto cell = reader->DecodeCell(i); !cell && failed++ == 0) {
      first = i;
      message = cell.error().Message();
    }
  }
  ASSERT_GT(failed, 0);
  EXPECT_EQ(LineStartingWith(run.out, "FAIL  static/imagelists/CPackedi.0c"),
            fmt::format("FAIL  static/imagelists/CPackedi.0c       {} of {} images fail; image {}: "
                        "{}",
                        failed, reader->Count(), first, message));
  EXPECT_EQ(Lines(run.out).back(),
            fmt::format("check: {} files, {} ok, 3 failed that the engine needs, 2 optional "
                        "failed",
                        Lines(run.out).size() - 2, Lines(run.out).size() - 2 - 5));
}

TEST(AssetsCheck, OptionalFilesOnlyWarn) {
  TempDir tmp;
  // The sound archive with the village music's first page marker broken.
  std::vector<uint8_t> sound = ReadDemo("dat/sound.cmp");
  int64_t at = -1;
  {
    base::MemoryReaderAt r(sound);
    auto archive =
        halvenrook::assets::soundcmp::Archive::Open(r, static_cast<int64_t>(sound.size()));
    ASSERT_TRUE(archive);
    for (const auto& e : archive->Entries()) {
      if (e.Name == "wav\\music\\village.ogg") at = e.Offset;
    }
  }
  ASSERT_GE(at, 0);
  sound[at] = 'X';
  const std::string dir =
      MirrorDemo(tmp, {{"dat/sound.cmp", sound}, {"static/backs.tga", std::nullopt}});
  const ToolRun run = RunTool({"check", "-gamedata", dir});
  EXPECT_EQ(run.status, kExitOK) << run.out;
  EXPECT_EQ(LineStartingWith(run.out, "warn  dat/sound.cmp: wav\\music\\village.ogg"),
            "warn  dat/sound.cmp: wav\\music\\village.ogg  ogg: not Vorbis data");
  LineStartingWith(run.out, "ok    dat/sound.cmp: wav\\music\\title.ogg");
  EXPECT_EQ(LineStartingWith(run.out, "warn  static/backs.tga"),
            fmt::format("warn  static/backs.tga                    open {}/static/backs.tga: no "
                        "such file or directory",
                        dir));
  EXPECT_TRUE(
      Lines(run.out).back().ends_with(", 0 failed that the engine needs, 2 optional failed"))
      << run.out;
}

// A backdrop of no pixels decodes, but the menu cannot show it: a warning, not "ok".
TEST(AssetsCheck, EmptyBackdropsAreWarnedAbout) {
  TempDir tmp;
  auto empty = [](int w, int h) {
    auto bytes = halvenrook::assets::tga::Encode({w, h, {}});
    EXPECT_TRUE(bytes) << bytes.error().Message();
    return bytes ? *bytes : std::vector<uint8_t>{};
  };
  const std::string dir =
      MirrorDemo(tmp, {{"static/back.tga", empty(0, 720)}, {"static/backs.tga", empty(640, 0)}});
  const ToolRun run = RunTool({"check", "-gamedata", dir});
  EXPECT_EQ(run.status, kExitOK) << run.out;
  EXPECT_EQ(LineStartingWith(run.out, "warn  static/back.tga"),
            "warn  static/back.tga                     tga: empty picture (0x720)");
  EXPECT_EQ(LineStartingWith(run.out, "warn  static/backs.tga"),
            "warn  static/backs.tga                    tga: empty picture (640x0)");
  LineStartingWith(run.out, "ok    static/backe.tga");
  EXPECT_TRUE(
      Lines(run.out).back().ends_with(", 0 failed that the engine needs, 2 optional failed"))
      << run.out;
}

}  // namespace
}  // namespace halvenrook::tools::assets::testing
