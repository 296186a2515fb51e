// The timedemo's figures from a known set of frame times.
#include "game/session.h"

#include <gtest/gtest.h>

namespace halvenrook::game {
namespace {

TEST(Timedemo, LineGivesTheFiguresOfTheFrames) {
  frameTimes t;
  // 197 frames of 4 ms and three of 20 ms, then two partition switches of 30 and 45 ms.
  for (int i = 0; i < 200; ++i) {
    const bool slow = i == 50 || i == 100 || i == 199;
    t.ms.push_back(slow ? 20 : 4);
    t.cpuMs.push_back(slow ? 9 : 3);
    t.ticks.push_back(i + 1);
  }
  t.switchMs = {30, 45};
  t.switchCpuMs = {28, 40};
  t.seconds = (197 * 4 + 3 * 20 + 30 + 45) / 1000.0;
  EXPECT_EQ(timedemoLine(t, 300 << 20, "software"),
            "timedemo: 202 frames, 0.92 s, 218.9 fps average, 50.0 fps 1% low, worst frame "
            "20.00 ms, worst partition switch 45.00 ms (2), peak RSS 300 MiB, renderer software");
  EXPECT_EQ(timedemoDetail(t),
            "timedemo: processor time per frame 3.09 ms average, 9.00 ms worst, 40.00 ms worst "
            "partition switch; slowest frames: "
            "tick 51 20.00 ms, tick 101 20.00 ms, tick 200 20.00 ms, tick 1 4.00 ms, tick 2 "
            "4.00 ms");
  EXPECT_EQ(timedemoLine(frameTimes{}, 0, "headless"),
            "timedemo: 0 frames, 0.00 s, 0.0 fps average, 0.0 fps 1% low, worst frame 0.00 ms, "
            "worst partition switch 0.00 ms (0), peak RSS 0 MiB, renderer headless");
}

}  // namespace
}  // namespace halvenrook::game
