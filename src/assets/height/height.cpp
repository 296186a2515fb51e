#include "assets/height/height.h"

#include <memory>
#include <span>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define HV_HEIGHT_SSSE3 1
#endif

namespace halvenrook::assets::height {

namespace {

// Splits one block of 64 stored cells into their height bytes and their blocked bits.
inline uint64_t decodeBlock(const uint8_t* src, uint8_t* heights) noexcept {
  uint64_t bits = 0;
  for (int j = 0; j < 64; ++j) {
    heights[j] = src[kCellBytes * j];
    // Bit 9 of the little-endian flags word is bit 1 of its high byte.
    bits |= static_cast<uint64_t>((src[kCellBytes * j + 2] >> 1) & 1u) << j;
  }
  return bits;
}

// Decodes whole 64-cell blocks: one blocked-mark word per block.
void decodeScalar(const uint8_t* src, uint8_t* heights, uint64_t* words, size_t n) noexcept {
  for (size_t w = 0; w < n; ++w) {
    words[w] = decodeBlock(src + w * 64 * kCellBytes, heights + w * 64);
  }
}

#ifdef HV_HEIGHT_SSSE3
// The same with byte shuffles, 16 cells (48 bytes) at a time: the height bytes and the
// flags' high bytes are gathered into one register each, and the blocked bit (bit 1 of the
// high byte) is moved to each byte's top bit for a movemask.
__attribute__((target("ssse3"))) void decodeSsse3(const uint8_t* src, uint8_t* heights,
                                                  uint64_t* words, size_t n) noexcept {
  const __m128i ha = _mm_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i hb = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1);
  const __m128i hc = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13);
  const __m128i fa = _mm_setr_epi8(2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i fb = _mm_setr_epi8(-1, -1, -1, -1, -1, 1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1);
  const __m128i fc = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15);
  for (size_t w = 0; w < n; ++w) {
    uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) {
      const uint8_t* p = src + (w * 64 + k * 16) * kCellBytes;
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
      const __m128i h = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, ha), _mm_shuffle_epi8(b, hb)),
                                     _mm_shuffle_epi8(c, hc));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(heights + w * 64 + k * 16), h);
      const __m128i f = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, fa), _mm_shuffle_epi8(b, fb)),
                                     _mm_shuffle_epi8(c, fc));
      // Within each 16-bit lane a left shift by 6 lifts bit 1 of either byte to its bit 7.
      const uint32_t m = static_cast<uint32_t>(_mm_movemask_epi8(_mm_slli_epi16(f, 6)));
      bits |= static_cast<uint64_t>(m) << (16 * k);
    }
    words[w] = bits;
  }
}
#endif

}  // namespace

namespace detail {
void decodeBlocks(const uint8_t* src, uint8_t* heights, uint64_t* words, size_t blocks,
                  bool allowSimd) noexcept {
#ifdef HV_HEIGHT_SSSE3
  if (allowSimd && __builtin_cpu_supports("ssse3")) {
    decodeSsse3(src, heights, words, blocks);
    return;
  }
#endif
  (void)allowSimd;
  decodeScalar(src, heights, words, blocks);
}
}  // namespace detail

uint8_t Map::Height(int64_t index) const noexcept {
  if (index < 0 || static_cast<uint64_t>(index) >= Heights.size()) return 0;
  return Heights[static_cast<size_t>(index)];
}

bool Map::Blocker(int64_t index) const noexcept {
  if (index < 0 || index >= kCells) return false;
  const size_t i = static_cast<size_t>(index);
  // A map that did not come from Decode has no blocked cells.
  if (i / 64 >= blocker.size()) return false;
  return (blocker[i / 64] >> (i % 64)) & 1u;
}

base::Result<Map> Decode(base::Stream& reader) noexcept {
  // Every byte is overwritten by the read, so the buffer is left uninitialised.
  std::unique_ptr<uint8_t[]> buf = std::make_unique_for_overwrite<uint8_t[]>(kFileSize);
  if (auto st = base::ReadFull(reader, std::span<uint8_t>(buf.get(), kFileSize)); !st) {
    return base::Failf("height: read grid: {}", st.error());
  }

  uint8_t extra[1];
  if (auto st = base::ReadFull(reader, extra); st) {
    return base::Failf("height: trailing bytes after the {}-byte grid", kFileSize);
  } else if (!st.error().Is(base::ErrEOF())) {
    return base::Failf("height: check end of grid: {}", st.error());
  }

  Map m;
  m.Heights.resize(kCells);
  m.blocker.resize(kBlockerWords);
  detail::decodeBlocks(buf.get(), m.Heights.data(), m.blocker.data(), kBlockerWords, true);
  return m;
}

}  // namespace halvenrook::assets::height
