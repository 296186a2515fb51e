/*
 * Tests Character::Step, which on each call sets the facing, animation slot, tick and index
 * counters and the moving flag from a movement delta, and CameraTarget. Fresh builds the starting
 * hero, and Of copies the five stepped fields into a State, so one EXPECT_EQ checks them all.
 */
#include <gtest/gtest.h>

#include "game/character/character.h"

namespace halvenrook::game::character {
namespace {

// A hero as Load leaves it, without layers: facing 2, standing, nothing forced.
Character Fresh() {
  Character c;
  c.Dir = 2;
  c.ForceSlot = -1;
  return c;
}

// Defaulted equality and the stream operator let gtest compare States and print every field when a
// check fails.
struct State {
  int dir;
  int64_t slot;
  int tick;
  int64_t idx;
  bool moving;
  friend bool operator==(const State&, const State&) = default;
  friend std::ostream& operator<<(std::ostream& o, const State& s) {
    return o << "dir " << s.dir << " slot " << s.slot << " tick " << s.tick << " idx " << s.idx
             << " moving " << s.moving;
  }
};

State Of(const Character& c) { return {c.Dir, c.AnimSlot, c.AnimTick, c.AnimIdx, c.Moving}; }

TEST(Step, StandingAndWalking) {
  Character c = Fresh();
  c.AnimSlot = kSlotWalk;
  c.AnimTick = 4;
  c.AnimIdx = 7;
  c.Step(0, 0);  // stopping resets the counters
  EXPECT_EQ(Of(c), (State{2, kSlotStand, 0, 0, false}));
  c.Step(0, 0);
  EXPECT_EQ(Of(c), (State{2, kSlotStand, 1, 0, false}));

  c.Step(0, -4);  // walking keeps the counters running
  EXPECT_EQ(Of(c), (State{6, kSlotWalk, 2, 0, true}));
  for (int i = 0; i < 4; ++i) c.Step(0, -4);
  // From tick 2, four walking steps reach 6, which wraps the tick to 0 and advances the index to
  // 1; the next six steps advance it to 2.
  EXPECT_EQ(Of(c), (State{6, kSlotWalk, 0, 1, true}));
  for (int i = 0; i < 6; ++i) c.Step(3, 3);
  EXPECT_EQ(Of(c), (State{1, kSlotWalk, 0, 2, true}));

  c.Step(0, 0);  // a still step keeps the facing
  EXPECT_EQ(Of(c), (State{1, kSlotStand, 0, 0, false}));
}

TEST(Step, StandingWithAWeapon) {
  Character c = Fresh();
  c.Equip.Weapon = 'S';
  c.Step(0, 0);
  EXPECT_EQ(Of(c), (State{2, kSlotStandArmed, 0, 0, false}));
  c.Step(0, 0);
  EXPECT_EQ(Of(c), (State{2, kSlotStandArmed, 1, 0, false}));
}

TEST(Step, ForcedSlot) {
  Character c = Fresh();
  c.ForceSlot = 2;
  c.AnimTick = 3;
  c.AnimIdx = 5;
  c.Step(0, 0);
  EXPECT_EQ(Of(c), (State{2, 2, 0, 0, false}));
  c.Step(0, 0);
  EXPECT_EQ(Of(c), (State{2, 2, 1, 0, false}));
  c.Step(-4, 0);  // moving turns the hero but keeps the forced slot
  EXPECT_EQ(Of(c), (State{4, 2, 2, 0, true}));
  // Switching the forced slot from 2 to 1 restarts the tick and index.
  c.ForceSlot = 1;
  c.Step(4, 0);
  EXPECT_EQ(Of(c), (State{0, 1, 0, 0, true}));
}

TEST(Step, PinnedChangesOnlyMoving) {
  Character c = Fresh();
  c.PinAnim = true;
  c.ForceSlot = 3;
  c.AnimSlot = kSlotWalk;
  c.AnimTick = 2;
  c.AnimIdx = 9;
  c.Step(4, 0);
  // A move right, which faces 0 when unpinned, leaves facing and counters as they were; only
  // Moving follows the step.
  EXPECT_EQ(Of(c), (State{2, kSlotWalk, 2, 9, true}));
  c.Step(0, 0);
  EXPECT_EQ(Of(c), (State{2, kSlotWalk, 2, 9, false}));
}

TEST(CameraTarget, MiddleOfTheSpriteBoxAboveTheFeet) {
  Character c = Fresh();
  c.X = 1000.5;
  c.Y = 2000;
  c.ClassAnchorY = 158;
  c.CompMaxHeight = 201;
  // Half the sprite height is 201 / 2 = 100.5, so the target sits 158 - 100.5 = 57.5 above the
  // feet, at y 1942.5.
  EXPECT_EQ(c.CameraTarget(), (std::pair<double, double>{1000.5, 2000 - (158 - 100.5)}));
}

}  // namespace
}  // namespace halvenrook::game::character
