// Feeds arbitrary bytes to the recording reader. Most inputs fail at the seal over the
// file's bytes, so each input is tried twice: as it is, and with its last 8 bytes replaced
// by the right seal, which lets the fuzzer reach the records. A recording that decodes must
// play its ticks to the end, as many as it counts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_util.h"
#include "game/replay/recording.h"

namespace {

void tryDecode(std::vector<uint8_t> bytes) {
  namespace replay = halvenrook::game::replay;
  auto rec = replay::Decode(std::move(bytes));
  if (!rec) {
    HV_FUZZ_CHECK(!rec.error().Message().empty());
    return;
  }
  replay::TickReader r(*rec);
  replay::Tick t;
  int64_t n = 0;
  // A run of idle ticks may count far more than the fuzzer has time for; the reader's own
  // bound keeps it finite, this one keeps the fuzzer quick.
  while (n < rec->Ticks && n < (int64_t{1} << 16) && r.Next(t)) {
    HV_FUZZ_CHECK((t.Input.pressed & ~t.Input.held).none());
    HV_FUZZ_CHECK(t.WindowW >= 1 && t.WindowH >= 1);
    ++n;
  }
  HV_FUZZ_CHECK(n == rec->Ticks || n == (int64_t{1} << 16));
  if (n == rec->Ticks) HV_FUZZ_CHECK(!r.Next(t));
  for (size_t i = 1; i < rec->Checks.size(); ++i) {
    HV_FUZZ_CHECK(rec->Checks[i - 1].Tick < rec->Checks[i].Tick);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  tryDecode(bytes);
  if (size >= 8) {
    const uint64_t seal =
        halvenrook::game::replay::Hash64(std::span<const uint8_t>(data, size - 8));
    for (int i = 0; i < 8; ++i) bytes[size - 8 + i] = static_cast<uint8_t>(seal >> (8 * i));
    tryDecode(std::move(bytes));
  }
  return 0;
}
