#include "game/settings/settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#ifndef HALVENROOK_NO_INIH
#include <ini.h>
#endif

#include "base/desktop.h"
#include "base/env.h"
#include "base/file.h"
#include "base/flags.h"
#include "base/format.h"
#include "base/log.h"
#include "game/config/config.h"
#include "game/settings/ini.h"

namespace halvenrook::game::settings {
namespace {

constexpr std::string_view kFileName = "settings.ini";
constexpr std::string_view kHeader =
    "; Halvenrook settings. The Options screen rewrites the values it changes and keeps\n"
    "; everything else of this file as it is. The README lists every key.\n";
// The longest line the parser takes whole (its buffer less the line break and the zero).
#ifdef HALVENROOK_NO_INIH
constexpr size_t kMaxLine = detail::kIniMaxLine - 2;
#else
constexpr size_t kMaxLine = INI_MAX_LINE - 2;
static_assert(INI_MAX_LINE == detail::kIniMaxLine, "the two readers take the same lines");
#endif
constexpr size_t kMaxFileSize = 1 << 20;
// The UTF-8 byte-order mark, which the reader skips before the first line.
constexpr std::string_view kBOM = "\xEF\xBB\xBF";

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view trim(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A blank as the reader sees one (the C locale's isspace).
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The characters a value in quotes writes with a backslash, and the letter that follows it.
constexpr std::pair<char, char> kEscapes[] = {
    {'\\', '\\'}, {'"', '"'}, {'\n', 'n'}, {'\r', 'r'}, {';', ';'}};

// A value as the file holds it: as it is when the reader gives it back unchanged; else in
// double quotes, with \\, \", \n, \r and \; for a backslash, a quote, the line breaks and a
// semicolon, so that no blank at either end is trimmed, no ';' starts a comment and no line
// break starts another line.
std::string encodeValue(std::string_view v) {
  bool plain = !v.empty() && v.front() != '"' && !isBlank(v.front()) && !isBlank(v.back());
  for (size_t i = 0; plain && i < v.size(); ++i) {
    plain = v[i] != '\n' && v[i] != '\r' && !(v[i] == ';' && i > 0 && isBlank(v[i - 1]));
  }
  if (plain) return std::string(v);
  std::string out = "\"";
  for (char c : v) {
    const auto* e = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                 [c](const auto& x) { return x.first == c; });
    if (e != std::end(kEscapes)) out.push_back('\\');
    out.push_back(e != std::end(kEscapes) ? e->second : c);
  }
  return out + "\"";
}

// The value a line holds: a value in double quotes without them and its escapes undone
// (nothing when they are wrong), any other as it is.
std::optional<std::string> decodeValue(std::string_view v) {
  if (v.empty() || v.front() != '"') return std::string(v);
  if (v.size() < 2 || v.back() != '"') return std::nullopt;
  std::string out;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    if (v[i] == '"') return std::nullopt;
    if (v[i] != '\\') {
      out.push_back(v[i]);
      continue;
    }
    if (++i + 1 >= v.size()) return std::nullopt;  // the closing quote is not escaped
    const char code = v[i];
    const auto* e = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                 [code](const auto& x) { return x.second == code; });
    if (e == std::end(kEscapes)) return std::nullopt;
    out.push_back(e->first);
  }
  return out;
}

// The text split into lines, each without its line break.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Feeds the parser one line at a time and counts them, so that the handler knows the line it
// is called for. A line too long for the parser's buffer is cut and remembered.
struct lineSource {
  std::vector<std::string_view> lines;
  size_t next = 0;
  int current = 0;  // 1-based number of the line last handed out
  std::vector<int> tooLong;

  static char* read(char* str, int num, void* stream) {
    auto* s = static_cast<lineSource*>(stream);
    if (s->next >= s->lines.size() || num < 2) return nullptr;
    std::string_view line = s->lines[s->next++];
    s->current = static_cast<int>(s->next);
    const size_t room = static_cast<size_t>(num) - 2;  // the line break and the zero
    if (line.size() > room) {
      s->tooLong.push_back(s->current);
      line = line.substr(0, room);
    }
    std::memcpy(str, line.data(), line.size());
    str[line.size()] = '\n';
    str[line.size() + 1] = '\0';
    return str;
  }
};

struct parseState {
  lineSource* src;
  File* out;
  bool quiet = false;  // no log lines: a check of text about to be written
};

// Checks one value. Returns the reason it is unusable, or nothing when it was stored; a
// value stored changed gets a note of why.
using checker = std::optional<std::string> (*)(Values&, std::string_view, std::string& note);

// An absolute folder path as the file writes it (a leading ~/ is the home folder), or why not.
std::optional<std::string> absoluteFolder(std::string_view s, std::string& path) {
  path = std::string(s);
  if (path.rfind("~/", 0) == 0) {
    const auto home = base::Getenv("HOME");
    if (!home || home->empty()) return "~ used, but there is no home folder";
    path = *home + path.substr(1);
  }
  if (path.empty() || !std::filesystem::path(path).is_absolute()) {
    return base::Quote(s) + " is not an absolute path";
  }
  return std::nullopt;
}

std::optional<std::string> parseGamedata(Values& v, std::string_view s, std::string&) {
  std::string path;
  if (auto bad = absoluteFolder(s, path)) return bad;
  v.Gamedata = path;
  return std::nullopt;
}

std::optional<std::string> parseMods(Values& v, std::string_view s, std::string&) {
  std::vector<std::string> mods;
  size_t at = 0;
  while (at <= s.size()) {
    size_t comma = s.find(',', at);
    if (comma == std::string_view::npos) comma = s.size();
    const std::string_view item = trim(s.substr(at, comma - at));
    at = comma + 1;
    if (item.empty()) continue;
    std::string path;
    if (auto bad = absoluteFolder(item, path)) return bad;
    mods.push_back(std::move(path));
  }
  if (mods.empty()) return base::Quote(s) + " names no folder";
  v.Mods = std::move(mods);
  return std::nullopt;
}

std::optional<std::string> parseClass(Values& v, std::string_view s, std::string&) {
  const std::string c = lower(s);
  if (std::find(std::begin(kClasses), std::end(kClasses), c) == std::end(kClasses)) {
    return base::Quote(s) + " is not one of surm, surf, warm, warf, wizm, wizf";
  }
  v.Class = c;
  return std::nullopt;
}

std::optional<std::string> parseZoom(Values& v, std::string_view s, std::string& note) {
  auto z = base::ParseFloat(s);
  if (!z || !std::isfinite(*z) || !(*z > 0)) {
    return base::Quote(s) + " is not a finite number above 0";
  }
  // Beyond the wheel's range the world is too small or too large to see, and the wheel
  // would take many turns to bring it back.
  v.Zoom = std::clamp(*z, kMinZoom, kMaxZoom);
  if (*v.Zoom != *z) {
    note = fmt::format("{} is outside the range of the mouse wheel, {} to {} (using {})",
                       base::Quote(s), FormatZoom(kMinZoom), FormatZoom(kMaxZoom),
                       FormatZoom(*v.Zoom));
  }
  return std::nullopt;
}

std::optional<std::string> parseWindow(Values& v, std::string_view s, std::string&) {
  const std::string bad =
      fmt::format("{} is not WIDTHxHEIGHT with sides from 1 to {}", base::Quote(s), kMaxWindowSide);
  const std::string l = lower(s);
  const size_t x = l.find('x');
  if (x == std::string::npos) return bad;
  auto w = base::ParseInt(trim(std::string_view(l).substr(0, x)));
  auto h = base::ParseInt(trim(std::string_view(l).substr(x + 1)));
  if (!w || !h || *w < 1 || *h < 1 || *w > kMaxWindowSide || *h > kMaxWindowSide) return bad;
  v.Window = WindowSize{*w, *h};
  return std::nullopt;
}

std::optional<std::string> parseFullscreen(Values& v, std::string_view s, std::string&) {
  const std::string l = lower(s);
  if (l == "true" || l == "yes" || l == "on" || l == "1") {
    v.Fullscreen = true;
  } else if (l == "false" || l == "no" || l == "off" || l == "0") {
    v.Fullscreen = false;
  } else {
    return base::Quote(s) + " is not true or false";
  }
  return std::nullopt;
}

std::optional<std::string> parseVolume(Values& v, std::string_view s, std::string&) {
  auto n = base::ParseInt(s);
  if (!n || *n < 0 || *n > 100) return base::Quote(s) + " is not a whole number from 0 to 100";
  v.MusicVolume = *n;
  return std::nullopt;
}

std::optional<std::string> parseRenderer(Values& v, std::string_view s, std::string&) {
  const std::string r = lower(s);
  if (std::find(std::begin(kRenderers), std::end(kRenderers), r) == std::end(kRenderers)) {
    return base::Quote(s) + " is not auto, software or gpu";
  }
  v.Renderer = r;
  return std::nullopt;
}

struct keyInfo {
  std::string_view name;
  checker parse;
  std::string_view fallback;  // what is used instead, as the log line says
};

constexpr keyInfo kKeys[] = {
    {kGamedata, parseGamedata, "the game is looked for as without it"},
    {kClass, parseClass, "using wizf"},
    {kZoom, parseZoom, "using 1.5"},
    {kWindowSize, parseWindow, "using 1280x720"},
    {kFullscreen, parseFullscreen, "using false"},
    {kMusicVolume, parseVolume, "using 100"},
    {kRenderer, parseRenderer, "using auto"},
    {kMods, parseMods, "using no mods"},
};

const keyInfo* findKey(std::string_view name) {
  for (const keyInfo& k : kKeys) {
    if (k.name == name) return &k;
  }
  return nullptr;
}

int handle(void* user, const char* section, const char* name, const char* value) {
  auto* st = static_cast<parseState*>(user);
  const int line = st->src->current;
  const std::string& file = st->out->Path;
  const std::string key = lower(name);
  const keyInfo* k = *section == '\0' ? findKey(key) : nullptr;
  if (k == nullptr) {
    const std::string where = *section == '\0' ? "" : fmt::format(" in [{}]", section);
    if (!st->quiet) {
      base::Logf("settings: {}:{}: {}: unknown key{}; kept, not used", file, line, name, where);
    }
    return 1;
  }
  const auto& cut = st->src->tooLong;
  std::optional<std::string> bad;
  std::string note;
  const std::string_view raw = trim(value);
  if (std::find(cut.begin(), cut.end(), line) != cut.end()) {
    bad = fmt::format("line longer than {} bytes", kMaxLine);
  } else if (const auto v = decodeValue(raw); !v) {
    bad = base::Quote(raw) +
          " is not a value in quotes (a closing \" and only the escapes \\\\ \\\" \\n \\r \\;)";
  } else {
    bad = k->parse(st->out->Settings, *v, note);
  }
  if (bad) {
    if (!st->quiet) {
      base::Logf("settings: {}:{}: {}: {} ({})", file, line, k->name, *bad, k->fallback);
    }
    return 1;
  }
  if (!note.empty() && !st->quiet) base::Logf("settings: {}:{}: {}: {}", file, line, k->name, note);
  st->out->Lines[std::string(k->name)] = line;
  return 1;
}

// What the reader makes of a line of the file.
struct lineRole {
  enum kind { kOther, kSection, kKey, kContinuation };
  kind role = kOther;
  // For a key line at the top level, and for a line that continues the value of one: its
  // key in lower case. Empty elsewhere (a key in a [section] is not one of ours).
  std::string key;
  bool named = false;  // a section line with a name: the lines after it are not top level
};

// The first of `stops` in s, or the start of an inline comment (';' after a blank), or the
// end of s: where the reader ends a name or a section's name.
size_t findStopOrComment(std::string_view s, std::string_view stops) {
  bool wasBlank = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (stops.find(s[i]) != std::string_view::npos) return i;
    if (wasBlank && s[i] == ';') return i;
    wasBlank = isBlank(s[i]);
  }
  return s.size();
}

// The role of every line, found as the reader finds them (ini.cpp, inih): a byte-order mark
// before the first line, lines cut at the reader's length, indented lines that continue the
// value above, and "[]" going back to the top level while a "[" without its "]" changes
// nothing.
std::vector<lineRole> roles(const std::vector<std::string>& lines) {
  constexpr size_t kMaxName = 49;  // the bytes of a section or name the reader keeps
  std::vector<lineRole> out(lines.size());
  std::string section;
  std::string prevName;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view l = std::string_view(lines[i]).substr(0, kMaxLine);
    if (i == 0 && l.starts_with(kBOM)) l.remove_prefix(kBOM.size());
    const bool indented = !l.empty() && isBlank(l.front());
    while (!l.empty() && isBlank(l.front())) l.remove_prefix(1);
    while (!l.empty() && isBlank(l.back())) l.remove_suffix(1);
    if (l.empty() || l.front() == ';' || l.front() == '#') continue;
    if (!prevName.empty() && indented) {
      out[i] = {lineRole::kContinuation, section.empty() ? lower(prevName) : ""};
    } else if (l.front() == '[') {
      const std::string_view rest = l.substr(1);
      const size_t end = findStopOrComment(rest, "]");
      if (end < rest.size() && rest[end] == ']') {
        section = std::string(rest.substr(0, std::min(end, kMaxName)));
        prevName.clear();
        out[i].role = lineRole::kSection;
        out[i].named = !section.empty();
      }
    } else if (const size_t sep = findStopOrComment(l, "=:"); sep < l.size() && l[sep] != ';') {
      std::string_view name = l.substr(0, sep);
      while (!name.empty() && isBlank(name.back())) name.remove_suffix(1);
      prevName = std::string(name.substr(0, kMaxName));
      out[i] = {lineRole::kKey, section.empty() ? lower(name) : ""};
    }
  }
  return out;
}

// The key line with a new value; the text before the value and an inline comment after it
// stay as they were, unless the line would then be too long for the reader: then the
// comment goes, and if that is not enough, the line is written afresh.
std::string replaceValue(std::string_view line, std::string_view key, std::string_view value) {
  const size_t sep = line.find_first_of("=:");
  const std::string_view rest = line.substr(sep + 1);
  std::string out(line.substr(0, sep + 1));
  out.push_back(' ');
  out.append(value);
  if (out.size() > kMaxLine) return fmt::format("{} = {}", key, value);
  for (size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == ';' && isBlank(rest[i - 1])) {
      if (out.size() + 1 + rest.size() - i <= kMaxLine) {
        out.push_back(' ');
        out.append(rest.substr(i));
      }
      break;
    }
  }
  return out;
}

// A changed key: its value, and the value as the file writes it.
struct changedKey {
  std::string_view key;
  std::string value;
  std::string written;
};

std::vector<changedKey> changedKeys(const Values& c) {
  std::vector<changedKey> out;
  const auto add = [&out](std::string_view key, std::string value) {
    std::string written = encodeValue(value);
    out.push_back({key, std::move(value), std::move(written)});
  };
  if (c.Gamedata) add(kGamedata, *c.Gamedata);
  if (c.Class) add(kClass, *c.Class);
  if (c.Zoom) add(kZoom, FormatZoom(*c.Zoom));
  if (c.Window) add(kWindowSize, FormatWindowSize(*c.Window));
  if (c.Fullscreen) add(kFullscreen, *c.Fullscreen ? "true" : "false");
  if (c.MusicVolume) add(kMusicVolume, std::to_string(*c.MusicVolume));
  if (c.Renderer) add(kRenderer, *c.Renderer);
  return out;
}

File parse(std::string_view text, const std::string& name, bool quiet) {
  File out;
  out.Path = name;
  lineSource src;
  src.lines = splitLines(text);
  parseState st{&src, &out, quiet};
#ifdef HALVENROOK_NO_INIH
  // Where the system has no inih (the Windows build): the project's reader, which reads a
  // file as inih does.
  const int firstError = detail::ParseIniStream(&lineSource::read, &src, &handle, &st);
#else
  const int firstError = ini_parse_stream(&lineSource::read, &src, &handle, &st);
#endif
  if (firstError > 0 && !quiet) {
    base::Logf("settings: {}:{}: not a \"key = value\" line or a [section]; ignored", name,
               firstError);
  }
  return out;
}

// Refuses a value that no line of the file can hold, and a text whose changed keys would not
// read back as they were meant: nothing is written then, rather than something that reads
// as another value at the next start.
base::Status checkReadsBack(std::string_view text, const Values& changes) {
  const std::vector<changedKey> keys = changedKeys(changes);
  for (const changedKey& k : keys) {
    if (k.key.size() + 3 + k.written.size() > kMaxLine) {
      return base::Failf(
          "{}: {} does not fit on a line of the settings file ({} bytes at most, as written "
          "there); not written",
          k.key, base::Quote(k.value), kMaxLine - k.key.size() - 3);
    }
  }
  const Values back = parse(text, "", true).Settings;
  const auto same = [](const auto& want, const auto& got) { return !want || want == got; };
  const std::pair<std::string_view, bool> checks[] = {
      {kGamedata, same(changes.Gamedata, back.Gamedata)},
      {kClass, same(changes.Class, back.Class)},
      {kZoom, same(changes.Zoom, back.Zoom)},
      {kWindowSize, same(changes.Window, back.Window)},
      {kFullscreen, same(changes.Fullscreen, back.Fullscreen)},
      {kMusicVolume, same(changes.MusicVolume, back.MusicVolume)},
      {kRenderer, same(changes.Renderer, back.Renderer)},
  };
  for (const auto& [key, ok] : checks) {
    if (ok) continue;
    const auto k =
        std::find_if(keys.begin(), keys.end(), [&](const changedKey& c) { return c.key == key; });
    return base::Failf("{}: {} would not read back as written; not written", key,
                       base::Quote(k->value));
  }
  return base::Ok();
}

}  // namespace

std::string FormatWindowSize(WindowSize s) { return fmt::format("{}x{}", s.W, s.H); }

std::string FormatZoom(double z) { return base::FormatFloat(z); }

std::string DefaultPath() { return base::ProgramPath(base::ProgramFolder::kConfig, kFileName); }

File Parse(std::string_view text, const std::string& name) { return parse(text, name, false); }

File Read(const std::string& path) {
  namespace fs = std::filesystem;
  File none;
  none.Path = path;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return none;
  if (ec) {
    base::Logf("settings: stat {}: {} (using the defaults)", path, ec.message());
    return none;
  }
  if (st.type() != fs::file_type::regular) {
    base::Logf("settings: {}: not a regular file (using the defaults)", path);
    return none;
  }
  if (fs::file_size(path, ec) > kMaxFileSize && !ec) {
    base::Logf("settings: {}: larger than {} bytes (using the defaults)", path, kMaxFileSize);
    return none;
  }
  auto bytes = base::ReadFile(path);
  if (!bytes) {
    base::Logf("settings: {} (using the defaults)", bytes.error().Message());
    return none;
  }
  return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path);
}

std::string Update(std::string_view text, const Values& changes) {
  std::vector<std::pair<std::string_view, std::string>> pairs;
  for (changedKey& k : changedKeys(changes)) pairs.emplace_back(k.key, std::move(k.written));
  std::vector<std::string> lines;
  for (std::string_view l : splitLines(text)) lines.emplace_back(l);
  if (lines.empty()) {
    for (std::string_view l : splitLines(kHeader)) lines.emplace_back(l);
  }
  const std::vector<lineRole> role = roles(lines);
  std::vector<bool> done(pairs.size(), false);
  std::vector<bool> drop(lines.size(), false);
  // New keys go at the end of the top level: before the first section with a name.
  const auto named =
      std::find_if(role.begin(), role.end(), [](const lineRole& r) { return r.named; });
  size_t topEnd = static_cast<size_t>(named - role.begin());
  for (size_t i = 0; i < lines.size(); ++i) {
    if (role[i].key.empty()) continue;
    for (size_t p = 0; p < pairs.size(); ++p) {
      if (pairs[p].first != role[i].key) continue;
      if (role[i].role == lineRole::kContinuation || done[p]) {
        // A later line of the key, or more of its old value, would be read over the new one.
        drop[i] = true;
      } else {
        lines[i] = replaceValue(lines[i], pairs[p].first, pairs[p].second);
        done[p] = true;
      }
    }
  }
  // New keys go after the last non-blank line of the top level.
  while (topEnd > 0 && trim(lines[topEnd - 1]).empty()) --topEnd;
  std::vector<std::string> added;
  for (size_t p = 0; p < pairs.size(); ++p) {
    if (!done[p]) added.push_back(std::string(pairs[p].first) + " = " + pairs[p].second);
  }
  // A byte-order mark stays at the start of the file.
  if (topEnd == 0 && !added.empty() && !lines.empty() && lines[0].starts_with(kBOM)) {
    lines[0].erase(0, kBOM.size());
    added[0].insert(0, kBOM);
  }
  std::string out;
  for (size_t i = 0; i <= lines.size(); ++i) {
    if (i == topEnd) {
      for (const std::string& a : added) out += a + "\n";
    }
    if (i < lines.size() && !drop[i]) out += lines[i] + "\n";
  }
  return out;
}

base::Status Write(const std::string& path, const Values& changes) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  const std::string folder = file.parent_path().string();
  if (!folder.empty()) {
    if (auto st = base::MkdirAll(folder); !st) return st;
  }
  // A link (a settings file kept among other dotfiles) is read and written through.
  std::string old;
  std::error_code ec;
  const fs::file_type type = fs::status(path, ec).type();
  if (type != fs::file_type::not_found && !ec) {
    if (type != fs::file_type::regular)
      return base::Failf("{}: not a regular file; not rewritten", path);
    if (fs::file_size(path, ec) > kMaxFileSize && !ec) {
      return base::Failf("{}: larger than {} bytes; not rewritten", path, kMaxFileSize);
    }
    auto bytes = base::ReadFile(path);
    if (!bytes) return base::Fail(bytes.error());
    old.assign(bytes->begin(), bytes->end());
  }
  const std::string text = Update(old, changes);
  if (auto st = checkReadsBack(text, changes); !st) return st;
  return base::ReplaceFileAtomically(
      path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
      {.followLinks = true, .keepMode = true, .sync = true, .newMode = 0644});
}

}  // namespace halvenrook::game::settings
