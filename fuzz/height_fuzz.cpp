// Height maps have one fixed size of 6 MB, far beyond what a fuzzer mutates well, so the
// input is a control byte and a pattern of stored cells:
//  - the pattern's whole 64-cell blocks go through the block decoder with and without its
//    vector path, and both must match the stored bytes cell by cell;
//  - a pattern of at most 96 bytes (too short for a block) with bit 0 of the control byte
//    set is repeated into a whole file (zeros for an empty one) that is decoded from a
//    stream; bits 1-3 choose its length or a read error (exact, one byte too long, empty,
//    cut, failing inside or right after the grid), bits 4-5 the size of the pieces the
//    stream delivers. The decoder must fail exactly as the case demands, and a decoded map
//    must answer its cells as stored.
// A whole file costs as much as thousands of blocks, so short and long inputs take the
// two paths and the fuzzer keeps its speed on the block decoder.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "assets/height/height.h"
#include "base/bytes.h"
#include "fuzz/fuzz_util.h"

namespace {

using namespace halvenrook;
using namespace halvenrook::assets::height;

constexpr size_t kBlockBytes = 64 * kCellBytes;

bool storedBlocked(const uint8_t* cell) { return (base::LoadU16(cell + 1) & kBlockedFlag) != 0; }

// The block decoder, both paths, against the stored bytes.
void checkBlocks(std::span<const uint8_t> pattern) {
  const size_t blocks = pattern.size() / kBlockBytes;
  if (blocks == 0) return;
  std::vector<uint8_t> h1(blocks * 64), h2(blocks * 64);
  std::vector<uint64_t> w1(blocks), w2(blocks);
  detail::decodeBlocks(pattern.data(), h1.data(), w1.data(), blocks, true);
  detail::decodeBlocks(pattern.data(), h2.data(), w2.data(), blocks, false);
  HV_FUZZ_CHECK(h1 == h2 && w1 == w2);
  for (size_t i = 0; i < blocks * 64; ++i) {
    const uint8_t* cell = pattern.data() + i * kCellBytes;
    HV_FUZZ_CHECK(h1[i] == cell[0]);
    HV_FUZZ_CHECK(((w1[i / 64] >> (i % 64)) & 1) == storedBlocked(cell));
  }
}

// Serves `data` in pieces of at most `piece` bytes, then fails with `err` once `failAt`
// bytes were delivered (never, when failAt is beyond the data).
class PieceStream final : public base::Stream {
 public:
  PieceStream(std::span<const uint8_t> data, size_t piece, size_t failAt, base::Error err)
      : data_(data), piece_(piece), failAt_(failAt), err_(std::move(err)) {}
  base::Result<size_t> Read(std::span<uint8_t> dst) noexcept override {
    if (pos_ >= failAt_) return base::Fail(err_);
    const size_t n = std::min({dst.size(), data_.size() - pos_, piece_, failAt_ - pos_});
    if (n > 0) std::memcpy(dst.data(), data_.data() + pos_, n);
    pos_ += n;
    return n;
  }

 private:
  std::span<const uint8_t> data_;
  size_t piece_;
  size_t failAt_;
  base::Error err_;
  size_t pos_ = 0;
};

// Compares a decoded map with the stored cells: the first 64 blocks of 64 cells, the last
// block and every 97th block between (a full comparison of two million cells would cost more
// than the decode; the block decoder itself is checked cell by cell on the pattern).
const char* compareMap(const uint8_t* file, const uint8_t* heights, const uint64_t* words) {
  for (size_t block = 0; block < kBlockerWords; ++block) {
    if (block >= 64 && block % 97 != 0 && block + 1 != kBlockerWords) continue;
    for (size_t i = block * 64; i < block * 64 + 64; ++i) {
      const uint8_t* cell = file + i * kCellBytes;
      if (heights[i] != cell[0]) return "height differs from the stored byte";
      const bool blocked = (words[i / 64] >> (i % 64)) & 1;
      if (blocked != storedBlocked(cell)) return "blocked mark differs from the stored flags";
    }
  }
  return nullptr;
}

constexpr size_t kMaxWholeFilePattern = 96;

enum Case { kExact, kOneMore, kEmpty, kCut, kShortByOne, kFailInside, kFailAtEnd, kExactAgain };

void checkDecode(uint8_t control, std::span<const uint8_t> pattern) {
  const Case c = static_cast<Case>((control >> 1) & 7);
  static constexpr size_t kPieces[] = {kFileSize + 1, 65536, 4093, 1021};
  const size_t piece = kPieces[(control >> 4) & 3];

  size_t length = kFileSize;
  if (c == kOneMore) length = kFileSize + 1;
  if (c == kEmpty) length = 0;
  if (c == kCut) length = std::min(pattern.size(), kFileSize - 1);
  if (c == kShortByOne) length = kFileSize - 1;
  size_t failAt = SIZE_MAX;
  if (c == kFailInside) failAt = std::min(pattern.size(), kFileSize - 1);
  if (c == kFailAtEnd) failAt = kFileSize;

  // Kept from one input to the next: a fresh 6 MB buffer per input costs more in page
  // faults than the decode itself.
  static std::vector<uint8_t> buffer(kFileSize + 1);
  const std::span<uint8_t> file(buffer.data(), length);
  if (pattern.empty()) {
    std::fill(file.begin(), file.end(), 0);
  } else {
    for (size_t at = 0; at < length; at += pattern.size()) {
      std::memcpy(file.data() + at, pattern.data(), std::min(pattern.size(), length - at));
    }
  }
  static const base::Error kDiskError = base::Error::New("disk on fire");
  PieceStream stream(file, piece, failAt, kDiskError);
  auto m = Decode(stream);

  if (failAt != SIZE_MAX) {
    HV_FUZZ_CHECK(!m && m.error().Is(kDiskError));
    HV_FUZZ_CHECK(m.error().Message() == (failAt < kFileSize
                                              ? "height: read grid: disk on fire"
                                              : "height: check end of grid: disk on fire"));
    return;
  }
  if (length < kFileSize) {
    const base::Error& cause = length == 0 ? base::ErrEOF() : base::ErrUnexpectedEOF();
    HV_FUZZ_CHECK(!m && m.error().Is(cause));
    HV_FUZZ_CHECK(m.error().Message() == "height: read grid: " + cause.Message());
    return;
  }
  if (length > kFileSize) {
    HV_FUZZ_CHECK(!m);
    HV_FUZZ_CHECK(m.error().Message() == "height: trailing bytes after the 6297600-byte grid");
    return;
  }
  HV_FUZZ_CHECK(m.has_value());
  HV_FUZZ_CHECK(m->Heights.size() == static_cast<size_t>(kCells));
  HV_FUZZ_CHECK(m->BlockerWords().size() == kBlockerWords);
  if (const char* what = compareMap(file.data(), m->Heights.data(), m->BlockerWords().data())) {
    fuzz::Fail(what);
  }
  for (int64_t i :
       {int64_t{-1}, int64_t{0}, kCells / 3, kCells - 1, kCells, INT64_MIN, INT64_MAX}) {
    const bool inside = i >= 0 && i < kCells;
    HV_FUZZ_CHECK(m->Height(i) == (inside ? file[i * kCellBytes] : 0));
    HV_FUZZ_CHECK(m->Blocker(i) == (inside && storedBlocked(file.data() + i * kCellBytes)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> pattern(data + 1, size - 1);
  checkBlocks(pattern);
  if ((data[0] & 1) != 0 && pattern.size() <= kMaxWholeFilePattern) checkDecode(data[0], pattern);
  return 0;
}
