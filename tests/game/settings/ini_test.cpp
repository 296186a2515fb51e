// The project's own "key = value" reader: what it makes of the lines a settings file may
// hold, and, where the system's inih is there to compare with, that both read any text alike.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#if __has_include(<ini.h>)
#include <ini.h>
#define HV_HAVE_INIH 1
#endif

#include "game/settings/ini.h"

namespace halvenrook::game::settings::detail {
namespace {

// Hands out the text's lines as a file reader would: each with its line break, a line too
// long for the buffer cut.
struct lines {
  std::vector<std::string> all;
  size_t next = 0;
  static char* read(char* str, int num, void* stream) {
    auto* s = static_cast<lines*>(stream);
    if (s->next >= s->all.size()) return nullptr;
    std::string line = s->all[s->next++].substr(0, static_cast<size_t>(num) - 2) + "\n";
    std::memcpy(str, line.c_str(), line.size() + 1);
    return str;
  }
};

lines split(const std::string& text) {
  lines l;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    l.all.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return l;
}

// What the handler was called with, one "section|name|value" each; a name "bad" is refused.
struct calls {
  std::vector<std::string> seen;
  static int handle(void* user, const char* section, const char* name, const char* value) {
    static_cast<calls*>(user)->seen.push_back(std::string(section) + "|" + name + "|" + value);
    return std::strcmp(name, "bad") != 0;
  }
};

struct result {
  int error;
  std::vector<std::string> seen;
  bool operator==(const result&) const = default;
  friend void PrintTo(const result& r, std::ostream* os) {
    *os << "error " << r.error << ", calls " << ::testing::PrintToString(r.seen);
  }
};

using parser = int (*)(IniReader, void*, IniHandler, void*);

result readWith(parser parse, const std::string& text) {
  lines l = split(text);
  calls c;
  const int error = parse(&lines::read, &l, &calls::handle, &c);
  return {error, c.seen};
}

result ours(const std::string& text) { return readWith(&ParseIniStream, text); }

TEST(IniReader, ReadsWhatASettingsFileHolds) {
  const std::string longValue(250, 'v');
  const std::string longSection(60, 's');
  const struct {
    std::string text;
    result want;
  } cases[] = {
      {"a = 1\nb:2\nc  =  x y  \n", {0, {"|a|1", "|b|2", "|c|x y"}}},
      {"\xEF\xBB\xBFzoom = 2\n", {0, {"|zoom|2"}}},
      {"; note\n# note\n\n\t\nclass = wizf ; mine\nk = a;b\n", {0, {"|class|wizf", "|k|a;b"}}},
      {"[video]\nw = 1\n[]\nx = 2\n", {0, {"video|w|1", "|x|2"}}},
      {"[" + longSection + "]\nk = 1\n", {0, {std::string(49, 's') + "|k|1"}}},
      {"name = one\n  two\n\n  three\n", {0, {"|name|one", "|name|two", "|name|three"}}},
      {"  lead = 1\n", {0, {"|lead|1"}}},
      {"k = " + longValue + "\n", {0, {"|k|" + std::string(194, 'v')}}},
      {"no value here\nk = 1\n[open\n", {1, {"|k|1"}}},
      {"k = 1\nbad = 2\nnothing\n", {2, {"|k|1", "|bad|2"}}},
      {"[s ;x]\nk=\n", {1, {"|k|"}}},
      {"=v\n", {0, {"||v"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ours(c.text), c.want) << c.text;
}

#ifdef HV_HAVE_INIH
result theirs(const std::string& text) { return readWith(&ini_parse_stream, text); }

// Texts made of the characters that matter to either reader, with lines past the buffer's
// length: both readers call the handler alike and name the same first error.
TEST(IniReader, ReadsAnyTextAsInihDoes) {
  static_assert(INI_MAX_LINE == kIniMaxLine);
  const std::string alphabet = " \t;#[]=:ab\r\n\n\xEF\xBB\xBF";
  std::mt19937 rng(7);
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    const int len = static_cast<int>(rng() % 400);
    for (int j = 0; j < len; ++j) text += alphabet[rng() % alphabet.size()];
    if (i % 5 == 0) text += "bad = x\n";
    ASSERT_EQ(ours(text), theirs(text)) << "text: " << ::testing::PrintToString(text);
  }
}
#endif

}  // namespace
}  // namespace halvenrook::game::settings::detail
