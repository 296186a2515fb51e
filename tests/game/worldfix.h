// A small game directory written with the format writers, for the world's tests and
// benchmarks.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/apacked/apacked.h"
#include "assets/apacked/writer.h"
#include "assets/cpacked/writer.h"
#include "assets/height/writer.h"
#include "assets/objects/objects.h"
#include "assets/world/writer.h"
#include "game/config/config.h"
#include "platform/image.h"

namespace halvenrook::game::testing {

// A collider table record: AnchorX, AnchorY, RtTimer, XExtent, ZHeight, Width, Type, Flags.
using colliderRec = std::array<int16_t, 8>;

// One cell of a partition: its column and row and what it holds.
struct cellSpec {
  int col = 0;
  int row = 0;
  int16_t floor = 274;
  int16_t overlay = -1;
  std::vector<assets::world::Object> objects;
};

struct gameDir {
  std::vector<assets::cpacked::Image> floors;   // image list 2
  std::vector<assets::cpacked::Image> sprites;  // image list 0
  std::vector<assets::objects::Object> catalog;
  std::optional<std::vector<colliderRec>> collide;  // none: no Collide.0
  std::optional<assets::apacked::File> anims;       // none: no APacked files
  std::map<int, std::vector<cellSpec>> partitions;  // partition -> cells
  std::vector<assets::height::Cell> heights;        // empty: flat, nothing blocked

  // Writes the files below dir.
  void WriteTo(const std::string& dir) const;
};

// A raw 64 x 64 floor tile of one RGB565 colour.
assets::cpacked::Image SolidTile(uint16_t rgb565);
// The bytes of a TGA picture of one opaque colour; a width or height of 0 makes an empty one.
std::vector<uint8_t> SolidTGA(int w, int h, platform::Color c);
// A span-coded picture of one colour with a transparent hole at the top-left pixel; 0 for
// fully transparent.
assets::cpacked::Image SpanPicture(uint32_t w, uint32_t h, uint16_t rgb565, bool hole = false);
// A placement at (subX, subY) inside its cell.
assets::world::Object Place(uint16_t id, uint8_t subX, uint8_t subY, uint16_t layer = 0);

// Damages a world sector file as an interrupted or botched edit can: the first cell, in
// walk order, whose placements would then run past the end of its sector is given 255 of
// them. Returns that cell's sector and column, or none when no cell with placements can be
// made to overrun.
std::optional<std::pair<int, int>> OverrunPlacements(std::vector<uint8_t>& worldFile);

// A configuration for the directory: partition 0 at (x, y), no window, no screenshot.
Config ConfigFor(const std::string& dir, double x, double y, double zoom = 1);

}  // namespace halvenrook::game::testing
