#include "platform/sdl/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "base/format.h"
#include "base/log.h"

#ifndef _WIN32
#include <dlfcn.h>
#include <link.h>

#include <set>
#endif

namespace halvenrook::platform::sdl {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

std::optional<RendererMode> ParseRendererMode(std::string_view value) {
  const std::string v = lower(value);
  if (v.empty() || v == "auto") return RendererMode::Auto;
  if (v == "software") return RendererMode::Software;
  if (v == "gpu") return RendererMode::Gpu;
  return std::nullopt;
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  const std::string v = lower(glRenderer);
  constexpr std::array<std::string_view, 3> kNames{"llvmpipe", "softpipe", "swrast"};
  return std::any_of(kNames.begin(), kNames.end(),
                     [&](std::string_view n) { return v.find(n) != std::string::npos; });
}

namespace {

constexpr Uint32 kGpuFlags =
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
constexpr Uint32 kSoftwareFlags = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

std::string rendererName(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || info.name == nullptr) return "unknown";
  return info.name;
}

// The OpenGL renderer string of an OpenGL-based SDL renderer (its context is current right
// after creation); empty for other renderers.
std::string glRendererString(SDL_Renderer* r) {
  if (rendererName(r).rfind("opengl", 0) != 0) return {};
  using getString = const unsigned char* (*)(unsigned);
  auto fn = reinterpret_cast<getString>(SDL_GL_GetProcAddress("glGetString"));
  if (fn == nullptr) return {};
  const unsigned char* s = fn(kGlRenderer);
  return s == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(s));
}

SDL_Renderer* software(SDL_Window* window) {
  // The software renderer shows its picture through the window surface, straight to the
  // display; SDL would otherwise push that surface through an OpenGL context of its own.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, kSoftwareFlags);
}

#ifndef _WIN32
// The shared libraries loaded in the process, by path.
std::set<std::string> loadedLibraries() {
  std::set<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
          static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
        }
        return 0;
      },
      &names);
  return names;
}

// Keeps the libraries that making a GPU renderer loaded (the OpenGL driver and what it
// pulls in) until the process ends. A driver unloaded with its context takes along the
// places where it kept its own allocations, and the leak checker of a sanitizer build then
// reports those allocations as leaks of no known library, where no rule can name them.
class KeepGpuLibraries {
 public:
  KeepGpuLibraries() : before_(loadedLibraries()) {}
  ~KeepGpuLibraries() {
    for (const std::string& name : loadedLibraries()) {
      if (before_.count(name) != 0) continue;
      if (void* h = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(h);
    }
  }
  KeepGpuLibraries(const KeepGpuLibraries&) = delete;
  KeepGpuLibraries& operator=(const KeepGpuLibraries&) = delete;

 private:
  std::set<std::string> before_;
};
#else
// Elsewhere the libraries stay loaded as they are.
struct KeepGpuLibraries {
  KeepGpuLibraries() {}
};
#endif

SDL_Renderer* gpu(SDL_Window* window) {
  KeepGpuLibraries keep;
  return SDL_CreateRenderer(window, -1, kGpuFlags);
}

}  // namespace

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, std::string_view chosen) {
  const char* env = std::getenv(kRendererVariable);
  const std::string_view value = env != nullptr ? env : "";
  std::optional<RendererMode> mode = ParseRendererMode(value);
  if (!mode) {
    base::Logf("renderer: {}={} is not software, gpu or auto; choosing automatically",
               kRendererVariable, base::Quote(value));
    mode = RendererMode::Auto;
  }
  // Why a forced renderer was forced: the variable, else the player's settings.
  std::string forcedBy = fmt::format("forced by {}={}", kRendererVariable, value);
  if (value.empty()) {
    mode = ParseRendererMode(chosen).value_or(RendererMode::Auto);
    forcedBy = fmt::format("chosen in the settings: {}", chosen);
  }
  if (*mode == RendererMode::Software) {
    SDL_Renderer* r = software(window);
    if (r != nullptr) base::Logf("renderer: {} ({})", rendererName(r), forcedBy);
    return r;
  }
  SDL_Renderer* r = gpu(window);
  if (r == nullptr) {
    const std::string why = SDL_GetError();
    r = software(window);
    if (r != nullptr) base::Logf("renderer: {} (no GPU renderer: {})", rendererName(r), why);
    return r;
  }
  if (rendererName(r) == "software") {
    // SDL found no GPU renderer and made its software one.
    base::Logf("renderer: software (no GPU renderer)");
    return r;
  }
  const std::string gl = glRendererString(r);
  if (*mode == RendererMode::Auto && IsSoftwareRasteriser(gl)) {
    const std::string gpuName = rendererName(r);
    SDL_DestroyRenderer(r);
    r = software(window);
    if (r != nullptr) {
      base::Logf("renderer: {} ({} runs on the software rasteriser {})", rendererName(r), gpuName,
                 gl);
    }
    return r;
  }
  base::Logf("renderer: {} ({}{})", rendererName(r),
             *mode != RendererMode::Gpu ? std::string("GPU")
             : value.empty()            ? forcedBy
                                        : fmt::format("forced by {}=gpu", kRendererVariable),
             gl.empty() ? std::string() : ", " + gl);
  return r;
}

}  // namespace halvenrook::platform::sdl
