/*
 * Reads one environment variable as UTF-8: from the wide environment on Windows and through
 * std::getenv elsewhere, with nothing returned when it is unset.
 */
#include "base/env.h"

#include <cstdlib>

#ifdef _WIN32
#include "base/win32.h"
#endif

namespace halvenrook::base {

std::optional<std::string> Getenv(const char* name) {
#ifdef _WIN32
  const wchar_t* value = _wgetenv(win32::Widen(name).c_str());
  if (value == nullptr) return std::nullopt;
  return win32::Narrow(value);
#else
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
#endif
}

}  // namespace halvenrook::base
