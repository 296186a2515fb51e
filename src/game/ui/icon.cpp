/*
 * Decodes the PNG bytes built into the program into the window icon's bitmap; a decoding failure
 * is returned with the decoder's own error.
 */
#include "game/ui/icon.h"

#include <cstddef>
#include <span>

#include "platform/codecs/png.h"

namespace halvenrook::game {

namespace detail {
// Declared here and defined in another translation unit; the size is passed alongside because the
// array's length is not visible here.
extern const unsigned char kWindowIcon[];
extern const std::size_t kWindowIconSize;
}  // namespace detail

base::Result<platform::Bitmap> WindowIcon() {
  auto png = platform::DecodePNG(std::span(detail::kWindowIcon, detail::kWindowIconSize));
  if (!png) return base::Fail(png.error());
  return platform::Bitmap{png->width, png->height, std::move(png->rgba)};
}

}  // namespace halvenrook::game
