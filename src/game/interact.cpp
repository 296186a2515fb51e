// Using objects: finding the one under a world point, measuring the hero's reach to it,
// and opening or closing it with its collider following in the grid.
#include <cmath>

#include "base/numeric.h"
#include "game/game.h"

namespace halvenrook::game {

namespace {

// How far the hero reaches, in world pixels.
constexpr double kReach = 96;
// Pick radius, squared, around the placement point of an object whose picture size is
// not known.
constexpr int64_t kPickRadiusSq = 28 * 28;

}  // namespace

double detail::pointAABBDistance(const aabb& box, double px, double py) {
  const double left = static_cast<double>(box.X), right = static_cast<double>(box.X + box.W);
  const double top = static_cast<double>(box.Y), bottom = static_cast<double>(box.Y + box.H);
  double dx = 0, dy = 0;
  if (px < left) {
    dx = left - px;
  } else if (px > right) {
    dx = px - right;
  }
  if (py < top) {
    dy = top - py;
  } else if (py > bottom) {
    dy = py - bottom;
  }
  return std::hypot(dx, dy);
}

std::pair<int64_t, int64_t> Game::pictureSize(const detail::objectInst& in) const {
  int64_t w = in.SpriteW, h = in.SpriteH;
  if ((w < 1 || h < 1) && objReader) {
    if (auto e = objReader->Entry(in.ObjID)) {
      w = e->Width;
      h = e->Height;
    }
  }
  return {w, h};
}

bool Game::objectContainsWorld(const detail::objectInst& in, double x, double y) const {
  const auto [w, h] = pictureSize(in);
  if (w >= 1 && h >= 1) {
    const double left = static_cast<double>(in.X);
    const double top = static_cast<double>(in.Y - in.Elev);
    return left <= x && x < left + static_cast<double>(w) && top <= y &&
           y < top + static_cast<double>(h);
  }
  const double dx = static_cast<double>(in.X) - x;
  const double dy = static_cast<double>(in.Y) - y;
  return dx * dx + dy * dy < static_cast<double>(kPickRadiusSq);
}

int64_t Game::objectAtWorld(double wx, double wy, bool interactiveOnly) const {
  // The list runs back to front, so the last match is the one in front.
  for (size_t i = insts.size(); i-- > 0;) {
    const detail::objectInst& in = insts[i];
    if (interactiveOnly && !in.Interactive) continue;
    if (objectContainsWorld(in, wx, wy)) return static_cast<int64_t>(i);
  }
  return -1;
}

double Game::interactionDistance(const detail::objectInst& in) const {
  const double hx = player.X, hy = player.Y;
  if (in.ColliderIdx >= 0 && in.ColliderIdx < static_cast<int64_t>(colliders.size())) {
    return detail::pointAABBDistance(colliders[in.ColliderIdx].box, hx, hy);
  }
  const auto [w, h] = pictureSize(in);
  if (w > 0 && h > 0) {
    return detail::pointAABBDistance({in.X, in.Y - in.Elev, w, h}, hx, hy);
  }
  return std::hypot(static_cast<double>(in.X) - hx, static_cast<double>(in.Y) - hy);
}

bool Game::tryInteract(double x, double y) {
  const int64_t i = objectAtWorld(x, y, true);
  if (i < 0) return false;
  detail::objectInst& in = insts[i];
  if (interactionDistance(in) > kReach) return false;
  useObject(in);
  return true;
}

void Game::useObject(detail::objectInst& in) {
  // A locked object that is closed stays closed.
  if (in.Locked && !in.Open) return;
  // Never shut a door on the hero.
  if (in.Open && in.ToggleCollider && in.ColliderIdx >= 0 && playerOnCollider(in.ColliderIdx)) {
    return;
  }
  in.Open = !in.Open;
  if (!in.ToggleCollider || in.ColliderIdx < 0 ||
      in.ColliderIdx >= static_cast<int64_t>(colliders.size())) {
    return;
  }
  collision::Cube& cube = colliders[in.ColliderIdx].cube;
  const assets::objects::Object* obj = nullptr;
  if (in.ObjID >= 0 && in.ObjID < static_cast<int64_t>(catalog.Entries.size())) {
    obj = &catalog.Entries[in.ObjID];
  }
  if (walkGrid) walkGrid->Unstamp(cube);
  cube.Mask = detail::objectMask(obj, in);
  if (walkGrid) walkGrid->Stamp(cube);
}

bool Game::playerOnCollider(int64_t idx) const {
  if (idx < 0 || idx >= static_cast<int64_t>(colliders.size())) return false;
  const int64_t hx = base::TruncInt64(player.X);
  const int64_t hy = base::TruncInt64(player.Y);
  return colliders[idx].cube.ContainsCell(hx, hy);
}

}  // namespace halvenrook::game
