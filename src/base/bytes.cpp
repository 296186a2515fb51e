#include "base/bytes.h"

#include <algorithm>
#include <bit>

namespace halvenrook::base {

Status ByteReader::Need(size_t n) noexcept {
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
    if (*n == 0) return Fail(got == 0 ? ErrEOF() : ErrUnexpectedEOF());
    got += *n;
  }
  return Ok();
}

Result<std::vector<uint8_t>> ReadAll(Stream& stream) {
  std::vector<uint8_t> data;
  size_t got = 0;
  for (;;) {
    if (got == data.size()) data.resize(std::max<size_t>(4096, data.size() * 2));
    auto n = stream.Read(std::span<uint8_t>(data).subspan(got));
    if (!n) return Fail(n.error());
    if (*n == 0) break;
    got += *n;
  }
  data.resize(got);
  return data;
}

Result<size_t> MemoryStream::Read(std::span<uint8_t> dst) noexcept {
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
    if (*got == 0) return Fail(ErrEOF());
    n -= *got;
  }
  return Ok();
}

}  // namespace halvenrook::base
