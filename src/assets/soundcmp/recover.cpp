#include "assets/soundcmp/recover.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace halvenrook::assets::soundcmp {
namespace {

constexpr size_t kKeySize = std::tuple_size_v<NameKey>;
constexpr uint8_t kCaseBit = 0x20;
// Refinement rounds: pairing by the previous table settles within two or three.
constexpr int kRounds = 4;

bool isLetter(uint8_t c) noexcept { return (c | kCaseBit) >= 'a' && (c | kCaseBit) <= 'z'; }
// The bytes of plain file names: letters, digits, the path separators and the punctuation
// names are usually written with. A wrong case bit turns most of them into control
// characters or into symbols such as "|", "@" or "^".
bool isPlain(uint8_t c) noexcept {
  if (isLetter(c) || (c >= '0' && c <= '9')) return true;
  return std::string_view(" _-.\\/()'!&,+~#$%").find(static_cast<char>(c)) !=
         std::string_view::npos;
}
uint8_t foldCase(uint8_t c) noexcept {
  return isLetter(c) ? static_cast<uint8_t>(c & ~kCaseBit) : c;
}

// The table byte that stored byte s implies for plain byte p.
uint8_t implied(uint8_t s, uint8_t p) noexcept { return static_cast<uint8_t>(s ^ ~p); }
uint8_t decoded(uint8_t s, uint8_t k) noexcept { return static_cast<uint8_t>(~s ^ k); }

// Per table position: votes for the byte with its case bit cleared (every pair byte), and
// for the whole byte from plain bytes that are not letters (their case bit is exact).
struct tally {
  std::array<std::array<int64_t, 256>, kKeySize> folded{};
  std::array<std::array<int64_t, 256>, kKeySize> exact{};
  std::array<std::array<int64_t, 256>, kKeySize> asGiven{};  // letters' bytes as written
  std::array<bool, kKeySize> reached{};

  void vote(std::string_view s, std::string_view p) {
    for (size_t i = 0; i < s.size(); ++i) {
      const auto sb = static_cast<uint8_t>(s[i]);
      const auto pb = static_cast<uint8_t>(p[i]);
      const uint8_t v = implied(sb, pb);
      const size_t j = i % kKeySize;
      reached[j] = true;
      folded[j][v & ~kCaseBit]++;
      if (isLetter(pb)) {
        asGiven[j][v]++;
      } else {
        exact[j][v]++;
      }
    }
  }
};

// The number of index names whose bytes at positions j, j + 32, ... all decode to plain
// name characters with table byte k.
int64_t plainNames(std::span<const std::string> stored, size_t j, uint8_t k) {
  int64_t n = 0;
  for (const std::string& s : stored) {
    bool ok = true;
    for (size_t i = j; i < s.size() && ok; i += kKeySize) {
      ok = isPlain(decoded(static_cast<uint8_t>(s[i]), k));
    }
    if (ok) ++n;
  }
  return n;
}

NameKey settle(const tally& t, std::span<const std::string> stored, const NameKey& fallback) {
  NameKey key = fallback;
  for (size_t j = 0; j < kKeySize; ++j) {
    if (!t.reached[j]) continue;
    const auto& f = t.folded[j];
    const auto low = static_cast<uint8_t>(std::max_element(f.begin(), f.end()) - f.begin());
    const auto high = static_cast<uint8_t>(low | kCaseBit);
    auto pick = [&](const std::array<int64_t, 256>& votes) -> int {
      if (votes[low] == votes[high]) return -1;
      return votes[low] > votes[high] ? low : high;
    };
    int k = pick(t.exact[j]);
    if (k < 0) {
      const int64_t a = plainNames(stored, j, low);
      const int64_t b = plainNames(stored, j, high);
      if (a != b) k = a > b ? low : high;
    }
    if (k < 0) k = pick(t.asGiven[j]);  // only letters there: either case finds them
    key[j] = static_cast<uint8_t>(k < 0 ? low : k);
  }
  return key;
}

// How many bytes of the stored name decode under key to the plain name's, case ignored.
size_t agreement(std::string_view s, std::string_view p, const NameKey& key) noexcept {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const uint8_t d = decoded(static_cast<uint8_t>(s[i]), key[i % kKeySize]);
    if (foldCase(d) == foldCase(static_cast<uint8_t>(p[i]))) ++n;
  }
  return n;
}

}  // namespace

std::string ScrambleName(std::string_view name, const NameKey& key) {
  std::string s(name);
  for (size_t j = 0; j < s.size(); ++j) {
    s[j] = static_cast<char>(~static_cast<uint8_t>(s[j]) ^ key[j % kKeySize]);
  }
  return s;
}

KeyRecovery RecoverNameKey(std::span<const std::string> stored, std::span<const std::string> known,
                           const NameKey& fallback) {
  // Known names by length, each distinct lookup key once.
  std::unordered_map<size_t, std::vector<std::string_view>> byLength;
  std::unordered_set<std::string> seen;
  for (const std::string& k : known) {
    if (k.empty() || !seen.insert(detail::normalize(k)).second) continue;
    byLength[k.size()].push_back(k);
  }

  // First round. A right pair implies the true table at every position; a wrong one
  // differs somewhere. So over the positions every known name reaches, the table prefix
  // that the most pairs imply is taken as true (case bits aside), and only the pairs that
  // imply it vote. Without such agreement every pair votes.
  size_t reach = kKeySize;
  for (const auto& [len, list] : byLength) reach = std::min(reach, len);
  std::unordered_map<std::string, int64_t> prefixes;
  auto impliedPrefix = [reach](std::string_view s, std::string_view p) {
    std::string v(reach, '\0');
    for (size_t i = 0; i < reach; ++i) {
      v[i] = static_cast<char>(implied(static_cast<uint8_t>(s[i]), static_cast<uint8_t>(p[i])) &
                               ~kCaseBit);
    }
    return v;
  };
  for (const std::string& s : stored) {
    const auto it = byLength.find(s.size());
    if (it == byLength.end()) continue;
    for (std::string_view p : it->second) prefixes[impliedPrefix(s, p)]++;
  }
  std::string agreed;
  int64_t agreeing = 1;
  for (const auto& [prefix, n] : prefixes) {
    if (n > agreeing || (n == agreeing && n > 1 && prefix < agreed)) agreed = prefix, agreeing = n;
  }
  tally first;
  for (const std::string& s : stored) {
    const auto it = byLength.find(s.size());
    if (it == byLength.end()) continue;
    for (std::string_view p : it->second) {
      if (agreeing < 2 || impliedPrefix(s, p) == agreed) first.vote(s, p);
    }
  }
  KeyRecovery r{settle(first, stored, fallback), 0};

  // Then each index name pairs only with the known name it decodes closest to, among those
  // it decodes to exactly over the positions every known name reaches (case aside), until
  // the pairing no longer changes. Other sounds in the music folder share only the folder.
  std::vector<std::pair<size_t, std::string_view>> pairs, previous;
  for (int round = 0; round < kRounds; ++round) {
    pairs.clear();
    for (size_t i = 0; i < stored.size(); ++i) {
      const auto it = byLength.find(stored[i].size());
      if (it == byLength.end()) continue;
      size_t best = 0;
      std::string_view bestName;
      for (std::string_view p : it->second) {
        if (agreement(std::string_view(stored[i]).substr(0, reach), p.substr(0, reach), r.Key) <
            reach)
          continue;
        const size_t a = agreement(stored[i], p, r.Key);
        if (a > best) best = a, bestName = p;
      }
      if (!bestName.empty()) pairs.emplace_back(i, bestName);
    }
    if (pairs.empty() || pairs == previous) break;
    tally t;
    for (const auto& [i, p] : pairs) t.vote(stored[i], p);
    r.Key = settle(t, stored, fallback);
    previous = pairs;
  }
  r.Names = static_cast<int64_t>(previous.size());
  return r;
}

int64_t CountIndexed(std::span<const std::string> stored, std::span<const std::string> names,
                     const NameKey& key) {
  std::unordered_set<std::string> index;
  index.reserve(stored.size());
  for (const std::string& s : stored) {
    std::vector<uint8_t> b(s.begin(), s.end());
    detail::decodeName(b, key);
    index.insert(detail::normalize(std::string(b.begin(), b.end())));
  }
  std::unordered_set<std::string> counted;
  for (const std::string& n : names) {
    std::string k = detail::normalize(n);
    if (index.contains(k)) counted.insert(std::move(k));
  }
  return static_cast<int64_t>(counted.size());
}

}  // namespace halvenrook::assets::soundcmp
