// The crash on purpose: what the environment variable reads as, and what it refuses.
#include "base/testcrash.h"

#include <gtest/gtest.h>

namespace halvenrook::base {
namespace {

// Each value either reads into a tick, a kind and a place or is refused; a place left out reads as
// kWorld. Refused values include a zero or negative tick, a space before the colon, an unknown
// kind or place, a trailing colon and a tick too large for int64_t.
TEST(TestCrash, ReadsTickKindAndPlace) {
  struct Case {
    const char* value;
    bool reads;
    int64_t tick;
    CrashKind kind;
    CrashPlace place;
  } cases[] = {
      {"300:null", true, 300, CrashKind::kNull, CrashPlace::kWorld},
      {"1:abort", true, 1, CrashKind::kAbort, CrashPlace::kWorld},
      {"40:assert:menu", true, 40, CrashKind::kAssert, CrashPlace::kMenu},
      {"7:null:audio", true, 7, CrashKind::kNull, CrashPlace::kAudio},
      {"9:abort:world", true, 9, CrashKind::kAbort, CrashPlace::kWorld},
      {"", false},
      {"300", false},
      {"0:null", false},
      {"-4:null", false},
      {"x:null", false},
      {"3 :null", false},
      {"3:segv", false},
      {"3:null:", false},
      {"3:null:disk", false},
      {"99999999999999999999:null", false},
  };
  for (const Case& c : cases) {
    const auto plan = ParseTestCrash(c.value);
    ASSERT_EQ(plan.has_value(), c.reads) << c.value;
    // A refused value has no tick, kind or place to compare, so only has_value is checked for it.
    if (!plan) continue;
    EXPECT_EQ(plan->Tick, c.tick) << c.value;
    EXPECT_EQ(plan->Kind, c.kind) << c.value;
    EXPECT_EQ(plan->Place, c.place) << c.value;
  }
}

}  // namespace
}  // namespace halvenrook::base
