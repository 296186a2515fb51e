// The window a player sees when the game is not found and nobody reads the terminal: where
// the program looked, and the ways on from there. "Play the demo world" makes the demo world
// with halvenrook-mkdemo (once; later starts reuse it) and opens it; the game's folder
// dropped onto the window is checked, saved in the settings file and opened; Quit ends the
// program as a start without a game always has.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/error.h"
#include "game/mainmenu/mainmenu.h"
#include "game/ui/padnav.h"
#include "game/ui/screen.h"
#include "platform/image.h"
#include "platform/process.h"

namespace halvenrook::game {

// The lines and buttons of the window.
inline constexpr std::string_view kNoGameHeading = "The game was not found";
inline constexpr std::string_view kNoGameHint =
    "Drop the game's folder onto this window, or play the demo world";
inline constexpr std::string_view kPlayDemoLabel = "Play the demo world";
inline constexpr std::string_view kQuitLabel = "Quit";

// The window's line for the version it was built as.
inline constexpr std::string_view kNoGameVersionPrefix = "Halvenrook v";

// The text in lines of the menu's font at the pixel size, each at most width pixels wide:
// broken between words, and a word wider than a line (a long path) after a path separator or,
// without one, where it must be. The text as one line when it fits.
std::vector<std::string> WrapText(std::string_view text, int size, int width);

// The demo maker's file name, beside the program's own executable.
#ifdef _WIN32
inline constexpr std::string_view kDemoProgram = "halvenrook-mkdemo.exe";
#else
inline constexpr std::string_view kDemoProgram = "halvenrook-mkdemo";
#endif
// The file a demo directory holds once the demo maker has finished it.
inline constexpr std::string_view kDemoCompleteMarker = ".complete";

// Where the demo world of this version is kept: $XDG_CACHE_HOME/halvenrook/demo-VERSION
// (~/.cache for a missing or relative XDG_CACHE_HOME), on Windows
// %LOCALAPPDATA%\Halvenrook\demo-VERSION. Empty when there is no such folder (no home).
std::string DemoCacheDir();

// halvenrook-mkdemo writing the demo world into a directory, on a thread of its own that reads
// the progress lines the maker prints. Destroying it ends the maker when it still runs.
class demoMaker {
 public:
  struct state {
    int step = 0;  // the step under way (1 up to steps), 0 before the first
    int steps = 0;
    std::string what;    // what the step makes
    bool done = false;   // the maker has ended
    int exitStatus = 0;  // once done: its exit status
  };

  // Starts `program DIR --progress`; fails when the program cannot be started.
  static base::Result<std::unique_ptr<demoMaker>> Start(const std::string& program,
                                                        const std::string& dir);
  ~demoMaker();
  demoMaker(const demoMaker&) = delete;
  demoMaker& operator=(const demoMaker&) = delete;

  state Poll() const;

 private:
  explicit demoMaker(std::unique_ptr<platform::ChildProcess> child);
  void read();

  std::unique_ptr<platform::ChildProcess> child_;
  mutable std::mutex mu_;
  state state_;
  std::thread reader_;
};

// What the window needs from the program that shows it.
struct noGameSetup {
  std::vector<std::string> Searched;  // the places looked in, in order
  std::string Problem;                // shown at first (why a named folder failed); may be empty
  std::string DemoProgram;            // the demo maker's path
  std::string DemoDir;                // where the demo world goes (empty: nowhere to put it)
  std::string SettingsPath;           // where a dropped game folder is saved (empty: not saved)
  // The first screen of the game in a directory (the title screen); an error keeps the window.
  std::function<base::Result<std::unique_ptr<Screen>>(const std::string& dir)> Open;
};

// The window as a screen. Mouse, keyboard (Up, Down, Enter; Escape quits) and a gamepad (D-pad
// or left stick move the highlight, A activates; B does nothing here) drive its buttons.
class noGameScreen final : public Screen {
 public:
  explicit noGameScreen(noGameSetup setup);
  base::Result<std::unique_ptr<Screen>> Update() override;
  void Draw(platform::Image& screen) override;
  platform::Size Layout(int w, int h) override;

  // The message line under the places (a problem, or the demo maker's step).
  const std::string& Message() const noexcept { return message_; }
  // Whether the demo maker runs.
  bool Making() const noexcept { return maker_ != nullptr; }
  // The demo maker's progress, 0 to 1.
  double Progress() const noexcept { return progress_; }
  const mainmenu::Menu& Buttons() const noexcept { return menu_; }

 private:
  std::unique_ptr<Screen> playDemo();
  std::unique_ptr<Screen> demoProgress();
  std::unique_ptr<Screen> dropped(const std::string& path);
  std::unique_ptr<Screen> open(const std::string& dir);
  void setMaking(bool making);
  int drawLines(platform::Image& dst, std::string_view text, int size, int y,
                platform::Color color);

  noGameSetup setup_;
  mainmenu::Menu menu_;
  padNavigator pad_;
  std::unique_ptr<demoMaker> maker_;
  std::string message_;
  double progress_ = 0;
  int shownStep_ = 0;  // the maker's step the message names
  int w_ = 0, h_ = 0;
  // The lines each text was wrapped into, by text and size, for the window's present width.
  std::map<std::pair<std::string, int>, std::vector<std::string>, std::less<>> wrapped_;
  int wrappedWidth_ = -1;
};

}  // namespace halvenrook::game
