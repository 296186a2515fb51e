// Saving and loading the world: the body of a save (the world's snapshot, the camera, the
// view's layers, the music and its random source, the ticks played), the header's picture
// and game files, and writing a save behind the frame.
#include <bit>
#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "base/bytes.h"
#include "base/log.h"
#include "game/gamedata/files.h"
#include "game/play/play.h"
#include "game/replay/fingerprint.h"

namespace halvenrook::game {

namespace {

// Ticks between two pictures taken for the autosave made when the window closes.
constexpr int64_t kThumbnailTicks = 1200;
// How long a message stays at the foot of the world: three seconds.
constexpr int kMessageTicks = 120;

class bodyWriter {
 public:
  void U8(bool v) { buf_.push_back(v ? 1 : 0); }
  void U64(uint64_t v) {
    for (int i = 0; i < 8; ++i) buf_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void I64(int64_t v) { U64(static_cast<uint64_t>(v)); }
  void F64(double v) { U64(std::bit_cast<uint64_t>(v)); }
  void Text(std::string_view s) {
    const uint32_t n = static_cast<uint32_t>(s.size());
    for (int i = 0; i < 4; ++i) buf_.push_back(static_cast<uint8_t>(n >> (8 * i)));
    const size_t at = buf_.size();
    buf_.resize(at + s.size());
    if (!s.empty()) std::memcpy(buf_.data() + at, s.data(), s.size());
  }
  std::vector<uint8_t> Take() { return std::move(buf_); }

 private:
  std::vector<uint8_t> buf_;
};

class bodyReader {
 public:
  explicit bodyReader(std::span<const uint8_t> b) : r_(b) {}
  bool Bool() {
    const uint8_t v = get(r_.U8());
    if (v > 1) bad_ = true;
    return v == 1;
  }
  int64_t I64() { return static_cast<int64_t>(get(r_.U64())); }
  int Int() {
    const int64_t v = I64();
    if (v < INT32_MIN || v > INT32_MAX) bad_ = true;
    return static_cast<int>(v);
  }
  double F64() { return std::bit_cast<double>(get(r_.U64())); }
  std::string Text() {
    const uint32_t n = get(r_.U32());
    if (bad_ || n > r_.Remaining()) {
      bad_ = true;
      return {};
    }
    auto b = r_.Bytes(n);
    return b ? std::string(b->begin(), b->end()) : std::string();
  }
  size_t Remaining() const { return r_.Remaining(); }
  bool Bad() const { return bad_; }

 private:
  template <typename T>
  T get(base::Result<T> v) {
    if (!v) {
      bad_ = true;
      return T{};
    }
    return *v;
  }
  base::ByteReader r_;
  bool bad_ = false;
};

// Objects whose state is all zero (closed, on frame 0) are not written: most never change.
constexpr size_t kObjectRecord = 1 + 8 + 8 + 8;

}  // namespace

std::vector<uint8_t> Play::saveBody() const {
  bodyWriter b;
  b.Text(heroClass_);
  b.I64(ticks_);
  const WorldSnapshot s = world_->Snapshot();
  b.I64(s.Partition);
  b.F64(s.HeroX);
  b.F64(s.HeroY);
  b.I64(s.HeroDir);
  b.U8(s.HeroMoving);
  b.I64(s.HeroAnimTick);
  b.I64(s.HeroAnimIdx);
  b.I64(s.HeroAnimSlot);
  b.U8(s.HeroPinAnim);
  b.I64(s.HeroForceSlot);
  b.F64(s.MoverX);
  b.F64(s.MoverY);
  b.F64(s.MoverSpeed);
  b.I64(s.Step.Dir);
  b.I64(s.Step.Remain);
  b.F64(s.Step.VX);
  b.F64(s.Step.VY);
  b.F64(s.Step.OccX);
  b.F64(s.Step.OccY);
  b.U8(s.HasDestination);
  b.F64(s.DestX);
  b.F64(s.DestY);
  b.U8(s.RegionTablesTried);
  b.I64(static_cast<int64_t>(s.Objects.size()));
  int64_t changed = 0;
  for (const ObjectState& o : s.Objects) changed += o != ObjectState{} ? 1 : 0;
  b.I64(changed);
  for (size_t i = 0; i < s.Objects.size(); ++i) {
    const ObjectState& o = s.Objects[i];
    if (o == ObjectState{}) continue;
    b.I64(static_cast<int64_t>(i));
    b.U8(o.Open);
    b.I64(o.AnimationFrame);
    b.I64(o.AnimationTick);
  }
  // The view.
  const WorldView& v = *view_;
  b.F64(v.CamX());
  b.F64(v.CamY());
  b.F64(v.Zoom());
  b.U8(v.Follows());
  const ViewLayers& l = v.Layers();
  b.U8(l.Floors);
  b.U8(l.Objects);
  b.U8(l.Colliders);
  b.U8(l.Regions);
  // The gamepad's cursor.
  b.F64(padX_);
  b.F64(padY_);
  b.U8(padShown_);
  b.U8(padPlaced_);
  b.I64(mouseX_);
  b.I64(mouseY_);
  // The music and its random source.
  const audio::RegionMusic::State m =
      music_ ? music_->Saved() : savedMusic_.value_or(audio::RegionMusic::State{});
  b.U8(m.Initialized);
  b.I64(m.WorldID);
  b.Text(m.Zone);
  b.Text(m.Track);
  b.F64(m.LastX);
  b.F64(m.LastY);
  b.Text(savedRng_.empty() ? audio::TrackChoiceState() : savedRng_);
  return b.Take();
}

namespace {

// The parts of a body, read whole before anything is built.
struct body {
  std::string heroClass;
  int64_t ticks = 0;
  WorldSnapshot world;
  double camX = 0, camY = 0, zoom = 1;
  bool follows = true;
  ViewLayers layers;
  double padX = 0, padY = 0;
  bool padShown = false, padPlaced = false;
  int64_t mouseX = 0, mouseY = 0;
  audio::RegionMusic::State music;
  std::string rng;
};

base::Error damaged(std::string_view why) {
  return base::Error::Wrap(fmt::format("{}: {}", savefile::ErrDamaged().Message(), why),
                           savefile::ErrDamaged());
}

base::Result<body> readBody(std::span<const uint8_t> bytes) {
  bodyReader r(bytes);
  body b;
  b.heroClass = r.Text();
  b.ticks = r.I64();
  WorldSnapshot& s = b.world;
  s.Partition = r.I64();
  s.HeroX = r.F64();
  s.HeroY = r.F64();
  s.HeroDir = r.Int();
  s.HeroMoving = r.Bool();
  s.HeroAnimTick = r.Int();
  s.HeroAnimIdx = r.I64();
  s.HeroAnimSlot = r.I64();
  s.HeroPinAnim = r.Bool();
  s.HeroForceSlot = r.I64();
  s.MoverX = r.F64();
  s.MoverY = r.F64();
  s.MoverSpeed = r.F64();
  s.Step.Dir = r.Int();
  s.Step.Remain = r.I64();
  s.Step.VX = r.F64();
  s.Step.VY = r.F64();
  s.Step.OccX = r.F64();
  s.Step.OccY = r.F64();
  s.HasDestination = r.Bool();
  s.DestX = r.F64();
  s.DestY = r.F64();
  s.RegionTablesTried = r.Bool();
  const int64_t count = r.I64();
  const int64_t changed = r.I64();
  if (r.Bad() || count < 0 || changed < 0 || changed > count ||
      static_cast<uint64_t>(changed) > r.Remaining() / kObjectRecord ||
      static_cast<uint64_t>(count) > (uint64_t{1} << 24)) {
    return base::Fail(damaged("the objects do not read"));
  }
  s.Objects.assign(static_cast<size_t>(count), ObjectState{});
  int64_t last = -1;
  for (int64_t k = 0; k < changed; ++k) {
    const int64_t i = r.I64();
    if (r.Bad() || i <= last || i >= count) return base::Fail(damaged("the objects do not read"));
    last = i;
    ObjectState& o = s.Objects[static_cast<size_t>(i)];
    o.Open = r.Bool();
    o.AnimationFrame = r.I64();
    o.AnimationTick = r.I64();
  }
  b.camX = r.F64();
  b.camY = r.F64();
  b.zoom = r.F64();
  b.follows = r.Bool();
  b.layers.Floors = r.Bool();
  b.layers.Objects = r.Bool();
  b.layers.Colliders = r.Bool();
  b.layers.Regions = r.Bool();
  b.padX = r.F64();
  b.padY = r.F64();
  b.padShown = r.Bool();
  b.padPlaced = r.Bool();
  b.mouseX = r.I64();
  b.mouseY = r.I64();
  b.music.Initialized = r.Bool();
  const int64_t worldID = r.I64();
  b.music.WorldID = static_cast<uint32_t>(worldID);
  b.music.Zone = r.Text();
  b.music.Track = r.Text();
  b.music.LastX = r.F64();
  b.music.LastY = r.F64();
  b.rng = r.Text();
  if (r.Bad() || r.Remaining() != 0) return base::Fail(damaged("the world does not read"));
  if (b.ticks < 0 || worldID < 0 || worldID > UINT32_MAX || !(b.zoom >= kMinZoom) ||
      !(b.zoom <= kMaxZoom) || s.Partition < 0 || s.Partition > 4) {
    return base::Fail(damaged("a value is out of range"));
  }
  return b;
}

}  // namespace

base::Result<std::unique_ptr<Play>> Play::Load(const Config& cfg, std::span<const uint8_t> bytes) {
  body b = HV_TRY(readBody(bytes));
  Config c = cfg;
  c.Class = b.heroClass;
  c.Region = b.world.Partition;
  auto w = World::New(c, &b.world);
  if (!w) return base::Fail(w.error());
  std::unique_ptr<Play> p(new Play(std::move(*w), c));
  p->ticks_ = b.ticks;
  p->seenLoads_ = p->world_->PartitionLoads();
  WorldView& v = *p->view_;
  v.CenterOn(b.camX, b.camY);
  v.SetZoom(b.zoom);
  v.SetFollow(b.follows);
  v.Layers() = b.layers;
  p->padX_ = b.padX;
  p->padY_ = b.padY;
  p->padShown_ = b.padShown;
  p->padPlaced_ = b.padPlaced;
  p->mouseX_ = static_cast<int>(b.mouseX);
  p->mouseY_ = static_cast<int>(b.mouseY);
  p->savedMusic_ = std::move(b.music);
  p->savedRng_ = std::move(b.rng);
  return p;
}

base::Result<std::unique_ptr<Play>> Play::LoadSlot(const Config& cfg, savefile::SlotId id) {
  if (cfg.SavesDir.empty()) return base::Failf("no folder for saves");
  savefile::File f = HV_TRY(savefile::Read(cfg.SavesDir, id));
  HV_TRY(savefile::CheckGameData(f.Head, cfg.GamedataDir));
  return Load(cfg, f.Body);
}

std::vector<replay::FileFingerprint> Play::gameData() {
  const int64_t p = world_->Partition();
  const std::string names[] = {
      std::string(gamedata::kCataloguePath),
      std::string(gamedata::kCollidersPath),
      gamedata::ImageListIndexPath(0),
      gamedata::ImageListIndexPath(2),
      gamedata::WorldPath(p),
      gamedata::HeightPath(p),
  };
  std::vector<replay::FileFingerprint> out;
  for (const std::string& name : names) {
    auto it = fingerprints_.find(name);
    if (it == fingerprints_.end()) {
      auto fp = replay::FingerprintFile(gameDir_, name);
      if (!fp) continue;  // a file the world could do without
      it = fingerprints_.emplace(name, std::move(*fp)).first;
    }
    out.push_back(it->second);
  }
  return out;
}

std::vector<uint8_t> Play::SaveBytes() {
  savefile::Header h;
  h.EngineVersion = HALVENROOK_VERSION;
  h.GameData = gameData();
  h.Picture = thumb_;
  h.Slot.HeroClass = heroClass_;
  h.Slot.Partition = world_->Partition();
  h.Slot.SavedAt = static_cast<int64_t>(std::time(nullptr));
  h.Slot.PlayTicks = ticks_;
  return savefile::Encode(h, saveBody());
}

void Play::takeThumbnail(const platform::Image& screen) {
  thumb_ = savefile::MakeThumbnail(screen.ReadPixels());
  thumbTick_ = ticks_;
}

base::Status Play::SaveNow(savefile::SlotId id) {
  pollSave(true);
  const std::string title = savefile::Title(id);
  if (!saves_) return base::Failf("saving is off in this session");
  const auto start = std::chrono::steady_clock::now();
  const std::vector<uint8_t> bytes = SaveBytes();
  if (auto st = savefile::Write(savesDir_, id, bytes); !st) {
    base::Logf("save: {}: {}", title, st.error().Message());
    return st;
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  base::Logf("save: {}: {} bytes in {:.1f} ms", title, bytes.size(), took.count());
  return base::Ok();
}

void Play::startSave(savefile::SlotId id, bool quiet) {
  pollSave(true);
  std::vector<uint8_t> bytes = SaveBytes();
  const std::string dir = savesDir_, gameDir = gameDir_;
  const bool autosave = id.Kind == savefile::SlotKind::Auto;
  writing w;
  w.title = autosave ? "Autosave" : savefile::Title(id);
  w.quiet = quiet;
  w.done = std::async(std::launch::async, [=, bytes = std::move(bytes)]() -> base::Status {
    savefile::SlotId slot = id;
    if (autosave) {
      const std::vector<savefile::Entry> entries = savefile::List(dir, gameDir);
      slot = savefile::NextAutosave(entries);
    }
    HV_TRY(savefile::Write(dir, slot, bytes));
    base::Logf("save: {}: {} bytes", savefile::Title(slot), bytes.size());
    return base::Ok();
  });
  writing_.emplace(std::move(w));
}

void Play::pollSave(bool wait) {
  if (!writing_) return;
  if (!wait && writing_->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return;
  }
  const base::Status st = writing_->done.get();
  const writing w = std::move(*writing_);
  writing_.reset();
  if (st) {
    if (!w.quiet) ShowMessage("Saved");
    return;
  }
  base::Logf("save: {}: {}", w.title, st.error().Message());
  ShowMessage(fmt::format("{} not saved: {}", w.title, st.error().Message()));
}

void Play::AutosaveOnLeave() {
  if (!saves_ || leftSaved_) return;
  leftSaved_ = true;
  pollSave(true);
  const std::vector<savefile::Entry> entries = savefile::List(savesDir_, gameDir_);
  if (auto st = SaveNow(savefile::NextAutosave(entries)); !st) {
    base::Logf("autosave on leaving: {}", st.error().Message());
  }
}

void Play::ShowMessage(std::string text) {
  message_ = std::move(text);
  messageTicks_ = kMessageTicks;
}

void Play::drawMessage(platform::Image& screen) {
  if (message_.empty()) return;
  screen.DebugPrint(message_, 4, screen.Height() - 20);
}

// After the frame is drawn: its picture when a save or the title screen wants it (or the
// last one is old), then the save asked for in this tick.
void Play::afterFrame(platform::Image& screen) {
  if (!saves_) return;
  if (menuAsked_ || pendingSave_ || thumbTick_ < 0 || ticks_ - thumbTick_ >= kThumbnailTicks) {
    takeThumbnail(screen);
  }
  if (pendingSave_) {
    startSave(*pendingSave_, pendingQuiet_);
    pendingSave_.reset();
  }
}

}  // namespace halvenrook::game
