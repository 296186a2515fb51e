// Play: the running world as the frame drives it. Every tick turns the keys, the mouse and the
// gamepad into the world's actions through one table of bindings, moves the camera, follows
// the hero with the music of its place, and saves the screenshots asked for. Play is the only
// code that reads input while the world runs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/error.h"
#include "game/audio/music.h"
#include "game/audio/region_music.h"
#include "game/config/config.h"
#include "game/view/view.h"
#include "game/world/state.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/input.h"

namespace halvenrook::game {

// What a key or gamepad button does in the world.
enum class Command : uint8_t {
  Quit,        // Escape at once; Start once held for a second
  Partition0,  // switch to partition 0 (and so on to 4)
  Partition1,
  Partition2,
  Partition3,
  Partition4,
  ShowFloors,  // the view's layers
  ShowObjects,
  ShowColliders,
  ShowRegions,
  Screenshot,
  FollowCamera,  // the camera follows the hero, or it is free
  SlotDown,      // step the hero's forced animation slot
  SlotUp,
  SlotRelease,
  Up,  // steer the hero (or move the free camera)
  Down,
  Left,
  Right,
  Run,  // at the running pace
  ZoomOut,
  ZoomIn,
  Use,  // click at the gamepad's cursor
};

// A key and what it does; a gamepad button and what it does.
struct KeyBinding {
  platform::Key key;
  Command command;
};
struct PadBinding {
  platform::PadButton button;
  Command command;
};

// The world's bindings. The mouse clicks and its wheel zooms; the sticks steer and move the
// cursor.
std::span<const KeyBinding> KeyBindings() noexcept;
std::span<const PadBinding> PadBindings() noexcept;

class Play final : public platform::Game {
 public:
  ~Play() override;
  Play(const Play&) = delete;
  Play& operator=(const Play&) = delete;

  // Builds the world of cfg and its view.
  static base::Result<std::unique_ptr<Play>> New(const Config& cfg);

  // One tick. Ends the frame (with its termination value) on Escape or a held Start.
  base::Status Update() override;
  void Draw(platform::Image& screen) override;
  // Stores the outside size as the logical screen size and returns it unchanged.
  platform::Size Layout(int outsideWidth, int outsideHeight) override;

  // Attaches region music to the world when it is first shown: fades out whatever the
  // manager plays (the menu music) and starts the music of the hero's place. Without a
  // manager, or without a usable music region table (global/region.001, logged), the world
  // stays silent.
  void StartRegionMusic(audio::MusicManager* manager);

  // A checksum of the world's state between ticks: partition, hero (position, facing,
  // animation), mover, destination, camera, zoom, debug toggles and every object's open
  // state and animation frame. Two runs of the same input give the same sums.
  uint64_t StateChecksum() const;

  // The world and its view. The world changes only through its own interface.
  World& WorldState() noexcept { return *world_; }
  const World& WorldState() const noexcept { return *world_; }
  WorldView& View() noexcept { return *view_; }
  const WorldView& View() const noexcept { return *view_; }
  // F12 was pressed: the next frame is saved as a picture.
  bool ShotRequested() const noexcept { return wantShot_; }

 private:
  Play(std::unique_ptr<World> world, const Config& cfg);

  bool keyHeld(const platform::InputState& in, Command c) const;
  bool keyPressed(const platform::InputState& in, Command c) const;
  bool padHeld(const platform::InputState& in, Command c) const;
  bool padPressed(const platform::InputState& in, Command c) const;
  // The held count of the pad's button for c after this tick.
  int padHeldTicks(const platform::InputState& in, Command c, int ticks) const;

  // The tick's steps.
  bool padButtons(const platform::InputState& in);
  int64_t partitionKey(const platform::InputState& in);
  void viewKeys(const platform::InputState& in, Actions& a);
  void toggleCameraFollow();
  void padCursor(const platform::InputState& in);
  void updateRegionMusic();
  void drawPadCursor(platform::Image& screen);
  void takeScreenshots(platform::Image& screen);

  std::unique_ptr<World> world_;
  std::unique_ptr<WorldView> view_;
  // The gamepad's cursor in screen pixels: it follows the mouse, and the right stick moves
  // it (drawn only then). The ticks Start and the shoulder buttons have been held.
  double padX_ = 0, padY_ = 0;
  bool padShown_ = false, padPlaced_ = false;
  int mouseX_ = 0, mouseY_ = 0;
  int startTicks_ = 0, zoomOutTicks_ = 0, zoomInTicks_ = 0;
  // Per partition key: its load failed while the key was down. It is tried again only once
  // the key has been released and pressed anew, so a key held on a broken partition logs
  // one line, not one per tick.
  std::array<bool, 5> partitionKeyFailed_{};
  bool wantShot_ = false;
  // Playing a recording back: the recorded F12 saves no picture (a replay writes nothing
  // but the output its command line names).
  bool replaying_ = false;
  std::unique_ptr<audio::RegionMusic> music_;  // none: the world is silent
};

// Screenshot mode: the world alone, one tick and one frame, drawn headless at the
// configured size and saved to cfg.Screenshot.
base::Status RunScreenshot(const Config& cfg);

}  // namespace halvenrook::game
