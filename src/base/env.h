// Environment variables, in UTF-8 on every system.
#pragma once

#include <optional>
#include <string>

namespace halvenrook::base {

// The value of an environment variable, or nothing when it is not set. On Windows it comes
// from the wide environment, so a folder such as C:\Users\Zoë arrives whole (the narrow one
// is in the system's code page, where such names are mangled or lost).
std::optional<std::string> Getenv(const char* name);

}  // namespace halvenrook::base
