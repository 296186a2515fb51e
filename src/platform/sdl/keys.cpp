/*
 * Translates between the game's Key values and SDL scancodes through one array indexed by Key. Its
 * order must follow Key's declaration order, and the static_assert only checks the last entry. The
 * reverse direction uses a scancode-indexed table built from the same array on first use.
 */
#include "platform/sdl/keys.h"

#include <array>

namespace halvenrook::platform::sdl {

namespace {

// clang-format off
constexpr std::array<SDL_Scancode, kKeyCount> kScancodes = {
    SDL_SCANCODE_ESCAPE,
    SDL_SCANCODE_0, SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4,
    SDL_SCANCODE_5, SDL_SCANCODE_6, SDL_SCANCODE_7, SDL_SCANCODE_8, SDL_SCANCODE_9,
    SDL_SCANCODE_A, SDL_SCANCODE_B, SDL_SCANCODE_C, SDL_SCANCODE_D, SDL_SCANCODE_E,
    SDL_SCANCODE_F, SDL_SCANCODE_G, SDL_SCANCODE_H, SDL_SCANCODE_I, SDL_SCANCODE_J,
    SDL_SCANCODE_K, SDL_SCANCODE_L, SDL_SCANCODE_M, SDL_SCANCODE_N, SDL_SCANCODE_O,
    SDL_SCANCODE_P, SDL_SCANCODE_Q, SDL_SCANCODE_R, SDL_SCANCODE_S, SDL_SCANCODE_T,
    SDL_SCANCODE_U, SDL_SCANCODE_V, SDL_SCANCODE_W, SDL_SCANCODE_X, SDL_SCANCODE_Y,
    SDL_SCANCODE_Z,
    SDL_SCANCODE_F1, SDL_SCANCODE_F2, SDL_SCANCODE_F3, SDL_SCANCODE_F4, SDL_SCANCODE_F5,
    SDL_SCANCODE_F6, SDL_SCANCODE_F7, SDL_SCANCODE_F8, SDL_SCANCODE_F9, SDL_SCANCODE_F10,
    SDL_SCANCODE_F11, SDL_SCANCODE_F12,
    SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET, SDL_SCANCODE_BACKSLASH,
    SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS, SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN,
    SDL_SCANCODE_TAB, SDL_SCANCODE_BACKSPACE,
    SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL,
    SDL_SCANCODE_LALT, SDL_SCANCODE_RALT,
    SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT,
};
// clang-format on
// A missing entry would silently map a key to scancode 0.
static_assert(kScancodes[kKeyCount - 1] == SDL_SCANCODE_RIGHT);

}  // namespace

SDL_Scancode ScancodeOf(Key key) noexcept {
  // Key values index the array directly. kCount, or anything past it, yields SDL_SCANCODE_UNKNOWN.
  auto i = static_cast<size_t>(key);
  return i < kScancodes.size() ? kScancodes[i] : SDL_SCANCODE_UNKNOWN;
}

std::optional<Key> KeyOf(SDL_Scancode scancode) noexcept {
  // Built once, on first call; static initialisation is thread-safe in C++. A -1 entry marks a
  // scancode with no Key. If a scancode appeared twice in kScancodes, the later key would win.
  static const auto table = [] {
    std::array<int16_t, SDL_NUM_SCANCODES> t{};
    t.fill(-1);
    for (size_t i = 0; i < kScancodes.size(); ++i) t[kScancodes[i]] = static_cast<int16_t>(i);
    return t;
  }();
  // The range check keeps scancodes outside SDL's range from indexing past the table.
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES || table[scancode] < 0) return std::nullopt;
  return static_cast<Key>(table[scancode]);
}

}  // namespace halvenrook::platform::sdl
