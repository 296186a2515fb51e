// Little-endian reading and writing of fixed-width values, over bytes in memory and over
// streams. A value that runs into the end of the data fails with ErrEOF when none of its
// bytes was left and ErrUnexpectedEOF when only part of it was.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"

namespace halvenrook::base {

inline uint16_t LoadU16(const uint8_t* p) noexcept {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t LoadU32(const uint8_t* p) noexcept {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline uint64_t LoadU64(const uint8_t* p) noexcept {
  return static_cast<uint64_t>(LoadU32(p)) | (static_cast<uint64_t>(LoadU32(p + 4)) << 32);
}

// Reads values from a span of bytes, front to back.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> data) noexcept : data_(data) {}

  Result<uint8_t> U8() noexcept;
  Result<uint16_t> U16() noexcept;
  Result<uint32_t> U32() noexcept;
  Result<uint64_t> U64() noexcept;
  Result<int16_t> I16() noexcept;
  Result<int32_t> I32() noexcept;
  Result<float> F32() noexcept;
  // Fills dst completely. A short read consumes what was left.
  Status Read(std::span<uint8_t> dst) noexcept;
  // The next n bytes, without copying.
  Result<std::span<const uint8_t>> Bytes(size_t n) noexcept;
  // Skips n bytes; fails with ErrEOF/ErrUnexpectedEOF like a read of n bytes.
  Status Skip(size_t n) noexcept;

  size_t Offset() const noexcept { return pos_; }
  size_t Remaining() const noexcept { return data_.size() - pos_; }
  size_t Size() const noexcept { return data_.size(); }
  void Seek(size_t pos) noexcept { pos_ = pos < data_.size() ? pos : data_.size(); }

 private:
  Status Need(size_t n) noexcept;
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

// A source of bytes read front to back (a file, a buffer).
class Stream {
 public:
  virtual ~Stream() = default;
  // Reads up to dst.size() bytes; 0 means the stream has ended.
  virtual Result<size_t> Read(std::span<uint8_t> dst) noexcept = 0;
};

// Fills dst from the stream: ErrEOF when the stream ended before the first byte,
// ErrUnexpectedEOF when it ended within dst, or the stream's own error.
Status ReadFull(Stream& stream, std::span<uint8_t> dst) noexcept;

// Reads exactly n bytes into a new buffer that grows only as the data arrives, so a
// damaged length costs no more memory than the stream really holds. Fails like ReadFull.
Result<std::vector<uint8_t>> ReadExactly(Stream& stream, uint64_t n);

// The most that one whole-file read (ReadAll, ReadFile) takes into memory: far above any
// real game file, far below what a damaged or endless input could make us allocate.
inline constexpr int64_t kMaxWholeRead = int64_t{1} << 30;

// Reads the stream to its end; a stream longer than limit fails with
// "read: input too large (more than LIMIT bytes)".
Result<std::vector<uint8_t>> ReadAll(Stream& stream, int64_t limit = kMaxWholeRead);

// A stream over bytes in memory (not owned).
class MemoryStream final : public Stream {
 public:
  explicit MemoryStream(std::span<const uint8_t> data) noexcept : data_(data) {}
  Result<size_t> Read(std::span<uint8_t> dst) noexcept override;

 private:
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

// Reads little-endian values from a stream.
class StreamReader {
 public:
  explicit StreamReader(Stream& stream) noexcept : stream_(stream) {}
  Result<uint8_t> U8() noexcept;
  Result<uint16_t> U16() noexcept;
  Result<uint32_t> U32() noexcept;
  Result<int32_t> I32() noexcept;
  Result<float> F32() noexcept;
  Status Read(std::span<uint8_t> dst) noexcept { return ReadFull(stream_, dst); }
  // Discards n bytes: ErrEOF if the stream ends before all of them were read.
  Status Skip(uint64_t n) noexcept;

 private:
  Stream& stream_;
};

// Appends little-endian values to a byte vector; used by the format writers.
class ByteWriter {
 public:
  void U8(uint8_t v) { buf_.push_back(v); }
  void U16(uint16_t v) {
    buf_.push_back(static_cast<uint8_t>(v));
    buf_.push_back(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) buf_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void U64(uint64_t v) {
    U32(static_cast<uint32_t>(v));
    U32(static_cast<uint32_t>(v >> 32));
  }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    U32(bits);
  }
  void Bytes(std::span<const uint8_t> b) { buf_.insert(buf_.end(), b.begin(), b.end()); }
  void Bytes(std::string_view s) { buf_.insert(buf_.end(), s.begin(), s.end()); }
  void Zeros(size_t n) { buf_.insert(buf_.end(), n, 0); }
  // Zero-terminated text after its 32-bit length, which counts the closing zero byte.
  void CountedText(std::string_view s) {
    U32(static_cast<uint32_t>(s.size() + 1));
    Bytes(s);
    U8(0);
  }
  // Overwrites a 32-bit value at an earlier position (for sizes known only later).
  void PatchU32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) buf_[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }
  size_t Size() const { return buf_.size(); }
  std::vector<uint8_t>& Buffer() { return buf_; }
  std::vector<uint8_t> Take() { return std::move(buf_); }

 private:
  std::vector<uint8_t> buf_;
};

}  // namespace halvenrook::base
