// Screenshots of the world's screen as PNG files.
#pragma once

#include <string>

#include "base/error.h"
#include "platform/image.h"

namespace halvenrook::game {

// Writes the screen's pixels to a PNG file at path, creating its folder (and missing
// parents) first.
base::Status saveScreenshot(const platform::Image& screen, const std::string& path);

namespace detail {

// The local time as "YYYYMMDD-HHMMSS", the name part of a requested screenshot.
std::string shotTimestamp();

// Ends the process at once with the status (screenshot mode is done after one frame).
[[noreturn]] void exitNow(int status);

}  // namespace detail

}  // namespace halvenrook::game
