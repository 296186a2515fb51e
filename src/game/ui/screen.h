// Screens: what the run loop shows (the menu, the world), and the shell that forwards the
// frame's calls to the current one. The world's screen is made where the world is built
// (game/play/launch_world.h); screens know the world only by name.
#pragma once

#include <memory>

#include "base/error.h"
#include "platform/frame.h"
#include "platform/image.h"

namespace halvenrook::game {

class Play;  // the running world (game/play/play.h)
namespace audio {
class MusicManager;  // game/audio/music.h
}  // namespace audio

// One screen of the program. Update may name the screen that replaces it.
class Screen {
 public:
  virtual ~Screen() = default;
  // One tick. Returns the next screen (nullptr to stay on this one), or an error that ends
  // the program (the frame's termination value ends it normally).
  virtual base::Result<std::unique_ptr<Screen>> Update() = 0;
  virtual void Draw(platform::Image& screen) = 0;
  // Outside size in, logical size out; the logical screen is always the window's size.
  virtual platform::Size Layout(int outsideWidth, int outsideHeight) = 0;
  // The world this screen runs, if it runs one.
  virtual const Play* Playing() const { return nullptr; }
  virtual Play* Playing() { return nullptr; }
};

// Returned as the next screen, it ends the program without an error. It never becomes the
// current screen.
class quitSentinel final : public Screen {
 public:
  base::Result<std::unique_ptr<Screen>> Update() override { return nullptr; }
  void Draw(platform::Image&) override {}
  platform::Size Layout(int w, int h) override { return {w, h}; }
};

// What the frame drives: forwards update, draw and layout to the current screen, replaces
// it when its update names a successor, and after every tick advances whatever runs on
// fixed ticks beside the screens (the music).
class shell final : public platform::Game {
 public:
  // `music` (may be null: the program runs silently) is advanced by one tick's 25 ms after
  // every update; the shell does not own it.
  explicit shell(std::unique_ptr<Screen> first, audio::MusicManager* music = nullptr)
      : current_(std::move(first)), music_(music) {}
  base::Status Update() override;
  void Draw(platform::Image& screen) override { current_->Draw(screen); }
  platform::Size Layout(int w, int h) override { return current_->Layout(w, h); }
  Screen& Current() { return *current_; }
  const Screen& Current() const { return *current_; }
  // The music advanced from now on (the first-start window opens the game's only later).
  void SetMusic(audio::MusicManager* music) noexcept { music_ = music; }

 private:
  std::unique_ptr<Screen> current_;
  audio::MusicManager* music_;
};

}  // namespace halvenrook::game
