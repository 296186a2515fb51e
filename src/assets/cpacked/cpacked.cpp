/*
 * Opens an image list archive and decodes its images on request. NewReader parses the whole index.
 * Each later call finds entry i's record in the blob, from its BlobOffset to the next entry's (or
 * to the blob's end), and reads the record's 4-byte declared size. It then reads or decompresses
 * the body that follows. DecodeCell also rejects unsupported flags and checks sizes before
 * allocating. It then copies each row's spans of RGB565 pixels into a zeroed buffer.
 */
#include "assets/cpacked/cpacked.h"

#include <cstring>
#include <utility>

#include "base/bytes.h"
#include "platform/codecs/lzo.h"

namespace halvenrook::assets::cpacked {

// A function-local static made on first call; every call returns the same object.
const base::Error& ErrIndexSize() {
  static const base::Error err = base::Error::New("cpacked: index size is not a multiple of 56");
  return err;
}

const base::Error& ErrEntryIndex() {
  static const base::Error err = base::Error::New("cpacked: entry index out of range");
  return err;
}

const base::Error& ErrBlobOffsets() {
  static const base::Error err =
      base::Error::New("cpacked: blob offsets out of order or beyond blob length");
  return err;
}

const base::Error& ErrUnsupportedCell() {
  static const base::Error err = base::Error::New("cpacked: unsupported cell flags");
  return err;
}

namespace {

Entry decodeEntry(const uint8_t* p) noexcept {
  Entry e;
  e.BlobOffset = base::LoadU32(p);
  e.Width = base::LoadU32(p + 4);
  e.Height = base::LoadU32(p + 8);
  e.Flags = base::LoadU32(p + 12);
  e.AnchorX = base::LoadU32(p + 16);
  e.AnchorY = base::LoadU32(p + 20);
  e.WidthInner = base::LoadU32(p + 24);
  e.HeightInner = base::LoadU32(p + 28);
  e.PackedDims = base::LoadU32(p + 32);
  for (size_t k = 0; k < e.Reserved.size(); ++k) e.Reserved[k] = base::LoadU32(p + 36 + 4 * k);
  return e;
}

// No LZO1X stream expands beyond Lzo1xMaxDecompressedSize, so a larger declaration is a
// lie that must not turn into an allocation.
base::Status checkDeclared(int64_t i, uint32_t declared, uint64_t body_len) {
  // Checked before any buffer of the declared size is allocated, in CellPayload and DecodeCell.
  if (declared > platform::Lzo1xMaxDecompressedSize(body_len)) {
    return base::Failf(
        "cpacked: entry {} declares {} uncompressed bytes, more than {} compressed bytes can "
        "hold",
        i, declared, body_len);
  }
  return base::Ok();
}

}  // namespace

base::Result<Reader> NewReader(std::span<const uint8_t> index, base::ReaderAt& blob,
                               int64_t blob_len) {
  if (index.size() % kEntrySize != 0) {
    return base::Failf("{}: {} bytes", ErrIndexSize(), index.size());
  }
  std::vector<Entry> entries;
  entries.reserve(index.size() / kEntrySize);
  for (size_t at = 0; at < index.size(); at += kEntrySize) {
    entries.push_back(decodeEntry(index.data() + at));
  }
  return Reader(std::move(entries), blob, blob_len);
}

base::Result<Entry> Reader::Entry(int64_t i) const {
  if (i < 0 || i >= Count()) return base::Failf("{}: {} (have {})", ErrEntryIndex(), i, Count());
  return entries_[static_cast<size_t>(i)];
}

// Expects a valid index, because entries_[k] is not range-checked here; readRecord calls Entry(i)
// first.
base::Result<Reader::Bounds> Reader::blobBounds(int64_t i) const {
  const size_t k = static_cast<size_t>(i);
  const int64_t start = entries_[k].BlobOffset;
  // Example: offsets 0 and 100 in a 250-byte blob give entry 0 [0, 100) and entry 1 [100, 250);
  // offsets that decrease fail as out of order.
  const int64_t end = k + 1 < entries_.size() ? int64_t{entries_[k + 1].BlobOffset} : blobLen_;
  if (start > end || end > blobLen_) {
    return base::Failf("{}: entry {} [{}, {}) blob={}", ErrBlobOffsets(), i, start, end, blobLen_);
  }
  return Bounds{start, end};
}

base::Result<Reader::Record> Reader::readRecord(int64_t i) const {
  HV_TRY(Entry(i));
  const Bounds b = HV_TRY(blobBounds(i));
  const int64_t size = b.end - b.start;
  // The record must hold at least its 4-byte size word; a body of zero bytes is still possible.
  if (size < 4) return base::Failf("cpacked: entry {} truncated (size {})", i, size);
  uint8_t head[4];
  if (auto st = blob_->ReadAt(head, b.start); !st) {
    return base::Failf("cpacked: read uncomp_size for entry {}: {}", i, st.error());
  }
  return Record{b, base::LoadU32(head)};
}

base::Status Reader::readBody(int64_t i, const Record& rec, std::span<uint8_t> dst) const {
  if (auto st = blob_->ReadAt(dst, rec.bounds.start + 4); !st) {
    return base::Failf("cpacked: read body for entry {}: {}", i, st.error());
  }
  return base::Ok();
}

// Decompresses the record's body into dst, which must be exactly the declared size.
base::Status Reader::decompress(int64_t i, const Record& rec, std::span<uint8_t> dst) const {
  const size_t body_len = static_cast<size_t>(rec.bounds.end - rec.bounds.start - 4);
  // The body goes into scratch memory that is overwritten whole, so it is not cleared.
  std::unique_ptr<uint8_t[]> body(new uint8_t[body_len > 0 ? body_len : 1]);
  HV_TRY(readBody(i, rec, std::span<uint8_t>(body.get(), body_len)));
  auto n = platform::Lzo1xDecompress(std::span<const uint8_t>(body.get(), body_len), dst);
  if (!n) return base::Failf("cpacked: lzo decompress entry {}: {}", i, n.error());
  // A stream that decodes to fewer bytes than declared fails here, so on success dst is fully
  // written, which is what lets callers skip clearing it.
  if (*n != dst.size()) {
    return base::Failf("cpacked: entry {} decompressed to {} bytes, want {}", i, *n, rec.declared);
  }
  return base::Ok();
}

base::Result<CompressedBody> Reader::CompressedPayload(int64_t i) const {
  const Record rec = HV_TRY(readRecord(i));
  CompressedBody out;
  out.UncompressedSize = rec.declared;
  // No checkDeclared here: the body's size comes from the blob bounds, and the declared size is
  // only passed on.
  out.Body.resize(static_cast<size_t>(rec.bounds.end - rec.bounds.start - 4));
  HV_TRY(readBody(i, rec, out.Body));
  return out;
}

base::Result<std::vector<uint8_t>> Reader::CellPayload(int64_t i) const {
  const Record rec = HV_TRY(readRecord(i));
  HV_TRY(checkDeclared(i, rec.declared, rec.bounds.end - rec.bounds.start - 4));
  std::vector<uint8_t> payload(rec.declared);
  HV_TRY(decompress(i, rec, payload));
  return payload;
}

base::Result<Cell> Reader::DecodeCell(int64_t i) const {
  const cpacked::Entry e = HV_TRY(Entry(i));
  // Flags are tested in this order, so 0x11 is reported as special and 0x05 as palette.
  if (e.Flags & kFlagSpecial) {
    return base::Failf("{}: entry {} flags=0x{:x} (special)", ErrUnsupportedCell(), i, e.Flags);
  }
  if (!(e.Flags & kFlagSpanCoded)) {
    return base::Failf("{}: entry {} flags=0x{:x} (raw 64x64)", ErrUnsupportedCell(), i, e.Flags);
  }
  if (e.Flags & kFlagPalette) {
    return base::Failf("{}: entry {} flags=0x{:x} (palette)", ErrUnsupportedCell(), i, e.Flags);
  }

  // The payload as CellPayload gives it, but in scratch memory that the decompressor
  // fills whole, so it is not cleared first.
  const Record rec = HV_TRY(readRecord(i));
  HV_TRY(checkDeclared(i, rec.declared, rec.bounds.end - rec.bounds.start - 4));
  // At least one byte is allocated even for a declared size of 0, while the span keeps the
  // declared length; such a payload then fails the length test below.
  std::unique_ptr<uint8_t[]> payload(new uint8_t[rec.declared > 0 ? rec.declared : 1]);
  const std::span<const uint8_t> p(payload.get(), rec.declared);
  HV_TRY(decompress(i, rec, std::span<uint8_t>(payload.get(), rec.declared)));
  const uint64_t len = p.size();
  // The payload header is 12 bytes: the pixel base offset is the 32-bit word at 4 and the line
  // count the 16-bit word at 10.
  if (len < 12) return base::Failf("cpacked: entry {} payload too short ({} bytes)", i, len);
  const uint32_t line_count = base::LoadU16(p.data() + 10);
  if (line_count != e.Height) {
    return base::Failf("cpacked: entry {} num_lines ({}) != height ({})", i, line_count, e.Height);
  }
  const uint64_t base_offset = base::LoadU32(p.data() + 4);
  if (base_offset > len) {
    return base::Failf("cpacked: entry {} base_offset ({}) past payload ({})", i, base_offset, len);
  }
  const uint64_t width = e.Width;
  // Width is widened to 64 bits so the product cannot wrap; the limit caps the buffer at 2^24
  // pixels, 32 MiB of RGB565.
  if (width * e.Height > kMaxCellPixels) {
    return base::Failf("cpacked: entry {} too large ({}x{} pixels, limit {})", i, e.Width, e.Height,
                       kMaxCellPixels);
  }

  Cell cell;
  cell.Width = e.Width;
  cell.Height = e.Height;
  cell.AnchorX = e.AnchorX;
  cell.AnchorY = e.AnchorY;
  // Example: PackedDims 0x00200010 gives hotspot X 16 and Y 32.
  cell.HotspotX = e.PackedDims & 0xFFFF;
  cell.HotspotY = e.PackedDims >> 16;
  cell.RGB565.assign(static_cast<size_t>(width * e.Height * 2), 0);

  // Each line record starts with its span count n and takes 8 + 4n bytes, so a line with n = 0 is
  // skipped as 8 bytes.
  uint64_t cursor = 12;
  for (uint32_t line = 0; line < line_count; ++line) {
    if (cursor + 4 > len) return base::Failf("cpacked: entry {} truncated at line {}", i, line);
    const uint32_t n = base::LoadU16(p.data() + cursor);
    if (n == 0) {
      cursor += 8;
      continue;
    }
    uint64_t src = 0;
    uint8_t* row = cell.RGB565.data() + static_cast<size_t>(line * width * 2);
    for (uint32_t j = 0; j < n; ++j) {
      const uint64_t record_end = cursor + 10 + 4 * uint64_t{j};
      if (len < record_end) {
        return base::Failf("cpacked: entry {} span {}/{} truncated at line {}", i, j, n, line);
      }
      // Only the first span reads a source offset, the 32-bit word at cursor + 2 relative to
      // base_offset; later spans take their pixels right after the previous span's.
      if (j == 0) src = base_offset + base::LoadU32(p.data() + cursor + 2);
      // Span j's start and count are the 16-bit words at cursor + 6 + 4j and cursor + 8 + 4j; for
      // a line at cursor 12, span 0 reads start at 18 and count at 20.
      const uint32_t start = base::LoadU16(p.data() + record_end - 4);
      const uint32_t count = base::LoadU16(p.data() + record_end - 2);
      // Both are at most 65535, so the 32-bit sum cannot wrap; start 60 with count 8 fails on a
      // 64-pixel row.
      if (start + count > width) {
        return base::Failf(
            "cpacked: entry {} span {} at line {} overflows width (start={} len={} w={})", i, j,
            line, start, count, e.Width);
      }
      if (src + 2 * uint64_t{count} > len) {
        return base::Failf("cpacked: entry {} pixel data overflow at line {} span {}", i, line, j);
      }
      if (count > 0) std::memcpy(row + size_t{start} * 2, p.data() + src, size_t{count} * 2);
      src += 2 * uint64_t{count};
    }
    cursor += 8 + 4 * uint64_t{n};
  }
  return cell;
}

}  // namespace halvenrook::assets::cpacked
