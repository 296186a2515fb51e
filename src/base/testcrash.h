// A crash on purpose, for testing the crash reports in every build: the environment variable
// HALVENROOK_TEST_CRASH=TICK:KIND[:PLACE] makes the program crash by KIND at its TICK-th
// tick of PLACE:
//   KIND   null (a write through a null pointer), abort, or assert (a failed assertion);
//   PLACE  world (the default; TICK counts the world's ticks from its first, across saves),
//          menu (the title screen's ticks since it was shown) or audio (the calls of the
//          audio thread that fill the output).
// A value that does not read is logged once and ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvenrook::base {

enum class CrashPlace : uint8_t { kWorld, kMenu, kAudio };
enum class CrashKind : uint8_t { kNull, kAbort, kAssert };

struct TestCrashPlan {
  int64_t Tick = 0;
  CrashKind Kind = CrashKind::kNull;
  CrashPlace Place = CrashPlace::kWorld;
};

// Reads a value of HALVENROOK_TEST_CRASH; nothing when it does not read (TICK a whole number
// from 1).
std::optional<TestCrashPlan> ParseTestCrash(std::string_view value);

// Crashes when the environment asks for a crash at `place`'s tick `tick`; otherwise returns
// at once (the environment is read on the first call).
void TestCrashPoint(CrashPlace place, int64_t tick);

// Crashes by `kind`.
[[noreturn]] void CrashNow(CrashKind kind);

}  // namespace halvenrook::base
