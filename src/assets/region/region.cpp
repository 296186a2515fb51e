/*
 * Decodes a region file from a whole-stream buffer. It checks the magic, reads a known sub-tag,
 * reads the record count and that many records, and refuses trailing bytes. Each record holds four
 * words, a name, a flag byte and a vertex list whose coordinates must all be finite.
 * Record::Bounds and Record::Contains work on the decoded vertices. Contains sums winding through
 * detail::onEdgeOrWind over every edge, starting with the edge from the last vertex back to the
 * first.
 */
#include "assets/region/region.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "base/format.h"

namespace halvenrook::assets::region {
namespace {

// A length-prefixed text: a 32-bit length, then that many bytes of which the last is a
// zero that does not belong to the text. A length of 0 is the empty text.
base::Result<std::string> readNulString(base::ByteReader& in) {
  const uint32_t n = HV_TRY(in.U32());
  // The length is checked against the remaining bytes before anything is read, even for a length
  // of 0.
  if (n > in.Remaining()) return base::Failf("string length {} exceeds remaining data", n);
  if (n == 0) return std::string();
  const std::span<const uint8_t> bytes = HV_TRY(in.Bytes(n));
  // A text whose last byte is not zero fails.
  if (bytes.back() != 0) return base::Fail(base::Error::New("missing NUL terminator"));
  return std::string(bytes.begin(), bytes.end() - 1);
}

bool knownSubTag(std::string_view tag) {
  return std::find(kSubTags.begin(), kSubTags.end(), tag) != kSubTags.end();
}

base::Result<double> readF64(base::ByteReader& in) {
  const uint64_t bits = HV_TRY(in.U64());
  // The 64 bits are reinterpreted as a double, so NaN and infinities can come out here; readRecord
  // refuses them later.
  return std::bit_cast<double>(bits);
}

base::Status readVertices(base::ByteReader& in, std::vector<Vertex>& out, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    Vertex v;
    v.X = HV_TRY(readF64(in));
    v.Y = HV_TRY(readF64(in));
    // The opaque bytes are kept as stored.
    HV_TRY(in.Read(v.Opaque));
    out.push_back(v);
  }
  return base::Ok();
}

base::Result<Record> readRecord(base::ByteReader& in, uint32_t i) {
  Record rec;
  for (uint32_t* field : {&rec.Var0, &rec.Var1, &rec.Var2, &rec.WorldID}) {
    auto v = in.U32();
    if (!v) return base::Failf("region: record {} fields: {}", i, v.error());
    *field = *v;
  }
  auto name = readNulString(in);
  if (!name) return base::Failf("region: record {} name: {}", i, name.error());
  rec.Name = std::move(*name);
  auto flag = in.U8();
  if (!flag) return base::Failf("region: record {} flag: {}", i, flag.error());
  rec.Flag = *flag;
  auto count = in.U32();
  if (!count) return base::Failf("region: record {} vertex count: {}", i, count.error());
  // The count is bounded by the remaining bytes over kVertexSize before the reserve, so a huge
  // count fails instead of allocating.
  if (*count > in.Remaining() / kVertexSize) {
    return base::Failf("region: record {} vertex count {} exceeds remaining data", i, *count);
  }
  rec.Vertices.reserve(*count);
  if (auto st = readVertices(in, rec.Vertices, *count); !st) {
    return base::Failf("region: record {} vertices: {}", i, st.error());
  }
  // Finiteness is checked only after all vertices are read, so a short read is reported before a
  // bad coordinate.
  for (size_t k = 0; k < rec.Vertices.size(); ++k) {
    if (!std::isfinite(rec.Vertices[k].X) || !std::isfinite(rec.Vertices[k].Y)) {
      return base::Failf("region: record {} vertex {} has non-finite coordinates", i, k);
    }
  }
  return rec;
}

}  // namespace

base::Result<File> Decode(base::Stream& stream) {
  const std::vector<uint8_t> data = HV_TRYF(base::ReadAll(stream), "region: read file");
  // Data shorter than the magic fails the same way as a mismatch. Each char is compared as an
  // unsigned byte.
  if (data.size() < kMagic.size() ||
      !std::equal(kMagic.begin(), kMagic.end(), data.begin(),
                  [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; })) {
    return base::Fail(base::Error::New("region: bad magic"));
  }
  base::ByteReader in(data);
  in.Seek(kMagic.size());

  File file;
  file.Tag = HV_TRYF(readNulString(in), "region: sub-tag");
  if (!knownSubTag(file.Tag)) {
    return base::Failf("region: unknown sub-tag {}", base::Quote(file.Tag));
  }

  const uint32_t count = HV_TRYF(in.U32(), "region: count");
  // Same bound as for vertices, using the smallest record encoding.
  if (count > in.Remaining() / kMinRecordSize) {
    return base::Failf("region: count {} exceeds remaining data", count);
  }
  file.Records.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    file.Records.push_back(HV_TRY(readRecord(in, i)));
  }
  if (in.Remaining() != 0) return base::Failf("region: {} trailing bytes", in.Remaining());
  return file;
}

Box Record::Bounds() const noexcept {
  // Fewer than 3 vertices give a default-constructed Box.
  if (Vertices.size() < 3) return {};
  // Starting from the first vertex rather than from infinities keeps the box exact.
  Box b{Vertices[0].X, Vertices[0].Y, Vertices[0].X, Vertices[0].Y};
  for (const Vertex& v : Vertices) {
    b = {std::min(b.X0, v.X), std::min(b.Y0, v.Y), std::max(b.X1, v.X), std::max(b.Y1, v.Y)};
  }
  return b;
}

bool Record::Contains(double px, double py) const noexcept {
  // Degenerate polygons and non-finite points are always outside.
  if (Vertices.size() < 3 || !std::isfinite(px) || !std::isfinite(py)) return false;
  int64_t winding = 0;
  // p starts at the last vertex, so the first edge tested is the closing edge from the last vertex
  // to the first.
  const Vertex* p = &Vertices.back();
  for (const Vertex& c : Vertices) {
    // A point lying on an edge counts as inside and ends the loop at once.
    if (detail::onEdgeOrWind(*p, c, px, py, winding)) return true;
    p = &c;
  }
  // Non-zero winding rule: any winding other than 0 means inside.
  return winding != 0;
}

}  // namespace halvenrook::assets::region
