// Opens archives built in memory for the image list tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "assets/cpacked/cpacked.h"
#include "assets/cpacked/writer.h"
#include "base/file.h"

namespace halvenrook::assets::cpacked::testutil {

// A ReaderAt over memory that counts the reads it serves.
class CountingReaderAt final : public base::ReaderAt {
 public:
  explicit CountingReaderAt(std::span<const uint8_t> data) : inner_(data) {}
  base::Status ReadAt(std::span<uint8_t> dst, int64_t offset) noexcept override {
    ++reads;
    return inner_.ReadAt(dst, offset);
  }
  int reads = 0;

 private:
  base::MemoryReaderAt inner_;
};

// An archive with its blob reader, kept together so the reader's blob stays alive.
struct Opened {
  std::vector<uint8_t> index;
  std::vector<uint8_t> blob;
  std::unique_ptr<CountingReaderAt> at;
  std::optional<Reader> reader;
};

// Opens index and blob with the blob's true length, or `blob_len` when given.
inline std::unique_ptr<Opened> Open(std::vector<uint8_t> index, std::vector<uint8_t> blob,
                                    std::optional<int64_t> blob_len = std::nullopt) {
  auto o = std::make_unique<Opened>();
  o->index = std::move(index);
  o->blob = std::move(blob);
  o->at = std::make_unique<CountingReaderAt>(o->blob);
  auto r = NewReader(o->index, *o->at, blob_len.value_or(static_cast<int64_t>(o->blob.size())));
  if (r) o->reader.emplace(std::move(*r));
  return o;
}

inline std::unique_ptr<Opened> Open(const Archive& a) { return Open(a.Index, a.Blob); }

// An archive of one image with the given index fields and a hand-made payload.
inline std::unique_ptr<Opened> OpenPayload(uint32_t width, uint32_t height,
                                           std::vector<uint8_t> payload,
                                           uint32_t flags = kFlagSpanCoded) {
  Image img;
  img.Width = width;
  img.Height = height;
  img.Flags = flags;
  img.Payload = std::move(payload);
  return Open(*WriteArchive(std::span<const Image>(&img, 1)));
}

}  // namespace halvenrook::assets::cpacked::testutil
