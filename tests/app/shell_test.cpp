// The screen shell: forwarding, replacement of the current screen, the quit sentinel.
#include <gtest/gtest.h>

#include "game/audio/music.h"
#include "game/ui/screen.h"
#include "platform/frame.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/audio/musicfix.h"

namespace halvenrook::game {
namespace {

// Shared by every Scripted screen in a test, so one list shows the order of calls across a change
// of current screen.
struct Log {
  std::vector<std::string> events;
};

// A screen that records its calls and, on a chosen tick, names a successor or fails.
class Scripted final : public Screen {
 public:
  Scripted(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  // Receives this screen's own count of hooked updates, starting at 0; a returned screen becomes
  // the shell's current one, nullptr keeps this screen, and an error ends the shell's tick.
  std::function<base::Result<std::unique_ptr<Screen>>(int)> on_update;
  base::Result<std::unique_ptr<Screen>> Update() override {
    log_.events.push_back(name_ + ".update");
    // ticks_ advances only when a hook is set, so tick numbers count this screen's updates alone.
    if (on_update) return on_update(ticks_++);
    return nullptr;
  }
  void Draw(platform::Image&) override { log_.events.push_back(name_ + ".draw"); }
  platform::Size Layout(int w, int h) override {
    log_.events.push_back(name_ + ".layout");
    return {w, h};
  }

 private:
  std::string name_;
  Log& log_;
  int ticks_ = 0;
};

// Trace: menu ticks 0 and 1, then the world's ticks 0 and 1; the world's tick 1 yields the quit
// sentinel, which the shell turns into a Termination error.
TEST(Shell, ReplacesTheCurrentScreenAndEndsOnQuit) {
  Log log;
  auto menu = std::make_unique<Scripted>("menu", log);
  menu->on_update = [&log](int tick) -> base::Result<std::unique_ptr<Screen>> {
    if (tick == 1) {
      auto world = std::make_unique<Scripted>("world", log);
      world->on_update = [](int t) -> base::Result<std::unique_ptr<Screen>> {
        if (t == 1) return std::make_unique<quitSentinel>();
        return nullptr;
      };
      return world;
    }
    return nullptr;
  };
  shell s(std::move(menu));
  platform::Image img(4, 4);
  EXPECT_TRUE(s.Update());
  s.Draw(img);
  EXPECT_TRUE(s.Update());  // the menu names the world: it becomes current
  s.Draw(img);
  // Layout now goes to the world, and Scripted returns the size it is given.
  EXPECT_EQ(s.Layout(640, 480).width, 640);
  EXPECT_TRUE(s.Update());
  auto end = s.Update();  // the world returns the sentinel
  ASSERT_FALSE(end);
  EXPECT_TRUE(end.error().Is(platform::Termination()));
  // No world call appears between the menu's second update and world.draw, so taking a successor
  // does not update it in the same tick.
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"menu.update", "menu.draw", "menu.update", "world.draw",
                                      "world.layout", "world.update", "world.update"}));
}

// The screen's error leaves the shell's Update with its message unchanged.
TEST(Shell, PassesErrorsThrough) {
  Log log;
  auto screen = std::make_unique<Scripted>("s", log);
  screen->on_update = [](int) -> base::Result<std::unique_ptr<Screen>> {
    return base::Fail(base::Error::New("boom"));
  };
  shell s(std::move(screen));
  auto st = s.Update();
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(), "boom");
}

TEST(Shell, AdvancesTheMusicOneTickAfterEveryUpdate) {
  halvenrook::testing::TempDir dir;
  assets::musicdat::File table;
  table.Tracks = {{"Title", "title.ogg"}};
  audio::testing::WriteMusic(dir.Path(), table, {{"title.ogg", audio::testing::ToneOgg(0.1, 440)}});
  auto ctx = platform::NewNullAudioContext();
  auto m = audio::newMusicManager(dir.Path(), ctx.get());
  ASSERT_TRUE(m);
  // Starts the title track so there is a voice whose volume the shell's ticks move.
  ASSERT_TRUE((*m)->PlayMusic("Title", true, 1));

  Log log;
  auto screen = std::make_unique<Scripted>("s", log);
  screen->on_update = [](int tick) -> base::Result<std::unique_ptr<Screen>> {
    if (tick == 40) return base::Fail(base::Error::New("boom"));
    if (tick == 41) return std::make_unique<quitSentinel>();
    return nullptr;
  };
  // m is declared before s, so the manager the shell points to is destroyed after the shell.
  shell s(std::move(screen), m->get());
  // Ticks 0 to 39 return nullptr, so each one succeeds and advances the music once.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(s.Update());
  ASSERT_EQ((*m)->Voices().size(), 1u);
  EXPECT_EQ((*m)->Voices()[0].volume, 0.5);  // 40 ticks of 25 ms: halfway through the fade
  // An error or the quit sentinel ends the tick before the music moves on.
  EXPECT_FALSE(s.Update());
  // The call above was tick 40, the error; this one is tick 41, the sentinel.
  EXPECT_FALSE(s.Update());
  EXPECT_EQ((*m)->Voices()[0].volume, 0.5);
}

}  // namespace
}  // namespace halvenrook::game
