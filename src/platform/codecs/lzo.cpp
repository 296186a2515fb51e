#include "platform/codecs/lzo.h"

#include <lzo/lzo1x.h>

#include <mutex>

namespace halvenrook::platform {
namespace {

void InitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { lzo_init(); });
}

base::Error LzoError(int code) {
  switch (code) {
    case LZO_E_INPUT_OVERRUN:
      return base::Error::New("lzo: input overrun");
    case LZO_E_OUTPUT_OVERRUN:
      return base::Error::New("lzo: output overrun");
    case LZO_E_LOOKBEHIND_OVERRUN:
      return base::Error::New("lzo: lookbehind overrun");
    case LZO_E_EOF_NOT_FOUND:
      return base::Error::New("lzo: end of stream not found");
    default:
      return base::Errorf("lzo: error {}", code);
  }
}

}  // namespace

base::Result<size_t> Lzo1xDecompress(std::span<const uint8_t> src,
                                     std::span<uint8_t> dst) noexcept {
  InitOnce();
  if (src.empty()) return base::Fail(LzoError(LZO_E_INPUT_OVERRUN));
  lzo_uint out_len = dst.size();
  // The safe decompressor checks both buffers' bounds; a null output pointer is fine for
  // an empty buffer only when nothing is written, so give it a valid byte to point at.
  uint8_t dummy = 0;
  uint8_t* out = dst.empty() ? &dummy : dst.data();
  const int rc = lzo1x_decompress_safe(src.data(), src.size(), out, &out_len, nullptr);
  if (rc != LZO_E_OK && rc != LZO_E_INPUT_NOT_CONSUMED) return base::Fail(LzoError(rc));
  return static_cast<size_t>(out_len);
}

std::vector<uint8_t> Lzo1xCompress(std::span<const uint8_t> src) {
  InitOnce();
  std::vector<uint8_t> out(src.size() + src.size() / 16 + 64 + 3);
  std::vector<uint8_t> work(LZO1X_1_MEM_COMPRESS);
  lzo_uint out_len = out.size();
  static const uint8_t kEmpty = 0;
  lzo1x_1_compress(src.empty() ? &kEmpty : src.data(), src.size(), out.data(), &out_len,
                   work.data());
  out.resize(out_len);
  return out;
}

}  // namespace halvenrook::platform
