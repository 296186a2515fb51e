/*
 * Reads Steam's libraryfolders.vdf in two passes. tokenize turns the text into quoted strings and
 * braces. ParseSteamLibraryFolders walks those tokens, tracking brace depth, and collects library
 * paths from either the numbered-entry layout or the older flat one. Any token sequence the walk
 * does not expect stops it, and the paths already collected are kept.
 */
#include "game/gamedata/stores.h"

namespace halvenrook::game::gamedata {

namespace {

// The tokens of a VDF text: quoted strings (escapes undone) and the braces.
struct Token {
  enum Kind { kString, kOpen, kClose } kind;
  std::string text;
};

// Only braces, quoted strings and // comments matter; whitespace and any other character outside
// quotes are skipped without making a token. A backslash takes the next character literally,
// except n and t, so the quoted text a\\b yields a\b.
std::vector<Token> tokenize(std::string_view s) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '{' || c == '}') {
      out.push_back({c == '{' ? Token::kOpen : Token::kClose, {}});
      ++i;
    } else if (c == '"') {
      std::string text;
      ++i;
      while (i < s.size() && s[i] != '"') {
        if (s[i] == '\\' && i + 1 < s.size()) {
          const char e = s[++i];
          text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          text += s[i];
        }
        ++i;
      }
      if (i >= s.size()) break;  // an unterminated string ends the text
      ++i;
      out.push_back({Token::kString, std::move(text)});
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
    } else {
      ++i;
    }
  }
  return out;
}

bool isNumber(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> ParseSteamLibraryFolders(std::string_view vdf) {
  const std::vector<Token> t = tokenize(vdf);
  std::vector<std::string> out;
  // depth 1: inside "libraryfolders"; depth 2: inside one numbered entry.
  int depth = 0;
  std::string entry;  // the key of the depth-1 block being read
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind == Token::kOpen) {
      ++depth;
      continue;
    }
    if (t[i].kind == Token::kClose) {
      // A close brace with no matching open one ends the parse.
      if (--depth < 0) break;
      continue;
    }
    const std::string& key = t[i].text;
    // A key with nothing after it cannot form a pair, so parsing stops.
    if (i + 1 >= t.size()) break;
    if (t[i + 1].kind == Token::kOpen) {
      // At the top level only the libraryfolders block is entered; any other block ends the parse.
      if (depth == 0 && key != "libraryfolders" && key != "LibraryFolders") break;
      // The numbered key is kept so a "path" two levels down counts only inside a numbered entry,
      // e.g. "1" { "path" "D:\\Lib" } gives D:\Lib.
      if (depth == 1) entry = key;
      continue;
    }
    if (t[i + 1].kind != Token::kString) break;
    const std::string& value = t[i + 1].text;
    // Skips the value token so the next round starts at the following key.
    ++i;
    if (depth == 1 && isNumber(key)) out.push_back(value);  // older layout
    if (depth == 2 && isNumber(entry) && key == "path") out.push_back(value);
  }
  return out;
}

}  // namespace halvenrook::game::gamedata
