/*
 * Implements the little-endian readers. ByteReader reads from a span and checks each value through
 * Need, which on a shortfall moves the position to the end so that later reads report ErrEOF. The
 * stream side rests on ReadFull, which loops because a Stream may return fewer bytes than asked.
 * ReadExactly and ReadAll grow their buffers as data arrives, and StreamReader's value reads go
 * through ReadFull.
 */
#include "base/bytes.h"

#include <algorithm>
#include <bit>

namespace halvenrook::base {

Status ByteReader::Need(size_t n) noexcept {
  // The error is ErrEOF when nothing was left and ErrUnexpectedEOF when some bytes were; either
  // way, the rest of the data counts as consumed.
  if (Remaining() >= n) return Ok();
  const bool none = Remaining() == 0;
  pos_ = data_.size();
  return Fail(none ? ErrEOF() : ErrUnexpectedEOF());
}

Result<uint8_t> ByteReader::U8() noexcept {
  HV_TRY(Need(1));
  return data_[pos_++];
}

Result<uint16_t> ByteReader::U16() noexcept {
  HV_TRY(Need(2));
  const uint16_t v = LoadU16(data_.data() + pos_);
  pos_ += 2;
  return v;
}

Result<uint32_t> ByteReader::U32() noexcept {
  HV_TRY(Need(4));
  const uint32_t v = LoadU32(data_.data() + pos_);
  pos_ += 4;
  return v;
}

Result<uint64_t> ByteReader::U64() noexcept {
  HV_TRY(Need(8));
  const uint64_t v = LoadU64(data_.data() + pos_);
  pos_ += 8;
  return v;
}

// Reads the same bits unsigned and reinterprets them, so 0xFFFF becomes -1.
Result<int16_t> ByteReader::I16() noexcept {
  auto r = U16();
  if (!r) return Fail(r.error());
  const uint16_t v = *r;
  return static_cast<int16_t>(v);
}

Result<int32_t> ByteReader::I32() noexcept {
  auto r = U32();
  if (!r) return Fail(r.error());
  const uint32_t v = *r;
  return static_cast<int32_t>(v);
}

Result<float> ByteReader::F32() noexcept {
  auto r = U32();
  if (!r) return Fail(r.error());
  const uint32_t v = *r;
  return std::bit_cast<float>(v);
}

Status ByteReader::Read(std::span<uint8_t> dst) noexcept {
  if (dst.empty()) return Ok();
  const size_t n = std::min(dst.size(), Remaining());
  // Copies whatever is left before Need fails, so a short read still delivers the remaining bytes.
  std::copy_n(data_.data() + pos_, n, dst.data());
  HV_TRY(Need(dst.size()));
  pos_ += dst.size();
  return Ok();
}

Result<std::span<const uint8_t>> ByteReader::Bytes(size_t n) noexcept {
  if (n == 0) return std::span<const uint8_t>{};
  HV_TRY(Need(n));
  auto out = data_.subspan(pos_, n);
  pos_ += n;
  return out;
}

Status ByteReader::Skip(size_t n) noexcept {
  if (n == 0) return Ok();
  HV_TRY(Need(n));
  pos_ += n;
  return Ok();
}

Status ReadFull(Stream& stream, std::span<uint8_t> dst) noexcept {
  size_t got = 0;
  while (got < dst.size()) {
    auto n = stream.Read(dst.subspan(got));
    if (!n) return Fail(n.error());
    // A zero-length read means the stream has ended. Whether any byte of dst had arrived decides
    // between ErrEOF and ErrUnexpectedEOF.
    if (*n == 0) return Fail(got == 0 ? ErrEOF() : ErrUnexpectedEOF());
    got += *n;
  }
  return Ok();
}

namespace {
// The step by which stream buffers grow: large enough for few reads, small enough that
// a length field promising far more than the stream holds allocates little.
constexpr size_t kStreamChunk = 64 * 1024;
}  // namespace

Result<std::vector<uint8_t>> ReadExactly(Stream& stream, uint64_t n) {
  std::vector<uint8_t> out;
  while (out.size() < n) {
    const size_t have = out.size();
    const size_t step = static_cast<size_t>(std::min<uint64_t>(n - have, kStreamChunk));
    out.resize(have + step);
    auto st = ReadFull(stream, std::span<uint8_t>(out).subspan(have));
    if (!st) {
      // ReadFull only sees the current chunk, so an end exactly at a chunk boundary reports
      // ErrEOF. After earlier chunks have arrived, that end is a cut, not an empty stream.
      if (have > 0 && st.error().Is(ErrEOF())) return Fail(ErrUnexpectedEOF());
      return Fail(st.error());
    }
  }
  return out;
}

Result<std::vector<uint8_t>> ReadAll(Stream& stream, int64_t limit) {
  // Starts small so that the many little files cost little, and doubles from there.
  // One byte beyond the limit tells a stream at the limit from one longer than it.
  const size_t cap = static_cast<size_t>(std::max<int64_t>(limit, 0)) + 1;
  std::vector<uint8_t> out(std::min<size_t>(4096, cap));
  size_t have = 0;
  for (;;) {
    if (have == out.size()) {
      // With limit 10, cap is 11. A 10-byte stream ends with a zero read, while one of 11 or more
      // bytes fills the buffer to cap and fails here. A negative limit gives cap 1, which lets
      // only an empty stream through.
      if (have == cap) return Failf("read: input too large (more than {} bytes)", limit);
      out.resize(std::min(out.size() * 2, cap));
    }
    auto n = stream.Read(std::span<uint8_t>(out).subspan(have));
    if (!n) return Fail(n.error());
    if (*n == 0) break;
    have += *n;
  }
  out.resize(have);
  return out;
}

Result<size_t> MemoryStream::Read(std::span<uint8_t> dst) noexcept {
  // At the end of the data n is 0, which callers take as the end of the stream.
  const size_t n = std::min(dst.size(), data_.size() - pos_);
  std::copy_n(data_.data() + pos_, n, dst.data());
  pos_ += n;
  return n;
}

Result<uint8_t> StreamReader::U8() noexcept {
  uint8_t b[1];
  HV_TRY(ReadFull(stream_, b));
  return b[0];
}

Result<uint16_t> StreamReader::U16() noexcept {
  uint8_t b[2];
  HV_TRY(ReadFull(stream_, b));
  return LoadU16(b);
}

Result<uint32_t> StreamReader::U32() noexcept {
  uint8_t b[4];
  HV_TRY(ReadFull(stream_, b));
  return LoadU32(b);
}

Result<int32_t> StreamReader::I32() noexcept {
  auto r = U32();
  if (!r) return Fail(r.error());
  const uint32_t v = *r;
  return static_cast<int32_t>(v);
}

Result<float> StreamReader::F32() noexcept {
  auto r = U32();
  if (!r) return Fail(r.error());
  const uint32_t v = *r;
  return std::bit_cast<float>(v);
}

Status StreamReader::Skip(uint64_t n) noexcept {
  uint8_t buf[4096];
  while (n > 0) {
    const size_t want = n < sizeof(buf) ? static_cast<size_t>(n) : sizeof(buf);
    auto got = stream_.Read(std::span<uint8_t>(buf, want));
    if (!got) return Fail(got.error());
    // An end partway through also gives ErrEOF, not ErrUnexpectedEOF.
    if (*got == 0) return Fail(ErrEOF());
    n -= *got;
  }
  return Ok();
}

}  // namespace halvenrook::base
