// Saving and loading the world: the body of a save (the world's snapshot, the camera, the
// view's layers, the music and its random source, the ticks played), the header's picture
// and game files, and writing a save behind the frame.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <ctime>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "base/bytes.h"
#include "base/log.h"
#include "game/gamedata/files.h"
#include "game/play/play.h"
#include "game/play/reload.h"
#include "game/replay/fingerprint.h"

namespace halvenrook::game {

namespace {

// Ticks between two pictures taken for the autosave made when the window closes.
constexpr int64_t kThumbnailTicks = 1200;
// How long a message stays at the foot of the world: three seconds.
constexpr int kMessageTicks = 120;

// The parts of a save's body.
struct body {
  std::string heroClass;
  int64_t ticks = 0;
  WorldSnapshot world;
  double camX = 0, camY = 0, zoom = 1;
  bool follows = true;
  ViewLayers layers;
  double padX = 0, padY = 0;
  bool padShown = false, padPlaced = false;
  int mouseX = 0, mouseY = 0;
  audio::RegionMusic::State music;
  std::string rng;
};

// The body's fields in their order, for writing and reading alike. Objects whose state is
// all zero (closed, on frame 0) are not written: most never change.
template <typename IO>
void fields(IO& io, body& b) {
  // The writer and the reader both walk this one list. Adding, removing or reordering a field
  // therefore changes the byte layout, and readBody rejects any body whose bytes are not consumed
  // exactly.
  io(b.heroClass);
  io(b.ticks);
  WorldSnapshot& s = b.world;
  io(s.Partition);
  io(s.HeroX);
  io(s.HeroY);
  io(s.HeroDir);
  io(s.HeroMoving);
  io(s.HeroAnimTick);
  io(s.HeroAnimIdx);
  io(s.HeroAnimSlot);
  io(s.HeroPinAnim);
  io(s.HeroForceSlot);
  io(s.MoverX);
  io(s.MoverY);
  io(s.MoverSpeed);
  io(s.Step.Dir);
  io(s.Step.Remain);
  io(s.Step.VX);
  io(s.Step.VY);
  io(s.Step.OccX);
  io(s.Step.OccY);
  io(s.HasDestination);
  io(s.DestX);
  io(s.DestY);
  io(s.RegionTablesTried);
  // Objects are written sparsely, so the reader rebuilds the full vector from the count and fills
  // only the listed indices.
  io.Objects(s.Objects);
  io(b.camX);
  io(b.camY);
  io(b.zoom);
  io(b.follows);
  io(b.layers.Floors);
  io(b.layers.Objects);
  io(b.layers.Colliders);
  io(b.layers.Regions);
  io(b.padX);
  io(b.padY);
  io(b.padShown);
  io(b.padPlaced);
  io(b.mouseX);
  io(b.mouseY);
  io(b.music.Initialized);
  io(b.music.WorldID);
  io(b.music.Zone);
  io(b.music.Track);
  io(b.music.LastX);
  io(b.music.LastY);
  io(b.rng);
}

// Little-endian: a flag in a byte, every number in eight bytes, a text after its length in
// four.
class bodyWriter {
 public:
  void operator()(bool v) { buf_.push_back(v ? 1 : 0); }
  void operator()(int64_t v) { u64(static_cast<uint64_t>(v)); }
  // The int is widened to int64 first, so negatives are sign-extended. For example, -1 is written
  // as eight 0xFF bytes and reads back through narrow<int>.
  void operator()(int v) { u64(static_cast<uint64_t>(int64_t{v})); }
  void operator()(uint32_t v) { u64(v); }
  // The double's raw bits are stored, so every value, NaN and infinities included, reads back bit
  // for bit.
  void operator()(double v) { u64(std::bit_cast<uint64_t>(v)); }
  void operator()(const std::string& s) {
    const auto n = static_cast<uint32_t>(s.size());
    for (int i = 0; i < 4; ++i) buf_.push_back(static_cast<uint8_t>(n >> (8 * i)));
    const size_t at = buf_.size();
    buf_.resize(at + s.size());
    if (!s.empty()) std::memcpy(buf_.data() + at, s.data(), s.size());
  }
  // Writes the total count, then the number of non-default objects, then for each of those its
  // index, Open, AnimationFrame and AnimationTick. For example, three objects with only index 1
  // changed give 3, 1, 1 and then that object's three values.
  void Objects(const std::vector<ObjectState>& objects) {
    (*this)(static_cast<int64_t>(objects.size()));
    (*this)(static_cast<int64_t>(
        std::ranges::count_if(objects, [](const ObjectState& o) { return o != ObjectState{}; })));
    for (size_t i = 0; i < objects.size(); ++i) {
      const ObjectState& o = objects[i];
      if (o == ObjectState{}) continue;
      (*this)(static_cast<int64_t>(i));
      (*this)(o.Open);
      (*this)(o.AnimationFrame);
      (*this)(o.AnimationTick);
    }
  }
  std::vector<uint8_t> Take() { return std::move(buf_); }

 private:
  // Byte i holds bits 8i to 8i+7. For example, 0x0102 becomes 02 01 followed by six zero bytes.
  void u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) buf_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  std::vector<uint8_t> buf_;
};

// Reads what bodyWriter wrote; anything cut short or out of its type's range marks it bad.
class bodyReader {
 public:
  explicit bodyReader(std::span<const uint8_t> b) : r_(b) {}
  // Any byte other than 0 or 1 marks the body bad, but still yields a value so reading can go on.
  void operator()(bool& v) {
    const uint8_t byte = get(r_.U8());
    bad_ = bad_ || byte > 1;
    v = byte == 1;
  }
  void operator()(int64_t& v) { v = static_cast<int64_t>(get(r_.U64())); }
  // A value outside int's range marks the body bad; the truncated cast is still returned and is
  // discarded later by readBody.
  void operator()(int& v) { v = narrow<int>(); }
  void operator()(uint32_t& v) { v = narrow<uint32_t>(); }
  void operator()(double& v) { v = std::bit_cast<double>(get(r_.U64())); }
  void operator()(std::string& v) {
    const uint32_t n = get(r_.U32());
    // The length is checked against the bytes left before anything is allocated, so a damaged
    // length cannot ask for a huge string.
    if (bad_ || n > r_.Remaining()) {
      bad_ = true;
      return;
    }
    auto bytes = r_.Bytes(static_cast<size_t>(n));
    if (bytes) v.assign(bytes->begin(), bytes->end());
  }
  void Objects(std::vector<ObjectState>& objects) {
    int64_t count = 0, changed = 0;
    (*this)(count);
    (*this)(changed);
    // Each changed object needs kObjectRecord (25) bytes. For example, changed = 10 requires at
    // least 250 bytes left, which rejects a damaged count before assign allocates.
    if (bad_ || count < 0 || changed < 0 || changed > count || count > kMaxObjects ||
        static_cast<uint64_t>(changed) > r_.Remaining() / kObjectRecord) {
      bad_ = true;
      return;
    }
    objects.assign(static_cast<size_t>(count), ObjectState{});
    int64_t last = -1;
    for (int64_t k = 0; k < changed && !bad_; ++k) {
      int64_t i = 0;
      (*this)(i);
      // Indices must rise strictly, as the writer emits them. This rejects duplicates, reordering
      // and indices beyond count.
      if (i <= last || i >= count) {
        bad_ = true;
        return;
      }
      last = i;
      ObjectState& o = objects[static_cast<size_t>(i)];
      (*this)(o.Open);
      (*this)(o.AnimationFrame);
      (*this)(o.AnimationTick);
    }
  }
  size_t Remaining() const { return r_.Remaining(); }
  bool Bad() const { return bad_; }

 private:
  // One object record: its index, its flag and two numbers.
  static constexpr size_t kObjectRecord = 8 + 1 + 8 + 8;
  // Far more objects than a partition may hold.
  static constexpr int64_t kMaxObjects = int64_t{1} << 24;

  // A failed read marks the body bad and yields T{}, so the field walk runs to the end and
  // readBody checks Bad() once.
  template <typename T>
  T get(base::Result<T> v) {
    if (!v) {
      bad_ = true;
      return T{};
    }
    return *v;
  }
  template <typename T>
  T narrow() {
    const auto v = static_cast<int64_t>(get(r_.U64()));
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) bad_ = true;
    return static_cast<T>(v);
  }
  base::ByteReader r_;
  bool bad_ = false;
};

// The error keeps ErrDamaged as its cause, so callers can match the kind while the message carries
// the reason.
base::Error damaged(std::string_view why) {
  return base::Error::Wrap(fmt::format("{}: {}", savefile::ErrDamaged().Message(), why),
                           savefile::ErrDamaged());
}

base::Result<body> readBody(std::span<const uint8_t> bytes) {
  body b;
  bodyReader r(bytes);
  fields(r, b);
  // Leftover bytes are treated as damage too, so a body with extra data after the last field
  // fails.
  if (r.Bad() || r.Remaining() != 0) return base::Fail(damaged("the world does not read"));
  const WorldSnapshot& s = b.world;
  // The comparisons are negated so that a NaN zoom, which fails both, is rejected. The partition
  // must be one of 0 to 4.
  if (b.ticks < 0 || !(b.zoom >= kMinZoom) || !(b.zoom <= kMaxZoom) || s.Partition < 0 ||
      s.Partition > 4) {
    return base::Fail(damaged("a value is out of range"));
  }
  return b;
}

}  // namespace

// Gathers the play state into a body and serialises it through the same field list that readBody
// uses.
std::vector<uint8_t> Play::saveBody() const {
  body b;
  b.heroClass = heroClass_;
  b.ticks = ticks_;
  b.world = world_->Snapshot();
  const WorldView& v = *view_;
  b.camX = v.CamX();
  b.camY = v.CamY();
  b.zoom = v.Zoom();
  b.follows = v.Follows();
  b.layers = v.Layers();
  b.padX = padX_;
  b.padY = padY_;
  b.padShown = padShown_;
  b.padPlaced = padPlaced_;
  b.mouseX = mouseX_;
  b.mouseY = mouseY_;
  // Without a live music player, the state kept from the last load is written back, so a save made
  // before music starts loses nothing.
  b.music = music_ ? music_->Saved() : savedMusic_.value_or(audio::RegionMusic::State{});
  b.rng = savedRng_.empty() ? audio::TrackChoiceState() : savedRng_;
  bodyWriter w;
  fields(w, b);
  return w.Take();
}

// Reads and checks the body first, then builds a world from a copy of cfg whose class and region
// come from the save. Only after that are the view, pad, mouse, music and random state restored
// onto the new Play. On any error, nothing is returned.
base::Result<std::unique_ptr<Play>> Play::Load(const Config& cfg, std::span<const uint8_t> bytes,
                                               World::RestoreMode mode) {
  body b = HV_TRY(readBody(bytes));
  Config c = cfg;
  c.Class = b.heroClass;
  c.Region = b.world.Partition;
  auto w = World::New(c, &b.world, mode);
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
  p->mouseX_ = b.mouseX;
  p->mouseY_ = b.mouseY;
  p->savedMusic_ = std::move(b.music);
  p->savedRng_ = std::move(b.rng);
  return p;
}

base::Result<std::unique_ptr<Play>> Reloaded(const Config& cfg, Play& from) {
  // Waits for any background write to finish first, so its outcome is reported before the state is
  // copied.
  from.pollSave(true);
  // The reload is a round trip through a save body, so it carries over exactly what a save would.
  auto p = HV_TRY(Play::Load(cfg, from.saveBody(), World::RestoreMode::kAsFilesAllow));
  // A world file that passes over more than it did is taken for one still being written.
  const assets::world::Skipped& was = from.world_->WorldFileSkipped();
  const assets::world::Skipped& now = p->world_->WorldFileSkipped();
  if (now.sectorsPastEnd > was.sectorsPastEnd || now.sectorsShort > was.sectorsShort ||
      now.cellsCut > was.cellsCut) {
    return base::Failf(
        "world.x{} looks cut short ({} sectors past its end, {} too short, {} "
        "cells cut)",
        p->world_->Partition(), now.sectorsPastEnd, now.sectorsShort, now.cellsCut);
  }
  p->ticks_ = from.ticks_;
  p->thumb_ = from.thumb_;
  p->thumbTick_ = from.thumbTick_;
  p->message_ = from.message_;
  p->messageTicks_ = from.messageTicks_;
  // The world lives on in the new one: leaving the old makes no autosave.
  from.leftSaved_ = true;
  return p;
}

// The game files recorded in the header are checked against the current ones before the body is
// read.
base::Result<std::unique_ptr<Play>> Play::LoadSlot(const Config& cfg, savefile::SlotId id) {
  if (cfg.SavesDir.empty()) return base::Failf("no folder for saves");
  savefile::File f = HV_TRY(savefile::Read(cfg.SavesDir, id));
  HV_TRY(savefile::CheckGameData(f.Head, cfg.GamedataDir));
  return Load(cfg, f.Body);
}

// Each file's fingerprint is cached in fingerprints_ under its name, so it is computed at most
// once per Play. Files that cannot be fingerprinted are left out of the list.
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
  // Seconds since the epoch, from std::time.
  h.Slot.SavedAt = static_cast<int64_t>(std::time(nullptr));
  h.Slot.PlayTicks = ticks_;
  return savefile::Encode(h, saveBody());
}

void Play::takeThumbnail(const platform::Image& screen) {
  thumb_ = savefile::MakeThumbnail(screen.ReadPixels());
  thumbTick_ = ticks_;
}

// Saves synchronously. It waits for any background write first, so the two cannot overlap, and
// returns the write's status after logging it.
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

// The bytes are built on the calling thread from the current state and moved into the task; the
// folders are captured as copies. For an autosave, the slot is chosen inside the task from a fresh
// listing. Waiting first keeps at most one write in writing_.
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

// With wait false this returns at once unless the write is done. The future is read once, and
// writing_ is cleared before the message is shown.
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

// Does nothing when saving is off, when the world was already left saved (Reloaded sets this flag
// too), or when no tick was played this session. The flag is set before saving, so even a failed
// save is not retried.
void Play::AutosaveOnLeave() {
  if (!saves_ || leftSaved_ || sessionTicks_ == 0) return;
  leftSaved_ = true;
  pollSave(true);
  const std::vector<savefile::Entry> entries = savefile::List(savesDir_, gameDir_);
  (void)SaveNow(savefile::NextAutosave(entries));  // SaveNow logs the outcome
}

void Play::ShowMessage(std::string text) {
  message_ = std::move(text);
  // kMessageTicks is 120 ticks, which its comment gives as three seconds.
  messageTicks_ = kMessageTicks;
}

void Play::drawMessage(platform::Image& screen) {
  if (message_.empty()) return;
  // Drawn 4 pixels from the left edge and 20 pixels above the bottom.
  screen.DebugPrint(message_, 4, screen.Height() - 20);
}

// After the frame is drawn: its picture when a save or the title screen wants it (or the
// last one is old), then the save asked for in this tick.
void Play::afterFrame(platform::Image& screen) {
  if (!saves_) return;
  // A thumbTick_ below zero means no picture has been taken yet. For example, a picture taken at
  // tick 100 is retaken from tick 1300 onward.
  if (menuAsked_ || pendingSave_ || thumbTick_ < 0 || ticks_ - thumbTick_ >= kThumbnailTicks) {
    takeThumbnail(screen);
  }
  if (pendingSave_) {
    // The save starts after the picture is taken, so its header carries this frame.
    startSave(*pendingSave_, pendingQuiet_);
    pendingSave_.reset();
  }
}

}  // namespace halvenrook::game
