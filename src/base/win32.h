// What the Windows build needs at the Win32 boundary: the program works in UTF-8, the system
// in UTF-16; Win32 error codes become errno values so that messages read as on other systems.
#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

namespace halvenrook::base::win32 {

// UTF-16 of a UTF-8 string (an invalid byte becomes U+FFFD).
std::wstring Widen(std::string_view utf8);
// UTF-8 of a UTF-16 string (an unpaired surrogate becomes U+FFFD).
std::string Narrow(std::wstring_view utf16);
// A path for the wide Win32 calls: UTF-16, with forward slashes as backslashes.
std::wstring WidePath(std::string_view utf8);
// The errno value that stands for a Win32 error code (GetLastError()).
int ErrnoOf(unsigned long win32Error);
// A Win32 error code's message text, in lower case and without the final full stop.
std::string ErrorText(unsigned long win32Error);

}  // namespace halvenrook::base::win32

#endif
