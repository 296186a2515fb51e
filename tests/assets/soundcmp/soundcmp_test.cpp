/*
 * Checks the sound archive reader and writer together: archives built by Encode or EncodeIndex, or
 * laid out byte by byte, are opened through Archive::Open on a ReaderAt and read back by name. The
 * layout the tests rely on is a 4-byte entry count, then for each entry a 4-byte name length, the
 * scrambled name, one extra byte when the name is not empty, and a 12-byte trailer of offset, size
 * and flags, with file data after the index. Further cases pin the key table, lookup that ignores
 * case and slash direction, zero-filled reads past the end, exact error messages for cut or
 * oversized input, and that damaged archives open or fail without crashing.
 */
#include "assets/soundcmp/soundcmp.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "assets/soundcmp/writer.h"
#include "base/bytes.h"
#include "base/file.h"
#include "tests/fixtures/damage.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::assets::soundcmp {
namespace {

using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;

std::vector<uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// Open takes the reader and the total byte count separately; passing data.size() makes the
// archive's length match the buffer the reader wraps.
base::Result<Archive> openBytes(const std::vector<uint8_t>& data, base::MemoryReaderAt& r,
                                const NameKey& key = kNameKey) {
  return Archive::Open(r, static_cast<int64_t>(data.size()), key);
}

// Covers the unusual shapes of an entry: an empty name (so no extra byte after it), names of 40,
// 307 and 1004 bytes that run past the 32-byte key, empty data, and flags with the top bit set.
std::vector<Source> sampleSources() {
  std::vector<Source> s;
  s.push_back({"wav\\music\\Title.ogg", bytesOf("OggS title"), 7});
  s.push_back({"", bytesOf("nameless"), 0});
  s.push_back({std::string(40, 'N'), bytesOf("forty"), 0x80000001});
  s.push_back({"wav\\fx\\" + std::string(300, 'x'), std::vector<uint8_t>(1000, 0xAB), 1});
  s.push_back({"wav\\music\\empty.ogg", {}, 2});
  s.push_back({"wav\\" + std::string(1000, 'y'), bytesOf("long name"), 3});
  return s;
}

TEST(SoundCmp, KeyTable) {
  // Pins all 32 bytes of the default name table, so any change to kNameKey fails here before it
  // changes how every stored name is read.
  const NameKey want = {0xB3, 0xE6, 0x16, 0xC2, 0xE9, 0x78, 0x92, 0xD5, 0x02, 0x89, 0xFA,
                        0x5F, 0xBC, 0x5D, 0x9C, 0x00, 0x96, 0x88, 0x3A, 0xA8, 0x13, 0xC0,
                        0x4A, 0x30, 0x60, 0xC2, 0x6C, 0x2D, 0x0F, 0x81, 0xB5, 0xC4};
  EXPECT_EQ(kNameKey, want);
}

TEST(SoundCmp, RoundTrip) {
  const auto sources = sampleSources();
  const auto data = Encode(sources);
  base::MemoryReaderAt r(data);
  auto a = openBytes(data, r);
  ASSERT_TRUE(a) << a.error().Message();
  ASSERT_EQ(a->Entries().size(), sources.size());
  // Data begins after the whole index: 4 bytes of count, then per entry 4 for the length, the
  // name, one byte when the name is not empty, and 12 for offset, size and flags; each entry's
  // data then follows the previous one in source order.
  int64_t offset = 4;
  for (const Source& s : sources) offset += 4 + s.Name.size() + (s.Name.empty() ? 0 : 1) + 12;
  for (size_t i = 0; i < sources.size(); ++i) {
    const Entry& e = a->Entries()[i];
    EXPECT_EQ(e.Name, sources[i].Name);
    EXPECT_EQ(e.Offset, offset);
    EXPECT_EQ(e.Size, static_cast<int64_t>(sources[i].Data.size()));
    EXPECT_EQ(e.Flags, sources[i].Flags);
    offset += e.Size;
    auto got = a->Read(sources[i].Name);
    ASSERT_TRUE(got) << got.error().Message();
    EXPECT_EQ(*got, sources[i].Data);
  }
}

// Bytes laid out by hand: the name "Wav\" scrambled with the first four key bytes, the byte
// after it, then offset, size and flags; an entry with an empty name has no such byte.
TEST(SoundCmp, HandMadeIndex) {
  base::ByteWriter w;
  // Count 2, then the first entry's name length of 4.
  w.U32(2);
  w.U32(4);
  for (uint8_t b : {0x1B, 0x78, 0x9F, 0x61}) w.U8(b);
  w.U8(0xEE);  // skipped
  w.U32(42);   // offset
  w.U32(3);    // size
  w.U32(0x11223344);
  w.U32(0);  // empty name: trailer follows at once
  w.U32(41);
  w.U32(1);
  w.U32(5);
  // The data area: byte 41 is "z" for the nameless entry, bytes 42 to 44 are "abc" for the first.
  w.Bytes(std::string_view("zabc"));
  const auto data = w.Take();
  // 4 + (4 + 4 + 1 + 12) + (4 + 12) + 4 = 45.
  ASSERT_EQ(data.size(), 45u);
  base::MemoryReaderAt r(data);
  auto a = openBytes(data, r);
  ASSERT_TRUE(a) << a.error().Message();
  ASSERT_EQ(a->Entries().size(), 2u);
  EXPECT_EQ(a->Entries()[0], (Entry{"Wav\\", 42, 3, 0x11223344}));
  EXPECT_EQ(a->Entries()[1], (Entry{"", 41, 1, 5}));
  // The lookup name differs from the stored "Wav\" in case and slash direction, yet still finds
  // it.
  EXPECT_EQ(*a->Read("wav/"), bytesOf("abc"));
  EXPECT_EQ(*a->Read(""), bytesOf("z"));
}

TEST(SoundCmp, LongNameRepeatsTheKey) {
  const std::string name(40, 'A');
  const Source src{name, {}, 0};
  const auto data = Encode(std::span(&src, 1));
  // Byte j of the name sits at 8 + j, after the count and the length, and is combined with key
  // byte j mod 32; so byte 32 reuses key byte 0 (0xB3) and byte 39 reuses key byte 7 (0xD5).
  for (size_t j = 0; j < name.size(); ++j) {
    ASSERT_EQ(data[8 + j], static_cast<uint8_t>(0xBE ^ kNameKey[j % 32])) << j;
  }
  EXPECT_EQ(data[8 + 32], 0xBE ^ 0xB3);
  EXPECT_EQ(data[8 + 39], 0xBE ^ 0xD5);
}

TEST(SoundCmp, OtherNameKey) {
  NameKey key;
  std::iota(key.begin(), key.end(), uint8_t{1});
  const std::vector<Source> sources = {{"wav\\music\\a.ogg", bytesOf("A")}};
  const auto data = Encode(sources, key);
  base::MemoryReaderAt r(data);
  auto a = openBytes(data, r, key);
  ASSERT_TRUE(a) << a.error().Message();
  EXPECT_EQ(a->Entries()[0].Name, "wav\\music\\a.ogg");
  // Opening with the default table still succeeds, since names are not validated, but it yields a
  // different name.
  auto wrong = openBytes(data, r);
  ASSERT_TRUE(wrong);
  EXPECT_NE(wrong->Entries()[0].Name, "wav\\music\\a.ogg");
}

TEST(SoundCmp, LookupIgnoresCaseAndSlashes) {
  const std::vector<Source> sources = {
      {"WAV\\MUSIC\\FOREST.OGG", bytesOf("forest")},
      {"wav\\music\\Dup.ogg", bytesOf("first")},
      {"WAV\\MUSIC\\DUP.OGG", bytesOf("second")},
  };
  const auto data = Encode(sources);
  base::MemoryReaderAt r(data);
  auto a = openBytes(data, r);
  ASSERT_TRUE(a) << a.error().Message();
  for (const char* name :
       {"wav/music/forest.ogg", "Wav\\Music/Forest.OGG", "WAV\\MUSIC\\FOREST.OGG"}) {
    auto got = a->Read(name);
    ASSERT_TRUE(got) << name << ": " << got.error().Message();
    EXPECT_EQ(*got, bytesOf("forest"));
  }
  // Both DUP entries normalise to the same name; a lookup returns the later one, while Entries
  // keeps both.
  EXPECT_EQ(*a->Read("wav/music/dup.ogg"), bytesOf("second"));
  EXPECT_EQ(a->Entries().size(), 3u);
  auto missing = a->Read("wav\\music\\none.ogg");
  ASSERT_FALSE(missing);
  // The message quotes the requested name with its backslashes escaped, not its normalised form.
  EXPECT_EQ(missing.error().Message(), R"(soundcmp: entry "wav\\music\\none.ogg" not found)");
}

TEST(SoundCmp, Normalize) {
  EXPECT_EQ(detail::normalize("wav/music/a.ogg"), "WAV\\MUSIC\\A.OGG");
  // Letters beyond ASCII are upper-cased in UTF-8 as well.
  EXPECT_EQ(detail::normalize("m\u00fcsik/\u00e9t\u00e9"), "M\u00dcSIK\\\u00c9T\u00c9");
  // A byte that is not valid UTF-8 becomes the replacement character U+FFFD, encoded EF BF BD.
  EXPECT_EQ(detail::normalize("a\xff/b"), "A\xEF\xBF\xBD\\B");
}

TEST(SoundCmp, EmptyArchive) {
  // A count of zero gives an empty archive; the two trailing bytes are ignored.
  const std::vector<uint8_t> data = {0, 0, 0, 0, 9, 9};
  base::MemoryReaderAt r(data);
  auto a = openBytes(data, r);
  ASSERT_TRUE(a) << a.error().Message();
  EXPECT_TRUE(a->Entries().empty());
  auto got = a->Read("x");
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Message(), R"(soundcmp: entry "x" not found)");
}

TEST(SoundCmp, DataPastTheEndReadsAsZeros) {
  // Both names have four letters, so this index with zero offsets has the same length as the real
  // one and shows where data starts; 4 data bytes follow it.
  auto index = EncodeIndex(std::vector<Entry>{{"tail", 0, 0, 0}, {"gone", 0, 0, 0}});
  const int64_t end = static_cast<int64_t>(index.size()) + 4;
  // tail starts 2 bytes before the end and runs 3 bytes past it; gone lies wholly past the end.
  index = EncodeIndex(std::vector<Entry>{{"tail", end - 2, 5, 0}, {"gone", end + 10, 3, 0}});
  index.insert(index.end(), {1, 2, 3, 4});
  base::MemoryReaderAt r(index);
  auto a = openBytes(index, r);
  ASSERT_TRUE(a) << a.error().Message();
  // The two bytes that exist (3 and 4) come first, then zeros stand in for the missing three.
  EXPECT_EQ(*a->Read("tail"), (std::vector<uint8_t>{3, 4, 0, 0, 0}));
  EXPECT_EQ(*a->Read("gone"), (std::vector<uint8_t>{0, 0, 0}));
}

TEST(SoundCmp, SizeBeyondTheWholeFileIsRefused) {
  // This index is 4 + 4 + 4 + 1 + 12 = 25 bytes with no data area, so a size of 4294967280 can
  // never be backed by the file.
  const auto data = EncodeIndex(std::vector<Entry>{{"huge", 4, 0xFFFFFFF0, 0}});
  base::MemoryReaderAt r(data);
  auto a = openBytes(data, r);
  ASSERT_TRUE(a) << a.error().Message();
  auto got = a->Read("HUGE");
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Message(),
            R"(soundcmp: read "HUGE": entry size 4294967280 exceeds archive size 25)");
}

// Behaves like a MemoryReaderAt over the same bytes, except that any read starting at or past
// failFrom returns the stored error; a test can thus let the index read succeed and fail only the
// data.
class FailingReaderAt final : public base::ReaderAt {
 public:
  FailingReaderAt(std::span<const uint8_t> data, int64_t failFrom, base::Error err)
      : mem_(data), failFrom_(failFrom), err_(std::move(err)) {}
  base::Status ReadAt(std::span<uint8_t> dst, int64_t offset) noexcept override {
    if (offset >= failFrom_) return base::Fail(err_);
    return mem_.ReadAt(dst, offset);
  }

 private:
  base::MemoryReaderAt mem_;
  int64_t failFrom_;
  base::Error err_;
};

TEST(SoundCmp, ReadFailure) {
  const std::vector<Source> sources = {{"a\\b", bytesOf("data")}};
  const auto data = Encode(sources);
  const base::Error io = base::Error::New("read sound.cmp: input/output error");
  // The last 4 bytes are the only entry's data, so Open reads the index unharmed and only Read
  // hits the failure.
  FailingReaderAt r(data, static_cast<int64_t>(data.size()) - 4, io);
  auto a = Archive::Open(r, static_cast<int64_t>(data.size()));
  ASSERT_TRUE(a) << a.error().Message();
  auto got = a->Read("a\\b");
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Message(), R"(soundcmp: read "a\\b": read sound.cmp: input/output error)");
  // The cause stays reachable through Is, not only as text in the message.
  EXPECT_TRUE(got.error().Is(io));
}

TEST(SoundCmp, ReadsFromAnOpenFile) {
  testing::TempDir dir;
  const auto sources = sampleSources();
  const std::string path = dir.Write("dat/sound.cmp", Encode(sources));
  auto f = base::File::Open(path);
  ASSERT_TRUE(f) << f.error().Message();
  // A base::File serves as the ReaderAt, with its own size as the archive length.
  auto a = Archive::Open(*f, *f->Size());
  ASSERT_TRUE(a) << a.error().Message();
  EXPECT_EQ(*a->Read("WAV/MUSIC/TITLE.OGG"), sources[0].Data);
  EXPECT_EQ(*a->Read(sources[3].Name), sources[3].Data);
}

// One malformed input for Open, with its exact message and whether the error wraps ErrEOF.
struct OpenErrorCase {
  const char* name;
  std::vector<uint8_t> data;
  std::string message;
  bool eof;
};

std::vector<OpenErrorCase> openErrorCases() {
  const std::vector<Source> three = {{"first", {}}, {"second", {}}, {"third", {}}};
  const auto full = Encode(three);
  // The third trailer is the last 12 bytes of the index; the data area is empty.
  const std::vector<uint8_t> cutTrailer(full.begin(), full.end() - 5);
  // A long first name leaves room for the count check; the second length is cut.
  const std::vector<Source> two = {{std::string(20, 'a'), {}}, {"b", {}}};
  auto cutLen = Encode(two);
  // 4 bytes of count plus the first entry's 4 + 20 + 1 + 12 = 37, then only 2 of the second
  // length's 4 bytes: 43 bytes in all.
  cutLen.resize(4 + (4 + 20 + 1 + 12) + 2);
  // One entry whose name length claims 0xFFFFFFFF bytes, backed by only 20, which is still enough
  // to pass the count check.
  base::ByteWriter h;
  h.U32(1);
  h.U32(0xFFFFFFFF);
  h.Zeros(20);
  // One entry whose name length of 20 is followed by only 15 bytes.
  base::ByteWriter n;
  n.U32(1);
  n.U32(20);
  n.Zeros(15);
  // The count check treats each entry as at least 16 bytes: 2 entries need 4 + 32 = 36 bytes and
  // 35 fall short, while fewer than 4 bytes in all fail as EOF on the count itself.
  return {
      {"empty", {}, "read count: EOF", true},
      {"short count", {1, 0, 0}, "read count: EOF", true},
      {"count beyond file",
       {5, 0, 0, 0, 1, 2, 3},
       "read count: 5 entries exceed file size 7",
       false},
      {"one entry short", std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       "read count: 2 entries exceed file size 35", false},
      {"huge count",
       {0xFF, 0xFF, 0xFF, 0xFF},
       "read count: 4294967295 entries exceed file size 4",
       false},
      {"cut in name length", cutLen, "entry 1 name_len: EOF", true},
      {"huge name length", h.Take(), "entry 0 name: EOF", true},
      {"cut in name", n.Take(), "entry 0 name: EOF", true},
      {"cut in third trailer", cutTrailer, "entry 2 trailer: EOF", true},
  };
}

TEST(SoundCmp, OpenErrors) {
  for (const auto& c : openErrorCases()) {
    SCOPED_TRACE(c.name);
    base::MemoryReaderAt r(c.data);
    auto a = openBytes(c.data, r);
    ASSERT_FALSE(a);
    EXPECT_EQ(a.error().Message(), c.message);
    // Refusals of a count too large for the file are not EOF; reads cut short are.
    EXPECT_EQ(a.error().Is(base::ErrEOF()), c.eof);
  }
}

TEST(SoundCmp, CountExactlyBackedByTheFile) {
  // 4 + 2 × 16 = 36 bytes is exactly the minimum the count check demands for two nameless entries,
  // so the limit is inclusive.
  std::vector<uint8_t> data(4 + 32, 0);
  data[0] = 2;  // two entries with empty names, 16 bytes each
  base::MemoryReaderAt r(data);
  auto a = openBytes(data, r);
  ASSERT_TRUE(a) << a.error().Message();
  EXPECT_EQ(a->Entries().size(), 2u);
}

// Every prefix of a valid archive and every single-bit change of its head opens to an
// archive or an error, and every entry of an opened one reads or fails cleanly; the
// sanitizer builds catch anything worse.
TEST(SoundCmp, DamagedArchivesNeverCrash) {
  const std::vector<Source> sources = {
      {"wav\\music\\a.ogg", bytesOf("AAAA")}, {"", bytesOf("B")}, {"wav\\b", bytesOf("CCCCCCCC")}};
  const auto good = Encode(sources);
  // Reports only whether Open succeeded; every entry is also read so that Read meets damaged
  // offsets and sizes, and its result is ignored.
  auto tryOpen = [](std::span<const uint8_t> data) {
    base::MemoryReaderAt r(data);
    auto a = Archive::Open(r, static_cast<int64_t>(data.size()));
    if (!a) return false;
    for (const Entry& e : a->Entries()) (void)a->Read(e.Name);
    return true;
  };
  ForEachCut(good, [&](std::span<const uint8_t> cut) { tryOpen(cut); });
  ForEachBitFlip(good, [&](std::span<const uint8_t> bad, size_t) { tryOpen(bad); });
  // Only the undamaged archive must open; damaged ones may go either way.
  EXPECT_TRUE(tryOpen(good));
}

}  // namespace
}  // namespace halvenrook::assets::soundcmp
