#include "game/settings/settings.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
#include "game/config.h"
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
};

// Checks one value. Returns the reason it is unusable, or nothing when it was stored.
using checker = std::optional<std::string> (*)(Values&, std::string_view);

std::optional<std::string> parseGamedata(Values& v, std::string_view s) {
  std::string path(s);
  if (path.rfind("~/", 0) == 0) {
    const auto home = base::Getenv("HOME");
    if (!home || home->empty()) return "~ used, but there is no home folder";
    path = *home + path.substr(1);
  }
  if (path.empty() || !std::filesystem::path(path).is_absolute()) {
    return base::Quote(s) + " is not an absolute path";
  }
  v.Gamedata = path;
  return std::nullopt;
}

std::optional<std::string> parseClass(Values& v, std::string_view s) {
  const std::string c = lower(s);
  if (std::find(std::begin(kClasses), std::end(kClasses), c) == std::end(kClasses)) {
    return base::Quote(s) + " is not one of surm, surf, warm, warf, wizm, wizf";
  }
  v.Class = c;
  return std::nullopt;
}

std::optional<std::string> parseZoom(Values& v, std::string_view s) {
  auto z = base::ParseFloat(s);
  if (!z || !std::isfinite(*z) || !(*z > 0)) {
    return base::Quote(s) + " is not a finite number above 0";
  }
  v.Zoom = *z;
  return std::nullopt;
}

std::optional<std::string> parseWindow(Values& v, std::string_view s) {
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

std::optional<std::string> parseFullscreen(Values& v, std::string_view s) {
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

std::optional<std::string> parseVolume(Values& v, std::string_view s) {
  auto n = base::ParseInt(s);
  if (!n || *n < 0 || *n > 100) return base::Quote(s) + " is not a whole number from 0 to 100";
  v.MusicVolume = *n;
  return std::nullopt;
}

std::optional<std::string> parseRenderer(Values& v, std::string_view s) {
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
    base::Logf("settings: {}:{}: {}: unknown key{}; kept, not used", file, line, name, where);
    return 1;
  }
  const auto& cut = st->src->tooLong;
  std::optional<std::string> bad;
  if (std::find(cut.begin(), cut.end(), line) != cut.end()) {
    bad = fmt::format("line longer than {} bytes", kMaxLine);
  } else {
    bad = k->parse(st->out->Settings, trim(value));
  }
  if (bad) {
    base::Logf("settings: {}:{}: {}: {} ({})", file, line, k->name, *bad, k->fallback);
    return 1;
  }
  st->out->Lines[std::string(k->name)] = line;
  return 1;
}

// A key line of the file: where its key sits (top level only) and where its value starts.
struct keyLine {
  std::string key;  // lower case; empty for a line that is not a top-level key
  bool section = false;
};

keyLine classify(std::string_view line, bool& inSection) {
  const std::string_view t = trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '#') return {};
  if (t.front() == '[') {
    inSection = true;
    return {"", true};
  }
  if (inSection || line.front() == ' ' || line.front() == '\t') return {};
  const size_t sep = t.find_first_of("=:");
  if (sep == std::string_view::npos) return {};
  return {lower(trim(t.substr(0, sep))), false};
}

// An indented line that the parser joins to the key line above it.
bool isContinuation(std::string_view line) {
  const std::string_view t = trim(line);
  return !line.empty() && (line.front() == ' ' || line.front() == '\t') && !t.empty() &&
         t.front() != ';' && t.front() != '#';
}

// The key line with a new value; the text before the value and an inline comment after it
// stay as they were.
std::string replaceValue(std::string_view line, std::string_view value) {
  const size_t sep = line.find_first_of("=:");
  const std::string_view rest = line.substr(sep + 1);
  std::string out(line.substr(0, sep + 1));
  out.push_back(' ');
  out.append(value);
  for (size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == ';' && (rest[i - 1] == ' ' || rest[i - 1] == '\t')) {
      out.push_back(' ');
      out.append(rest.substr(i));
      break;
    }
  }
  return out;
}

std::vector<std::pair<std::string_view, std::string>> changedPairs(const Values& c) {
  std::vector<std::pair<std::string_view, std::string>> out;
  if (c.Gamedata) out.emplace_back(kGamedata, *c.Gamedata);
  if (c.Class) out.emplace_back(kClass, *c.Class);
  if (c.Zoom) out.emplace_back(kZoom, FormatZoom(*c.Zoom));
  if (c.Window) out.emplace_back(kWindowSize, FormatWindowSize(*c.Window));
  if (c.Fullscreen) out.emplace_back(kFullscreen, *c.Fullscreen ? "true" : "false");
  if (c.MusicVolume) out.emplace_back(kMusicVolume, std::to_string(*c.MusicVolume));
  if (c.Renderer) out.emplace_back(kRenderer, *c.Renderer);
  return out;
}

#ifndef _WIN32
std::string sysError(std::string_view op, const std::string& path) {
  return fmt::format("{} {}: {}", op, path, base::ErrnoText(errno));
}
#endif

}  // namespace

std::string FormatWindowSize(WindowSize s) { return fmt::format("{}x{}", s.W, s.H); }

std::string FormatZoom(double z) { return base::FormatFloat(z); }

std::string DefaultPath() { return base::ProgramPath(base::ProgramFolder::kConfig, kFileName); }

File Parse(std::string_view text, const std::string& name) {
  File out;
  out.Path = name;
  lineSource src;
  src.lines = splitLines(text);
  parseState st{&src, &out};
#ifdef HALVENROOK_NO_INIH
  // Where the system has no inih (the Windows build): the project's reader, which reads a
  // file as inih does.
  const int firstError = detail::ParseIniStream(&lineSource::read, &src, &handle, &st);
#else
  const int firstError = ini_parse_stream(&lineSource::read, &src, &handle, &st);
#endif
  if (firstError > 0) {
    base::Logf("settings: {}:{}: not a \"key = value\" line or a [section]; ignored", name,
               firstError);
  }
  return out;
}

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
  const auto pairs = changedPairs(changes);
  std::vector<std::string> lines;
  for (std::string_view l : splitLines(text)) lines.emplace_back(l);
  if (lines.empty()) {
    for (std::string_view l : splitLines(kHeader)) lines.emplace_back(l);
  }
  std::vector<bool> done(pairs.size(), false);
  std::vector<bool> drop(lines.size(), false);
  size_t topEnd = lines.size();  // where new keys go: before the first section
  bool inSection = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const keyLine k = classify(lines[i], inSection);
    if (k.section && topEnd == lines.size()) topEnd = i;
    if (k.key.empty()) continue;
    for (size_t p = 0; p < pairs.size(); ++p) {
      if (pairs[p].first != k.key) continue;
      if (done[p]) {
        drop[i] = true;
      } else {
        lines[i] = replaceValue(lines[i], pairs[p].second);
        done[p] = true;
      }
      // The old value's continuation lines would be read as part of the new value.
      for (size_t j = i + 1; j < lines.size() && isContinuation(lines[j]); ++j) drop[j] = true;
    }
  }
  // New keys go after the last non-blank line of the top level.
  while (topEnd > 0 && trim(lines[topEnd - 1]).empty()) --topEnd;
  std::vector<std::string> added;
  for (size_t p = 0; p < pairs.size(); ++p) {
    if (!done[p]) added.push_back(std::string(pairs[p].first) + " = " + pairs[p].second);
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
  const std::filesystem::path file(path);
  const std::string folder = file.parent_path().string();
  if (!folder.empty()) {
    if (auto st = base::MkdirAll(folder); !st) return st;
  }
  std::string old;
  std::error_code ec;
  if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::regular) {
    if (std::filesystem::file_size(path, ec) > kMaxFileSize && !ec) {
      return base::Failf("{}: larger than {} bytes; not rewritten", path, kMaxFileSize);
    }
    auto bytes = base::ReadFile(path);
    if (!bytes) return base::Fail(bytes.error());
    old.assign(bytes->begin(), bytes->end());
  }
  const std::string text = Update(old, changes);
  const std::string tmp = path + ".tmp";
#ifdef _WIN32
  if (auto w = base::WriteFile(
          tmp, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
      !w) {
    return w;
  }
#else
  // A link or anything else left at the temporary name is removed, not written through.
  ::unlink(tmp.c_str());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return base::Fail(base::Error::New(sysError("open", tmp)));
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string why = sysError("write", tmp);
      ::close(fd);
      ::unlink(tmp.c_str());
      return base::Fail(base::Error::New(why));
    }
    done += static_cast<size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  if (::close(fd) != 0 || !synced) {
    const std::string why = sysError("write", tmp);
    ::unlink(tmp.c_str());
    return base::Fail(base::Error::New(why));
  }
#endif
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    const std::string why = ec.message();
    std::filesystem::remove(tmp, ec);
    return base::Failf("rename {} to {}: {}", tmp, path, why);
  }
  return base::Ok();
}

}  // namespace halvenrook::game::settings
