// halvenrook-assets export: what it writes for the demo directory, and PNG files read back
// against the pixels the readers decode.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <map>

#include "assets/apacked/apacked.h"
#include "assets/heroes/heroes.h"
#include "assets/soundcmp/soundcmp.h"
#include "assets/tga/tga.h"
#include "base/bytes.h"
#include "base/file.h"
#include "tests/tools/assetsfix.h"
#include "tools/assets/app.h"
#include "tools/assets/gamefiles.h"
#include "tools/assets/sidecar.h"

namespace halvenrook::tools::assets::testing {
namespace {

namespace as = halvenrook::assets;
namespace fs = std::filesystem;
using halvenrook::testing::TempDir;

// Files below each folder of the output directory, the sidecars left out.
std::map<std::string, size_t> FilesPerFolder(const std::string& dir) {
  // Keys are the first element of each file's path relative to dir, so
  // out/heroes/warf/B/MAB0/008.png counts under "heroes"; operator[] starts a new key at zero
  // before the increment.
  std::map<std::string, size_t> n;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.is_regular_file() && e.path().filename() != kSidecarName) {
      ++n[fs::relative(e.path(), dir).begin()->string()];
    }
  }
  return n;
}

// The RGBA buffers are compared as one equality, so a mismatch reports only that the pixels
// differ, labelled by what, not where they differ.
void ExpectSamePixels(const platform::Bitmap& got, const platform::Bitmap& want,
                      const std::string& what) {
  EXPECT_EQ(got.width, want.width) << what;
  EXPECT_EQ(got.height, want.height) << what;
  EXPECT_TRUE(got.rgba == want.rgba) << what;
}

// Export runs once for the whole suite, and every TEST_F reads the same output directory, so the
// tests must only read below Out() and never change it.
class AssetsExport : public ::testing::Test {
 protected:
  // Exports the demo directory with -j 2 into tmp_/out; run_ keeps the exit status and both output
  // streams for the tests to check.
  static void SetUpTestSuite() {
    tmp_ = new TempDir();
    run_ = new ToolRun(RunTool({"export", "-gamedata", DemoDir(), "-o", Out(), "-j", "2"}));
  }
  // run_ goes before tmp_; both are raw pointers owned by the suite and are null outside setup and
  // teardown.
  static void TearDownTestSuite() {
    delete run_;
    delete tmp_;
  }
  // Dereferences tmp_, so Out() is valid only between SetUpTestSuite and TearDownTestSuite.
  static std::string Out() { return tmp_->Join("out"); }
  static TempDir* tmp_;
  static ToolRun* run_;
};
TempDir* AssetsExport::tmp_ = nullptr;
ToolRun* AssetsExport::run_ = nullptr;

TEST_F(AssetsExport, WritesEveryEntryOfEveryKind) {
  // ASSERT stops the test here, so the count checks never run on a failed export.
  ASSERT_EQ(run_->status, kExitOK) << run_->err;
  EXPECT_EQ(run_->err, "");  // not a terminal: no progress line

  // Expected counts come from the readers themselves: one file per floor and object entry, one per
  // hero record summed over every layer of every class, and one strip per animation record.
  auto floors = OpenImageList(DemoDir(), kFloorList);
  auto objects = OpenImageList(DemoDir(), kObjectList);
  ASSERT_TRUE(floors && objects);
  size_t heroFrames = 0;
  for (std::string_view cls : kHeroClasses) {
    auto set = OpenHeroSet(DemoDir(), cls);
    ASSERT_TRUE(set);
    for (const HeroLayer& l : set->layers) heroFrames += l.records.size();
  }
  auto anims = as::apacked::Decode(ReadDemo("static/imagelists/APackedi.1"),
                                   ReadDemo("static/imagelists/APackedb.1"));
  ASSERT_TRUE(anims);
  // Backdrops and music are fixed counts for the demo; comparing whole maps also fails if any
  // extra folder appears.
  std::map<std::string, size_t> want = {
      {"floors", static_cast<size_t>((*floors)->reader->Count())},
      {"objects", static_cast<size_t>((*objects)->reader->Count())},
      {"heroes", heroFrames},
      {"animations", anims->Records.size()},
      {"backdrops", 3},
      {"music", 11},
  };
  EXPECT_EQ(FilesPerFolder(Out()), want);
  // The summary line starts "export: N files written to <out> in " with N the sum of all kinds;
  // the text after "in " is not checked.
  size_t total = 0;
  for (const auto& [k, n] : want) total += n;
  EXPECT_TRUE(
      run_->out.starts_with(fmt::format("export: {} files written to {} in ", total, Out())))
      << run_->out;
}

TEST_F(AssetsExport, PicturesReadBackAsTheDecodedPixels) {
  auto floors = OpenImageList(DemoDir(), kFloorList);
  auto objects = OpenImageList(DemoDir(), kObjectList);
  ASSERT_TRUE(floors && objects);
  // First, a middle and the last index; every element is int64_t so the braced list deduces one
  // element type.
  for (int64_t i : {int64_t{0}, int64_t{17}, (*floors)->reader->Count() - 1}) {
    // Floor files are named by index padded to four digits, e.g. index 17 is
    // floors/list2-0017.png.
    ExpectSamePixels(ReadPNG(fmt::format("{}/floors/list2-{:04d}.png", Out(), i)),
                     *DecodeImage(*(*floors)->reader, kFloorList, i), fmt::format("floor {}", i));
  }
  for (int64_t i : {int64_t{3}, (*objects)->reader->Count() - 1}) {
    // The reference is decoded first so the transparency check applies to what the reader
    // produces, not to the PNG.
    const platform::Bitmap want = *DecodeImage(*(*objects)->reader, kObjectList, i);
    // Sprites have transparent pixels, which stay transparent (straight alpha).
    EXPECT_NE(std::count(want.rgba.begin(), want.rgba.end(), 0), 0);
    ExpectSamePixels(ReadPNG(fmt::format("{}/objects/list0-{:04d}.png", Out(), i)), want,
                     fmt::format("object {}", i));
  }

  // Layer 1 of warf is written under the folder B.
  auto set = OpenHeroSet(DemoDir(), "warf");
  ASSERT_TRUE(set);
  HeroLayer& layer = set->layers[1];
  const auto* group = layer.GroupOf(40);
  ASSERT_NE(group, nullptr);
  // Frame 40 sits in the folder of its group and is numbered from the group's start, e.g. a group
  // starting at 32 gives 008.png.
  auto frame = layer.bic->Frame(layer.records[40], 40);
  ASSERT_TRUE(frame);
  // The Bitmap is built in place from the decoded frame's width, height and pixels.
  ExpectSamePixels(
      ReadPNG(fmt::format("{}/heroes/warf/B/{}/{:03d}.png", Out(), group->Name, 40 - group->Start)),
      {frame->Width, frame->Height, frame->Pix}, "warf B frame 40");

  auto f = base::File::Open(DemoDir() + "/static/backs.tga");
  auto tga = as::tga::Decode(*f);
  ASSERT_TRUE(tga);
  ExpectSamePixels(ReadPNG(Out() + "/backdrops/backs.png"), {tga->Width, tga->Height, tga->Pix},
                   "backs");
}

// Every file written is in its kind's sidecar with the hash of its bytes and the entry it
// came from; the animation strips, which cannot be packed, have none.
TEST_F(AssetsExport, SidecarsNameTheSourceAndHashOfEveryFile) {
  EXPECT_FALSE(fs::exists(Out() + "/animations/" + std::string(kSidecarName)));
  auto objects = OpenImageList(DemoDir(), kObjectList);
  ASSERT_TRUE(objects);
  // Only file, entry and fields of want are compared; its path and hash stay empty because the
  // loop looks up by c.path and hashes the written file.
  struct Case {
    std::string kind;
    std::string path;   // one file of the kind
    SidecarEntry want;  // without path and hash
  };
  // Entry 3 of the object list supplies the fields its sidecar line must carry.
  as::cpacked::Entry e3 = *(*objects)->reader->Entry(3);
  auto set = OpenHeroSet(DemoDir(), "warf");
  ASSERT_TRUE(set);
  const as::heroes::Group* group = set->layers[1].GroupOf(40);
  ASSERT_NE(group, nullptr);
  auto f = base::File::Open(DemoDir() + "/static/backs.tga");
  ASSERT_TRUE(f);
  auto backs = as::tga::Decode(*f);
  ASSERT_TRUE(backs);
  // Entries are written as index strings; the backdrop is a whole file, so its entry is empty.
  const Case cases[] = {
      {"objects",
       "objects/list0-0003.png",
       {"", "static/imagelists/CPackedi.0c", "3", "", ImageFields(e3)}},
      {"heroes",
       fmt::format("heroes/warf/B/{}/{:03d}.png", group->Name, 40 - group->Start),
       {"", "static/heroes/warfB.bic", "40", "",
        HeroFrameFields(group->Name, set->layers[1].records[40])}},
      {"backdrops",
       "backdrops/backs.png",
       {"", "static/backs.tga", "", "", BackdropFields(backs->Width, backs->Height)}},
  };
  for (const Case& c : cases) {
    // Each kind folder holds one sidecar named kSidecarName.
    auto text = base::ReadFile(fmt::format("{}/{}/{}", Out(), c.kind, kSidecarName));
    ASSERT_TRUE(text) << c.kind;
    auto sidecar = DecodeSidecar(std::string(text->begin(), text->end()));
    ASSERT_TRUE(sidecar) << sidecar.error().Message();
    EXPECT_EQ(sidecar->kind, c.kind);
    // One sidecar entry per file in the folder; FilesPerFolder leaves the sidecar itself out, so
    // the two counts match.
    EXPECT_EQ(sidecar->entries.size(), FilesPerFolder(Out()).at(c.kind));
    // c.path is relative to the output directory and includes the kind folder, e.g.
    // "objects/list0-0003.png".
    const auto it = std::find_if(sidecar->entries.begin(), sidecar->entries.end(),
                                 [&](const SidecarEntry& e) { return e.path == c.path; });
    ASSERT_NE(it, sidecar->entries.end()) << c.path;
    EXPECT_EQ(it->file, c.want.file);
    EXPECT_EQ(it->entry, c.want.entry);
    EXPECT_EQ(it->fields, c.want.fields);
    // The hash is checked against the bytes now on disk, as hex.
    EXPECT_EQ(it->sha256, Sha256Hex(*base::ReadFile(Out() + "/" + c.path)));
    // The text reads back as it was written.
    EXPECT_EQ(EncodeSidecar(*sidecar), std::string(text->begin(), text->end()));
  }
}

// Each animation is one PNG, named by its four-digit index, with its frames side by side in cells
// of equal width.
TEST_F(AssetsExport, AnimationStripsLineTheFramesUpAtTheirOffsets) {
  auto anims = as::apacked::Decode(ReadDemo("static/imagelists/APackedi.1"),
                                   ReadDemo("static/imagelists/APackedb.1"));
  auto objects = OpenImageList(DemoDir(), kObjectList);
  ASSERT_TRUE(anims && objects);
  for (size_t a = 0; a < anims->Records.size(); ++a) {
    const platform::Bitmap strip = ReadPNG(fmt::format("{}/animations/{:04d}.png", Out(), a));
    const uint32_t n = anims->Records[a].FrameCount;
    ASSERT_GT(n, 0u);
    ASSERT_EQ(strip.width % static_cast<int>(n), 0);
    // For example, a strip 480 pixels wide with 6 frames has cells 80 wide, and frame 2 starts at
    // x = 160.
    const int cellW = strip.width / static_cast<int>(n);
    // The demo's frames share one offset; each cell then holds its frame's picture.
    for (uint32_t k = 0; k < n; ++k) {
      // Each frame points at a picture of the object list through ImageIndex.
      const auto fr = anims->Frame(static_cast<int64_t>(a), k);
      const platform::Bitmap pic = *DecodeImage(*(*objects)->reader, kObjectList, fr->ImageIndex);
      // The frame's picture has to fit inside its cell.
      ASSERT_LE(pic.width, cellW);
      // Samples a grid, every 7th row and 5th column, instead of every pixel, always measured from
      // the cell's top-left corner.
      for (int y = 0; y < pic.height; y += 7) {
        for (int x = 0; x < pic.width; x += 5) {
          ASSERT_EQ(strip.At(static_cast<int>(k) * cellW + x, y), pic.At(x, y))
              << "animation " << a << " frame " << k << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(AssetsExport, MusicIsTheArchivesOggFiles) {
  auto bytes = ReadDemo("dat/sound.cmp");
  base::MemoryReaderAt r(bytes);
  // The archive is opened over the bytes in memory, using their full size as its length.
  auto archive = as::soundcmp::Archive::Open(r, static_cast<int64_t>(bytes.size()));
  ASSERT_TRUE(archive);
  for (const auto& e : archive->Entries()) {
    auto want = archive->Read(e.Name);
    // Music files keep only the base name of each archive entry, and their bytes must equal the
    // entry's bytes exactly.
    auto got = base::ReadFile(fmt::format("{}/music/{}", Out(), BaseName(e.Name)));
    ASSERT_TRUE(want && got) << e.Name;
    EXPECT_TRUE(*want == *got) << e.Name;
  }
}

// A mirror of the demo with the object blob cut in half and backe.tga removed; only objects and
// backdrops are asked for.
TEST(AssetsExportKinds, OnlyTheKindsAskedForAndFailuresCounted) {
  TempDir tmp;
  std::vector<uint8_t> blob = ReadDemo("static/imagelists/CPackedb.0c");
  // Halving the blob leaves some object entries decodable (written > 0) and makes others fail.
  blob.resize(blob.size() / 2);
  const std::string dir = MirrorDemo(
      tmp, {{"static/imagelists/CPackedb.0c", blob}, {"static/backe.tga", std::nullopt}});
  const std::string out = tmp.Join("out");
  const ToolRun run = RunTool({"export", "-gamedata", dir, "-o", out, "objects", "backdrops"});
  EXPECT_EQ(run.status, kExitFailure);
  const auto files = FilesPerFolder(out);
  // Only the two kinds asked for get a folder.
  EXPECT_EQ(files.size(), 2u);
  // The demo's three backdrops minus the removed backe.
  EXPECT_EQ(files.at("backdrops"), 2u);
  const size_t written = files.at("objects");
  EXPECT_GT(written, 0u);
  // Each failure is named on standard error, in order of the file it would have written.
  const std::vector<std::string> errors = Lines(run.err);
  ASSERT_FALSE(errors.empty());
  // The backdrop error comes first because backdrops/ sorts before objects/.
  EXPECT_EQ(errors.front(),
            fmt::format("halvenrook-assets export: backdrops/backe.png: open {}/static/backe.tga: "
                        "no such file or directory",
                        dir));
  EXPECT_TRUE(errors.at(1).starts_with("halvenrook-assets export: objects/list0-"));
  auto objects = OpenImageList(DemoDir(), kObjectList);
  // Every error but the backdrop's is an object, so, e.g., 100 objects with 60 written give 41
  // error lines.
  EXPECT_EQ(written + errors.size() - 1, static_cast<size_t>((*objects)->reader->Count()));
  // The summary ends with the number of failures, counting both kinds.
  EXPECT_TRUE(run.out.ends_with(fmt::format(", {} failed\n", errors.size()))) << run.out;
}

}  // namespace
}  // namespace halvenrook::tools::assets::testing

namespace halvenrook::tools::assets::testing {
namespace {

// The second argument to RunTool, true, is what makes this run get the progress line.
TEST(AssetsExportKinds, AProgressLineOnlyOnATerminal) {
  TempDir tmp;
  // Only music is exported, which is 11 files in the demo.
  const ToolRun quiet = RunTool({"export", "-gamedata", DemoDir(), "-o", tmp.Join("a"), "music"});
  ASSERT_EQ(quiet.status, kExitOK) << quiet.err;
  EXPECT_EQ(quiet.err, "");
  const ToolRun shown =
      RunTool({"export", "-gamedata", DemoDir(), "-o", tmp.Join("b"), "music"}, true);
  ASSERT_EQ(shown.status, kExitOK) << shown.err;
  // Redrawn in place: each state starts with a carriage return and clears the rest of the
  // line; the last one shows everything done and ends the line.
  ASSERT_TRUE(shown.err.starts_with("\rexport: ")) << shown.err;
  ASSERT_TRUE(shown.err.ends_with("\x1b[K\n")) << shown.err;
  // The last state is the text after the final carriage return.
  const std::string last = shown.err.substr(shown.err.rfind('\r'));
  EXPECT_TRUE(last.starts_with("\rexport: 11/11 files, ")) << last;
  EXPECT_TRUE(last.ends_with(" 0 s left\x1b[K\n")) << last;
  // Only the first 30 characters are compared, because the output directory named later differs
  // between the two runs.
  EXPECT_EQ(shown.out.substr(0, 30), quiet.out.substr(0, 30));
}

}  // namespace
}  // namespace halvenrook::tools::assets::testing
