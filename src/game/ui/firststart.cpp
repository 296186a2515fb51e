#include "game/ui/firststart.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "base/desktop.h"
#include "base/file.h"
#include "base/flags.h"
#include "base/log.h"
#include "game/gamedata/gamedata.h"
#include "game/mainmenu/text.h"
#include "game/session/gamecheck.h"
#include "game/session/preferences.h"
#include "game/settings/settings.h"
#include "platform/input.h"

#ifndef HALVENROOK_VERSION
#define HALVENROOK_VERSION "unknown"
#endif

namespace halvenrook::game {
namespace {

namespace mm = mainmenu;

enum : mm::Action { kActionPlayDemo = 1, kActionQuit = mm::kEscapeAction };

// The places listed at most; more are counted in one line (the log has them all).
constexpr int kMaxPlaces = 5;

// Fills `st` from a line "progress STEP STEPS WHAT"; other lines are not the maker's progress.
void parseProgress(const std::string& line, demoMaker::state& st) {
  constexpr std::string_view kPrefix = "progress ";
  if (!line.starts_with(kPrefix)) return;
  const std::string rest = line.substr(kPrefix.size());
  const size_t a = rest.find(' ');
  if (a == std::string::npos) return;
  const size_t b = rest.find(' ', a + 1);
  const auto step = base::ParseInt(rest.substr(0, a));
  const auto steps = base::ParseInt(rest.substr(a + 1, b == std::string::npos ? b : b - a - 1));
  if (!step || !steps || *steps < 1 || *step < 1 || *step > *steps || *steps > 1000) return;
  st.step = static_cast<int>(*step);
  st.steps = static_cast<int>(*steps);
  st.what = b == std::string::npos ? std::string() : rest.substr(b + 1);
}

// The bytes of the UTF-8 sequence that starts text[i] (1 for a stray byte).
size_t codePointSize(std::string_view text, size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  return std::min(n, text.size() - i);
}

// The width in whole pixels of the text's image.
int64_t pixelWidth(platform::FontFace& face, std::string_view text) {
  return (face.MeasureString(text) + 63) / 64;  // 26.6, rounded up as the image is
}

// The longest start of a word that fits into width (at least one character), ending after a
// path separator where one lets it.
size_t fittingPrefix(platform::FontFace& face, std::string_view word, int width) {
  size_t fits = codePointSize(word, 0), afterSeparator = 0;
  for (size_t i = fits; i < word.size(); i += codePointSize(word, i)) {
    if (pixelWidth(face, word.substr(0, i)) > width) break;
    fits = i;
    if (word[i - 1] == '/' || word[i - 1] == '\\') afterSeparator = i;
  }
  return afterSeparator > 0 ? afterSeparator : fits;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int size, int width) {
  platform::FontFace* face = mm::detail::faceAt(size);
  if (face == nullptr || pixelWidth(*face, text) <= width) return {std::string(text)};
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    const size_t end = std::min(text.find(' ', i), text.size());
    std::string_view word = text.substr(i, end - i);
    i = end + 1;
    if (!line.empty() && pixelWidth(*face, line + " " + std::string(word)) <= width) {
      line += " ";
      line += word;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    // A word wider than the line (a long path) is cut where it must be.
    while (pixelWidth(*face, word) > width && word.size() > codePointSize(word, 0)) {
      const size_t cut = fittingPrefix(*face, word, width);
      lines.emplace_back(word.substr(0, cut));
      word.remove_prefix(cut);
    }
    line = std::string(word);
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string DemoCacheDir() {
  return base::ProgramPath(base::ProgramFolder::kCache, std::string("demo-") + HALVENROOK_VERSION);
}

// ---- the demo maker ----

demoMaker::demoMaker(std::unique_ptr<platform::ChildProcess> child) : child_(std::move(child)) {}

base::Result<std::unique_ptr<demoMaker>> demoMaker::Start(const std::string& program,
                                                          const std::string& dir) {
  auto child = platform::ChildProcess::Start(program, {dir, "--progress"});
  if (!child) return base::Fail(child.error());
  std::unique_ptr<demoMaker> m(new demoMaker(std::move(*child)));
  m->reader_ = std::thread([p = m.get()] { p->read(); });
  return m;
}

demoMaker::~demoMaker() {
  child_->Kill();
  if (reader_.joinable()) reader_.join();
}

void demoMaker::read() {
  std::string line;
  while (child_->ReadLine(line)) {
    std::lock_guard lock(mu_);
    parseProgress(line, state_);
  }
  const int status = child_->Wait();
  std::lock_guard lock(mu_);
  state_.exitStatus = status;
  state_.done = true;
}

demoMaker::state demoMaker::Poll() const {
  std::lock_guard lock(mu_);
  return state_;
}

// ---- the window ----

noGameScreen::noGameScreen(noGameSetup setup)
    : setup_(std::move(setup)),
      menu_(mm::New({{std::string(kPlayDemoLabel), kActionPlayDemo, false},
                     {std::string(kQuitLabel), kActionQuit, false}})),
      message_(setup_.Problem) {
  // The title screen's size of text, its buttons low enough for the lines above them.
  menu_.Rows = 8;
  menu_.TopPercent = 76;
  menu_.VersionLine = std::string(kNoGameVersionPrefix) + HALVENROOK_VERSION;
}

platform::Size noGameScreen::Layout(int w, int h) {
  w_ = w;
  h_ = h;
  return menu_.Layout(w, h);
}

base::Result<std::unique_ptr<Screen>> noGameScreen::Update() {
  const platform::InputState& in = platform::CurrentInput();
  menu_.Update();
  if (in.KeyPressed(platform::Key::ArrowUp)) menu_.Move(-1);
  if (in.KeyPressed(platform::Key::ArrowDown)) menu_.Move(1);
  if (in.KeyPressed(platform::Key::Enter)) menu_.Activate();
  if (const navSteps steps = pad_.Update(in); steps.vertical != 0) menu_.Move(steps.vertical);
  if (in.PadPressed(platform::PadButton::A)) menu_.Activate();
  switch (menu_.TakeAction()) {
    case kActionPlayDemo:
      if (auto next = playDemo()) return next;
      break;
    case kActionQuit:
      return std::make_unique<quitSentinel>();
    default:
      break;
  }
  // A game folder dropped while the demo is made wins: the maker is stopped.
  for (const std::string& path : in.dropped) {
    if (auto next = dropped(path)) return next;
  }
  if (maker_) return demoProgress();
  return nullptr;
}

// Opens the demo world when an earlier run finished it, else starts making it.
std::unique_ptr<Screen> noGameScreen::playDemo() {
  if (maker_) return nullptr;
  const std::string& dir = setup_.DemoDir;
  if (dir.empty()) {
    message_ = "There is no folder to make the demo world in (no home folder)";
    base::Logf("demo: {}", message_);
    return nullptr;
  }
  const std::string marker = base::JoinPath({dir, kDemoCompleteMarker});
  if (base::Stat(marker)) {
    auto st = CheckGameFolder(dir);
    if (st) {
      base::Logf("demo: using {}", dir);
      return open(dir);
    }
    // Damaged since it was made: made again, and complete only once that has ended well.
    base::Logf("demo: {}: {} (it is made again)", dir, st.error().Message());
    std::error_code ec;  // a marker that stays only makes the next start check again
    std::filesystem::remove(std::filesystem::path(std::u8string(marker.begin(), marker.end())), ec);
  }
  if (auto st = base::MkdirAll(dir); !st) {
    message_ = "The demo world could not be made: " + st.error().Message();
    base::Logf("demo: {}", st.error().Message());
    return nullptr;
  }
  auto m = demoMaker::Start(setup_.DemoProgram, dir);
  if (!m) {
    message_ = "The demo world could not be made: " + m.error().Message();
    base::Logf("demo: {}", m.error().Message());
    return nullptr;
  }
  base::Logf("demo: making the demo world in {}", dir);
  maker_ = std::move(*m);
  progress_ = 0;
  shownStep_ = 0;
  message_ = "Making the demo world";
  setMaking(true);
  return nullptr;
}

// Follows the demo maker; once it has finished, marks the directory complete and opens it.
std::unique_ptr<Screen> noGameScreen::demoProgress() {
  const demoMaker::state st = maker_->Poll();
  if (st.steps > 0 && st.step != shownStep_) {
    shownStep_ = st.step;
    progress_ = static_cast<double>(st.step - 1) / st.steps;
    message_ = fmt::format("Making the demo world: {} ({}/{})", st.what, st.step, st.steps);
  }
  if (!st.done) return nullptr;
  maker_.reset();
  setMaking(false);
  const std::string& dir = setup_.DemoDir;
  if (st.exitStatus != 0) {
    message_ = fmt::format("The demo world could not be made: {} ended with status {}",
                           kDemoProgram, st.exitStatus);
    base::Logf("demo: {}", message_);
    return nullptr;
  }
  progress_ = 1;
  if (auto ok = CheckGameFolder(dir); !ok) {
    message_ = "The demo world could not be made: " + ok.error().Message();
    base::Logf("demo: {}", ok.error().Message());
    return nullptr;
  }
  base::Logf("demo: made {}", dir);
  const std::string marker = base::JoinPath({dir, kDemoCompleteMarker});
  if (auto st2 = base::WriteFile(marker, {}); !st2) {
    base::Logf("demo: {} (it is made again at the next start)", st2.error().Message());
  }
  return open(dir);
}

// A folder dropped onto the window (or a file in it: its folder counts): when it holds the
// game, it is saved as the game directory and opened; else the window says what is missing.
std::unique_ptr<Screen> noGameScreen::dropped(const std::string& path) {
  std::string dir = path;
  while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  if (base::Stat(dir) && !base::IsDir(dir)) {
    const size_t slash = dir.find_last_of("/\\");
    if (slash != std::string::npos) dir = slash == 0 ? dir.substr(0, 1) : dir.substr(0, slash);
  }
  if (auto st = CheckGameFolder(dir); !st) {
    message_ = fmt::format("No game in {}: {}", dir, st.error().Message());
    base::Logf("gamedata: {}: {}", dir, st.error().Message());
    return nullptr;
  }
  base::Logf("gamedata: {} dropped onto the window", dir);
  if (maker_) {
    maker_.reset();
    setMaking(false);
  }
  settings::Values changes;
  changes.Gamedata = dir;
  SaveSettings(setup_.SettingsPath, false, changes, "the game folder lasts");
  return open(dir);
}

std::unique_ptr<Screen> noGameScreen::open(const std::string& dir) {
  auto next = setup_.Open(dir);
  if (!next) {
    message_ = next.error().Message();
    base::Logf("gamedata: {}: {}", dir, next.error().Message());
    return nullptr;
  }
  return std::move(*next);
}

void noGameScreen::setMaking(bool making) {
  for (mm::Button& b : menu_.Buttons) {
    if (b.Action == kActionPlayDemo) b.Disabled = making;
  }
}

// A text centred across the window, in as many lines as it takes to fit between the margins
// (or from the left margin when even one character is wider than that); returns the number
// of lines.
int noGameScreen::drawLines(platform::Image& dst, std::string_view text, int size, int y,
                            platform::Color color) {
  const int margin = size;
  if (wrappedWidth_ != w_) {
    wrapped_.clear();
    wrappedWidth_ = w_;
  }
  auto key = std::make_pair(std::string(text), size);
  auto it = wrapped_.find(key);
  if (it == wrapped_.end()) {
    it = wrapped_.emplace(std::move(key), WrapText(text, size, w_ - 2 * margin)).first;
  }
  const std::vector<std::string>& lines = it->second;
  for (const std::string& line : lines) {
    const platform::Image& img = mm::detail::textImage(line, size);
    const int x = img.Width() <= w_ - 2 * margin ? (w_ - img.Width()) / 2 : margin;
    mm::detail::drawTinted(dst, img, x, y, color);
    y += size * 13 / 10;
  }
  return static_cast<int>(lines.size());
}

void noGameScreen::Draw(platform::Image& dst) {
  menu_.Draw(dst);
  const int px = menu_.LabelSize();
  const int small = menu_.VersionSize();
  const int smallLine = small * 13 / 10;
  (void)drawLines(dst, kNoGameHeading, px, h_ * 33 / 100, mm::kLabelColor);

  int y = h_ * 33 / 100 + menu_.RowHeight();
  const int n = static_cast<int>(setup_.Searched.size());
  const int shown = n > kMaxPlaces ? kMaxPlaces - 1 : n;
  for (int i = 0; i < shown; ++i) {
    y += smallLine * drawLines(dst, setup_.Searched[i], small, y, mm::kVersionColor);
  }
  if (shown < n) {
    (void)drawLines(dst, fmt::format("and {} more places (the log lists them)", n - shown), small,
                    y, mm::kVersionColor);
  }

  y = h_ * 62 / 100;
  y += smallLine * (drawLines(dst, kNoGameHint, small, y, mm::kLabelColor) - 1);
  y += smallLine * 3 / 2;
  if (!message_.empty()) {
    y += smallLine * (drawLines(dst, message_, small, y, mm::kHoverColor) - 1);
  }
  if (maker_) {
    // The bar: the buttons' width, a frame in the label colour, filled as far as the maker got.
    y += smallLine * 5 / 4;
    const float bx = static_cast<float>(w_ - w_ / 2) / 2;
    const float bw = static_cast<float>(w_ / 2);
    const float bh = static_cast<float>(std::max(small * 2 / 3, 4));
    const float fy = static_cast<float>(y);
    dst.FillRect(bx, fy, bw, bh, mm::kLabelColor);
    dst.FillRect(bx + 1, fy + 1, bw - 2, bh - 2, mm::kBackdropFill);
    dst.FillRect(bx + 2, fy + 2, static_cast<float>((bw - 4) * progress_), bh - 4, mm::kHoverColor);
  }
}

}  // namespace halvenrook::game
