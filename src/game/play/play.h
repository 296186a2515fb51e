// Play: the running world as the frame drives it. Every tick turns the keys, the mouse and the
// gamepad into the world's actions through one table of bindings, moves the camera, follows
// the hero with the music of its place, and saves the screenshots asked for. Play is the only
// code that reads input while the world runs.
#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "game/audio/music.h"
#include "game/audio/region_music.h"
#include "game/config/config.h"
#include "game/savefile/savefile.h"
#include "game/view/view.h"
#include "game/world/state.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/input.h"

namespace halvenrook::game {

// What a key or gamepad button does in the world.
enum class Command : uint8_t {
  Quit,        // Escape at once; Start once held for a second: to the title screen, or the
               // end when the world was started without it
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
  QuickSave,
  QuickLoad,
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
  // Builds the world a save's body holds, with cfg's game and window (the hero class is the
  // save's). Fails with savefile::ErrDamaged when the body does not read, or with why the
  // world cannot be built as saved.
  static base::Result<std::unique_ptr<Play>> Load(
      const Config& cfg, std::span<const uint8_t> body,
      World::RestoreMode mode = World::RestoreMode::kExact);
  // Reads the save in a slot of cfg.SavesDir, checks it against the game files and builds its
  // world: the refusal's words ("damaged", "made with other game data: ...") when it cannot.
  static base::Result<std::unique_ptr<Play>> LoadSlot(const Config& cfg, savefile::SlotId id);

  // One tick. Escape or a held Start asks for the title screen (TakeMenuRequest), or ends
  // the frame (with its termination value) when the world was started without it.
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
  // Waits until the picture F12 took is written (it is encoded and written behind the
  // frames; the world's end waits for it too).
  void FinishScreenshot();

  // The ticks this world has been played, across saves.
  int64_t Ticks() const noexcept { return ticks_; }
  // A number no other world of this process has (made, loaded or replaced).
  uint64_t Serial() const noexcept { return serial_; }
  // Whether the player asked for the title screen (the frame of that tick has been drawn);
  // the request is taken. The world is not ticked meanwhile.
  bool TakeMenuRequest() noexcept;
  // Whether the player asked to load the quicksave; the request is taken.
  bool TakeQuickLoadRequest() noexcept;
  // Silences the world's music (the title screen plays its own), and plays it again as it
  // was, for going back to the world.
  void ResumeRegionMusic();
  // Shows a short line at the foot of the world ("Saved", or why not) for a few seconds.
  void ShowMessage(std::string text);
  const std::string& Message() const noexcept { return message_; }

  // The save of this world as it is now: the header (the last picture taken of it, the
  // game files' fingerprints) and the body.
  std::vector<uint8_t> SaveBytes();
  // Writes the world into a slot of cfg.SavesDir and waits for the writing; the error says
  // why not. Logged either way.
  base::Status SaveNow(savefile::SlotId id);
  // Whether this session saves (a saves folder, not a replay).
  bool CanSave() const noexcept { return saves_; }
  // The autosave to make when the world is left; done once, only when saving is on and the
  // world was played (a world built and never shown, or loaded and left at once, has nothing
  // new to keep).
  void AutosaveOnLeave();

 private:
  friend base::Result<std::unique_ptr<Play>> Reloaded(const Config& cfg, Play& from);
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
  void saveKeys(const platform::InputState& in);
  void toggleCameraFollow();
  void padCursor(const platform::InputState& in);
  void updateRegionMusic();
  void drawPadCursor(platform::Image& screen);
  void takeScreenshots(platform::Image& screen);

  // Saving: the body of the world now, the header's game files, taking the picture of the
  // frame drawn, the writing of a save behind the frame and its outcome.
  std::vector<uint8_t> saveBody() const;
  base::Status applyBody(std::span<const uint8_t> body);
  std::vector<replay::FileFingerprint> gameData();
  void takeThumbnail(const platform::Image& screen);
  void startSave(savefile::SlotId id, bool quiet);
  void pollSave(bool wait);
  void drawMessage(platform::Image& screen);
  void afterFrame(platform::Image& screen);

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
  std::future<void> shot_;  // the picture being encoded and written
  // Playing a recording back: the recorded F12 saves no picture (a replay writes nothing
  // but the output its command line names).
  bool replaying_ = false;
  std::unique_ptr<audio::RegionMusic> music_;  // none: the world is silent

  // Saving is on when the session has a saves folder and is not a replay; loading also
  // needs it not to be recorded (a recording holds no save). Escape leaves for the title
  // screen unless the world was started without it.
  std::string gameDir_, savesDir_, heroClass_;
  bool saves_ = false, loads_ = false, toMenu_ = false;
  int64_t ticks_ = 0;
  uint64_t serial_;
  int64_t sessionTicks_ = 0;  // ticks played since this object was made
  bool menuAsked_ = false, quickLoadAsked_ = false, leftSaved_ = false;
  // A save asked for in this tick: written once the tick's frame has been drawn (its picture
  // is the thumbnail).
  std::optional<savefile::SlotId> pendingSave_;
  bool pendingQuiet_ = false;
  savefile::Thumbnail thumb_;
  int64_t thumbTick_ = -1;
  uint64_t seenLoads_ = 0;
  struct writing {
    std::future<base::Status> done;
    std::string title;
    bool quiet = false;
  };
  std::optional<writing> writing_;
  std::map<std::string, replay::FileFingerprint> fingerprints_;
  std::string message_;
  int messageTicks_ = 0;
  // From a save: the music's state and its random source, put back when the music starts.
  std::optional<audio::RegionMusic::State> savedMusic_;
  std::string savedRng_;
};

// Screenshot mode: the world alone, one tick and one frame, drawn headless at the
// configured size and saved to cfg.Screenshot.
base::Status RunScreenshot(const Config& cfg);

}  // namespace halvenrook::game
