// A game for driving the frames in tests: it records the calls it gets and runs the
// update and draw steps a test gives it.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/frame.h"

namespace halvenrook::platform {

// Colours print as (r, g, b, a) in test failures.
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}

}  // namespace halvenrook::platform

namespace halvenrook::platform::testing {

class TestGame : public Game {
 public:
  std::vector<std::string> calls;  // "layout WxH", "update", "draw"
  std::function<base::Status()> onUpdate;
  std::function<void(Image&)> onDraw;

  base::Status Update() override {
    calls.push_back("update");
    return onUpdate ? onUpdate() : base::Ok();
  }
  void Draw(Image& screen) override {
    calls.push_back("draw");
    if (onDraw) onDraw(screen);
  }
  Size Layout(int w, int h) override {
    calls.push_back("layout " + std::to_string(w) + "x" + std::to_string(h));
    return {w, h};
  }
};

}  // namespace halvenrook::platform::testing
