#include "assets/soundcmp/soundcmp.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/bytes.h"
#include "base/format.h"
#include "base/unicode.h"

namespace halvenrook::assets::soundcmp {

using base::Failf;
using base::Result;

namespace {

// Every index entry takes at least this many bytes: the name length and the trailer.
constexpr uint64_t kMinEntryBytes = 16;
constexpr size_t kInitialNameBuffer = 256;

}  // namespace

namespace detail {

std::string normalize(std::string_view name) {
  std::string s(name);
  std::replace(s.begin(), s.end(), '/', '\\');
  return base::ToUpper(s);
}

void decodeName(std::span<uint8_t> name, const NameKey& key) noexcept {
  for (size_t j = 0; j < name.size(); ++j) {
    name[j] = static_cast<uint8_t>(~name[j] ^ key[j % key.size()]);
  }
}

}  // namespace detail

Result<Archive> Archive::Open(base::ReaderAt& r, int64_t size, const NameKey& key) {
  uint8_t word[4];
  HV_TRYF(r.ReadAt(word, 0), "read count");
  const uint32_t count = base::LoadU32(word);
  const uint64_t room = size > 4 ? static_cast<uint64_t>(size) - 4 : 0;
  if (count > room / kMinEntryBytes) {
    return Failf("read count: {} entries exceed file size {}", count, size);
  }

  Archive a(r, size);
  a.entries_.reserve(count);
  a.byName_.reserve(count);
  std::vector<uint8_t> nameBuf(kInitialNameBuffer);
  int64_t p = 4;
  for (uint32_t i = 0; i < count; ++i) {
    HV_TRYF(r.ReadAt(word, p), "entry {} name_len", i);
    const uint32_t n = base::LoadU32(word);
    // A name that runs past the end of the file could only fail to read; finding that out
    // before growing the buffer keeps a damaged length from allocating gigabytes.
    if (p + 4 + static_cast<int64_t>(n) > size) {
      return Failf("entry {} name: {}", i, base::ErrEOF());
    }
    if (n > nameBuf.size()) nameBuf.assign(n, 0);
    const std::span<uint8_t> name(nameBuf.data(), n);
    HV_TRYF(r.ReadAt(name, p + 4), "entry {} name", i);
    // A non-empty name is followed by one byte that is not part of the entry.
    const int64_t trailerAt = p + 4 + n + (n != 0 ? 1 : 0);
    uint8_t trailer[12];
    HV_TRYF(r.ReadAt(trailer, trailerAt), "entry {} trailer", i);
    detail::decodeName(name, key);
    Entry e;
    e.Name.assign(name.begin(), name.end());
    e.Offset = base::LoadU32(trailer);
    e.Size = base::LoadU32(trailer + 4);
    e.Flags = base::LoadU32(trailer + 8);
    a.byName_.insert_or_assign(detail::normalize(e.Name), a.entries_.size());
    a.entries_.push_back(std::move(e));
    p = trailerAt + 12;
  }
  return a;
}

Result<std::vector<uint8_t>> Archive::Read(std::string_view name) const {
  const auto it = byName_.find(detail::normalize(name));
  if (it == byName_.end()) return Failf("soundcmp: entry {} not found", base::Quote(name));
  const Entry& e = entries_[it->second];
  // The part past the end of the file reads as zeros, but a size that the whole file could
  // not hold is damage, not a short tail, and is not allocated.
  if (e.Size > size_) {
    return Failf("soundcmp: read {}: entry size {} exceeds archive size {}", base::Quote(name),
                 e.Size, size_);
  }
  std::vector<uint8_t> data(static_cast<size_t>(e.Size));
  const int64_t inside = std::clamp<int64_t>(size_ - e.Offset, 0, e.Size);
  if (inside > 0) {
    auto st = r_->ReadAt(std::span<uint8_t>(data.data(), static_cast<size_t>(inside)), e.Offset);
    if (!st && !st.error().Is(base::ErrEOF()) && !st.error().Is(base::ErrUnexpectedEOF())) {
      return Failf("soundcmp: read {}: {}", base::Quote(name), st.error());
    }
  }
  return data;
}

}  // namespace halvenrook::assets::soundcmp
