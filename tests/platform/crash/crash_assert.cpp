// A failed assert, whatever the build: this file is compiled with assertions on.
#undef NDEBUG
#include <cassert>

#include "tests/platform/crash/crash_child.h"

namespace halvenrook::testing {

void FailAnAssert(int value) { assert(value == 0 && "the crash test's assert"); }

}  // namespace halvenrook::testing
