// Object animations: the tables, and the clocks that every animated instance runs on.
#include "base/gamefile.h"
#include "game/gamedata/files.h"
#include "game/world/state.h"

namespace halvenrook::game {

namespace {
// Ticks each animation frame stays on screen: 10 frames per second at 40 ticks.
constexpr int64_t kTicksPerFrame = 4;
}  // namespace

base::Result<assets::apacked::File> openObjectAnimations(const std::string& gameDir) {
  auto index = base::ReadGameFile(gameDir, gamedata::kAnimationIndexPath);
  if (!index) return base::Fail(index.error());
  auto frames = base::ReadGameFile(gameDir, gamedata::kAnimationFramesPath);
  if (!frames) return base::Fail(frames.error());
  return assets::apacked::Decode(*index, *frames);
}

std::optional<assets::apacked::Frame> World::AnimationFrame(const ObjectInst& in) const {
  if (!objectAnimations_ || in.AnimationIndex < 0) return std::nullopt;
  return objectAnimations_->Frame(in.AnimationIndex, in.AnimationFrame);
}

void World::advanceObjectAnimations() {
  if (!objectAnimations_) return;
  // Whether an instance animates does not change while its partition is loaded, and with
  // every frame of its animation in the table neither does the lookup's outcome: the tick
  // visits those instances only, without the lookup. Animations whose frames lie partly
  // outside the table keep the lookup.
  if (animatedStale_) {
    animated_.clear();
    for (size_t k = 0; k < insts_.size(); ++k) {
      const ObjectInst& in = insts_[k];
      if (!in.Interactive && in.AnimationIndex >= 0 && AnimationFrame(in)) {
        animated_.push_back(k);
      }
    }
    animatedStale_ = false;
  }
  for (size_t k : animated_) {
    ObjectInst& in = insts_[k];
    if (!framesComplete(in.AnimationIndex) && !AnimationFrame(in)) continue;
    if (++in.AnimationTick >= kTicksPerFrame) {
      in.AnimationTick = 0;
      ++in.AnimationFrame;
    }
  }
}

bool World::framesComplete(int32_t anim) const {
  const auto& recs = objectAnimations_->Records;
  if (anim < 0 || static_cast<size_t>(anim) >= recs.size()) return false;
  const auto& rec = recs[static_cast<size_t>(anim)];
  const uint64_t first = rec.FrameOffset / assets::apacked::kFrameSize;
  return rec.FrameCount > 0 && first + rec.FrameCount <= objectAnimations_->Frames.size();
}

}  // namespace halvenrook::game
