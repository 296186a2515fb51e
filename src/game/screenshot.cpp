/*
 * Writes a screen's pixels as a PNG file through POSIX open and write, creating the folder first.
 * It also provides a local-time stamp for screenshot names and an immediate exit.
 */
#include "game/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "base/file.h"
#include "platform/png.h"

namespace halvenrook::game {

base::Status saveScreenshot(const platform::Image& screen, const std::string& path) {
  const platform::Bitmap px = screen.ReadPixels();

  // The folder is the text before the last '/'; a bare name uses the current folder, and "/x.png"
  // gives an empty folder, so nothing is created.
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  if (!dir.empty() && dir != ".") HV_TRY(base::MkdirAll(dir));

  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return base::Failf("open {}: {}", path, base::ErrnoText(errno));
  base::Status result = base::Ok();
  auto png = platform::EncodePNG(px.width, px.height, px.rgba);
  if (!png) {
    result = base::Fail(png.error());
  } else {
    size_t done = 0;
    // write may take fewer bytes than asked, so it loops until all are written and retries on
    // EINTR.
    while (done < png->size()) {
      const ssize_t n = ::write(fd, png->data() + done, png->size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        result = base::Failf("write {}: {}", path, base::ErrnoText(errno));
        break;
      }
      done += static_cast<size_t>(n);
    }
  }
  ::close(fd);
  return result;
}

namespace detail {

std::string shotTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

void exitNow(int status) {
  // _Exit skips stdio flushing and atexit handlers, so every stream is flushed first.
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace detail

}  // namespace halvenrook::game
