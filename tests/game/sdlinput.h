// The window's own input path for tests: events put on SDL's queue (mouse, keys, dropped
// files, a virtual controller) go through the window's input collector, whose tick input is
// handed to the game, as in a window.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input.h"
#include "platform/sdl/window_input.h"

namespace halvenrook::testing {

// SDL's event queue read by a window input collector of a window of the given size.
class sdlEvents {
 public:
  explicit sdlEvents(int width = 640, int height = 480) : w_(width), h_(height) {
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  ~sdlEvents() {
    input_.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  // A left click at (x, y) in window pixels: the mouse moves there, goes down and up.
  void click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      e = {};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      push(e);
    }
  }
  // A key pressed and released.
  void key(SDL_Scancode code) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.scancode = code;
      push(e);
    }
  }
  // A file or folder dropped onto the window (SDL hands the copied path to whoever reads it).
  void drop(const std::string& path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = SDL_strdup(path.c_str());
    push(e);
  }
  // The input of the next tick, as the window makes it.
  platform::InputState next() {
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_->Handle(e);
    return input_->TakeTick(platform::sdl::FitViewport(w_, h_, w_, h_));
  }

 protected:
  void push(SDL_Event& e) { EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

  int w_, h_;
  std::unique_ptr<platform::sdl::WindowInput> input_ =
      std::make_unique<platform::sdl::WindowInput>();
};

// A virtual pad (SDL's virtual joystick with its game-controller mapping), plugged in after
// the window's input collector exists.
class virtualPad : public sdlEvents {
 public:
  explicit virtualPad(int width = 640, int height = 480) : sdlEvents(width, height) {
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index_, 0) << SDL_GetError();
    joy_ = SDL_JoystickOpen(index_);
    EXPECT_NE(joy_, nullptr) << SDL_GetError();
    (void)next();  // the collector opens the pad from its added event
  }
  ~virtualPad() {
    input_.reset();
    SDL_JoystickClose(joy_);
    SDL_JoystickDetachVirtual(index_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  void button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joy_, b, down ? 1 : 0);
  }
  // A stick axis from -1 to 1.
  void axis(SDL_GameControllerAxis a, double v) {
    SDL_JoystickSetVirtualAxis(joy_, a, static_cast<Sint16>(v * 32767));
  }

 private:
  int index_ = -1;
  SDL_Joystick* joy_ = nullptr;
};

}  // namespace halvenrook::testing
