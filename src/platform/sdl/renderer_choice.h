// Which SDL renderer draws the window. SDL's GPU renderer is only worth having on a real GPU:
// behind OpenGL on a software rasteriser (Mesa's llvmpipe, softpipe, swrast) every draw costs
// several times what SDL's own software renderer takes for it. The environment variable
// HALVENROOK_RENDERER lets a user force either: "software", "gpu", or "auto" (the default).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <SDL.h>

namespace halvenrook::platform::sdl {

inline constexpr const char* kRendererVariable = "HALVENROOK_RENDERER";

enum class RendererMode { Auto, Software, Gpu };

// The mode the variable's value asks for; nothing for a value that names no mode. An empty
// value is Auto.
std::optional<RendererMode> ParseRendererMode(std::string_view value);

// Whether an OpenGL renderer string (glGetString(GL_RENDERER)) names a software rasteriser.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Makes the window's renderer (with render targets, vsync where it has it) as the variable
// asks, or when it is unset or empty as `chosen` (the player's settings) asks, and logs once
// which one it is and why. Auto takes the GPU renderer unless OpenGL
// names a software rasteriser; a GPU renderer that cannot be made falls back to the software
// one. Returns nullptr (SDL_GetError tells why) when no renderer can be made.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, std::string_view chosen = {});

}  // namespace halvenrook::platform::sdl
