/*
 * Converts text between the program's UTF-8 and Win32's UTF-16, and turns Win32 error codes into
 * errno values and readable messages. Widen decodes with DecodeRune and splits code points above
 * U+FFFF into surrogate pairs; Narrow joins pairs back and encodes with AppendRune, so both
 * directions give U+FFFD for what they cannot read. WidePath builds on Widen, and ErrorText on
 * Narrow. The functions keep no state between calls.
 */
#include "base/win32.h"

#include <windows.h>

#include <cerrno>
#include <cwctype>

#include "base/utf8.h"

namespace halvenrook::base::win32 {

std::wstring Widen(std::string_view utf8) {
  std::wstring out;
  // Every UTF-8 sequence yields at most as many UTF-16 units as it has bytes: one unit for one to
  // three bytes, two units for four. So this reserve is always enough.
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const DecodedRune d = DecodeRune(utf8, i);
    i += d.size;
    char32_t r = d.rune;
    // Example: U+1F600 less 0x10000 is 0xF600, which gives the high unit 0xD800 + 0x3D = 0xD83D
    // and the low unit 0xDC00 + 0x200 = 0xDE00.
    if (r >= 0x10000) {
      r -= 0x10000;
      out.push_back(static_cast<wchar_t>(0xD800 + (r >> 10)));
      out.push_back(static_cast<wchar_t>(0xDC00 + (r & 0x3FF)));
    } else {
      out.push_back(static_cast<wchar_t>(r));
    }
  }
  return out;
}

std::string Narrow(std::wstring_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    // The value goes through char16_t so that it is read as an unsigned 16-bit unit, whatever the
    // signedness of wchar_t.
    char32_t r = static_cast<char16_t>(utf16[i]);
    // A high surrogate is joined only with a low surrogate that follows it. A high surrogate at
    // the end, or one before anything else, is left for the check below.
    if (r >= 0xD800 && r < 0xDC00 && i + 1 < utf16.size()) {
      const char32_t lo = static_cast<char16_t>(utf16[i + 1]);
      if (lo >= 0xDC00 && lo < 0xE000) {
        r = 0x10000 + ((r - 0xD800) << 10) + (lo - 0xDC00);
        ++i;
      }
    }
    // Whichever half is left unpaired becomes U+FFFD, which is written as three bytes.
    if (r >= 0xD800 && r < 0xE000) r = kRuneError;
    AppendRune(out, r);
  }
  return out;
}

std::wstring WidePath(std::string_view utf8) {
  std::wstring w = Widen(utf8);
  for (wchar_t& c : w) {
    if (c == L'/') c = L'\\';
  }
  return w;
}

// Codes not listed give EIO. End of file gives 0, so a caller that reads 0 as success treats it as
// no error.
int ErrnoOf(unsigned long e) {
  switch (e) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_HANDLE_EOF:
      return 0;
    default:
      return EIO;
  }
}

std::string ErrorText(unsigned long e) {
  wchar_t* buf = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, e, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates buf itself, which is why it is freed
  // with LocalFree. n counts the characters without the terminator.
  std::wstring w = n > 0 && buf != nullptr ? std::wstring(buf, n) : L"";
  if (buf != nullptr) LocalFree(buf);
  while (!w.empty() && (std::iswspace(w.back()) || w.back() == L'.')) w.pop_back();
  // When the system has no text for the code, the number alone is used, such as "error 5".
  if (w.empty()) return "error " + std::to_string(e);
  // Example: "Access is denied.\r\n" has its trailing spaces and full stops stripped, then its
  // first letter lowered, giving "access is denied".
  w[0] = static_cast<wchar_t>(std::towlower(w[0]));
  return Narrow(w);
}

}  // namespace halvenrook::base::win32
