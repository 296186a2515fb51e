// Hero sprite sets written to a temporary game directory, and access to the hero's
// internals for the tests.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/heroes/writer.h"
#include "game/character/character.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::game::character {
namespace detail {

struct CharacterAccess {
  static int64_t layerFrame(const Character& c, int i) { return c.layerFrame(i); }
  static std::pair<const platform::Image*, assets::heroes::IDCRecord> layerSprite(Character& c,
                                                                                  int i,
                                                                                  int64_t f) {
    return c.layerSprite(i, f);
  }
  static std::array<uint8_t, kSlotCount>& dirCounts(Character& c) { return c.dirCounts; }
};

}  // namespace detail

namespace testdata {

namespace heroes = assets::heroes;

// The RGB565 value that tells layer and frame apart in a picture read back from the screen;
// never 0 (transparent). Frames below 4096.
uint16_t FrameColor(int layer, int64_t frame);
// The layer and frame of a colour read back from the screen, or {-1, -1} for black.
std::pair<int, int64_t> FrameOfColor(uint8_t r, uint8_t g, uint8_t b);

// A w x h frame of one colour with its top-left corner at (xmin, ymin) in the sprite box.
heroes::FrameSource SolidFrame(uint16_t w, uint16_t h, uint16_t rgb565, int16_t xmin, int16_t ymin);

// A group of `count` solid frames w x h of the layer's frame colours, frame numbers counted
// from `first`, each placed at (xmin + its number, ymin + its number).
heroes::GroupSource SolidGroup(std::string name, int layer, int64_t first, int count, uint16_t w,
                               uint16_t h, int16_t xmin, int16_t ymin);

struct LayerFiles {
  std::string letter;
  std::vector<heroes::GroupSource> groups;
  // Changes the frame records before they are written (to damage them).
  std::function<void(std::vector<heroes::IDCRecord>&)> patch;
  // Bytes added to the archive after its blocks.
  std::vector<uint8_t> trailer;
};

// Writes CLS.key (the layers' groups in order, then extraGroups) and per layer
// CLS<letter>.idc and .bic below DIR/static/heroes.
void WriteHero(const testing::TempDir& dir, const std::string& cls, int64_t maxWidth,
               int64_t maxHeight, const std::vector<LayerFiles>& layers,
               const std::vector<heroes::Group>& extraGroups = {});

// Writes DIR/main/startup/data.000 with an agent class table whose hero has these counts.
void WriteDirCounts(const testing::TempDir& dir, const std::array<uint8_t, kSlotCount>& counts);

}  // namespace testdata
}  // namespace halvenrook::game::character
