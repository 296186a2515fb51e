// pack: reads the sidecars of an export directory, finds the files whose bytes changed since
// export, encodes them with the project's writers and rebuilds each game file around them,
// every other entry copied as the game stores it. A game file with a problem is not written.
#include "tools/assets/pack.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include "assets/cpacked/writer.h"
#include "assets/heroes/writer.h"
#include "assets/soundcmp/writer.h"
#include "assets/tga/writer.h"
#include "base/bytes.h"
#include "base/file.h"
#include "base/flags.h"
#include "platform/codecs/lzo.h"
#include "platform/codecs/png.h"
#include "tools/assets/common.h"
#include "tools/assets/gamefiles.h"
#include "tools/assets/ogg.h"
#include "tools/assets/sidecar.h"

namespace halvenrook::tools::assets {

namespace {

namespace as = halvenrook::assets;
namespace gamedata = halvenrook::game::gamedata;

// Rebuilds game files from an edited export. RunPack picks the kinds, and for each one a packer
// loads the kind's sidecar and hashes the exported files to find edits. A routine per kind then
// reads the game's own file, checks that each exported entry still matches its stored fields,
// encodes edited pictures through toRGB565 or checks edited music with CheckOgg, and splices the
// new bytes between the untouched stored ones. Each problem goes through packer::Problem, which
// skips the file being built and makes the run fail. Files are written with packer::Write only
// after all their checks pass.
constexpr Command kPack{
    "pack",
    "usage: halvenrook-assets pack [-gamedata DIR] -i EXPORTDIR -o MODDIR [--lossy] [KIND...]\n"
    "\n"
    "Packs the pictures and music of an export directory (made by export) back into the\n"
    "game's formats and writes them into the mod folder MODDIR, at the game's own relative\n"
    "paths. Only files changed since export (their SHA-256 differs from the one in the kind's\n"
    "sidecar.json) are encoded anew; every other entry is copied from the game's file as it\n"
    "is stored, so an unedited export packs to files identical to the game's. Every game file\n"
    "of the kinds packed is written, also one without edits. KIND is one or more of floors,\n"
    "objects, heroes, backdrops and music; without one every kind the export holds is packed.\n"
    "Animation strips are for viewing only and are not packed.\n"
    "A picture that the format cannot hold exactly (a size the format fixes, a colour outside\n"
    "RGB565, an alpha the format lacks) is refused with its first such pixel, and its game file\n"
    "is not written; --lossy rounds colours, and alpha where only clear and opaque exist.\n"};

// The kinds pack knows, in the order it packs them.
constexpr std::string_view kPackKinds[] = {"floors", "objects", "heroes", "backdrops", "music"};

// RGB565 side of a raw floor tile.
constexpr int kTileSide = static_cast<int>(as::cpacked::kRawTileSide);

// What transparency a stored picture has.
enum class alphaRule {
  kNone,       // every pixel opaque
  kColourKey,  // pixel value 0 is transparent, every other pixel opaque
};

// Shows only the red, green and blue bytes, as #rrggbb; alpha is left out.
std::string hexColour(const uint8_t* p) {
  return fmt::format("#{:02x}{:02x}{:02x}", p[0], p[1], p[2]);
}

// The pixels of a picture as RGB565; `what` names the stored picture in messages.
base::Result<std::vector<uint16_t>> toRGB565(const platform::DecodedPNG& png, alphaRule rule,
                                             std::string_view what, bool lossy) {
  // Pixels are converted in row-major order, each at index y*width+x with four RGBA bytes. The
  // first pixel that breaks a rule ends the conversion, and its coordinates go into the error.
  std::vector<uint16_t> out(static_cast<size_t>(png.width) * png.height);
  for (int y = 0; y < png.height; ++y) {
    for (int x = 0; x < png.width; ++x) {
      const size_t k = static_cast<size_t>(y) * png.width + x;
      const uint8_t* p = &png.rgba[k * 4];
      const uint8_t a = p[3];
      // Alpha is checked before colour. A kind without transparency refuses any pixel that is not
      // opaque, even with --lossy. Colour-keyed kinds accept alpha 0 always and partial alpha only
      // with --lossy.
      if (a != 255) {
        if (rule == alphaRule::kNone) {
          return base::Failf("pixel ({}, {}) has alpha {}, but {} has no transparency", x, y, a,
                             what);
        }
        if (a != 0 && !lossy) {
          return base::Failf(
              "pixel ({}, {}) has alpha {}, but {} has only clear and opaque pixels (--lossy "
              "rounds it)",
              x, y, a, what);
        }
        // Lossy alpha splits at the middle: 0 to 127 becomes the clear value 0 and skips the
        // colour checks, while 128 to 254 counts as opaque and keeps its colour.
        if (a < 128) {
          out[k] = 0;
          continue;
        }
      }
      // Truncating packing into 5 bits of red, 6 of green and 5 of blue; white (255, 255, 255)
      // gives 0xFFFF. The colour counts as exact only when expanding this value gives back the
      // same three bytes.
      auto v = static_cast<uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
      const as::cpacked::RGB8 back = as::cpacked::ExpandRGB565(v);
      if (back.R != p[0] || back.G != p[1] || back.B != p[2]) {
        if (!lossy) {
          return base::Failf(
              "pixel ({}, {}) is {}, which RGB565 cannot hold exactly (--lossy rounds it)", x, y,
              hexColour(p));
        }
        // Rounds each channel to its nearest level instead of truncating: red 5 truncates to 0 but
        // rounds to (5*31+127)/255 = 1.
        v = static_cast<uint16_t>((((p[0] * 31 + 127) / 255) << 11) |
                                  (((p[1] * 63 + 127) / 255) << 5) | ((p[2] * 31 + 127) / 255));
      }
      // An opaque pixel that packs to 0 would read back as clear under the colour key, so it is
      // refused or moved off the key.
      if (v == 0 && rule == alphaRule::kColourKey) {
        if (!lossy) {
          return base::Failf(
              "pixel ({}, {}) is opaque {}, the colour {} keeps for clear pixels (--lossy makes "
              "it #000400)",
              x, y, hexColour(p), what);
        }
        v = 0x0020;  // the nearest colour that is not the key
      }
      out[k] = v;
    }
  }
  return out;
}

// One exported file that was changed since export.
struct edit {
  // Points into the sidecar entries of the owning kindExport; its path names the exported file.
  const SidecarEntry* entry;
  // The exported file's bytes as read, whose hash differed from the one in the sidecar.
  std::vector<uint8_t> bytes;
};

// A kind's sidecar, and the edits found in its folder.
struct kindExport {
  Sidecar sidecar;
  // game file -> entry -> its sidecar entry
  std::map<std::string, std::map<std::string, const SidecarEntry*>> byFile;
  // Keyed by the sidecar entry's address, so the pointers that Find returns lead straight to an
  // edit; only entries whose file hash changed have one.
  std::map<const SidecarEntry*, edit> edits;

  // Null when the export has no entry of that name in that game file, which callers take as an
  // entry that was not exported.
  const SidecarEntry* Find(const std::string& file, const std::string& entry) const {
    auto f = byFile.find(file);
    if (f == byFile.end()) return nullptr;
    auto e = f->second.find(entry);
    return e == f->second.end() ? nullptr : e->second;
  }
  const edit* EditOf(const SidecarEntry* e) const {
    auto it = edits.find(e);
    return it == edits.end() ? nullptr : &it->second;
  }
};

// Holds the three directories, the --lossy choice and a problem count that every pack routine adds
// to; the count decides the exit status.
class packer {
 public:
  packer(std::string gameDir, std::string exportDir, std::string modDir, bool lossy, const Io& io)
      : game_(std::move(gameDir)),
        export_(std::move(exportDir)),
        mod_(std::move(modDir)),
        lossy_(lossy),
        io_(io) {}

  bool Lossy() const { return lossy_; }
  int Problems() const { return problems_; }

  // Reports a problem that keeps a file from being written.
  void Problem(std::string_view message) {
    // Each problem is one line on the error stream with the tool's name in front; the caller then
    // skips its file.
    io_.err(fmt::format("halvenrook-assets pack: {}\n", message));
    ++problems_;
  }

  // Reads a kind's sidecar and looks through its folder for files that changed.
  std::optional<kindExport> Load(std::string_view kind) {
    namespace fs = std::filesystem;
    // Relative names start with the kind folder; sidecarRel is used in messages and is the one
    // file skipped when scanning.
    const std::string folder = base::JoinPath({export_, kind});
    const std::string sidecarRel = fmt::format("{}/{}", kind, kSidecarName);
    auto text = base::ReadFile(base::JoinPath({folder, kSidecarName}), sidecarRel);
    if (!text) {
      Problem(fmt::format("{} (export {} again to write it)", text.error().Message(), kind));
      return std::nullopt;
    }
    auto decoded =
        DecodeSidecar(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    if (!decoded) {
      Problem(fmt::format("{}: {}", sidecarRel, decoded.error().Message()));
      return std::nullopt;
    }
    if (decoded->kind != kind) {
      Problem(fmt::format("{}: the sidecar is for {}, not {}", sidecarRel, decoded->kind, kind));
      return std::nullopt;
    }
    kindExport k;
    k.sidecar = std::move(*decoded);
    std::map<std::string, const SidecarEntry*> byPath;
    for (const SidecarEntry& e : k.sidecar.entries) {
      // Each sidecar entry is indexed twice: by game file and entry name for the pack routines,
      // and by its exported path to match the files found on disk.
      k.byFile[e.file][e.entry] = &e;
      byPath[e.path] = &e;
    }
    std::error_code ec;
    std::vector<std::string> found;
    // An error from the walk or from a file check stops the loop and fails the whole kind;
    // is_regular_file also skips folders.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      const std::string rel =
          fmt::format("{}/{}", kind, fs::relative(it->path(), folder, ec).generic_string());
      if (rel != sidecarRel) found.push_back(rel);
    }
    if (ec) {
      Problem(fmt::format("{}: {}", folder, ec.message()));
      return std::nullopt;
    }
    // Sorting keeps the problems below in a fixed order, whatever order the directory walk gives.
    std::sort(found.begin(), found.end());
    // A file the sidecar does not know was meant to go somewhere pack cannot tell: the kind
    // is not packed rather than packed without it.
    bool ok = true;
    // A sidecar path with no file on disk is no problem here: that entry simply has no edit, and
    // its stored bytes are copied.
    for (const std::string& rel : found) {
      auto e = byPath.find(rel);
      if (e == byPath.end()) {
        Problem(fmt::format("{}: {} does not know this file; pack only replaces what export wrote",
                            rel, sidecarRel));
        ok = false;
        continue;
      }
      auto bytes = base::ReadFile(base::JoinPath({export_, rel}), rel);
      if (!bytes) {
        Problem(bytes.error().Message());
        ok = false;
        continue;
      }
      // A file counts as edited only when its SHA-256 differs from the one export recorded, so a
      // rewritten but byte-identical file is not encoded again.
      if (Sha256Hex(*bytes) != e->second->sha256) {
        k.edits[e->second] = {e->second, std::move(*bytes)};
      }
    }
    // Every unknown and unreadable file is reported before the kind is dropped.
    if (!ok) {
      Problem(fmt::format("{}: not packed", kind));
      return std::nullopt;
    }
    return k;
  }

  // Writes one rebuilt game file into the mod folder, whole or not at all.
  bool Write(std::string_view rel, std::span<const uint8_t> data) {
    const std::string path = base::JoinPath({mod_, rel});
    // Parent folders are made first; a path with no slash is written as it is.
    const size_t slash = path.rfind('/');
    base::Status st = base::Ok();
    if (slash != std::string::npos) st = base::MkdirAll(path.substr(0, slash));
    if (st) st = base::ReplaceFileAtomically(path, data);
    if (!st) {
      Problem(st.error().Message());
      return false;
    }
    return true;
  }

  void Report(std::string_view what, int64_t packed, int64_t kept) {
    std::string line = fmt::format("{}: {} packed, {} kept", what, packed, kept);
    // An unedited file is still written, so the mod folder gets the full set of every kind packed.
    if (packed == 0) line += " (nothing edited: written as the game's bytes)";
    io_.out(line + "\n");
  }

  std::string GamePathOf(std::string_view rel) const { return GamePath(game_, rel); }

  // Whether the game file holds every entry the sidecar has of it (`found` of them were met).
  bool AllKnown(const kindExport& k, const std::string& file, size_t found) {
    // Example: the sidecar has 10 entries of a file and the game's file matched 8 of them, so 2
    // are reported. A game file with more entries than the export is no problem, because the extra
    // entries are copied.
    auto it = k.byFile.find(file);
    const size_t exported = it == k.byFile.end() ? 0 : it->second.size();
    if (found == exported) return true;
    Problem(
        fmt::format("{}: the export has {} entries of it that the game's file lacks; "
                    "export again",
                    file, exported - found));
    return false;
  }

  // A PNG file of an edit, decoded; a problem when it is not one.
  std::optional<platform::DecodedPNG> DecodeEdit(const edit& e) {
    auto png = platform::DecodePNG(e.bytes);
    if (!png) {
      Problem(fmt::format("{}: not a PNG file the tool can read: {}", e.entry->path,
                          png.error().Message()));
      return std::nullopt;
    }
    return std::move(*png);
  }

  // Whether the game's entry still has the fields the sidecar keeps for it.
  bool SameAsExported(const SidecarEntry& e, const std::vector<SidecarField>& game,
                      std::string_view where) {
    // The whole field list is compared with the one built from the game's current file; any
    // difference means the export came from other data.
    if (e.fields == game) return true;
    Problem(fmt::format(
        "{}: {} is not the one exported (its stored fields differ from {}'s); export again", e.path,
        where, e.file));
    return false;
  }

 private:
  std::string game_, export_, mod_;
  bool lossy_;
  const Io& io_;
  int problems_ = 0;
};

// ---- image lists ----

// The payload of an edited image, and its entry with the new size.
struct encodedImage {
  // The stored entry's fields, with Width and Height replaced for span-coded pictures;
  // packImageList sets its BlobOffset later.
  as::cpacked::Entry entry;
  // The bare payload, which EncodeRecord later wraps into a blob record.
  std::vector<uint8_t> payload;
};

// Turns one edited PNG into a payload for its image-list entry, with the format chosen by the
// entry's flags. Without kFlagSpanCoded it is a raw tile of fixed side with no transparency. With
// the flag it is a span-coded picture whose size may change and whose value 0 is clear. Palette
// and special entries are refused.
std::optional<encodedImage> encodeImage(packer& p, const edit& e, as::cpacked::Entry entry,
                                        bool floor) {
  auto png = p.DecodeEdit(e);
  if (!png) return std::nullopt;
  const std::string& rel = e.entry->path;
  const bool spans = (entry.Flags & as::cpacked::kFlagSpanCoded) != 0;
  if ((entry.Flags & (as::cpacked::kFlagPalette | as::cpacked::kFlagSpecial)) != 0) {
    p.Problem(fmt::format("{}: the entry's stored kind (flags 0x{:x}) cannot be written", rel,
                          entry.Flags));
    return std::nullopt;
  }
  // Names the stored picture in messages only; floor is true only for the floor list, which tells
  // a span-coded overlay from an object sprite.
  const std::string_view what = !spans ? "a floor tile" : floor ? "a floor overlay" : "a sprite";
  if (!spans && (png->width != kTileSide || png->height != kTileSide)) {
    p.Problem(fmt::format("{}: the picture is {}x{}, but {} is {}x{}", rel, png->width, png->height,
                          what, kTileSide, kTileSide));
    return std::nullopt;
  }
  auto pixels = toRGB565(*png, spans ? alphaRule::kColourKey : alphaRule::kNone, what, p.Lossy());
  if (!pixels) {
    p.Problem(fmt::format("{}: {}", rel, pixels.error().Message()));
    return std::nullopt;
  }
  encodedImage out{entry, {}};
  if (!spans) {
    auto tile = as::cpacked::RawTile(*pixels);
    if (!tile) {
      p.Problem(fmt::format("{}: {}", rel, tile.error().Message()));
      return std::nullopt;
    }
    out.payload = std::move(tile->Payload);
    return out;
  }
  const auto w = static_cast<uint32_t>(png->width), h = static_cast<uint32_t>(png->height);
  auto payload = as::cpacked::EncodeSpans(w, h, *pixels);
  if (!payload) {
    p.Problem(fmt::format("{}: {}", rel, payload.error().Message()));
    return std::nullopt;
  }
  // A span-coded picture puts its new size in its entry; a raw tile keeps the entry unchanged
  // because its size is fixed.
  out.entry.Width = w;
  out.entry.Height = h;
  out.payload = std::move(*payload);
  return out;
}

// Rebuilds one image list, an index file and a blob, from the game's stored pair and the kind's
// edits. It first walks every entry to check it and encode its edit. It writes nothing unless all
// of them pass, then copies or replaces each record in entry order.
void packImageList(packer& p, const kindExport& k, int list) {
  const std::string indexRel = ImageListIndexPath(list), blobRel = ImageListBlobPath(list);
  const std::string what = fmt::format("{}, {}", indexRel, blobRel);
  auto index = base::ReadFile(p.GamePathOf(indexRel));
  // When the index cannot be read, blob takes the index's error, so the one check below reports
  // whichever read failed.
  auto blob = index ? base::ReadFile(p.GamePathOf(blobRel)) : index;
  if (!blob) return p.Problem(fmt::format("{}: {}", what, blob.error().Message()));
  base::MemoryReaderAt blobReader(*blob);
  auto reader = as::cpacked::NewReader(*index, blobReader, static_cast<int64_t>(blob->size()));
  if (!reader) return p.Problem(fmt::format("{}: {}", what, reader.error().Message()));

  const int64_t count = reader->Count();
  std::vector<as::cpacked::Entry> entries;
  std::map<int64_t, encodedImage> encoded;
  bool ok = true;
  size_t known = 0;
  for (int64_t i = 0; i < count; ++i) {
    // Entries are kept for every index position, exported or not, because the rebuild below needs
    // all of them.
    entries.push_back(*reader->Entry(i));
    // Image-list entries are named in the sidecar by their decimal index, so entry 7 is found
    // under "7".
    const SidecarEntry* se = k.Find(indexRel, fmt::format("{}", i));
    if (se == nullptr) continue;
    ++known;
    if (!p.SameAsExported(*se, ImageFields(entries.back()), fmt::format("entry {}", i))) {
      ok = false;
      break;  // one says it: the export is of another game
    }
    const edit* e = k.EditOf(se);
    if (e == nullptr) continue;
    // A failed encode marks the list as unwritable, but the loop goes on so that every bad picture
    // in the list is reported in one run.
    auto img = encodeImage(p, *e, entries.back(), list == kFloorList);
    if (!img) {
      ok = false;
      continue;
    }
    encoded.emplace(i, std::move(*img));
  }
  ok = ok && p.AllKnown(k, indexRel, known);
  if (!ok) return p.Problem(fmt::format("{}: not written", what));

  // The records lie back to back in entry order (an entry's record ends where the next one
  // starts), so the blob is rebuilt in that order with the edited records in their places.
  const uint64_t first = count > 0 ? entries[0].BlobOffset : blob->size();
  std::vector<uint8_t> newBlob(blob->begin(), blob->begin() + static_cast<ptrdiff_t>(first));
  base::ByteWriter newIndex;
  for (int64_t i = 0; i < count; ++i) {
    const auto k2 = static_cast<size_t>(i);
    const uint64_t start = entries[k2].BlobOffset;
    // Example: records at 16, 40 and 100 in a 130-byte blob span 16 to 40, 40 to 100 and 100 to
    // 130. If entry 1 becomes an 80-byte record, the new offsets are 16, 40 and 120.
    const uint64_t end = k2 + 1 < entries.size() ? entries[k2 + 1].BlobOffset : blob->size();
    if (start > end || end > blob->size()) {
      return p.Problem(
          fmt::format("{}: entry {}'s record does not follow the one before; "
                      "the list cannot be rebuilt",
                      what, i));
    }
    // Checked before each offset is taken, so every stored offset fits in 32 bits; the check after
    // the loop covers the end of the last record.
    if (newBlob.size() > UINT32_MAX) {
      return p.Problem(fmt::format("{}: the rebuilt blob outgrows 32-bit offsets", what));
    }
    as::cpacked::Entry entry = entries[k2];
    entry.BlobOffset = static_cast<uint32_t>(newBlob.size());
    if (auto it = encoded.find(i); it != encoded.end()) {
      const uint32_t offset = entry.BlobOffset;
      // The encoded entry replaces the stored one, which may bring a new width and height, but it
      // keeps the new offset.
      entry = it->second.entry;
      entry.BlobOffset = offset;
      const std::vector<uint8_t> record = as::cpacked::EncodeRecord(it->second.payload);
      newBlob.insert(newBlob.end(), record.begin(), record.end());
    } else {
      newBlob.insert(newBlob.end(), blob->begin() + static_cast<ptrdiff_t>(start),
                     blob->begin() + static_cast<ptrdiff_t>(end));
    }
    newIndex.Bytes(as::cpacked::EncodeEntry(entry));
  }
  if (newBlob.size() > UINT32_MAX) {
    return p.Problem(fmt::format("{}: the rebuilt blob outgrows 32-bit offsets", what));
  }
  // Each file is written whole or not at all; a failure between the two is reported.
  if (!p.Write(blobRel, newBlob) || !p.Write(indexRel, newIndex.Take())) return;
  p.Report(what, static_cast<int64_t>(encoded.size()),
           count - static_cast<int64_t>(encoded.size()));
}

// ---- hero sets ----

// Decompresses the LZO blocks of a hero archive into scratch memory that grows as needed and
// is never cleared (the decompressor writes every byte it reports).
class inflater {
 public:
  // The block's bytes, valid until the next call.
  base::Result<std::span<const uint8_t>> Block(std::span<const uint8_t> packed) {
    // Each block gets room for the most the compressor could have made of its packed size, capped
    // at 64 << 20 bytes, which is 64 MiB.
    constexpr uint64_t kMaxBlock = uint64_t{64} << 20;
    const auto limit =
        static_cast<size_t>(std::min(kMaxBlock, platform::Lzo1xMaxDecompressedSize(packed.size())));
    // The buffer only grows, so a smaller block reuses it and a span from an earlier call is
    // overwritten.
    if (size_ < limit) {
      buf_.reset();
      buf_ = std::make_unique_for_overwrite<uint8_t[]>(limit);
      size_ = limit;
    }
    auto n = platform::Lzo1xDecompress(packed, std::span<uint8_t>(buf_.get(), limit));
    if (!n) return base::Fail(n.error());
    return std::span<const uint8_t>(buf_.get(), *n);
  }

 private:
  std::unique_ptr<uint8_t[]> buf_;
  size_t size_ = 0;
};

// Packs one layer letter of one hero class. The .idc holds one record per frame with its offset,
// size, width and height, and the .bic holds one LZO block per group of the layer's key. Every
// frame is checked and its edit encoded first. Only when all of them pass are the blocks rebuilt
// and both files written.
void packHeroLayer(packer& p, const kindExport& k, std::string_view cls, std::string_view letter,
                   const as::heroes::Key& classKey) {
  const std::string bicRel = HeroPath(cls, fmt::format("{}.bic", letter));
  const std::string idcRel = HeroPath(cls, fmt::format("{}.idc", letter));
  const std::string what = fmt::format("{}, {}", idcRel, bicRel);
  auto idcBytes = base::ReadFile(p.GamePathOf(idcRel));
  auto bic = idcBytes ? base::ReadFile(p.GamePathOf(bicRel)) : idcBytes;
  if (!bic) return p.Problem(fmt::format("{}: {}", what, bic.error().Message()));
  base::MemoryStream idcStream(*idcBytes);
  auto decodedRecords = as::heroes::DecodeIDC(idcStream);
  if (!decodedRecords) {
    return p.Problem(fmt::format("{}: {}", what, decodedRecords.error().Message()));
  }
  std::vector<as::heroes::IDCRecord> records = std::move(*decodedRecords);
  // The layer's own key, taken from the class key by its letter; its groups fix the blocks below.
  const as::heroes::Key key = LayerKey(classKey, letter);

  // The edited frames, encoded.
  std::map<int64_t, std::vector<uint8_t>> frames;
  bool ok = true;
  size_t known = 0;
  for (size_t f = 0; f < records.size(); ++f) {
    const SidecarEntry* se = k.Find(bicRel, fmt::format("{}", f));
    if (se == nullptr) continue;
    std::string group;
    // A frame's group is the first whose Start to End range holds its index. A frame outside every
    // group gets an empty name, and that name is part of the fields compared.
    for (const as::heroes::Group& g : key.Groups) {
      if (g.Start <= static_cast<int64_t>(f) && static_cast<int64_t>(f) < g.End) {
        group = g.Name;
        break;
      }
    }
    ++known;
    if (!p.SameAsExported(*se, HeroFrameFields(group, records[f]), fmt::format("frame {}", f))) {
      ok = false;
      break;
    }
    const edit* e = k.EditOf(se);
    if (e == nullptr) continue;
    // Only a frame inside a group lies in a block that gets rebuilt, so an edited frame with no
    // group is refused.
    if (group.empty()) {
      p.Problem(fmt::format("{}: the frame belongs to no group of the set's key", se->path));
      ok = false;
      continue;
    }
    auto png = p.DecodeEdit(*e);
    if (!png) {
      ok = false;
      continue;
    }
    // The record keeps its width and height, so the picture has to match them exactly.
    if (png->width != records[f].Width || png->height != records[f].Height) {
      p.Problem(
          fmt::format("{}: the picture is {}x{}, but the frame is {}x{} (its place in the "
                      "set's box is fixed)",
                      se->path, png->width, png->height, records[f].Width, records[f].Height));
      ok = false;
      continue;
    }
    auto pixels = toRGB565(*png, alphaRule::kColourKey, "a hero frame", p.Lossy());
    if (!pixels) {
      p.Problem(fmt::format("{}: {}", se->path, pixels.error().Message()));
      ok = false;
      continue;
    }
    frames[static_cast<int64_t>(f)] = as::heroes::EncodeFrame(
        as::heroes::FrameFromPixels(records[f].Width, records[f].Height, *pixels));
  }
  ok = ok && p.AllKnown(k, bicRel, known);
  if (!ok) return p.Problem(fmt::format("{}: not written", what));

  // Each group is one block; a block without edits is copied as stored, the others are
  // rebuilt with the edited frames' bytes in place of the old ones. Record offsets count in
  // the layer's decompressed data, so they move by what the blocks before them grew.
  base::ByteWriter out;
  // off walks the .bic block by block. oldCum and newCum are the decompressed sizes of the blocks
  // already done, before and after editing, and their difference is how far later offsets move.
  size_t off = 0;
  int64_t oldCum = 0, newCum = 0;
  std::vector<as::heroes::IDCRecord> newRecords = records;
  inflater scratch;
  for (const as::heroes::Group& g : key.Groups) {
    // Each block is a 4-byte length followed by that many compressed bytes; these checks keep
    // every read inside the file.
    if (bic->size() - off < 4) {
      return p.Problem(fmt::format("{}: the archive ends before group {}", what, g.Name));
    }
    const uint32_t csize = base::LoadU32(bic->data() + off);
    if (csize > bic->size() - off - 4) {
      return p.Problem(fmt::format("{}: group {}'s block is cut short", what, g.Name));
    }
    const std::span<const uint8_t> stored = std::span<const uint8_t>(*bic).subspan(off, 4 + csize);
    auto block = scratch.Block(stored.subspan(4));
    if (!block) {
      return p.Problem(fmt::format("{}: group {}: {}", what, g.Name, block.error().Message()));
    }
    const int64_t oldSize = static_cast<int64_t>(block->size());
    // Group ranges are clipped to the frames the .idc holds.
    const int64_t first = std::max<int64_t>(g.Start, 0);
    const int64_t last = std::min<int64_t>(g.End, static_cast<int64_t>(records.size()));
    const auto shift = [&](as::heroes::IDCRecord& r) {
      // The difference goes through uint32 arithmetic, so a shrink wraps around and subtracts.
      // Example: if earlier blocks grew from 1000 to 1200 decompressed bytes, an offset of 1500
      // becomes 1700.
      r.Offset = static_cast<uint32_t>(r.Offset + static_cast<uint32_t>(newCum - oldCum));
    };
    const auto edited = frames.lower_bound(first);
    // No edited frame lies in this group's range: the block is copied with its stored length, its
    // size stays the same, and only the offsets move.
    if (edited == frames.end() || edited->first >= last) {
      out.Bytes(stored);
      for (int64_t f = first; f < last; ++f) shift(newRecords[static_cast<size_t>(f)]);
      oldCum += oldSize;
      newCum += oldSize;
      off += 4 + csize;
      continue;
    }
    // The frames' places in the block: the first starts it, the others lie where their
    // offsets say; they must follow each other without sharing bytes to be replaced.
    std::vector<uint8_t> rebuilt;
    int64_t at = 0;
    for (int64_t f = first; f < last; ++f) {
      const as::heroes::IDCRecord& r = records[static_cast<size_t>(f)];
      // The first frame is taken to start the block; each later frame sits at its offset less the
      // decompressed bytes of the blocks before.
      const int64_t local = f == first ? 0 : int64_t{r.Offset} - oldCum;
      // A frame that starts before the previous one ends, or that runs past the block, means the
      // frames' bytes cannot be swapped one at a time.
      if (local < at || local + int64_t{r.Size} > oldSize) {
        return p.Problem(
            fmt::format("{}: group {}'s frames share or reorder their bytes; it cannot be rebuilt",
                        what, g.Name));
      }
      // Bytes between the previous frame and this one are copied unchanged.
      rebuilt.insert(rebuilt.end(), block->begin() + at, block->begin() + local);
      as::heroes::IDCRecord& nr = newRecords[static_cast<size_t>(f)];
      const auto newLocal = static_cast<int64_t>(rebuilt.size());
      if (f == first) {
        shift(nr);
      } else {
        // Later frames take their offset from where they land in the rebuilt block, plus the size
        // of the blocks before it as rebuilt.
        nr.Offset = static_cast<uint32_t>(newCum + newLocal);
      }
      if (auto it = frames.find(f); it != frames.end()) {
        rebuilt.insert(rebuilt.end(), it->second.begin(), it->second.end());
        nr.Size = static_cast<uint32_t>(it->second.size());
      } else {
        rebuilt.insert(rebuilt.end(), block->begin() + local, block->begin() + local + r.Size);
      }
      at = local + r.Size;
    }
    // The tail of the block after the last frame is kept.
    rebuilt.insert(rebuilt.end(), block->begin() + at, block->end());
    // The rebuilt block is compressed again and written with its new length in front.
    const std::vector<uint8_t> packed = platform::Lzo1xCompress(rebuilt);
    out.U32(static_cast<uint32_t>(packed.size()));
    out.Bytes(packed);
    oldCum += oldSize;
    newCum += static_cast<int64_t>(rebuilt.size());
    off += 4 + csize;
  }
  // Anything after the last group's block is copied as stored.
  out.Bytes(std::span<const uint8_t>(*bic).subspan(off));
  // The .bic is written first, and a failed .bic write skips the .idc.
  if (!p.Write(bicRel, out.Take()) || !p.Write(idcRel, as::heroes::EncodeIDC(newRecords))) return;
  p.Report(what, static_cast<int64_t>(frames.size()),
           static_cast<int64_t>(records.size() - frames.size()));
}

// A class whose key cannot be read is reported and its layers are skipped, while the other classes
// still pack.
void packHeroes(packer& p, const kindExport& k, const std::string& gameDir) {
  for (std::string_view cls : kHeroClasses) {
    auto key = ReadHeroKey(gameDir, cls);
    if (!key) {
      p.Problem(fmt::format("{}: {}", HeroPath(cls, ".key"), key.error().Message()));
      continue;
    }
    for (std::string_view letter : kHeroLayers) packHeroLayer(p, k, cls, letter, *key);
  }
}

// ---- backdrops ----

// Packs one backdrop; false when it could not be.
bool packBackdrop(packer& p, const kindExport& k, const std::string& rel) {
  // Callers pass only files the sidecar holds, so se is not null here; backdrop entries have an
  // empty entry name.
  const SidecarEntry* se = k.Find(rel, "");
  auto stored = base::ReadFile(p.GamePathOf(rel));
  if (!stored) {
    p.Problem(fmt::format("{}: {}", rel, stored.error().Message()));
    return false;
  }
  base::MemoryReaderAt r(*stored);
  auto layout = as::tga::ReadLayout(r, static_cast<int64_t>(stored->size()));
  if (!layout) {
    p.Problem(fmt::format("{}: {}", rel, layout.error().Message()));
    return false;
  }
  // The stored picture's width and height must still match the ones that were exported.
  if (!p.SameAsExported(*se, BackdropFields(layout->Width, layout->Height), "the picture")) {
    return false;
  }
  const edit* e = k.EditOf(se);
  if (e == nullptr) {
    // An unedited backdrop is written as its stored bytes and counted as kept.
    if (p.Write(rel, *stored)) p.Report(rel, 0, 1);
    return true;
  }
  auto png = p.DecodeEdit(*e);
  if (!png) return false;
  // Starts at the first alpha byte and moves one pixel at a time; pixel index px gives x = px %
  // width and y = px / width.
  for (size_t i = 3; i < png->rgba.size(); i += 4) {
    if (png->rgba[i] != 255) {
      const size_t px = i / 4, w = static_cast<size_t>(png->width);
      p.Problem(fmt::format("{}: pixel ({}, {}) has alpha {}, but a backdrop has no transparency",
                            se->path, px % w, px / w, png->rgba[i]));
      return false;
    }
  }
  // The new picture keeps the stored one's row order and image ID.
  as::tga::EncodeOptions options;
  options.TopFirst = layout->TopFirst;
  // The first byte of a TGA header is the length of the image ID that follows the header, and
  // those ID bytes are carried over.
  const size_t idLength = (*stored)[0];
  options.ID.assign(stored->begin() + as::tga::kHeaderSize,
                    stored->begin() + static_cast<ptrdiff_t>(as::tga::kHeaderSize + idLength));
  auto tga = as::tga::Encode({png->width, png->height, std::move(png->rgba)}, options);
  if (!tga) {
    p.Problem(fmt::format("{}: {}", se->path, tga.error().Message()));
    return false;
  }
  if (p.Write(rel, *tga)) p.Report(rel, 1, 0);
  return true;
}

void packBackdrops(packer& p, const kindExport& k) {
  for (std::string_view name : kBackdrops) {
    const std::string rel = BackdropPath(name);
    if (k.Find(rel, "") == nullptr) continue;  // not exported: not packed
    // A backdrop that fails gets this line besides its own problem, and the other backdrops still
    // pack.
    if (!packBackdrop(p, k, rel)) p.Problem(fmt::format("{}: not written", rel));
  }
}

// ---- music ----

void packMusic(packer& p, const kindExport& k) {
  const std::string rel(gamedata::kSoundArchivePath);
  auto stored = base::ReadFile(p.GamePathOf(rel));
  if (!stored) return p.Problem(fmt::format("{}: {}", rel, stored.error().Message()));
  base::MemoryReaderAt r(*stored);
  auto archive = as::soundcmp::Archive::Open(r, static_cast<int64_t>(stored->size()));
  if (!archive) return p.Problem(fmt::format("{}: {}", rel, archive.error().Message()));

  // New data by the entry's normalised name; every entry of that name gets it.
  std::map<std::string, const edit*> edits;
  bool ok = true;
  std::set<std::string> checked;
  for (const as::soundcmp::Entry& e : archive->Entries()) {
    const SidecarEntry* se = k.Find(rel, e.Name);
    // Only entries the sidecar knows are checked, each name once even when the archive holds it
    // more than once, so the set's size is the number of exported entries found.
    if (se == nullptr || !checked.insert(e.Name).second) continue;
    if (!p.SameAsExported(*se, MusicFields(e), fmt::format("entry {}", e.Name))) {
      ok = false;
      break;
    }
    const edit* ed = k.EditOf(se);
    if (ed == nullptr) continue;
    if (auto st = CheckOgg(ed->bytes); !st) {
      p.Problem(fmt::format("{}: not an Ogg Vorbis file the game can play: {}", se->path,
                            st.error().Message()));
      ok = false;
      continue;
    }
    // Edits are keyed by the normalised name, so every entry that normalises to it takes the same
    // new data below.
    edits[as::soundcmp::detail::normalize(e.Name)] = ed;
  }
  ok = ok && p.AllKnown(k, rel, checked.size());
  if (!ok) return p.Problem(fmt::format("{}: not written", rel));

  std::vector<as::soundcmp::Entry> entries = archive->Entries();
  const std::vector<uint8_t> index = as::soundcmp::EncodeIndex(entries);
  // The stored file must begin with exactly the bytes the writer makes of its entries. If it does
  // not, only an archive with no edits can be kept, and it is copied whole.
  const bool sameIndex =
      index.size() <= stored->size() && std::equal(index.begin(), index.end(), stored->begin());
  std::vector<uint8_t> out;
  if (!sameIndex) {
    if (!edits.empty()) {
      return p.Problem(
          fmt::format("{}: its index is not laid out as the writer lays it out; "
                      "it cannot be rebuilt",
                      rel));
    }
    out = *stored;
  } else {
    // Data stored back to back in index order is rebuilt that way; any other layout keeps
    // its bytes and gets the new data appended at the end.
    bool backToBack = true;
    // Example: a 64-byte index with entries at (64, 100) and (164, 50) in a 214-byte file is back
    // to back; any gap, overlap or trailing bytes rule it out.
    int64_t at = static_cast<int64_t>(index.size());
    for (const as::soundcmp::Entry& e : entries) {
      backToBack = backToBack && e.Offset == at;
      at = e.Offset + e.Size;
    }
    backToBack = backToBack && at == static_cast<int64_t>(stored->size());
    std::vector<uint8_t> data;
    std::map<std::string, int64_t> appended;  // normalised name -> offset of its new data
    // Back to back, the data starts again right after the index and every entry is laid down anew
    // in index order; otherwise all stored data is kept and new data goes after the file's end.
    int64_t next =
        backToBack ? static_cast<int64_t>(index.size()) : static_cast<int64_t>(stored->size());
    if (!backToBack)
      data.assign(stored->begin() + static_cast<ptrdiff_t>(index.size()), stored->end());
    for (as::soundcmp::Entry& e : entries) {
      auto it = edits.find(as::soundcmp::detail::normalize(e.Name));
      if (it == edits.end()) {
        // Unedited entries are copied only in back-to-back mode; otherwise their bytes stay where
        // they are in the kept data.
        if (backToBack) {
          data.insert(data.end(), stored->begin() + e.Offset, stored->begin() + e.Offset + e.Size);
          e.Offset = next;
          next += e.Size;
        }
        continue;
      }
      if (!backToBack) {
        // Outside back-to-back mode, each normalised name's new data is appended once and later
        // entries of that name point to that copy; back to back, each entry gets its own copy.
        if (auto a = appended.find(it->first); a != appended.end()) {
          e.Offset = a->second;
          e.Size = static_cast<int64_t>(it->second->bytes.size());
          continue;
        }
        appended[it->first] = next;
      }
      data.insert(data.end(), it->second->bytes.begin(), it->second->bytes.end());
      e.Offset = next;
      e.Size = static_cast<int64_t>(it->second->bytes.size());
      next += e.Size;
    }
    // next is the end of the rebuilt file, so this check keeps every offset and size within 32
    // bits.
    if (next > int64_t{UINT32_MAX}) {
      return p.Problem(fmt::format("{}: the rebuilt archive outgrows 32-bit offsets", rel));
    }
    // The index is encoded again with the moved offsets and sizes, and the data follows it.
    out = as::soundcmp::EncodeIndex(entries);
    out.insert(out.end(), data.begin(), data.end());
  }
  // Archive entries are counted, so a name shared by several entries counts once for each.
  int64_t packed = 0;
  for (const as::soundcmp::Entry& e : entries) {
    packed += edits.contains(as::soundcmp::detail::normalize(e.Name)) ? 1 : 0;
  }
  if (!p.Write(rel, out)) return;
  p.Report(rel, packed, static_cast<int64_t>(entries.size()) - packed);

  // The music table names the tracks; it goes with the archive as the game has it.
  const std::string tableRel(gamedata::kMusicTablePath);
  // Reached only when the archive was written; the table is copied byte for byte.
  auto table = base::ReadFile(p.GamePathOf(tableRel));
  if (!table) return p.Problem(fmt::format("{}: {}", tableRel, table.error().Message()));
  if (p.Write(tableRel, *table)) p.Report(tableRel, 0, 1);
}

}  // namespace

// Parses the flags and kinds and checks the directories, then packs each kind in kPackKinds order,
// whatever order the command line gives and only once even if a kind is named twice. The exit
// status is failure when any problem was reported.
int RunPack(const std::vector<std::string>& args, const Io& io) {
  base::FlagSet fs("pack", base::FlagSet::Mode::kContinueOnError);
  std::string gamedata, in, out;
  bool lossy = false;
  fs.String(&gamedata, "gamedata", "", "the game directory (default: the one the engine finds)");
  fs.String(&in, "i", "", "the export directory to pack (required)");
  fs.String(&out, "o", "", "the mod folder to write (required; made when missing)");
  fs.Bool(&lossy, "lossy", false,
          "round colours to RGB565, and alpha to clear or opaque, instead of refusing");
  const Parsed parsed = ParseArgs(fs, kPack, args, io);
  if (!parsed.ok) return parsed.status;
  if (in.empty()) return UsageError(fs, kPack, "no export directory (-i)", io);
  if (out.empty()) return UsageError(fs, kPack, "no mod folder (-o)", io);
  std::vector<std::string> kinds;
  bool animations = false;
  for (const std::string& k : parsed.positional) {
    // animations is accepted as a kind so that exported strips can be named, but it only prints a
    // note at the end.
    if (k == "animations") {
      animations = true;
      continue;
    }
    if (std::find(std::begin(kPackKinds), std::end(kPackKinds), k) == std::end(kPackKinds)) {
      return UsageError(fs, kPack, fmt::format("unknown kind {}", k), io);
    }
    kinds.push_back(k);
  }
  if (!base::IsDir(in)) {
    return Complain(io, "pack", fmt::format("{} is not an export directory", in), kExitFailure);
  }
  auto dir = GameDir(gamedata);
  if (!dir) return Complain(io, "pack", dir.error().Message(), kExitFailure);
  // A mod folder inside the game directory is refused as a usage error before anything is made.
  if (auto st = OutsideGameDir(out, *dir); !st) {
    return Complain(io, "pack", st.error().Message(), kExitUsage);
  }
  // With no kinds named, the kinds are the export's subfolders that exist; a named kind whose
  // folder is missing fails in Load instead.
  if (parsed.positional.empty()) {
    // Every kind the export holds.
    for (std::string_view k : kPackKinds) {
      if (base::IsDir(base::JoinPath({in, k}))) kinds.emplace_back(k);
    }
    animations = base::IsDir(base::JoinPath({in, "animations"}));
    if (kinds.empty()) {
      return Complain(io, "pack", fmt::format("{} holds nothing that export wrote", in),
                      kExitFailure);
    }
  }
  // The mod folder is made even when every kind later fails.
  if (auto st = base::MkdirAll(out); !st) {
    return Complain(io, "pack", st.error().Message(), kExitFailure);
  }

  packer p(*dir, in, out, lossy, io);
  for (std::string_view kind : kPackKinds) {
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
    std::optional<kindExport> k = p.Load(kind);
    // A kind that failed to load has already been reported, and the other kinds still pack.
    if (!k) continue;
    if (kind == "floors") packImageList(p, *k, kFloorList);
    if (kind == "objects") packImageList(p, *k, kObjectList);
    if (kind == "heroes") packHeroes(p, *k, *dir);
    if (kind == "backdrops") packBackdrops(p, *k);
    if (kind == "music") packMusic(p, *k);
  }
  if (animations) io.out("animations: not packed (the strips are for viewing only)\n");
  return p.Problems() > 0 ? kExitFailure : kExitOK;
}

}  // namespace halvenrook::tools::assets
