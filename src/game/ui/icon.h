// The window's icon, carried inside the program (the 128-pixel picture of the icons that
// are installed for the desktop).
#pragma once

#include "base/error.h"
#include "platform/image.h"

namespace halvenrook::game {

// The icon's pixels.
base::Result<platform::Bitmap> WindowIcon();

}  // namespace halvenrook::game
