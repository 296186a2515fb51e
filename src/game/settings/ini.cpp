#include "game/settings/ini.h"

#include <cctype>
#include <cstring>

namespace halvenrook::game::settings::detail {
namespace {

constexpr char kStartComments[] = ";#";
constexpr char kInlineComments[] = ";";
constexpr size_t kMaxSection = 50;  // bytes with the zero
constexpr size_t kMaxName = 50;

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Cuts the blanks off the end of s, in place.
char* rstrip(char* s) {
  char* p = s + std::strlen(s);
  while (p > s && isSpace(*--p)) *p = '\0';
  return s;
}

char* lskip(char* s) {
  while (*s != '\0' && isSpace(*s)) ++s;
  return s;
}

// The first of `chars` in s (any when chars is nullptr: only a comment ends it), or the
// start of an inline comment (';' after a blank), or the end of s.
char* findCharsOrComment(char* s, const char* chars) {
  bool wasSpace = false;
  while (*s != '\0' && (chars == nullptr || std::strchr(chars, *s) == nullptr) &&
         !(wasSpace && std::strchr(kInlineComments, *s) != nullptr)) {
    wasSpace = isSpace(*s);
    ++s;
  }
  return s;
}

// Copies at most size - 1 bytes of src, always zero-terminated.
void copyCut(char* dst, const char* src, size_t size) {
  size_t n = 0;
  while (n + 1 < size && src[n] != '\0') {
    dst[n] = src[n];
    ++n;
  }
  dst[n] = '\0';
}

}  // namespace

int ParseIniStream(IniReader reader, void* stream, IniHandler handler, void* user) {
  char line[kIniMaxLine];
  char section[kMaxSection] = "";
  char prevName[kMaxName] = "";
  int lineno = 0;
  int error = 0;
  while (reader(line, kIniMaxLine, stream) != nullptr) {
    ++lineno;
    char* start = line;
    if (lineno == 1 && static_cast<unsigned char>(start[0]) == 0xEF &&
        static_cast<unsigned char>(start[1]) == 0xBB &&
        static_cast<unsigned char>(start[2]) == 0xBF) {
      start += 3;
    }
    start = lskip(rstrip(start));
    if (*start == '\0' || std::strchr(kStartComments, *start) != nullptr) {
      // A blank line or a comment.
    } else if (*prevName != '\0' && start > line) {
      // Indented: more of the value above.
      if (handler(user, section, prevName, start) == 0 && error == 0) error = lineno;
    } else if (*start == '[') {
      char* end = findCharsOrComment(start + 1, "]");
      if (*end == ']') {
        *end = '\0';
        copyCut(section, start + 1, sizeof section);
        *prevName = '\0';
      } else if (error == 0) {
        error = lineno;
      }
    } else {
      char* end = findCharsOrComment(start, "=:");
      if (*end == '=' || *end == ':') {
        *end = '\0';
        const char* name = rstrip(start);
        char* value = end + 1;
        *findCharsOrComment(value, nullptr) = '\0';  // an inline comment goes
        value = lskip(value);
        rstrip(value);
        copyCut(prevName, name, sizeof prevName);
        if (handler(user, section, name, value) == 0 && error == 0) error = lineno;
      } else if (error == 0) {
        error = lineno;
      }
    }
  }
  return error;
}

}  // namespace halvenrook::game::settings::detail
