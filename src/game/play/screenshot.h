// Screenshots of the world's screen as PNG files.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/error.h"
#include "platform/image.h"

namespace halvenrook::game {

// Writes the screen's pixels to a PNG file at path, creating its folder (and missing
// parents) first. The file is written beside the path under a temporary name and renamed
// into place when complete. A path inside gameDir (after following links) is refused: the
// engine never writes the game's files.
base::Status saveScreenshot(const platform::Bitmap& px, const std::string& path,
                            const std::string& gameDir);

namespace detail {

// The local time as "YYYYMMDD-HHMMSS", the name part of a requested screenshot.
std::string shotTimestamp();

}  // namespace detail

}  // namespace halvenrook::game
