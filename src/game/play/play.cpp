// The world's tick as the player drives it: the bindings, the camera, the gamepad's cursor,
// the region music and the screenshots.
#include "game/play/play.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

#include <fmt/format.h>

#include "base/log.h"
#include "base/testcrash.h"
#include "game/play/screenshot.h"
#include "game/ui/padnav.h"
#include "platform/headless.h"

namespace halvenrook::game {

namespace {

using platform::Key;
using platform::PadButton;

constexpr std::array<KeyBinding, 27> kKeyBindings{{
    {Key::Escape, Command::Quit},
    {Key::Digit0, Command::Partition0},
    {Key::Digit1, Command::Partition1},
    {Key::Digit2, Command::Partition2},
    {Key::Digit3, Command::Partition3},
    {Key::Digit4, Command::Partition4},
    {Key::F7, Command::ShowFloors},
    {Key::F8, Command::ShowObjects},
    {Key::F10, Command::ShowColliders},
    {Key::F11, Command::ShowRegions},
    {Key::F12, Command::Screenshot},
    {Key::F9, Command::FollowCamera},
    {Key::BracketLeft, Command::SlotDown},
    {Key::BracketRight, Command::SlotUp},
    {Key::Backslash, Command::SlotRelease},
    {Key::W, Command::Up},
    {Key::ArrowUp, Command::Up},
    {Key::S, Command::Down},
    {Key::ArrowDown, Command::Down},
    {Key::A, Command::Left},
    {Key::ArrowLeft, Command::Left},
    {Key::D, Command::Right},
    {Key::ArrowRight, Command::Right},
    {Key::ShiftLeft, Command::Run},
    {Key::ShiftRight, Command::Run},
    {Key::F5, Command::QuickSave},
    {Key::F6, Command::QuickLoad},
}};

constexpr std::array<PadBinding, 5> kPadBindings{{
    {PadButton::Start, Command::Quit},
    {PadButton::Y, Command::FollowCamera},
    {PadButton::LeftShoulder, Command::ZoomOut},
    {PadButton::RightShoulder, Command::ZoomIn},
    {PadButton::A, Command::Use},
}};

// The partitions' commands, partition 0 first.
constexpr std::array<Command, 5> kPartitionCommands = {Command::Partition0, Command::Partition1,
                                                       Command::Partition2, Command::Partition3,
                                                       Command::Partition4};

// Start ends the world once held this many ticks (a second), never on a single press.
constexpr int kStartHoldTicks = 40;
// The right stick fully pushed moves the cursor this many screen pixels per tick, or pans
// the free camera this many screen pixels.
constexpr double kCursorSpeed = 12;
constexpr double kPanSpeed = 16;
// The left stick pushed this far (beyond the dead zone, of 1) runs at the Shift pace.
constexpr double kStickRun = 0.9;
// The drawn cursor's colours.
constexpr platform::Color kCursorFill{255, 255, 255, 255};
constexpr platform::Color kCursorEdge{0, 0, 0, 255};
// The named region table that holds the music zones.
constexpr int64_t kMusicRegionTable = 1;

uint64_t nextSerial() {
  static std::atomic<uint64_t> made{0};
  return ++made;
}

}  // namespace

std::span<const KeyBinding> KeyBindings() noexcept { return kKeyBindings; }
std::span<const PadBinding> PadBindings() noexcept { return kPadBindings; }

Play::Play(std::unique_ptr<World> world, const Config& cfg)
    : world_(std::move(world)),
      view_(std::make_unique<WorldView>(*world_, cfg)),
      replaying_(!cfg.Replay.empty()),
      gameDir_(cfg.GamedataDir),
      savesDir_(cfg.SavesDir),
      heroClass_(cfg.Class),
      saves_(!cfg.SavesDir.empty() && cfg.Replay.empty() && cfg.Screenshot.empty()),
      loads_(saves_ && cfg.Record.empty()),
      toMenu_(!cfg.SkipMenu && cfg.Screenshot.empty()),
      serial_(nextSerial()),
      seenLoads_(world_->PartitionLoads()) {}

Play::~Play() {
  AutosaveOnLeave();
  pollSave(true);
  FinishScreenshot();
}

base::Result<std::unique_ptr<Play>> Play::New(const Config& cfg) {
  auto w = World::New(cfg);
  if (!w) return base::Fail(w.error());
  return std::unique_ptr<Play>(new Play(std::move(*w), cfg));
}

bool Play::keyHeld(const platform::InputState& in, Command c) const {
  return std::ranges::any_of(
      KeyBindings(), [&](const KeyBinding& b) { return b.command == c && in.KeyHeld(b.key); });
}

bool Play::keyPressed(const platform::InputState& in, Command c) const {
  return std::ranges::any_of(
      KeyBindings(), [&](const KeyBinding& b) { return b.command == c && in.KeyPressed(b.key); });
}

bool Play::padHeld(const platform::InputState& in, Command c) const {
  return std::ranges::any_of(
      PadBindings(), [&](const PadBinding& b) { return b.command == c && in.PadHeld(b.button); });
}

bool Play::padPressed(const platform::InputState& in, Command c) const {
  return std::ranges::any_of(PadBindings(), [&](const PadBinding& b) {
    return b.command == c && in.PadPressed(b.button);
  });
}

int Play::padHeldTicks(const platform::InputState& in, Command c, int ticks) const {
  return padHeld(in, c) ? (padPressed(in, c) ? 1 : ticks + 1) : 0;
}

bool Play::TakeMenuRequest() noexcept { return std::exchange(menuAsked_, false); }

bool Play::TakeQuickLoadRequest() noexcept { return std::exchange(quickLoadAsked_, false); }

base::Status Play::Update() {
  base::TestCrashPoint(base::CrashPlace::kWorld, ticks_ + 1);
  const platform::InputState& in = platform::CurrentInput();
  pollSave(false);
  if (messageTicks_ > 0 && --messageTicks_ == 0) message_.clear();
  if (toMenu_) {
    // Back to the title screen once this tick's frame is drawn; nothing else happens.
    if (keyPressed(in, Command::Quit) || !padButtons(in)) {
      menuAsked_ = true;
      startTicks_ = 0;
      return base::Ok();
    }
  } else {
    if (keyHeld(in, Command::Quit)) return base::Fail(platform::Termination());
    if (!padButtons(in)) return base::Fail(platform::Termination());
  }
  saveKeys(in);

  Actions a;
  a.Partition = partitionKey(in);
  viewKeys(in, a);
  a.SlotDown = keyPressed(in, Command::SlotDown);
  a.SlotUp = keyPressed(in, Command::SlotUp);
  a.SlotRelease = keyPressed(in, Command::SlotRelease);
  if (in.leftPressed) a.Clicks.push_back(view_->ScreenToWorld(in.cursorX, in.cursorY));
  if (padPressed(in, Command::Use)) {
    a.Clicks.push_back(view_->ScreenToWorld(static_cast<int>(padX_), static_cast<int>(padY_)));
  }

  bool run = keyHeld(in, Command::Run);
  double dy = keyHeld(in, Command::Up) ? -1 : 0;
  if (keyHeld(in, Command::Down)) dy += 1;
  double dx = keyHeld(in, Command::Left) ? -1 : 0;
  if (keyHeld(in, Command::Right)) dx += 1;
  // The left stick steers as the keys do, in its own direction, unless a key steers.
  if (const stickPush left = StickPush(in.padLeftX, in.padLeftY);
      dx == 0 && dy == 0 && left.amount > 0) {
    dx = left.x;
    dy = left.y;
    run = run || left.amount >= kStickRun;
  }
  a.SteerX = dx;
  a.SteerY = dy;
  a.Run = run;
  // The free camera moves instead of the hero.
  a.HeroMoves = view_->Follows();

  const TickReport report = world_->Tick(a);
  ++ticks_;
  ++sessionTicks_;
  if (report.PartitionFailed) partitionKeyFailed_[static_cast<size_t>(a.Partition)] = true;
  view_->ForgetStalePictures();
  if (world_->PartitionLoads() != seenLoads_) {
    seenLoads_ = world_->PartitionLoads();
    if (saves_ && !pendingSave_) {
      pendingSave_ = savefile::SlotId{savefile::SlotKind::Auto, 1};
      pendingQuiet_ = true;
    }
  }

  if (view_->Follows()) {
    view_->CenterOnHero();
  } else {
    const double speed = run ? kRunSpeed : kWalkSpeed;
    view_->PanBy(dx * speed, dy * speed);
  }

  padCursor(in);
  if (in.wheelY != 0) view_->ZoomBy(in.wheelY);
  updateRegionMusic();
  return base::Ok();
}

// The partition to switch to: the first held key that is neither the current partition nor
// one whose load failed during this press; -1 for none.
int64_t Play::partitionKey(const platform::InputState& in) {
  int64_t chosen = -1;
  for (size_t i = 0; i < kPartitionCommands.size(); ++i) {
    const auto p = static_cast<int64_t>(i);
    if (!keyHeld(in, kPartitionCommands[i])) {
      partitionKeyFailed_[i] = false;  // the next press tries again
      continue;
    }
    if (chosen >= 0 || p == world_->Partition() || partitionKeyFailed_[i]) continue;
    chosen = p;
  }
  return chosen;
}

void Play::viewKeys(const platform::InputState& in, Actions& a) {
  ViewLayers& layers = view_->Layers();
  if (keyPressed(in, Command::ShowFloors)) layers.Floors = !layers.Floors;
  if (keyPressed(in, Command::ShowObjects)) layers.Objects = !layers.Objects;
  if (keyPressed(in, Command::ShowColliders)) layers.Colliders = !layers.Colliders;
  if (keyPressed(in, Command::ShowRegions)) {
    layers.Regions = !layers.Regions;
    a.LoadRegionTables = layers.Regions;
  }
  if (keyPressed(in, Command::Screenshot)) wantShot_ = true;
  if (keyPressed(in, Command::FollowCamera)) toggleCameraFollow();
}

// F5 saves into the quicksave once the tick's frame is drawn; F6 asks for the quicksave to
// be loaded.
void Play::saveKeys(const platform::InputState& in) {
  if (keyPressed(in, Command::QuickSave)) {
    if (!saves_) {
      ShowMessage(replaying_ ? "Not saved: a replay saves nothing" : "Not saved: saving is off");
    } else {
      pendingSave_ = savefile::SlotId{savefile::SlotKind::Quick, 1};
      pendingQuiet_ = false;
    }
  }
  if (keyPressed(in, Command::QuickLoad)) {
    if (!loads_) {
      ShowMessage(replaying_ || saves_ ? "Not loaded: a recorded session loads nothing"
                                       : "Not loaded: saving is off");
    } else {
      quickLoadAsked_ = true;
    }
  }
}

void Play::toggleCameraFollow() {
  view_->SetFollow(!view_->Follows());
  if (view_->Follows()) view_->CenterOnHero();
}

bool Play::padButtons(const platform::InputState& in) {
  startTicks_ = padHeldTicks(in, Command::Quit, startTicks_);
  if (startTicks_ >= kStartHoldTicks) return false;
  if (padPressed(in, Command::FollowCamera)) toggleCameraFollow();
  zoomOutTicks_ = padHeldTicks(in, Command::ZoomOut, zoomOutTicks_);
  zoomInTicks_ = padHeldTicks(in, Command::ZoomIn, zoomInTicks_);
  if (zoomOutTicks_ > 0 && RepeatStep(zoomOutTicks_)) view_->ZoomBy(-1);
  if (zoomInTicks_ > 0 && RepeatStep(zoomInTicks_)) view_->ZoomBy(1);
  return true;
}

void Play::padCursor(const platform::InputState& in) {
  const int64_t winW = view_->Width(), winH = view_->Height();
  // It starts in the middle of the screen, and jumps to the mouse whenever the mouse moves.
  if (!padPlaced_) {
    padX_ = static_cast<double>(winW) / 2;
    padY_ = static_cast<double>(winH) / 2;
    padPlaced_ = true;
    mouseX_ = in.cursorX;
    mouseY_ = in.cursorY;
  }
  if (in.cursorX != mouseX_ || in.cursorY != mouseY_) {
    mouseX_ = in.cursorX;
    mouseY_ = in.cursorY;
    padX_ = mouseX_;
    padY_ = mouseY_;
    padShown_ = false;
  }
  const stickPush right = StickPush(in.padRightX, in.padRightY);
  if (right.amount == 0) return;
  if (!view_->Follows()) {
    view_->PanBy(right.x * right.amount * kPanSpeed, right.y * right.amount * kPanSpeed);
    return;
  }
  padX_ = std::clamp(padX_ + right.x * right.amount * kCursorSpeed, 0.0,
                     static_cast<double>(std::max<int64_t>(winW - 1, 0)));
  padY_ = std::clamp(padY_ + right.y * right.amount * kCursorSpeed, 0.0,
                     static_cast<double>(std::max<int64_t>(winH - 1, 0)));
  padShown_ = true;
}

void Play::StartRegionMusic(audio::MusicManager* manager) {
  if (!savedRng_.empty()) {
    if (auto st = audio::SetTrackChoiceState(savedRng_); !st) {
      base::Logf("world music: {}", st.error().Message());
    }
    savedRng_.clear();
  }
  if (manager == nullptr) return;
  manager->FadeOut();  // the menu music begins its fade
  if (auto st = world_->LoadRegionTable(kMusicRegionTable); !st) {
    base::Logf("world music: {} (continuing silently)", st.error().Message());
    return;
  }
  auto rm = audio::NewRegionMusic(manager, world_->RegionTable(kMusicRegionTable));
  if (!rm) {
    base::Logf("world music: {} (continuing silently)", rm.error().Message());
    return;
  }
  music_ = std::move(*rm);
  // A loaded world plays on what it played when it was saved.
  if (savedMusic_ && savedMusic_->Initialized) {
    if (auto st = music_->Restore(*savedMusic_); !st) {
      base::Logf("world music: {}", st.error().Message());
    }
  }
  savedMusic_.reset();
  updateRegionMusic();
}

void Play::ResumeRegionMusic() {
  if (!music_) return;
  if (auto st = music_->Restore(music_->Saved()); !st) {
    base::Logf("world music: {}", st.error().Message());
  }
}

void Play::updateRegionMusic() {
  if (!music_) return;
  const character::Character& hero = world_->Hero();
  if (auto st = music_->Update(static_cast<uint32_t>(world_->Partition()), hero.X, hero.Y); !st) {
    base::Logf("world music: {}", st.error().Message());
  }
}

void Play::Draw(platform::Image& screen) {
  const platform::InputState& in = platform::CurrentInput();
  view_->Draw(screen, in.cursorX, in.cursorY);
  drawPadCursor(screen);
  takeScreenshots(screen);
  afterFrame(screen);
  drawMessage(screen);
}

platform::Size Play::Layout(int outsideWidth, int outsideHeight) {
  view_->Layout(outsideWidth, outsideHeight);
  return {outsideWidth, outsideHeight};
}

// An arrow with its tip at the cursor, white edged in black, once the stick has moved it
// (the mouse's pointer is the window system's own).
void Play::drawPadCursor(platform::Image& screen) {
  if (!padShown_) return;
  const auto x = static_cast<float>(static_cast<int>(padX_));
  const auto y = static_cast<float>(static_cast<int>(padY_));
  for (int row = 0; row < 12; ++row) {
    const auto r = static_cast<float>(row);
    screen.FillRect(x - 1, y + r - 1, r * 0.6f + 3, 3, kCursorEdge);
  }
  for (int row = 0; row < 11; ++row) {
    const auto r = static_cast<float>(row);
    screen.FillRect(x, y + r, r * 0.6f + 1, 1, kCursorFill);
  }
}

void Play::takeScreenshots(platform::Image& screen) {
  if (!wantShot_) return;
  wantShot_ = false;
  if (replaying_) {
    base::Log("screenshot: not saved during a replay");
    return;
  }
  // The frame takes the picture; a worker encodes and writes it, so that no frame waits on
  // the disk. One at a time: a picture asked for while the last is still being written waits
  // for it (the two may share a name, and the later one is to stand).
  FinishScreenshot();
  const std::string path = fmt::format("screenshots/thalor-{}.png", detail::shotTimestamp());
  shot_ =
      std::async(std::launch::async, [path, gameDir = world_->GameDir(), px = screen.ReadPixels()] {
        if (auto st = saveScreenshot(px, path, gameDir); !st) {
          base::Logf("screenshot: {}", st.error().Message());
        } else {
          base::Logf("screenshot: {}", path);
        }
      });
}

void Play::FinishScreenshot() {
  if (shot_.valid()) shot_.get();
}

base::Status RunScreenshot(const Config& cfg) {
  auto g = Play::New(cfg);
  if (!g) return base::Fail(g.error());
  auto frame =
      platform::RunHeadless(**g, static_cast<int>(cfg.WindowW), static_cast<int>(cfg.WindowH), 1);
  if (!frame) return base::Fail(frame.error());
  if (auto st = saveScreenshot(*frame, cfg.Screenshot, cfg.GamedataDir); !st) {
    return base::Failf("screenshot: {}", st.error().Message());
  }
  base::Logf("screenshot: {}", cfg.Screenshot);
  return base::Ok();
}

}  // namespace halvenrook::game
