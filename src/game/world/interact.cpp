// Using objects: finding the one under a world point, measuring the hero's reach to it,
// and opening or closing it with its collider following in the grid.
#include <cmath>

#include "base/numeric.h"
#include "game/world/state.h"

namespace halvenrook::game {

namespace {

// How far the hero reaches, in world pixels.
constexpr double kReach = 96;
// Pick radius, squared, around the placement point of an object whose picture size is
// not known.
constexpr int64_t kPickRadiusSq = 28 * 28;

}  // namespace

double detail::pointAABBDistance(const AABB& box, double px, double py) {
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

std::pair<int64_t, int64_t> World::PictureSize(const ObjectInst& in) const {
  int64_t w = in.SpriteW, h = in.SpriteH;
  if ((w < 1 || h < 1) && objReader_) {
    if (auto e = objReader_->Entry(in.ObjID)) {
      w = e->Width;
      h = e->Height;
    }
  }
  return {w, h};
}

bool World::objectContainsWorld(const ObjectInst& in, double x, double y) const {
  const auto [w, h] = PictureSize(in);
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

int64_t World::ObjectAt(double wx, double wy, bool interactiveOnly) const {
  // The list runs back to front, so the last match is the one in front.
  for (size_t i = insts_.size(); i-- > 0;) {
    const ObjectInst& in = insts_[i];
    if (interactiveOnly && !in.Interactive) continue;
    if (objectContainsWorld(in, wx, wy)) return static_cast<int64_t>(i);
  }
  return -1;
}

double World::Reach(const ObjectInst& in) const {
  const double hx = player_.X, hy = player_.Y;
  if (in.ColliderIdx >= 0 && in.ColliderIdx < static_cast<int64_t>(colliders_.size())) {
    return detail::pointAABBDistance(colliders_[in.ColliderIdx].box, hx, hy);
  }
  const auto [w, h] = PictureSize(in);
  if (w > 0 && h > 0) {
    return detail::pointAABBDistance({in.X, in.Y - in.Elev, w, h}, hx, hy);
  }
  return std::hypot(static_cast<double>(in.X) - hx, static_cast<double>(in.Y) - hy);
}

bool World::tryInteract(double x, double y) {
  const int64_t i = ObjectAt(x, y, true);
  if (i < 0) return false;
  ObjectInst& in = insts_[i];
  if (Reach(in) > kReach) return false;
  useObject(in);
  return true;
}

void World::useObject(ObjectInst& in) {
  // A locked object that is closed stays closed.
  if (in.Locked && !in.Open) return;
  // Never shut a door on the hero.
  if (in.Open && in.ToggleCollider && in.ColliderIdx >= 0 && playerOnCollider(in.ColliderIdx)) {
    return;
  }
  setOpen(in, !in.Open, colliders_, walkGrid_.get(), CatalogEntry(in));
}

void World::setOpen(ObjectInst& in, bool open, std::vector<Collider>& colliders,
                    collision::Grid* grid, const assets::objects::Object* entry) {
  in.Open = open;
  if (!in.ToggleCollider || in.ColliderIdx < 0 ||
      in.ColliderIdx >= static_cast<int64_t>(colliders.size())) {
    return;
  }
  collision::Cube& cube = colliders[in.ColliderIdx].cube;
  if (grid != nullptr) grid->Unstamp(cube);
  cube.Mask = detail::objectMask(entry, in);
  if (grid != nullptr) grid->Stamp(cube);
}

bool World::playerOnCollider(int64_t idx) const {
  if (idx < 0 || idx >= static_cast<int64_t>(colliders_.size())) return false;
  const int64_t hx = base::TruncInt64(player_.X);
  const int64_t hy = base::TruncInt64(player_.Y);
  return colliders_[idx].cube.ContainsCell(hx, hy);
}

}  // namespace halvenrook::game
