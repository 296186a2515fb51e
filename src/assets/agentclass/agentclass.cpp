/*
 * Finds the agent class section in a whole data file and returns its class 0. The section text is
 * searched for byte by byte and one zero byte after it is skipped if present. The direction counts
 * and the length-prefixed name are then read at fixed offsets from that point. readLPString checks
 * the name's bounds itself, so ReadHero checks only that the bytes up to the name's length word
 * are present.
 */
#include "assets/agentclass/agentclass.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "base/format.h"

namespace halvenrook::assets::agentclass {
namespace {

struct LPString {
  std::string text;
  size_t next;  // the position just after it
};

// A 32-bit little-endian length and that many bytes of text, at pos.
base::Result<LPString> readLPString(std::span<const uint8_t> data, size_t pos) {
  // Testing pos > size first keeps size - pos from wrapping when pos lies past the end.
  if (pos > data.size() || data.size() - pos < 4) {
    return base::Fail(base::Error::New("EOF in length"));
  }
  const uint32_t n = base::LoadU32(data.data() + pos);
  if (n > kMaxNameLength) return base::Failf("string len {} implausible", n);
  // Example: n = 5 at pos 796 needs 9 bytes from pos and gives next = 805.
  if (data.size() - pos < 4 + uint64_t{n}) return base::Failf("EOF in body (n={})", n);
  const auto* body = data.data() + pos + 4;
  return LPString{std::string(body, body + n), pos + 4 + n};
}

// Only one zero byte is dropped, so a name ending in two zero bytes keeps one.
std::string stripNul(std::string s) {
  if (!s.empty() && s.back() == '\0') s.pop_back();
  return s;
}

}  // namespace

base::Result<Class> ReadHero(base::Stream& reader) {
  const std::vector<uint8_t> data = HV_TRYF(base::ReadAll(reader), "agentclass: read data.000");

  const auto found = std::search(data.begin(), data.end(), kSection.begin(), kSection.end(),
                                 [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
  if (found == data.end()) {
    return base::Failf("agentclass: section {} not found", base::Quote(kSection));
  }
  size_t p = static_cast<size_t>(found - data.begin()) + kSection.size();
  if (p < data.size() && data[p] == 0) ++p;

  const size_t left = data.size() - p;
  if (left < kCountSize) return base::Fail(base::Error::New("agentclass: truncated count"));
  if (left < kNameOffset) {
    return base::Fail(base::Error::New("agentclass: truncated class 0 record"));
  }

  Class hero;
  std::copy_n(data.begin() + static_cast<ptrdiff_t>(p + kDirCountsOffset), kSlots,
              hero.DirCounts.begin());
  auto name = HV_TRYF(readLPString(data, p + kNameOffset), "agentclass: class 0 name");
  hero.Name = stripNul(std::move(name.text));
  return hero;
}

}  // namespace halvenrook::assets::agentclass
