// Input scripts: a session's input written as text, one line per stretch of ticks, which
// halvenrook-playscript plays headless and records. The golden recordings are made from them.
//
//   # a comment                     blank lines and comments are skipped
//   80 D ShiftLeft                  80 ticks with D and left Shift held
//   1 left at 700,320               1 tick with the left button down, cursor at (700, 320)
//   3 wheel -1                      3 ticks, each one wheel notch towards the user
//   40                              40 ticks with nothing held
//
// A line is a tick count and what is down during those ticks: key names as the engine
// names them (A..Z, Digit0..Digit9, F1..F12, Escape, ShiftLeft, ArrowUp, BracketLeft, ...),
// "left" for the left button, "at X,Y" for the cursor (kept by the lines after it) and
// "wheel N" for the wheel offset of each tick.
#pragma once

#include <string_view>
#include <vector>

#include "base/error.h"
#include "platform/input.h"

namespace halvenrook::tools::playscript {

// The ticks of a script; errors name the line: "line %d: ...".
base::Result<std::vector<platform::TickInput>> Parse(std::string_view text);

}  // namespace halvenrook::tools::playscript
