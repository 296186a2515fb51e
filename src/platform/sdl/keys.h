// The physical keys of platform::Key as SDL scancodes.
#pragma once

#include <optional>

#include <SDL.h>

#include "platform/input.h"

namespace halvenrook::platform::sdl {

// The scancode of a key (SDL_SCANCODE_UNKNOWN for Key::kCount).
SDL_Scancode ScancodeOf(Key key) noexcept;
// The key of a scancode, or none for keys the game does not know.
std::optional<Key> KeyOf(SDL_Scancode scancode) noexcept;

}  // namespace halvenrook::platform::sdl
