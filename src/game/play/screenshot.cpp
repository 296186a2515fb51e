#include "game/play/screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "base/file.h"
#include "base/log_system.h"
#include "platform/codecs/png.h"

namespace halvenrook::game {

base::Status saveScreenshot(const platform::Bitmap& px, const std::string& path,
                            const std::string& gameDir) {
  // Checked before anything is made: not even a folder may appear among the game's files.
  if (!gameDir.empty() && base::InsideDir(path, gameDir)) {
    return base::Failf("{} is inside the game directory", path);
  }

  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  if (!dir.empty() && dir != ".") HV_TRY(base::MkdirAll(dir));

  auto png = platform::EncodePNG(px.width, px.height, px.rgba);
  if (!png) return base::Fail(png.error());
  // The picture replaces an earlier one only once it is whole.
  return base::ReplaceFileAtomically(path, *png);
}

namespace detail {

std::string shotTimestamp() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = base::LocalTime(now);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

}  // namespace detail

}  // namespace halvenrook::game
