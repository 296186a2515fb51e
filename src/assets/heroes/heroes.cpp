#include "assets/heroes/heroes.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "assets/cpacked/cpacked.h"
#include "base/format.h"
#include "platform/codecs/lzo.h"

namespace halvenrook::assets::heroes {

using base::Error;
using base::Errorf;
using base::Failf;
using base::Result;
using base::Status;

namespace {

// ---- key text ----

// The longest key line, counted with its line feed.
constexpr size_t kMaxKeyLine = 64 * 1024;

// Splits a stream into lines at line feeds, dropping one carriage return before each line
// end. The last line may lack its line feed.
class lineReader {
 public:
  explicit lineReader(base::Stream& in) : in_(in) {}

  // The next line, or nullopt at the end of the stream.
  Result<std::optional<std::string>> next() {
    size_t scanFrom = start_;
    for (;;) {
      const size_t nl = buf_.find('\n', scanFrom);
      if (nl != std::string::npos) {
        if (nl - start_ + 1 > kMaxKeyLine) return tooLong();
        std::string line = buf_.substr(start_, nl - start_);
        start_ = nl + 1;
        return dropCR(std::move(line));
      }
      if (buf_.size() - start_ > kMaxKeyLine) return tooLong();
      if (eof_) {
        if (start_ == buf_.size()) return std::optional<std::string>();
        std::string line = buf_.substr(start_);
        start_ = buf_.size();
        return dropCR(std::move(line));
      }
      buf_.erase(0, start_);
      start_ = 0;
      scanFrom = buf_.size();
      uint8_t chunk[4096];
      auto n = in_.Read(chunk);
      if (!n) return base::Fail(n.error());
      if (*n == 0) eof_ = true;
      buf_.append(reinterpret_cast<const char*>(chunk), *n);
    }
  }

 private:
  static std::optional<std::string> dropCR(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  static std::unexpected<Error> tooLong() {
    return Failf("heroes: key line longer than {} bytes", kMaxKeyLine);
  }

  base::Stream& in_;
  std::string buf_;
  size_t start_ = 0;
  bool eof_ = false;
};

// The length of the white-space character (ASCII or Unicode, UTF-8 encoded) at the start of
// s, or 0.
size_t leadingSpace(std::string_view s) {
  if (s.empty()) return 0;
  switch (static_cast<uint8_t>(s[0])) {
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case ' ':
      return 1;
  }
  auto has = [&](std::string_view seq) { return s.starts_with(seq); };
  if (has("\xC2\x85") || has("\xC2\xA0")) return 2;
  if (has("\xE1\x9A\x80") || has("\xE2\x80\xA8") || has("\xE2\x80\xA9") || has("\xE2\x80\xAF") ||
      has("\xE2\x81\x9F") || has("\xE3\x80\x80")) {
    return 3;
  }
  if (s.size() >= 3 && has("\xE2\x80") && static_cast<uint8_t>(s[2]) >= 0x80 &&
      static_cast<uint8_t>(s[2]) <= 0x8A) {
    return 3;  // U+2000 to U+200A
  }
  return 0;
}

// The same for the white-space character that ends s.
size_t trailingSpace(std::string_view s) {
  for (size_t len = 1; len <= 3 && len <= s.size(); ++len) {
    if (leadingSpace(s.substr(s.size() - len)) == len) return len;
  }
  return 0;
}

std::string_view trimSpace(std::string_view s) {
  while (size_t n = leadingSpace(s)) s.remove_prefix(n);
  while (size_t n = trailingSpace(s)) s.remove_suffix(n);
  return s;
}

std::vector<std::string_view> splitCommas(std::string_view s) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t comma = s.find(',');
    parts.push_back(s.substr(0, comma));
    if (comma == std::string_view::npos) return parts;
    s.remove_prefix(comma + 1);
  }
}

// A decimal integer with an optional sign and nothing else around it.
Result<int64_t> parseInt(std::string_view s) {
  std::string_view digits = s;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return Failf("parsing {}: invalid syntax", base::Quote(s));
  }
  // Parsed as a magnitude so that the most negative value is in range too.
  uint64_t mag = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), mag);
  const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + negative;
  if (ec != std::errc() || mag > limit)
    return Failf("parsing {}: value out of range", base::Quote(s));
  return negative ? static_cast<int64_t>(0 - mag) : static_cast<int64_t>(mag);
}

Result<std::pair<int64_t, int64_t>> splitTwoInts(std::string_view s) {
  const auto parts = splitCommas(s);
  if (parts.size() != 2) return Failf("want 2 ints, got {}", parts.size());
  const int64_t a = HV_TRY(parseInt(trimSpace(parts[0])));
  const int64_t b = HV_TRY(parseInt(trimSpace(parts[1])));
  return std::pair{a, b};
}

Status decodeKeyLine(std::string_view t, Key& k) {
  constexpr std::string_view kMaxSize = "Max size ";
  constexpr std::string_view kCenter = "Center ";
  if (t.starts_with(kMaxSize)) {
    auto v = splitTwoInts(t.substr(kMaxSize.size()));
    if (!v) return Failf("heroes: max size {}: {}", base::Quote(t), v.error());
    std::tie(k.MaxWidth, k.MaxHeight) = *v;
    return base::Ok();
  }
  if (t.starts_with(kCenter)) {
    auto v = splitTwoInts(t.substr(kCenter.size()));
    if (!v) return Failf("heroes: center {}: {}", base::Quote(t), v.error());
    std::tie(k.CenterX, k.CenterY) = *v;
    return base::Ok();
  }
  const auto fields = splitCommas(t);
  if (fields.size() != 3) return Failf("heroes: malformed key line {}", base::Quote(t));
  auto start = parseInt(fields[1]);
  if (!start) return Failf("heroes: key start {}: {}", base::Quote(t), start.error());
  auto end = parseInt(fields[2]);
  if (!end) return Failf("heroes: key end {}: {}", base::Quote(t), end.error());
  k.Groups.push_back({std::string(fields[0]), *start, *end});
  return base::Ok();
}

// ---- archive ----

constexpr size_t kMiB = 1024 * 1024;
constexpr size_t kFirstTrial = 2 * kMiB;
constexpr size_t kLastTrial = 64 * kMiB;

// A decompression buffer shared by all blocks of one archive while it is opened: it grows
// only when a block does not fit and is left uninitialised, so untouched pages cost nothing.
struct trialBuffer {
  std::unique_ptr<uint8_t[]> data;
  size_t size = 0;

  std::span<uint8_t> atLeast(size_t n) {
    if (size < n) {
      data.reset();  // drop the old buffer before taking the larger one
      data = std::make_unique_for_overwrite<uint8_t[]>(n);
      size = n;
    }
    return {data.get(), size};
  }
};

// The decompressed size of one block: the number of bytes it decompresses to in a buffer
// of 2, 4, ... 64 MiB, the first that holds it. A stream that fits gives the same bytes in
// any buffer that holds it, so a buffer already grown for an earlier block is used whole,
// and nothing beyond the most an LZO stream of this length can produce is ever tried.
Result<size_t> lzoUncompressedSize(std::span<const uint8_t> block, trialBuffer& trial) {
  const size_t limit = static_cast<size_t>(
      std::min<uint64_t>(kLastTrial, platform::Lzo1xMaxDecompressedSize(block.size())));
  size_t level = kFirstTrial;
  for (;;) {
    auto buf = trial.atLeast(std::min(level, limit));
    if (auto n = platform::Lzo1xDecompress(block, buf)) return *n;
    if (buf.size() >= limit) break;
    while (level <= buf.size()) level *= 2;
  }
  return base::Fail(Error::New("lzo block exceeds 64 MB"));
}

// ---- frames ----

void putRGB565(uint8_t* px, uint16_t c) {
  const cpacked::RGB8 v = cpacked::ExpandRGB565(c);
  px[0] = v.R;
  px[1] = v.G;
  px[2] = v.B;
  px[3] = 255;
}

// The most pixels a decoded frame may have (64 MiB of RGBA); hero frames are a few hundred
// pixels on a side, so a larger one can only come from a damaged record.
constexpr uint64_t kMaxFramePixels = uint64_t{1} << 24;

// Walks the row records of a frame, checking every bound; with Paint it also writes the
// pixels into pix (width x height RGBA), which it may do only after a walk without it
// succeeded.
template <bool Paint>
Status walkFrame(std::span<const uint8_t> d, int width, int height, uint8_t* pix) {
  const uint64_t size = d.size();
  const uint64_t base = base::LoadU32(d.data() + 4);
  uint64_t p = 12;
  for (int y = 0; y < height; ++y) {
    if (p + 2 > size) return Failf("heroes: line {} header out of range (pos={})", y, p);
    const uint64_t n = base::LoadU16(d.data() + p);
    if (n == 0) {
      p += 8;
      continue;
    }
    if (p + 8 + 4 * n > size) {
      return Failf("heroes: line {} body out of range (pos={}, n={})", y, p, n);
    }
    uint64_t o = base::LoadU32(d.data() + p + 2);
    for (uint64_t k = 0; k < n; ++k) {
      const unsigned x = base::LoadU16(d.data() + p + 6 + 4 * k);
      const uint64_t count = base::LoadU16(d.data() + p + 8 + 4 * k);
      if (base + o + 2 * count > size) {
        return Failf("heroes: line {} span {} pixels out of range", y, k);
      }
      if constexpr (Paint) {
        const uint8_t* src = d.data() + base + o;
        uint8_t* row = pix + static_cast<size_t>(y) * width * 4;
        const uint64_t visible =
            x < static_cast<unsigned>(width) ? std::min<uint64_t>(count, width - x) : 0;
        for (uint64_t i = 0; i < visible; ++i) {
          putRGB565(row + (x + i) * 4, base::LoadU16(src + 2 * i));
        }
      }
      o += 2 * count;
    }
    p += 8 + 4 * n;
  }
  return base::Ok();
}

}  // namespace

namespace detail {

Result<Image> decodeFrame(std::span<const uint8_t> data, int width, int height) {
  if (data.size() < 12) return Failf("heroes: frame too small ({} bytes)", data.size());
  // A first walk checks every row against the data, so the image is allocated only for
  // rows the data really holds.
  HV_TRY(walkFrame<false>(data, width, height, nullptr));
  const uint64_t pixels = static_cast<uint64_t>(std::max(width, 0)) * std::max(height, 0);
  if (pixels > kMaxFramePixels) {
    return Failf("heroes: frame {}x{} exceeds {} pixels", width, height, kMaxFramePixels);
  }
  Image img;
  img.Width = width;
  img.Height = height;
  img.Pix.assign(pixels * 4, 0);
  HV_TRY(walkFrame<true>(data, width, height, img.Pix.data()));
  return img;
}

}  // namespace detail

Result<Key> DecodeKey(base::Stream& text) {
  lineReader lines(text);
  Key k;
  for (;;) {
    auto line = lines.next();
    if (!line) return base::Fail(line.error());
    if (!*line) return k;
    const std::string_view t = trimSpace(**line);
    if (t.empty()) continue;
    HV_TRY(decodeKeyLine(t, k));
  }
}

Result<std::vector<IDCRecord>> DecodeIDC(base::Stream& in) {
  std::vector<IDCRecord> recs;
  for (size_t i = 0;; ++i) {
    uint8_t b[kIDCRecordSize];
    if (auto st = base::ReadFull(in, b); !st) {
      if (st.error() == base::ErrEOF()) return recs;
      if (st.error() == base::ErrUnexpectedEOF()) {
        return Failf("heroes: idc rec[{}] truncated: {}", i, st.error());
      }
      return Failf("heroes: idc rec[{}]: {}", i, st.error());
    }
    IDCRecord r;
    r.Offset = base::LoadU32(b);
    r.Size = base::LoadU32(b + 4);
    r.XMin = static_cast<int16_t>(base::LoadU16(b + 8));
    r.YMin = static_cast<int16_t>(base::LoadU16(b + 10));
    r.Width = base::LoadU16(b + 12);
    r.Height = base::LoadU16(b + 14);
    for (size_t j = 0; j < r.AttachPairs.size(); ++j) {
      r.AttachPairs[j] = static_cast<int16_t>(base::LoadU16(b + 16 + 2 * j));
    }
    recs.push_back(r);
  }
}

Result<BIC> OpenBIC(std::vector<uint8_t> raw, const Key* key, std::vector<IDCRecord> records) {
  if (key == nullptr) return base::Fail(Error::New("heroes: nil key"));
  BIC b;
  b.blocks.reserve(std::min(key->Groups.size(), raw.size() / 4));
  trialBuffer trial;
  size_t off = 0;
  int64_t cum = 0;
  for (const Group& g : key->Groups) {
    if (raw.size() - off < 4) {
      return Failf("heroes: bic truncated at group {} (off={})", g.Name, off);
    }
    const uint32_t csize = base::LoadU32(raw.data() + off);
    if (csize > raw.size() - off - 4) {
      return Failf("heroes: group {} block truncated (off={} csize={})", g.Name, off, csize);
    }
    const auto block = std::span<const uint8_t>(raw).subspan(off + 4, csize);
    auto usize = lzoUncompressedSize(block, trial);
    if (!usize) return Failf("heroes: group {} lzo size: {}", g.Name, usize.error());
    b.blocks.push_back({off, csize, *usize, cum, g.Start, g.End});
    cum += static_cast<int64_t>(*usize);
    off += 4 + size_t{csize};
  }
  b.cache.resize(b.blocks.size());
  b.raw = std::move(raw);
  b.idc = std::move(records);
  return b;
}

Result<std::span<const uint8_t>> BIC::blockBuffer(size_t i) {
  if (cache[i]) return std::span<const uint8_t>(*cache[i]);
  const bicBlock& blk = blocks[i];
  std::vector<uint8_t> out(blk.usize);
  const auto src = std::span<const uint8_t>(raw).subspan(blk.bicOff + 4, blk.csize);
  auto n = platform::Lzo1xDecompress(src, out);
  if (!n) return Failf("heroes: block {} lzo: {}", i, n.error());
  if (*n != blk.usize) {
    return Failf("heroes: block {} decompressed to {} bytes, want {}", i, *n, blk.usize);
  }
  cache[i] = std::move(out);
  return std::span<const uint8_t>(*cache[i]);
}

Result<Image> BIC::Frame(const IDCRecord& record, int64_t frame) {
  // The first frame of a group starts its block, whatever its record's offset says.
  size_t bi = blocks.size();
  int64_t local = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].startFrame == frame) {
      bi = i;
      break;
    }
  }
  if (bi == blocks.size()) {
    const int64_t want = record.Offset;
    for (size_t i = 0; i < blocks.size(); ++i) {
      const bicBlock& blk = blocks[i];
      if (want >= blk.cumOff && want < blk.cumOff + static_cast<int64_t>(blk.usize)) {
        bi = i;
        local = want - blk.cumOff;
        break;
      }
    }
    if (bi == blocks.size()) {
      return Failf("heroes: frame {} offset {} outside any block", frame, record.Offset);
    }
  }
  const bicBlock& blk = blocks[bi];
  if (local + int64_t{record.Size} > static_cast<int64_t>(blk.usize)) {
    return Failf("heroes: frame {} (local={} sz={}) crosses block {} boundary at {}", frame, local,
                 record.Size, bi, blk.usize);
  }
  const auto data = HV_TRY(blockBuffer(bi));
  return detail::decodeFrame(data.subspan(static_cast<size_t>(local), record.Size), record.Width,
                             record.Height);
}

}  // namespace halvenrook::assets::heroes
