// halvenrook-assets list: one file of every kind of the demo directory, as a table and as
// JSON, against the readers' own view of the same file.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "assets/apacked/apacked.h"
#include "assets/cpacked/cpacked.h"
#include "assets/heroes/heroes.h"
#include "assets/musicdat/musicdat.h"
#include "assets/objects/objects.h"
#include "assets/region/region.h"
#include "assets/soundcmp/soundcmp.h"
#include "base/bytes.h"
#include "base/file.h"
#include "tests/tools/assetsfix.h"
#include "tools/assets/app.h"
#include "tools/assets/table.h"

namespace halvenrook::tools::assets::testing {
namespace {

namespace as = halvenrook::assets;
using halvenrook::testing::TempDir;

// The search resumes one character after each match, so overlapping matches count, e.g.
// Count("aaa", "aa") is 2.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The text with each run of blanks shortened to one.
std::string Collapsed(const std::string& s) {
  // A blank is kept only when the previous output character is not a blank, so "a   b" becomes "a
  // b" and leading blanks shrink to one instead of going away.
  std::string out;
  for (char c : s) {
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  }
  return out;
}

// An empty header or row means that part of the table is not checked.
struct Expect {
  std::string file;     // below the demo directory
  std::string kind;     // as the JSON names it
  std::string header;   // the table's column names, one blank apart
  // Data rows only; the table has one more line for its header.
  size_t entries = 0;   // rows
  std::string row;      // one whole row of the table
  std::string jsonRow;  // the same row in JSON
};

// Each block decodes one demo file with its own reader and builds what list should print for it.
std::vector<Expect> Expected() {
  std::vector<Expect> out;
  {
    auto index = ReadDemo("static/imagelists/CPackedi.0c");
    auto blob = ReadDemo("static/imagelists/CPackedb.0c");
    base::MemoryReaderAt r(blob);
    auto reader = as::cpacked::NewReader(index, r, static_cast<int64_t>(blob.size()));
    // Size is the gap to the next entry's offset, e.g. offsets 1200 and 1536 give 336.
    const auto e = *reader->Entry(3);
    const auto next = *reader->Entry(4);
    out.push_back(
        {"static/imagelists/CPackedb.0c", "imagelist",
         "index offset size width height flags anchor_x anchor_y hotspot_x hotspot_y",
         static_cast<size_t>(reader->Count()),
         fmt::format("{:>5}  {:>6}  {:>6}  {:>5}  {:>6}  {:<5}  {:>8}  {:>8}  {:>9}  {:>9}", 3,
                     e.BlobOffset, next.BlobOffset - e.BlobOffset, e.Width, e.Height,
                     fmt::format("0x{:x}", e.Flags), e.AnchorX, e.AnchorY, e.PackedDims & 0xFFFF,
                     e.PackedDims >> 16),
         fmt::format("{{\"index\": 3, \"offset\": {}, \"size\": {}, \"width\": {}, \"height\": {}",
                     e.BlobOffset, next.BlobOffset - e.BlobOffset, e.Width, e.Height)});
  }
  {
    auto bytes = ReadDemo("static/heroes/wizf.key");
    base::MemoryStream s(bytes);
    auto key = as::heroes::DecodeKey(s);
    // The layer column is the third character of the group name, e.g. "MAB0" gives "B"; width and
    // height are the key's maxima.
    const auto& g = key->Groups[1];
    out.push_back(
        {"static/heroes/wizf.key", "heroes-key", "index group layer first frames width height",
         key->Groups.size(),
         fmt::format("    1  {:<5}  {:<5}  {:>5}  {:>6}  {:>5}  {:>6}", g.Name, g.Name.substr(2, 1),
                     g.Start, g.End - g.Start, key->MaxWidth, key->MaxHeight),
         fmt::format("{{\"index\": 1, \"group\": \"{}\", \"layer\": \"{}\", "
                     "\"first\": {}, \"frames\": {}",
                     g.Name, g.Name.substr(2, 1), g.Start, g.End - g.Start)});
  }
  {
    auto bytes = ReadDemo("static/heroes/wizfB.idc");
    base::MemoryStream s(bytes);
    auto recs = as::heroes::DecodeIDC(s);
    const auto& r = (*recs)[40];
    // The listed file is wizfB.bic, but the row count and record 40 come from wizfB.idc; this kind
    // has a header but no table row to match.
    out.push_back(
        {"static/heroes/wizfB.bic", "heroes-layer",
         "index group offset size width height x_min y_min", recs->size(), "",
         fmt::format("{{\"index\": 40, \"group\": \"MAB0\", \"offset\": {}, \"size\": {}, "
                     "\"width\": {}, \"height\": {}, \"x_min\": {}, \"y_min\": {}}}",
                     r.Offset, r.Size, r.Width, r.Height, r.XMin, r.YMin)});
  }
  {
    auto file = as::apacked::Decode(ReadDemo("static/imagelists/APackedi.1"),
                                    ReadDemo("static/imagelists/APackedb.1"));
    // One row per frame, so entries is the sum of FrameCount over every animation.
    size_t frames = 0;
    for (const auto& rec : file->Records) frames += rec.FrameCount;
    const auto f = *file->Frame(1, 2);
    out.push_back(
        {"static/imagelists/APackedi.1", "animations",
         "animation frame bank image width height offset_x offset_y", frames, "",
         fmt::format("{{\"animation\": 1, \"frame\": 2, \"bank\": {}, \"image\": {}, "
                     "\"width\": {}, \"height\": {}, \"offset_x\": {}, \"offset_y\": {}}}",
                     f.ImageBank, f.ImageIndex, f.Width, f.Height, f.OffsetX, f.OffsetY)});
  }
  {
    auto bytes = ReadDemo("global/region.001");
    base::MemoryStream s(bytes);
    auto file = as::region::Decode(s);
    // The partition column carries WorldID; the kind is a fixed string.
    const auto& r = file->Records[0];
    out.push_back({"global/region.001", "regions",
                   "index name kind partition vertices flag left top right bottom",
                   file->Records.size(), "",
                   fmt::format("{{\"index\": 0, \"name\": \"{}\", \"kind\": \"MusicV1.0\", "
                               "\"partition\": {}, \"vertices\": {}",
                               r.Name, r.WorldID, r.Vertices.size())});
  }
  {
    auto file = as::musicdat::Decode(ReadDemo("sound/music.dat"));
    const auto& t = file->Tracks[1];
    // Tracks, ambients and zones share one list, so the row count is their sum.
    out.push_back({"sound/music.dat", "music", "",
                   file->Tracks.size() + file->Ambients.size() + file->Zones.size(), "",
                   fmt::format("{{\"index\": 1, \"kind\": \"track\", \"label\": \"{}\", "
                               "\"file\": \"{}\"}}",
                               t.Label, t.Filename)});
  }
  {
    auto bytes = ReadDemo("dat/sound.cmp");
    base::MemoryReaderAt r(bytes);
    auto a = as::soundcmp::Archive::Open(r, static_cast<int64_t>(bytes.size()));
    const auto& e = a->Entries()[2];
    // substr(10) drops the entry's ten-character directory prefix, and the test writes the same
    // prefix back with JSON-escaped backslashes.
    out.push_back({"dat/sound.cmp", "sound", "", a->Entries().size(), "",
                   fmt::format("{{\"index\": 2, \"name\": \"wav\\\\music\\\\{}\", \"offset\": {}, "
                               "\"size\": {}, \"flags\": \"0x{:x}\"}}",
                               e.Name.substr(10), e.Offset, e.Size, e.Flags)});
  }
  {
    auto f = base::File::Open(DemoDir() + "/static/objects.000");
    auto cat = as::objects::Decode(*f);
    // Entry 5 of the catalog; flags and sb_flags are written as hex strings.
    const auto& o = cat->Entries[5];
    out.push_back({"static/objects.000", "catalog", "", cat->Entries.size(), "",
                   fmt::format("{{\"index\": 5, \"name\": \"{}\", \"class\": {}, \"flags\": "
                               "\"0x{:x}\", \"sb_flags\": \"0x{:x}\", \"animation\": {}",
                               o.Name, o.Class, o.FlagsA, o.SBFlags, o.AnimationIndex)});
  }
  return out;
}

TEST(AssetsList, OneFileOfEachKindAsTableAndJSON) {
  for (const Expect& e : Expected()) {
    SCOPED_TRACE(e.file);
    const std::string path = DemoDir() + "/" + e.file;
    const ToolRun text = RunTool({"list", path});
    ASSERT_EQ(text.status, kExitOK) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    // One header line plus one line per entry.
    EXPECT_EQ(lines.size(), e.entries + 1);
    if (!e.header.empty()) {
      EXPECT_EQ(Collapsed(lines.at(0)), e.header);
    }
    if (!e.row.empty()) {
      // The row may be anywhere in the output; both sides are compared with their blanks
      // collapsed.
      EXPECT_TRUE(
          std::any_of(lines.begin(), lines.end(),
                      [&](const std::string& l) { return Collapsed(l) == Collapsed(e.row); }))
          << e.row << "\n"
          << text.out;
    }

    // -json may come before or after the file.
    const ToolRun json = RunTool({"list", "-json", path});
    // The spelling "--json" after the path must give output identical to "-json" before it.
    const ToolRun after = RunTool({"list", path, "--json"});
    ASSERT_EQ(json.status, kExitOK) << json.err;
    EXPECT_EQ(after.out, json.out);
    // The path goes through JSONString, so the expected header text is escaped the same way the
    // tool escapes it.
    EXPECT_TRUE(json.out.starts_with(fmt::format(
        "{{\"file\": {}, \"kind\": \"{}\", \"entries\": [\n", JSONString(path), e.kind)))
        << json.out.substr(0, 200);
    EXPECT_TRUE(json.out.ends_with("}\n]}\n"));
    // Each entry starts on its own line indented by two blanks, so counting "\n  {" counts
    // entries.
    EXPECT_EQ(Count(json.out, "\n  {"), e.entries);
    EXPECT_NE(json.out.find(e.jsonRow), std::string::npos) << e.jsonRow;
  }
}

// The kind of file is told by its name in any letter case.
TEST(AssetsList, NamesInAnyLetterCase) {
  TempDir tmp;
  // Write returns the path of the copy it made in tmp.
  const std::string upper = tmp.Write("WIZF.KEY", ReadDemo("static/heroes/wizf.key"));
  const std::string mixed = tmp.Write("Region.001", ReadDemo("global/region.001"));
  const ToolRun a = RunTool({"list", upper});
  const ToolRun b = RunTool({"list", DemoDir() + "/static/heroes/wizf.key"});
  ASSERT_EQ(a.status, kExitOK) << a.err;
  // The outputs are equal although the paths differ, so the table does not print the path.
  EXPECT_EQ(a.out, b.out);
  const ToolRun c = RunTool({"list", mixed});
  const ToolRun d = RunTool({"list", DemoDir() + "/global/region.001"});
  ASSERT_EQ(c.status, kExitOK) << c.err;
  EXPECT_EQ(c.out, d.out);
}

TEST(AssetsList, ADamagedFileFailsWithTheReadersMessage) {
  TempDir tmp;
  std::vector<uint8_t> region = ReadDemo("global/region.001");
  // Dropping the last 3 bytes makes the region reader fail, and its message is what the tool must
  // print.
  region.resize(region.size() - 3);
  const std::string path = tmp.Write("region.001", region);
  base::MemoryStream s(region);
  auto want = as::region::Decode(s);
  ASSERT_FALSE(want);
  const ToolRun run = RunTool({"list", path});
  EXPECT_EQ(run.status, kExitFailure);
  // The message gets the tool's prefix and one newline, and nothing goes to standard output.
  EXPECT_EQ(run.err, "halvenrook-assets list: " + want.error().Message() + "\n");
  EXPECT_EQ(run.out, "");
}

TEST(AssetsList, JSONTextsStayValid) {
  struct Case {
    std::string in, want;
  };
  const Case cases[] = {
      {"oak", "\"oak\""},
      {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
      {std::string("a\nb\x01", 4), "\"a\\u000ab\\u0001\""},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},  // valid UTF-8 as it is
      {"caf\xe9", "\"caf\xc3\xa9\""},      // a byte of another character set: its code point
  };
  for (const Case& c : cases) EXPECT_EQ(JSONString(c.in), c.want) << c.in;
}

TEST(AssetsList, TableAlignsNumbersRightAndTextsLeft) {
  // Columns are as wide as their widest cell and two blanks apart; the quoted, escaped
  // "birch\ttree" is 13 characters wide and sets the name column.
  Table t({"index", "name", "x"});
  t.Add({int64_t{7}, std::string("oak"), 1.5});
  t.Add({int64_t{12}, std::string("birch\ttree"), -20.25});
  EXPECT_EQ(t.Text(),
            "index  name                x\n"
            "    7  oak               1.5\n"
            "   12  \"birch\\ttree\"  -20.25\n");
}

}  // namespace
}  // namespace halvenrook::tools::assets::testing
