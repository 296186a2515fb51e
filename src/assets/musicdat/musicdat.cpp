/*
 * Decodes music.dat from one in-memory buffer as three sections read in order: tracks, ambients,
 * then zones. No bytes may follow the last zone. Every count goes through readCount, which refuses
 * a count that could not fit in the bytes left at that entry's smallest size, so no reserve asks
 * for more than the data could hold. Each failure is wrapped with the section, entry and list it
 * happened in.
 */
#include "assets/musicdat/musicdat.h"

#include <cmath>
#include <utility>

#include "base/format.h"

namespace halvenrook::assets::musicdat {
namespace {

using base::ByteReader;
using base::Errorf;
using base::Failf;
using base::Result;

// Smallest encodings of one entry, the bound every count is checked against before its
// list is allocated.
constexpr size_t kMinTrack = 12;      // two text lengths and the trailing word
constexpr size_t kMinAmbient = 8;     // two text lengths
// 4 for the label length, 5*4 for the list counts and 4 for the flag make 28.
constexpr size_t kMinZone = 28;       // a text length, five list counts, the flag
constexpr size_t kMinAssignment = 8;  // a text length and the volume

// Dividing the remaining bytes by the entry size, rather than multiplying the count, cannot
// overflow. Example: with 100 bytes left and minEntry 12, at most 8 entries pass, so a count of 9
// fails.
Result<uint32_t> readCount(ByteReader& r, size_t minEntry) {
  const uint32_t count = HV_TRY(r.U32());
  if (count > r.Remaining() / minEntry) return Failf("count {} exceeds remaining data", count);
  return count;
}

Result<std::string> readLenStr(ByteReader& r) {
  const uint32_t n = HV_TRY(r.U32());
  // The length is checked first, so an overlong length fails with its own message.
  if (n > r.Remaining()) return Failf("string length {} exceeds remaining data", n);
  auto bytes = HV_TRY(r.Bytes(n));
  return std::string(bytes.begin(), bytes.end());
}

Result<std::vector<Track>> readSection(ByteReader& r, bool trail) {
  const uint32_t count = HV_TRY(readCount(r, trail ? kMinTrack : kMinAmbient));
  std::vector<Track> tracks;
  tracks.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    Track t;
    auto label = readLenStr(r);
    if (!label) return Failf("entry {} label: {}", i, label.error());
    t.Label = std::move(*label);
    auto filename = readLenStr(r);
    if (!filename) return Failf("entry {} filename: {}", i, filename.error());
    t.Filename = std::move(*filename);
    if (trail) {
      // The trailing word is read only to step over it; its value is dropped.
      if (auto word = r.U32(); !word) return Failf("entry {} trail: {}", i, word.error());
    }
    tracks.push_back(std::move(t));
  }
  return tracks;
}

Result<Zone> readZone(ByteReader& r, uint32_t i) {
  Zone z;
  auto label = readLenStr(r);
  if (!label) return Failf("music.dat zone {} label: {}", i, label.error());
  z.Label = std::move(*label);
  // Each of the kZoneLists lists has its own count, bounded by the smallest assignment entry.
  for (int j = 0; j < kZoneLists; ++j) {
    auto count = readCount(r, kMinAssignment);
    if (!count) return Failf("music.dat zone {} list {}: {}", i, j, count.error());
    auto& list = z.Lists[j];
    list.reserve(*count);
    for (uint32_t k = 0; k < *count; ++k) {
      Assignment a;
      auto alabel = readLenStr(r);
      if (!alabel) return Failf("music.dat zone {} list {} entry {}: {}", i, j, k, alabel.error());
      a.Label = std::move(*alabel);
      auto volume = r.F32();
      if (!volume) return Failf("music.dat zone {} list {} volume: {}", i, j, volume.error());
      a.Volume = *volume;
      // Written as a negated range test so that NaN is refused too; -0 passes.
      if (!(a.Volume >= 0 && a.Volume <= 1)) {
        return Failf("music.dat zone {} list {}: invalid volume {}", i, j,
                     base::FormatFloat32(a.Volume));
      }
      list.push_back(std::move(a));
    }
  }
  // The flag comes after all five lists.
  auto flag = r.U32();
  if (!flag) return Failf("music.dat zone {} flag: {}", i, flag.error());
  z.Flag = *flag;
  return z;
}

}  // namespace

Result<File> Decode(base::Stream& stream) {
  // The whole stream is read first, so the trailing-byte check covers the entire file.
  const std::vector<uint8_t> data = HV_TRYF(base::ReadAll(stream), "music.dat: read file");
  return Decode(data);
}

Result<File> Decode(std::span<const uint8_t> data) {
  ByteReader r(data);
  File f;
  f.Tracks = HV_TRYF(readSection(r, true), "music.dat section 1 (tracks)");
  f.Ambients = HV_TRYF(readSection(r, false), "music.dat section 2 (ambients)");
  const uint32_t zones = HV_TRYF(readCount(r, kMinZone), "music.dat section 3 (zones)");
  f.Zones.reserve(zones);
  for (uint32_t i = 0; i < zones; ++i) f.Zones.push_back(HV_TRY(readZone(r, i)));
  // Any byte left after the last zone fails the whole decode.
  if (r.Remaining() > 0) return Failf("music.dat: {} trailing bytes", r.Remaining());
  return f;
}

}  // namespace halvenrook::assets::musicdat
