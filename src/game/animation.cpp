#include "game/animation.h"

#include "base/gamefile.h"
#include "game/game.h"
#include "game/gamedata/files.h"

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

std::optional<assets::apacked::Frame> Game::objectAnimationFrame(
    const detail::objectInst& in) const {
  if (!objectAnimations || in.AnimationIndex < 0) return std::nullopt;
  return objectAnimations->Frame(in.AnimationIndex, in.AnimationFrame);
}

void Game::advanceObjectAnimations() {
  if (!objectAnimations) return;
  // Whether an instance animates does not change while its partition is loaded, and with
  // every frame of its animation in the table neither does the lookup's outcome: the tick
  // visits those instances only, without the lookup. Animations whose frames lie partly
  // outside the table keep the lookup.
  if (animatedStale_) {
    animated_.clear();
    for (size_t k = 0; k < insts.size(); ++k) {
      const detail::objectInst& in = insts[k];
      if (!in.Interactive && in.AnimationIndex >= 0 && objectAnimationFrame(in)) {
        animated_.push_back(k);
      }
    }
    animatedStale_ = false;
  }
  for (size_t k : animated_) {
    detail::objectInst& in = insts[k];
    if (!framesComplete(in.AnimationIndex) && !objectAnimationFrame(in)) continue;
    if (++in.AnimationTick >= kTicksPerFrame) {
      in.AnimationTick = 0;
      ++in.AnimationFrame;
    }
  }
}

bool Game::framesComplete(int32_t anim) const {
  const auto& recs = objectAnimations->Records;
  if (anim < 0 || static_cast<size_t>(anim) >= recs.size()) return false;
  const auto& rec = recs[static_cast<size_t>(anim)];
  const uint64_t first = rec.FrameOffset / assets::apacked::kFrameSize;
  return rec.FrameCount > 0 && first + rec.FrameCount <= objectAnimations->Frames.size();
}

Game::placedImage Game::objectImage(const detail::objectInst& in) {
  if (!in.Interactive) {
    if (auto f = objectAnimationFrame(in); f && f->ImageBank == 0 && f->ImageIndex >= 0) {
      if (const detail::sprite* s = objectSprite(f->ImageIndex)) {
        return {&s->img, f->OffsetX, f->OffsetY, s->opaque};
      }
    }
  }
  if (const detail::sprite* s = objectSprite(in.ObjID)) return {&s->img, 0, 0, s->opaque};
  return {};
}

}  // namespace halvenrook::game
