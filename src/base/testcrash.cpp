// Assertions stay on here whatever the build: a failed one is one of the crashes on purpose.
#undef NDEBUG
#include "base/testcrash.h"

#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "base/env.h"
#include "base/log.h"

namespace halvenrook::base {

std::optional<TestCrashPlan> ParseTestCrash(std::string_view value) {
  TestCrashPlan plan;
  const size_t colon = value.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view tick = value.substr(0, colon);
  auto [end, ec] = std::from_chars(tick.data(), tick.data() + tick.size(), plan.Tick);
  // The end check rejects trailing characters such as "12x". An empty TICK fails in from_chars,
  // and a negative one such as "-5" fails the check against 1.
  if (ec != std::errc() || end != tick.data() + tick.size() || plan.Tick < 1) return std::nullopt;
  std::string_view rest = value.substr(colon + 1);
  // Only the first colon after TICK splits KIND from PLACE. So "9:abort:menu:x" asks for the place
  // "menu:x" and is rejected.
  std::string_view kind = rest, place = "world";
  if (const size_t c = rest.find(':'); c != std::string_view::npos) {
    kind = rest.substr(0, c);
    place = rest.substr(c + 1);
  }
  if (kind == "null") {
    plan.Kind = CrashKind::kNull;
  } else if (kind == "abort") {
    plan.Kind = CrashKind::kAbort;
  } else if (kind == "assert") {
    plan.Kind = CrashKind::kAssert;
  } else {
    return std::nullopt;
  }
  if (place == "world") {
    plan.Place = CrashPlace::kWorld;
  } else if (place == "menu") {
    plan.Place = CrashPlace::kMenu;
  } else if (place == "audio") {
    plan.Place = CrashPlace::kAudio;
  } else {
    return std::nullopt;
  }
  return plan;
}

namespace {

std::optional<TestCrashPlan> planFromEnvironment() {
  const std::optional<std::string> v = Getenv("HALVENROOK_TEST_CRASH");
  // An unset or empty variable quietly means no crash; only a value that fails to parse is logged.
  if (!v || v->empty()) return std::nullopt;
  auto plan = ParseTestCrash(*v);
  if (!plan) {
    Logf(
        "HALVENROOK_TEST_CRASH={}: not TICK:KIND[:PLACE] (KIND null, abort or assert; PLACE "
        "world, menu or audio); ignored",
        *v);
  }
  return plan;
}

// Kept out of sight of the optimiser and of checks that would stop before the write faults.
volatile uintptr_t gNowhere = 0;

}  // namespace

void CrashNow(CrashKind kind) {
  switch (kind) {
    case CrashKind::kNull:
      *reinterpret_cast<volatile int*>(gNowhere) = 1;
      break;
    case CrashKind::kAbort:
      std::abort();
    case CrashKind::kAssert: {
      volatile bool crashed = true;
      // Because crashed is volatile, the compiler cannot fold the condition. The #undef at the top
      // keeps assert active even in builds that define NDEBUG.
      assert(!crashed && "a crash on purpose");
      break;
    }
  }
  // This is reached only if the chosen crash let the process go on, which keeps the [[noreturn]]
  // promise.
  std::abort();
}

void TestCrashPoint(CrashPlace place, int64_t tick) {
  // As a function-local static, the plan is read once, with thread-safe initialisation, even
  // though the world, menu and audio threads may all call this. That is also why a bad value is
  // logged only once.
  static const std::optional<TestCrashPlan> plan = planFromEnvironment();
  if (plan && plan->Place == place && plan->Tick == tick) CrashNow(plan->Kind);
}

}  // namespace halvenrook::base
