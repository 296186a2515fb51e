// list: the entries of one game file as an aligned table or JSON.
#include "tools/assets/list.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "assets/apacked/apacked.h"
#include "assets/collide/collide.h"
#include "assets/location/location.h"
#include "assets/musicdat/musicdat.h"
#include "assets/objects/objects.h"
#include "assets/region/region.h"
#include "base/bytes.h"
#include "base/file.h"
#include "base/format.h"
#include "tools/assets/common.h"
#include "tools/assets/gamefiles.h"
#include "tools/assets/table.h"

namespace halvenrook::tools::assets {

namespace {

namespace as = halvenrook::assets;

// Help text handed to ParseArgs and UsageError; the file names it lists are the ones the matchers
// in kinds() accept.
constexpr Command kList{
    "list",
    "usage: halvenrook-assets list FILE [-json]\n"
    "\n"
    "Lists the entries of one game file as an aligned table (index, name, size, dimensions,\n"
    "offsets), or as JSON with -json. The kind of file is told by its name, in any letter\n"
    "case: an image list (CPackedi.Nc or CPackedb.Nc, the other of the pair is read too), a\n"
    "hero set (CLASS.key for its groups, CLASSL.idc or CLASSL.bic for a layer's frames), the\n"
    "animation tables (APackedi.1 or APackedb.1), a region table (region.NNN), the music\n"
    "table (music.dat), the sound archive (sound.cmp), the object catalogue (objects.000),\n"
    "the collider table (Collide.0) or a location table (location.NNN).\n"};

using Value = Table::Value;

// Widens each narrower integer field to int64_t before it becomes a Table value.
int64_t I(int64_t v) { return v; }
std::string Hex(uint32_t v) { return fmt::format("0x{:x}", v); }

// A path next to `path` whose file name has the character at `at` replaced by `c` (in the
// same letter case).
std::string sibling(const std::string& path, size_t at, char c) {
  // at counts from the start of the file name, after the last '/'. The new character is
  // upper-cased when the one it replaces is upper case, so "dir/CPackedI.1c" with at 7 and 'b'
  // gives "dir/CPackedB.1c"; c must be a lower-case letter, and the name must be longer than at.
  std::string out = path;
  const size_t start = out.find_last_of('/') == std::string::npos ? 0 : out.find_last_of('/') + 1;
  char& ch = out[start + at];
  ch = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(c - ('a' - 'A')) : c;
  return out;
}

base::Result<Table> listImageList(const std::string& path, const std::string& lowerName) {
  // The matcher guarantees the name starts with "cpackedi." or "cpackedb.", so position 7 is 'i'
  // or 'b'; the other file of the pair is derived with sibling.
  const bool isIndex = lowerName[7] == 'i';
  const std::string index = isIndex ? path : sibling(path, 7, 'i');
  const std::string blob = isIndex ? sibling(path, 7, 'b') : path;
  auto list = OpenImageListFiles(index, blob);
  if (!list) return base::Fail(list.error());
  const auto& r = *(*list)->reader;
  auto blobLen = (*list)->blob->Size();
  if (!blobLen) return base::Fail(blobLen.error());
  // A record runs to the next record's start (or the blob's end).
  std::vector<int64_t> starts;
  // Sizes are not stored, so each record's offset is collected and sorted to find where the next
  // record begins.
  for (int64_t i = 0; i < r.Count(); ++i) starts.push_back(r.Entry(i)->BlobOffset);
  std::sort(starts.begin(), starts.end());
  Table t({"index", "offset", "size", "width", "height", "flags", "anchor_x", "anchor_y",
           "hotspot_x", "hotspot_y"});
  for (int64_t i = 0; i < r.Count(); ++i) {
    const auto e = *r.Entry(i);
    // upper_bound finds the first start strictly greater, so records that share an offset all run
    // to the next larger one. With starts {0, 100, 250} and a 400-byte blob, the record at 100
    // gets size 150 and the one at 250 gets 150; max clamps an offset past the blob's end to size
    // 0.
    auto next = std::upper_bound(starts.begin(), starts.end(), int64_t{e.BlobOffset});
    const int64_t end = next == starts.end() ? *blobLen : *next;
    // The low 16 bits of PackedDims fill hotspot_x and the bits above them fill hotspot_y.
    t.Add({i, I(e.BlobOffset), std::max<int64_t>(0, end - e.BlobOffset), I(e.Width), I(e.Height),
           Hex(e.Flags), I(e.AnchorX), I(e.AnchorY), I(e.PackedDims & 0xFFFF),
           I(e.PackedDims >> 16)});
  }
  return t;
}

base::Result<as::heroes::Key> readKey(const std::string& path) {
  auto bytes = base::ReadFile(path);
  if (!bytes) return base::Fail(bytes.error());
  base::MemoryStream s(*bytes);
  return as::heroes::DecodeKey(s);
}

base::Result<Table> listHeroKey(const std::string& path) {
  auto key = readKey(path);
  if (!key) return base::Fail(key.error());
  Table t({"index", "group", "layer", "first", "frames", "width", "height"});
  for (size_t g = 0; g < key->Groups.size(); ++g) {
    const as::heroes::Group& gr = key->Groups[g];
    // The layer column uses the same third-character rule as LayerKey and is empty for short
    // names; width and height are the key's maxima, repeated on every row.
    t.Add({static_cast<int64_t>(g), gr.Name, gr.Name.size() > 2 ? gr.Name.substr(2, 1) : "",
           gr.Start, gr.End - gr.Start, key->MaxWidth, key->MaxHeight});
  }
  return t;
}

base::Result<Table> listHeroLayer(const std::string& path) {
  // CLASSL.idc: the class key is CLASS.key beside it.
  const std::string stem = path.substr(0, path.size() - 4);
  const std::string letter = stem.substr(stem.size() - 1);
  const bool upper = path.back() >= 'A' && path.back() <= 'Z';
  auto bytes = base::ReadFile(stem + (upper ? ".IDC" : ".idc"));
  if (!bytes) return base::Fail(bytes.error());
  base::MemoryStream s(*bytes);
  auto records = as::heroes::DecodeIDC(s);
  if (!records) return base::Fail(records.error());
  HeroLayer layer;
  // A missing or unreadable class key does not fail the listing: layer.key keeps its default value
  // and rows get an empty group wherever GroupOf finds no group.
  if (auto key = readKey(stem.substr(0, stem.size() - 1) + (upper ? ".KEY" : ".key"))) {
    layer.key = LayerKey(*key, letter);
  }
  Table t({"index", "group", "offset", "size", "width", "height", "x_min", "y_min"});
  for (size_t f = 0; f < records->size(); ++f) {
    const auto& r = (*records)[f];
    const auto* g = layer.GroupOf(static_cast<int64_t>(f));
    t.Add({static_cast<int64_t>(f), g ? g->Name : "", I(r.Offset), I(r.Size), I(r.Width),
           I(r.Height), I(r.XMin), I(r.YMin)});
  }
  return t;
}

base::Result<Table> listAnimations(const std::string& path, const std::string& lowerName) {
  // Same pairing as for image lists: the matcher leaves 'i' or 'b' at position 7, and sibling
  // supplies the other file of the pair.
  const bool isIndex = lowerName[7] == 'i';
  auto index = base::ReadFile(isIndex ? path : sibling(path, 7, 'i'));
  if (!index) return base::Fail(index.error());
  auto frames = base::ReadFile(isIndex ? sibling(path, 7, 'b') : path);
  if (!frames) return base::Fail(frames.error());
  auto file = as::apacked::Decode(*index, *frames);
  if (!file) return base::Fail(file.error());
  Table t({"animation", "frame", "bank", "image", "width", "height", "offset_x", "offset_y"});
  for (size_t a = 0; a < file->Records.size(); ++a) {
    for (uint32_t f = 0; f < file->Records[a].FrameCount; ++f) {
      const auto fr = file->Frame(static_cast<int64_t>(a), f);
      // Frames the decoder cannot produce are skipped, so a table can have fewer rows than the
      // records' FrameCount values add up to.
      if (!fr) continue;
      t.Add({static_cast<int64_t>(a), I(f), I(fr->ImageBank), I(fr->ImageIndex), I(fr->Width),
             I(fr->Height), I(fr->OffsetX), I(fr->OffsetY)});
    }
  }
  return t;
}

base::Result<Table> listRegions(const std::string& path) {
  auto f = base::File::Open(path);
  if (!f) return base::Fail(f.error());
  auto file = as::region::Decode(*f);
  if (!file) return base::Fail(file.error());
  Table t(
      {"index", "name", "kind", "partition", "vertices", "flag", "left", "top", "right", "bottom"});
  for (size_t i = 0; i < file->Records.size(); ++i) {
    const auto& r = file->Records[i];
    // The first vertex seeds all four bounds and later vertices widen them; a record without
    // vertices reports 0 for every bound.
    double l = 0, tp = 0, rt = 0, b = 0;
    for (size_t v = 0; v < r.Vertices.size(); ++v) {
      const auto& p = r.Vertices[v];
      l = v == 0 ? p.X : std::min(l, p.X);
      rt = v == 0 ? p.X : std::max(rt, p.X);
      tp = v == 0 ? p.Y : std::min(tp, p.Y);
      b = v == 0 ? p.Y : std::max(b, p.Y);
    }
    // The kind column repeats the file's Tag on each row, and partition is the record's WorldID.
    t.Add({static_cast<int64_t>(i), r.Name, file->Tag, I(r.WorldID),
           static_cast<int64_t>(r.Vertices.size()), I(r.Flag), l, tp, rt, b});
  }
  return t;
}

base::Result<Table> listMusic(const std::string& path) {
  auto data = base::ReadFile(path);
  if (!data) return base::Fail(data.error());
  auto file = as::musicdat::Decode(*data);
  if (!file) return base::Fail(file.error());
  Table t({"index", "kind", "label", "file"});
  // One running index spans tracks, ambients and zones, so the first zone's index equals the
  // number of tracks plus ambients.
  int64_t i = 0;
  for (const auto& tr : file->Tracks) t.Add({i++, "track", tr.Label, tr.Filename});
  for (const auto& tr : file->Ambients) t.Add({i++, "ambient", tr.Label, tr.Filename});
  for (const auto& z : file->Zones) {
    std::string plays;
    // Only the first list of each zone is shown, as "label volume" pairs joined by commas; an
    // empty list gives an empty file column.
    for (const auto& a : z.Lists[0]) {
      if (!plays.empty()) plays += ", ";
      plays += fmt::format("{} {}", a.Label, base::FormatFloat32(a.Volume));
    }
    t.Add({i++, "zone", z.Label, plays});
  }
  return t;
}

base::Result<Table> listSound(const std::string& path) {
  auto a = OpenSoundArchive(path);
  if (!a) return base::Fail(a.error());
  Table t({"index", "name", "offset", "size", "flags"});
  const auto& entries = (*a)->archive->Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    t.Add({static_cast<int64_t>(i), e.Name, e.Offset, e.Size, Hex(e.Flags)});
  }
  return t;
}

base::Result<Table> listCatalog(const std::string& path) {
  auto f = base::File::Open(path);
  if (!f) return base::Fail(f.error());
  auto cat = as::objects::Decode(*f);
  if (!cat) return base::Fail(cat.error());
  Table t({"index", "name", "class", "flags", "sb_flags", "animation", "anchor_x", "anchor_y",
           "clothing"});
  for (size_t i = 0; i < cat->Entries.size(); ++i) {
    const auto& o = cat->Entries[i];
    t.Add({static_cast<int64_t>(i), o.Name, I(o.Class), Hex(o.FlagsA), Hex(o.SBFlags),
           I(o.AnimationIndex), I(o.AnchorX), I(o.AnchorY), o.ClothingCode});
  }
  return t;
}

base::Result<Table> listColliders(const std::string& path) {
  auto f = base::File::Open(path);
  if (!f) return base::Fail(f.error());
  auto file = as::collide::Decode(*f);
  if (!file) return base::Fail(file.error());
  Table t({"index", "anchor_x", "anchor_y", "x_extent", "z_height", "width", "type", "flags"});
  for (size_t i = 0; i < file->Records.size(); ++i) {
    const auto& r = file->Records[i];
    t.Add({static_cast<int64_t>(i), I(r.AnchorX), I(r.AnchorY), I(r.XExtent), I(r.ZHeight),
           I(r.Width), I(r.Type), I(r.Flags)});
  }
  return t;
}

base::Result<Table> listLocations(const std::string& path) {
  auto f = base::File::Open(path);
  if (!f) return base::Fail(f.error());
  auto file = as::location::Decode(*f);
  if (!file) return base::Fail(file.error());
  Table t({"index", "name", "kind", "x", "y", "partition"});
  for (size_t i = 0; i < file->Records.size(); ++i) {
    const auto& r = file->Records[i];
    t.Add({static_cast<int64_t>(i), r.Name, file->Tag, I(r.V0), I(r.V1), I(r.V3)});
  }
  return t;
}

// One kind of file: name becomes the JSON kind, matches tests the lower-cased base name, and list
// receives the path as given along with that lowered name.
struct kind {
  std::string_view name;
  std::function<bool(std::string_view lower)> matches;
  std::function<base::Result<Table>(const std::string& path, const std::string& lower)> list;
};

// Built once on the first call. RunList takes the first kind that matches, so a name matching
// several is taken by the earliest entry: "region.key" is listed as a hero key.
const std::vector<kind>& kinds() {
  static const std::vector<kind> all = {
      {"imagelist",
       [](std::string_view n) {
         // Requiring more than nine characters leaves at least one character after the dot, and
         // position 7, which the list functions read, always exists.
         return n.size() > 9 && (n.starts_with("cpackedi.") || n.starts_with("cpackedb."));
       },
       listImageList},
      {"heroes-key", [](std::string_view n) { return n.size() > 4 && n.ends_with(".key"); },
       [](const std::string& p, const std::string&) { return listHeroKey(p); }},
      {"heroes-layer",
       [](std::string_view n) {
         // More than five characters leaves at least two before the extension, a class name and a
         // layer letter, which listHeroLayer cuts off in turn.
         return n.size() > 5 && (n.ends_with(".idc") || n.ends_with(".bic"));
       },
       [](const std::string& p, const std::string&) { return listHeroLayer(p); }},
      {"animations",
       [](std::string_view n) {
         return n.size() > 9 && (n.starts_with("apackedi.") || n.starts_with("apackedb."));
       },
       listAnimations},
      {"regions", [](std::string_view n) { return n.starts_with("region."); },
       [](const std::string& p, const std::string&) { return listRegions(p); }},
      {"music", [](std::string_view n) { return n == "music.dat"; },
       [](const std::string& p, const std::string&) { return listMusic(p); }},
      {"sound", [](std::string_view n) { return n.ends_with(".cmp"); },
       [](const std::string& p, const std::string&) { return listSound(p); }},
      {"catalog", [](std::string_view n) { return n.starts_with("objects."); },
       [](const std::string& p, const std::string&) { return listCatalog(p); }},
      {"colliders", [](std::string_view n) { return n.starts_with("collide."); },
       [](const std::string& p, const std::string&) { return listColliders(p); }},
      {"locations", [](std::string_view n) { return n.starts_with("location."); },
       [](const std::string& p, const std::string&) { return listLocations(p); }},
  };
  return all;
}

}  // namespace

int RunList(const std::vector<std::string>& args, const Io& io) {
  base::FlagSet fs("list", base::FlagSet::Mode::kContinueOnError);
  bool json = false;
  fs.Bool(&json, "json", false, "print JSON instead of a table");
  const Parsed p = ParseArgs(fs, kList, args, io);
  if (!p.ok) return p.status;
  if (p.positional.size() != 1) {
    return UsageError(fs, kList, p.positional.empty() ? "no file given" : "more than one file", io);
  }
  const std::string& path = p.positional.front();
  // Only the base name is lowered and matched, so folder names never decide the kind; the path
  // itself is kept as given for opening files.
  const std::string lower = Lower(BaseName(path));
  for (const kind& k : kinds()) {
    if (!k.matches(lower)) continue;
    auto table = k.list(path, lower);
    // A failure of the first matching kind ends the command; no later kind is tried.
    if (!table) return Complain(io, "list", table.error().Message(), kExitFailure);
    io.out(json ? table->JSON(path, k.name) : table->Text());
    return kExitOK;
  }
  // A name that no kind accepts is reported as a usage error, not as a failure to read.
  return UsageError(fs, kList, fmt::format("cannot tell what kind of file {} is", path), io);
}

}  // namespace halvenrook::tools::assets
