// halvenrook-assets: help and usage errors of every command, and check on the demo
// directory and on copies of it with damaged files.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <optional>

#include "assets/cpacked/cpacked.h"
#include "assets/height/height.h"
#include "assets/musicdat/musicdat.h"
#include "assets/musicdat/writer.h"
#include "assets/region/region.h"
#include "assets/region/writer.h"
#include "assets/soundcmp/soundcmp.h"
#include "assets/tga/writer.h"
#include "base/bytes.h"
#include "base/file.h"
#include "base/format.h"
#include "base/gamefile.h"
#include "tests/fixtures/env.h"
#include "tests/tools/assetsfix.h"
#include "tools/assets/app.h"

namespace halvenrook::tools::assets::testing {
namespace {

using halvenrook::testing::TempDir;

// Each case runs the tool with a help flag and expects exit status kExitOK, the help on standard
// error starting with the usage line given, and nothing on standard output. Both the single-dash
// and double-dash spellings are accepted at program and command level.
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
      {{"pack", "-help"}, "usage: halvenrook-assets pack [-gamedata DIR] -i EXPORTDIR -o MODDIR"},
  };
  for (const Case& c : cases) {
    // RunTool gives back the exit status and the captured standard output and standard error of
    // one run, so every case starts from a fresh run.
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.status, kExitOK) << c.args.front();
    EXPECT_TRUE(run.err.starts_with(c.starts)) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // A command's help ends with its option listing.
  const ToolRun map = RunTool({"map", "-help"});
  // Only the map command's help is searched for its listing: the "Usage of map:" header and the
  // -scale entry with its 0.0625 default.
  EXPECT_NE(map.err.find("Usage of map:\n"), std::string::npos);
  EXPECT_NE(map.err.find("  -scale float\n    \tpicture pixels per world pixel (default 0.0625)"),
            std::string::npos)
      << map.err;
}

// Each case is a command line the tool must refuse before doing any work: exit status kExitUsage,
// the message given as the first line of standard error, and empty standard output.
TEST(AssetsTool, UsageErrorsExitWithStatusTwo) {
  TempDir tmp;
  // DemoDir is used as the game directory, so the output paths under it test the rule that nothing
  // is written inside the game directory.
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
      {{"pack", "-gamedata", demo, "-o", tmp.Join("m")},
       "halvenrook-assets pack: no export directory (-i)"},
      {{"pack", "-gamedata", demo, "-i", tmp.Path()}, "halvenrook-assets pack: no mod folder (-o)"},
      {{"pack", "-gamedata", demo, "-i", tmp.Path(), "-o", tmp.Join("m"), "sprites"},
       "halvenrook-assets pack: unknown kind sprites"},
      {{"pack", "-gamedata", demo, "-i", tmp.Path(), "-o", demo + "/mod"},
       fmt::format("halvenrook-assets pack: {}/mod lies inside the game directory {}; nothing "
                   "is ever written there",
                   demo, demo)},
      {{"check", "-gamedata", demo, "-mod"},
       "halvenrook-assets check: flag needs an argument: -mod"},
      {{"map", "-gamedata", demo, "-o", demo + "/map.png"},
       fmt::format("halvenrook-assets map: {}/map.png lies inside the game directory {}; nothing "
                   "is ever written there",
                   demo, demo)},
  };
  // Only the first line of standard error is compared, so any help text printed after the message
  // does not affect these cases.
  for (const Case& c : cases) {
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.status, kExitUsage) << c.message;
    EXPECT_EQ(Lines(run.err).at(0), c.message);
    EXPECT_EQ(run.out, "");
  }
  // Nothing was made for the refused output paths.
  EXPECT_FALSE(base::Stat(demo + "/static/out"));
  EXPECT_FALSE(base::Stat(demo + "/map.png"));
  EXPECT_FALSE(base::Stat(demo + "/mod"));
}

// Runtime failures, unlike usage errors, exit with kExitFailure, and the whole of standard error
// is the single message line ending in a newline.
TEST(AssetsTool, FailuresExitWithStatusOne) {
  TempDir tmp;
  const std::string missing = tmp.Join("nowhere");
  // The missing game directory is reported as a failed stat of that path.
  const ToolRun check = RunTool({"check", "-gamedata", missing});
  EXPECT_EQ(check.status, kExitFailure);
  EXPECT_EQ(check.err,
            fmt::format("halvenrook-assets check: stat {}: no such file or directory\n", missing));
  // A missing file for list is reported as a failed open, naming the full path.
  const ToolRun list = RunTool({"list", missing + "/region.001"});
  EXPECT_EQ(list.status, kExitFailure);
  EXPECT_EQ(list.err,
            fmt::format("halvenrook-assets list: open {}/region.001: no such file or directory\n",
                        missing));
}

// Without -gamedata the game is found as the engine finds it: here only the settings file
// names it (no $HALVENROOK_GAMEDATA, no ./gamedata).
TEST(AssetsCheck, FindsTheGameTheSettingsFileNames) {
  TempDir tmp;
  const std::string settings = "gamedata = " + DemoDir() + "\n";
  // The settings file is written both where XDG_CONFIG_HOME and where APPDATA point, so the same
  // test finds it on either platform.
  tmp.Write("config/halvenrook/settings.ini", settings);   // XDG_CONFIG_HOME
  tmp.Write("appdata/Halvenrook/settings.ini", settings);  // %APPDATA% on Windows
  halvenrook::testing::ScopedEnv xdg("XDG_CONFIG_HOME", tmp.Join("config"));
  halvenrook::testing::ScopedEnv appData("APPDATA", tmp.Join("appdata"));
  // HALVENROOK_GAMEDATA is unset for the run, so only the settings file can name the game.
  halvenrook::testing::ScopedEnv gamedata("HALVENROOK_GAMEDATA", std::nullopt);
  const std::filesystem::path cwd = std::filesystem::current_path();
  // The working directory is moved into the empty temporary directory so that no ./gamedata is
  // found, and it is put back right after the run so later tests start where they expect.
  std::filesystem::current_path(tmp.Path());
  const ToolRun run = RunTool({"check"});
  std::filesystem::current_path(cwd);
  EXPECT_EQ(run.status, kExitOK) << run.err;
  EXPECT_TRUE(run.out.starts_with("checking " + DemoDir() + "\n")) << run.out;
  // The output's first line is "checking DIR" and its last is the summary, so the file count in
  // the summary is the line count minus those two.
  EXPECT_EQ(Lines(run.out).back(),
            fmt::format("check: {} files, all ok", Lines(run.out).size() - 2));
}

// With -mod a file that a mod folder holds is checked in place of the game's (letter case
// ignored, the last folder first), and the line names the mod's file.
TEST(AssetsCheck, ModFoldersStandInForTheGamesFiles) {
  TempDir tmp;
  const std::vector<uint8_t> index = ReadDemo("static/imagelists/CPackedi.0c");
  // The broken mod holds only the first 100 bytes of the index, under an all-lowercase name, so
  // finding it shows that letter case is ignored when a mod folder is matched.
  tmp.Write("broken/static/imagelists/cpackedi.0c",
            std::vector<uint8_t>(index.begin(), index.begin() + 100));
  tmp.Write("fixed/static/imagelists/CPackedi.0c", index);
  const std::string name = "static/imagelists/CPackedi.0c";

  // With only the broken mod, its cut index replaces the demo's and the check fails.
  const ToolRun broken = RunTool({"check", "-gamedata", DemoDir(), "-mod", tmp.Join("broken")});
  EXPECT_EQ(broken.status, kExitFailure);
  EXPECT_EQ(Lines(broken.out).at(1), "with mod folder " + tmp.Join("broken"));
  // The name column keeps the game's spelling of the path, and "(from ...)" gives the mod's own
  // file with its lowercase name.
  EXPECT_EQ(LineStartingWith(broken.out, "FAIL  " + name),
            fmt::format("FAIL  {:<34}  cpacked: index size is not a multiple of 56: 100 bytes "
                        "(from {})",
                        name, tmp.Join("broken/static/imagelists/cpackedi.0c")));

  // With both folders the later one, given with the "-mod=" spelling, is searched first, so its
  // intact index is the one checked and the run passes.
  const ToolRun both = RunTool(
      {"check", "-gamedata", DemoDir(), "-mod", tmp.Join("broken"), "-mod=" + tmp.Join("fixed")});
  EXPECT_EQ(both.status, kExitOK) << both.out;
  EXPECT_TRUE(LineStartingWith(both.out, "ok    " + name)
                  .ends_with(fmt::format(" (from {})", tmp.Join("fixed/" + name))));

  // The mod folders last as long as the run.
  EXPECT_TRUE(base::ModFolders().empty());
  const ToolRun plain = RunTool({"check", "-gamedata", DemoDir()});
  EXPECT_EQ(plain.status, kExitOK);
  // A run without -mod has no "(from " text on any line.
  EXPECT_EQ(plain.out.find("(from "), std::string::npos);
}

// The unmodified demo must pass with nothing on standard error.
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
  // Each expected file's ok line is looked up by its status-and-name prefix; the returned text is
  // not compared here.
  for (const std::string& f : files) LineStartingWith(run.out, "ok    " + f);
  // Counts come from decoding every entry.
  auto index = ReadDemo("static/imagelists/CPackedi.2c");
  // The image count on the line equals the index size divided by kEntrySize, which shows the count
  // is taken from the index entries the check reads.
  EXPECT_EQ(LineStartingWith(run.out, "ok    static/imagelists/CPackedi.2c"),
            fmt::format("ok    static/imagelists/CPackedi.2c       {} images",
                        index.size() / halvenrook::assets::cpacked::kEntrySize));
  {
    auto sound = ReadDemo("dat/sound.cmp");
    base::MemoryReaderAt r(sound);
    auto archive =
        halvenrook::assets::soundcmp::Archive::Open(r, static_cast<int64_t>(sound.size()));
    ASSERT_TRUE(archive);
    // The test takes the archive's entry 0 as title.ogg and expects its size and audio details on
    // the line.
    EXPECT_EQ(LineStartingWith(run.out, "ok    dat/sound.cmp: wav\\music\\title.ogg"),
              fmt::format("ok    dat/sound.cmp: wav\\music\\title.ogg  Ogg Vorbis, 2 channels, "
                          "44100 Hz, {} bytes",
                          archive->Entries().at(0).Size));
  }
  const std::vector<std::string> lines = Lines(run.out);
  // Every line between the header and the summary is one file's result, so the summary's count is
  // the line count minus two.
  EXPECT_EQ(lines.back(), fmt::format("check: {} files, all ok", lines.size() - 2));
}

// The damaged demo: files the engine needs and optional ones, each broken its own way.
TEST(AssetsCheck, DamagedFilesFailWithTheReadersMessage) {
  TempDir tmp;
  std::vector<uint8_t> region = ReadDemo("global/region.001");
  // The extra byte after the last record is reported as a warning of 1 trailing byte.
  region.push_back(0);  // one byte after the last record
  std::vector<uint8_t> badMagic = ReadDemo("global/region.003");
  // XOR with 0xFF changes the first byte, which the region reader reports as bad magic.
  badMagic[0] ^= 0xFF;
  std::vector<uint8_t> world = ReadDemo("main/startup/world.x3");
  // At 1000 bytes the world file cannot hold its table of 1024 four-byte offsets (4096 bytes), so
  // the reader stops there.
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
  // The failing images are worked out by running the same reader over the cut blob: failed counts
  // them, first keeps the index of the first one, and message keeps that image's error text.
  int64_t failed = 0, first = -1;
  std::string message;
  for (int64_t i = 0; i < reader->Count(); ++i) {
    // The post-increment makes failed++ == 0 true only for the first failure, so first and message
    // are set once.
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
  // Three files the engine needs fail (world.x3, objects.000, CPackedi.0c) and two optional region
  // tables warn, so the ok count is the file count minus five.
  EXPECT_EQ(Lines(run.out).back(),
            fmt::format("check: {} files, {} ok, 3 failed that the engine needs, 2 optional "
                        "failed",
                        Lines(run.out).size() - 2, Lines(run.out).size() - 2 - 5));
}

TEST(AssetsCheck, OptionalFilesOnlyWarn) {
  TempDir tmp;
  // The sound archive with the village music's first page marker broken.
  std::vector<uint8_t> sound = ReadDemo("dat/sound.cmp");
  // at stays -1 unless an entry named village.ogg is found; the assertion below stops the test
  // before it could index the vector with -1.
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
  // The byte at the entry's offset is overwritten, so the Ogg reader rejects the data, while
  // title.ogg is left intact and still passes.
  sound[at] = 'X';
  const std::string dir =
      MirrorDemo(tmp, {{"dat/sound.cmp", sound}, {"static/backs.tga", std::nullopt}});
  const ToolRun run = RunTool({"check", "-gamedata", dir});
  // Only optional files are damaged, so the run still exits with kExitOK and the summary reports
  // no failures the engine needs.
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

// A check line: status, the file's name in its column, the text.
std::string CheckLine(std::string_view status, std::string_view name, std::string_view text) {
  // The status is padded to 4 and the name to 34, each followed by two spaces: "ok" becomes "ok"
  // plus four spaces before the name, which matches the "ok    " prefixes used above. With empty
  // text the line ends in the two spaces after the padded name.
  return fmt::format("{:<4}  {:<34}  {}", status, name, text);
}

// The sectors of a world file whose range lies past its end, and the first of them.
std::pair<int, int> SectorsPastEnd(const std::vector<uint8_t>& file) {
  // The file starts with 1024 32-bit offsets; sector i runs from offset i to offset i+1, and the
  // last sector runs to the end of the file.
  int n = 0, first = -1;
  for (int i = 0; i < 1024; ++i) {
    const uint64_t start = base::LoadU32(file.data() + 4 * i);
    const uint64_t end = i < 1023 ? base::LoadU32(file.data() + 4 * (i + 1)) : file.size();
    // A sector counts when either end lies beyond the file size; the post-increment makes first
    // the index of the first such sector.
    if ((start > file.size() || end > file.size()) && n++ == 0) first = i;
  }
  return {n, first};
}

// The first sector of a world file that holds cells.
int FirstFullSector(const std::vector<uint8_t>& file, int& sectorsWithCells) {
  // sectorsWithCells is an out-parameter and is reset here, so the caller's value does not depend
  // on what it held before.
  int first = -1;
  sectorsWithCells = 0;
  for (int i = 0; i < 1024; ++i) {
    const uint64_t start = base::LoadU32(file.data() + 4 * i);
    const uint64_t end = i < 1023 ? base::LoadU32(file.data() + 4 * (i + 1)) : file.size();
    // Only sectors with more than 1024 bytes between their offsets are counted, and first keeps
    // the index of the first of them.
    if (end > start + 1024 && sectorsWithCells++ == 0) first = i;
  }
  return first;
}

// The damage the engine passes over (it loads what it can and says nothing) is reported by
// check, every kind in the line of its file: cut, flipped and shortened files of each kind.
// Required files FAIL, optional ones warn.
TEST(AssetsCheck, DamageTheEngineToleratesIsNamedInItsFilesLine) {
  TempDir tmp;
  std::map<std::string, std::optional<std::vector<uint8_t>>> damaged;
  struct Want {
    std::string status, name, text;
  };
  std::vector<Want> want;

  // World files: one cut in half, one shortened by a byte, one with a cell that points past
  // its sector.
  for (const auto& [rel, keep] : {std::pair<std::string, double>{"main/startup/world.x0", 0.5},
                                  {"main/startup/world.x2", -1}}) {
    std::vector<uint8_t> w = ReadDemo(rel);
    // A positive keep scales the size (0.5 of a 10000-byte file keeps 5000 bytes); -1 drops only
    // the last byte, which leaves the final sector ending past the file.
    w.resize(keep > 0 ? static_cast<size_t>(static_cast<double>(w.size()) * keep) : w.size() - 1);
    const auto [n, first] = SectorsPastEnd(w);
    ASSERT_GT(n, 0) << rel;
    want.push_back({"FAIL", rel,
                    fmt::format("{}: {} of 1024 sectors lie past the end of the file (truncated?); "
                                "first: sector {}",
                                rel.substr(rel.rfind('/') + 1), n, first)});
    // The expected message is built from the same sector scan the check is expected to do: the
    // count n and the first sector.
    damaged[rel] = w;
  }
  {
    std::vector<uint8_t> w = ReadDemo("main/startup/world.x1");
    int full = 0;
    const int sector = FirstFullSector(w, full);
    ASSERT_GE(sector, 0);
    // The sector's start offset comes from the offset table, so the two bytes written next are the
    // first two bytes of that sector.
    const size_t at = base::LoadU32(w.data() + 4 * sector);
    w[at] = 0xFF;  // cell 0's offset, flipped to 0xFFxx
    w[at + 1] = 0xFF;
    // The expected total is 512 cells per sector counted by FirstFullSector, with exactly one bad
    // header, in the first of those sectors at cell 0.
    want.push_back({"FAIL", "main/startup/world.x1",
                    fmt::format("world.x1: 1 of {} cells have a header that does not fit in the "
                                "sector; first: sector {} cell 0",
                                512 * full, sector)});
    damaged["main/startup/world.x1"] = w;
  }
  // A height map 100 cells short.
  {
    std::vector<uint8_t> h = ReadDemo("main/startup/static/height.x3");
    // Removing 300 bytes is taken here as 100 grid cells short, so the first missing cell is
    // kCells minus 100.
    h.resize(h.size() - 300);
    want.push_back({"FAIL", "main/startup/static/height.x3",
                    fmt::format("height.x3: 100 of {} cells of the grid lie past the end of the "
                                "file (truncated?); first: cell {}",
                                halvenrook::assets::height::kCells,
                                halvenrook::assets::height::kCells - 100)});
    damaged["main/startup/static/height.x3"] = h;
  }
  // The floor tiles' blob with one record's size word flipped, the objects' index shortened.
  {
    const std::vector<uint8_t> index = ReadDemo("static/imagelists/CPackedi.2c");
    std::vector<uint8_t> blob = ReadDemo("static/imagelists/CPackedb.2c");
    // Index entries are 56 bytes each, and image 5 must exist for the record to be damaged.
    const int64_t count = static_cast<int64_t>(index.size() / 56);
    ASSERT_GT(count, 5);
    // The record's offset is the first 32-bit word of index entry 5, and the low bit of the byte
    // at that offset in the blob is flipped.
    blob[base::LoadU32(index.data() + 56 * 5)] ^= 0x01;
    base::MemoryReaderAt r(blob);
    auto reader =
        halvenrook::assets::cpacked::NewReader(index, r, static_cast<int64_t>(blob.size()));
    ASSERT_TRUE(reader);
    // The reader's own error for image 5 becomes the expected text, so the check must pass on the
    // reader's message word for word.
    auto payload = reader->CellPayload(5);
    ASSERT_FALSE(payload);
    want.push_back(
        {"FAIL", "static/imagelists/CPackedi.2c",
         fmt::format("1 of {} images fail; image 5: {}", count, payload.error().Message())});
    damaged["static/imagelists/CPackedb.2c"] = blob;

    std::vector<uint8_t> objects = ReadDemo("static/imagelists/CPackedi.0c");
    // One byte less leaves the index size no longer a multiple of 56; only the "cpacked: " prefix
    // of the message is required.
    objects.pop_back();
    want.push_back({"FAIL", "static/imagelists/CPackedi.0c", "cpacked: "});
    damaged["static/imagelists/CPackedi.0c"] = objects;
  }
  // A region table with a polygon of no vertices, and one cut in half.
  {
    std::vector<uint8_t> bytes = ReadDemo("global/region.002");
    base::MemoryStream in(bytes);
    auto table = halvenrook::assets::region::Decode(in);
    ASSERT_TRUE(table);
    ASSERT_GT(table->Records.size(), 1u);
    // Record 1 loses all its vertices and the table is encoded again, so the file stays readable
    // and only that one region is reported.
    table->Records[1].Vertices.clear();
    want.push_back({"warn", "global/region.002",
                    fmt::format("region.002: 1 of {} regions have no vertices; first: region 1 {}",
                                table->Records.size(), base::Quote(table->Records[1].Name))});
    damaged["global/region.002"] = halvenrook::assets::region::Encode(*table);

    std::vector<uint8_t> cut = ReadDemo("global/region.005");
    // Halving the table leaves a cut record; only the "region: " prefix is required, as the exact
    // message depends on where the cut falls.
    cut.resize(cut.size() / 2);
    want.push_back({"warn", "global/region.005", "region: "});
    damaged["global/region.005"] = cut;
  }
  // A hero's frame archive cut short (its index no longer fits), and another's with sixteen
  // bytes flipped in the middle of the pictures, where frames fail to decode (two bytes
  // can fall where a picture still decodes, as in the demo a Windows build makes).
  {
    std::vector<uint8_t> bic = ReadDemo("static/heroes/warfB.bic");
    bic.resize(bic.size() * 3 / 4);
    // Hero archives share one line per hero, named with ".*", and the text names the archive that
    // failed.
    want.push_back({"warn", "static/heroes/warf.*", "warfB.bic: heroes: "});
    damaged["static/heroes/warfB.bic"] = bic;

    std::vector<uint8_t> flipped = ReadDemo("static/heroes/wizmA.bic");
    for (size_t i = 0; i < 16; ++i) flipped[flipped.size() / 2 + i] ^= 0xFF;
    // The expected text is empty, so only the status and name are required here; the frame count
    // is checked further down.
    want.push_back({"warn", "static/heroes/wizm.*", ""});
    damaged["static/heroes/wizmA.bic"] = flipped;
  }
  // The music table naming a sound the archive does not hold.
  {
    auto table = halvenrook::assets::musicdat::Decode(ReadDemo("sound/music.dat"));
    ASSERT_TRUE(table);
    // The added track names a file the sound archive does not hold, which shows up on that sound's
    // own line inside dat/sound.cmp.
    table->Tracks.push_back({.Label = "lost", .Filename = "lost.ogg"});
    want.push_back({"warn", "dat/sound.cmp: wav\\music\\lost.ogg",
                    "soundcmp: entry \"wav\\\\music\\\\lost.ogg\" not found"});
    damaged["sound/music.dat"] = halvenrook::assets::musicdat::Encode(*table);
  }
  // Optional tables shortened or cut.
  for (const char* rel :
       {"static/imagelists/Collide.0", "global/location.000", "static/back.tga"}) {
    std::vector<uint8_t> b = ReadDemo(rel);
    // Each optional table loses its last three bytes; an empty expected text only requires a warn
    // line for it.
    b.resize(b.size() - 3);
    want.push_back({"warn", rel, ""});
    damaged[rel] = b;
  }

  const ToolRun run = RunTool({"check", "-gamedata", MirrorDemo(tmp, damaged)});
  EXPECT_EQ(run.status, kExitFailure);
  for (const Want& w : want) {
    // The line is found by its status and padded-name prefix, then it must start with the full
    // expected text.
    const std::string line = LineStartingWith(run.out, CheckLine(w.status, w.name, ""));
    EXPECT_TRUE(line.starts_with(CheckLine(w.status, w.name, w.text))) << line;
  }
  // The hero line must report failed frames out of 288 and name a frame of wizmA.
  EXPECT_NE(LineStartingWith(run.out, "warn  static/heroes/wizm.*")
                .find(" of 288 frames fail; wizmA frame "),
            std::string::npos);
  // Everything else is still ok.
  const size_t lines = Lines(run.out).size() - 2;
  // The six FAIL entries are the three world files, the height map and the two image indexes;
  // every other entry in want is an optional warning.
  EXPECT_EQ(Lines(run.out).back(),
            fmt::format("check: {} files, {} ok, 6 failed that the engine needs, {} optional "
                        "failed",
                        lines, lines - want.size(), want.size() - 6));
}

// A backdrop of no pixels decodes, but the menu cannot show it: a warning, not "ok".
TEST(AssetsCheck, EmptyBackdropsAreWarnedAbout) {
  TempDir tmp;
  // The picture is encoded with one side of zero and no pixels; a failed encode is reported and
  // gives an empty file, so the run still goes ahead.
  auto empty = [](int w, int h) {
    auto bytes = halvenrook::assets::tga::Encode({w, h, {}});
    EXPECT_TRUE(bytes) << bytes.error().Message();
    return bytes ? *bytes : std::vector<uint8_t>{};
  };
  const std::string dir =
      MirrorDemo(tmp, {{"static/back.tga", empty(0, 720)}, {"static/backs.tga", empty(640, 0)}});
  const ToolRun run = RunTool({"check", "-gamedata", dir});
  // Empty backdrops only warn, so the run exits with kExitOK while the intact backe.tga stays ok.
  EXPECT_EQ(run.status, kExitOK) << run.out;
  // The message gives the width and height as encoded, so each of the two empty sides is reported.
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
