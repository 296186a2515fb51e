// Compiled by ignored_result.cmake: with KEEP_RESULT every result is used and the file
// compiles; without it a Status and a Result are dropped unread, which must not compile.
#include "base/error.h"

namespace hb = halvenrook::base;

hb::Status save() { return hb::Failf("save: {}", "disk full"); }
hb::Result<int> count() { return 3; }

int main() {
#ifdef KEEP_RESULT
  if (!save()) return 1;
  return count().value_or(0) == 3 ? 0 : 1;
#else
  save();
  count();
  return 0;
#endif
}
