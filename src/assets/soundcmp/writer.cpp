/*
 * Builds sound.cmp bytes: a 32-bit entry count, then per entry the name length, its scrambled
 * name, a zero byte after any non-empty name, and offset, size and flags.
 */
#include "assets/soundcmp/writer.h"

#include "base/bytes.h"

namespace halvenrook::assets::soundcmp {
namespace {

size_t indexEntrySize(const std::string& name) {
  // A 5-byte name takes 4 + 5 + 1 + 12 = 22 bytes; an empty one takes 16.
  return 4 + name.size() + (name.empty() ? 0 : 1) + 12;
}

void putEntry(base::ByteWriter& w, const std::string& name, uint32_t offset, uint32_t size,
              uint32_t flags, const NameKey& key) {
  w.U32(static_cast<uint32_t>(name.size()));
  for (size_t j = 0; j < name.size(); ++j) {
    // Same transform Archive::Open undoes.
    w.U8(static_cast<uint8_t>(~static_cast<uint8_t>(name[j]) ^ key[j % key.size()]));
  }
  if (!name.empty()) w.U8(0);  // the byte the reader skips
  w.U32(offset);
  w.U32(size);
  w.U32(flags);
}

}  // namespace

std::vector<uint8_t> Encode(std::span<const Source> files, const NameKey& key) {
  // The first data byte follows the whole index: names of 5 and 3 bytes give 4 + 22 + 20 = 46.
  size_t offset = 4;
  for (const Source& f : files) offset += indexEntrySize(f.Name);
  base::ByteWriter w;
  w.U32(static_cast<uint32_t>(files.size()));
  for (const Source& f : files) {
    putEntry(w, f.Name, static_cast<uint32_t>(offset), static_cast<uint32_t>(f.Data.size()),
             f.Flags, key);
    offset += f.Data.size();
  }
  for (const Source& f : files) w.Bytes(f.Data);
  return w.Take();
}

std::vector<uint8_t> EncodeIndex(std::span<const Entry> entries, const NameKey& key) {
  base::ByteWriter w;
  w.U32(static_cast<uint32_t>(entries.size()));
  for (const Entry& e : entries) {
    putEntry(w, e.Name, static_cast<uint32_t>(e.Offset), static_cast<uint32_t>(e.Size), e.Flags,
             key);
  }
  return w.Take();
}

}  // namespace halvenrook::assets::soundcmp
