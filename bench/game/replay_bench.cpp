// What recording a session costs per tick: the input written into the recording's buffer,
// taken out once a second as the recorder puts it on disk.
#include <benchmark/benchmark.h>

#include <cmath>

#include "game/replay/recording.h"

namespace halvenrook::game::replay {
namespace {

void BM_RecordTick(benchmark::State& state) {
  Header h;
  h.Opts.WindowW = 1280;
  h.Opts.WindowH = 720;
  Writer w(h);
  int64_t i = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    ++i;
    // The mouse moves on every tick, W is held for a second in every two.
    Tick t;
    t.WindowW = 1280;
    t.WindowH = 720;
    t.Input.cursorX = 640 + static_cast<int>(i % 300);
    t.Input.cursorY = 360 - static_cast<int>(i % 200);
    if ((i / 40) % 2 == 0) t.Input.held.set(static_cast<size_t>(platform::Key::W));
    w.Add(t);
    if (i % kCheckInterval == 0) {
      w.AddCheck(i, static_cast<uint64_t>(i));
      bytes += w.Take().size();
    }
  }
  state.counters["bytesPerTick"] = static_cast<double>(bytes) / static_cast<double>(i);
}
BENCHMARK(BM_RecordTick);

}  // namespace
}  // namespace halvenrook::game::replay
