// One mover tick toward a far target on open ground: an atan2, the sixteen-way sort, the
// distance checks and a step test.
#include <benchmark/benchmark.h>

#include "game/collision/collision.h"
#include "game/mover/mover.h"

namespace {

using namespace halvenrook::game;

void BM_MoverUpdate(benchmark::State& state) {
  const collision::Grid grid = collision::NewGrid();
  const double startX = 8000, startY = 20000;
  mover::Mover m = mover::New(startX, startY, 4, &grid, collision::kMoverMask);
  // Far away at an angle between two directions, so each tick has a real choice to make.
  const double tx = startX + 90'000, ty = startY + 41'000;
  int64_t ticks = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m.Update(tx, ty, true));
    if (++ticks % 2048 == 0) {  // back to the start before running off the grid
      state.PauseTiming();
      m = mover::New(startX, startY, 4, &grid, collision::kMoverMask);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoverUpdate);

}  // namespace
