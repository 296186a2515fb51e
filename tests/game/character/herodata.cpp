/*
 * Builds the fixtures for the hero tests: solid-colour frames whose RGB565 colour encodes layer
 * and frame, groups of such frames set out on a diagonal, the key, .idc and .bic files of a class,
 * and the agent class table, all written into a temporary game directory. Tests first write files
 * with WriteHero and WriteDirCounts, then load them and read drawn pixels back through
 * FrameOfColor.
 */
#include "tests/game/character/herodata.h"

#include "assets/agentclass/writer.h"

namespace halvenrook::game::character::testdata {

// Bit 15 is always set, so the colour is never 0. For layers 0 to 7, bits 12-14 hold the layer and
// bits 0-11 hold the frame. For example, layer 1 and frame 3 give 0x8000 | 0x1000 | 3 = 0x9003.
uint16_t FrameColor(int layer, int64_t frame) {
  return static_cast<uint16_t>(0x8000 | (layer << 12) | (frame & 0xFFF));
}

std::pair<int, int64_t> FrameOfColor(uint8_t r, uint8_t g, uint8_t b) {
  // Rebuilds the 16-bit value from the top 5, 6 and 5 bits of the 8-bit channels. This undoes
  // FrameColor as long as the screen keeps those top bits of each channel.
  const int c = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
  // A pixel that nothing drew reads as black, which is value 0, and FrameColor never produces 0.
  if (c == 0) return {-1, -1};
  return {(c >> 12) & 7, c & 0xFFF};
}

heroes::FrameSource SolidFrame(uint16_t w, uint16_t h, uint16_t rgb565, int16_t xmin,
                               int16_t ymin) {
  // The product is taken in size_t, so w * h is never computed in int.
  const std::vector<uint16_t> pixels(static_cast<size_t>(w) * h, rgb565);
  heroes::FrameSource f;
  f.Picture = heroes::FrameFromPixels(w, h, pixels);
  f.XMin = xmin;
  f.YMin = ymin;
  return f;
}

heroes::GroupSource SolidGroup(std::string name, int layer, int64_t first, int count, uint16_t w,
                               uint16_t h, int16_t xmin, int16_t ymin) {
  heroes::GroupSource g;
  g.Name = std::move(name);
  for (int i = 0; i < count; ++i) {
    const int64_t f = first + i;
    // Each frame is shifted by its own number. The frames of one group therefore land in different
    // places, and a test can tell them apart by position as well as by colour.
    g.Frames.push_back(SolidFrame(w, h, FrameColor(layer, f), static_cast<int16_t>(xmin + f),
                                  static_cast<int16_t>(ymin + f)));
  }
  return g;
}

void WriteHero(const testing::TempDir& dir, const std::string& cls, int64_t maxWidth,
               int64_t maxHeight, const std::vector<LayerFiles>& layers,
               const std::vector<heroes::Group>& extraGroups) {
  heroes::Key key;
  key.MaxWidth = maxWidth;
  key.MaxHeight = maxHeight;
  // Integer halves, so a width of 101 gives 50.
  key.CenterX = maxWidth / 2;
  key.CenterY = maxHeight / 2;
  const std::string base = "static/heroes/" + cls;
  for (const LayerFiles& l : layers) {
    heroes::Layer layer = heroes::EncodeLayer(l.groups);
    // The key lists every layer's groups in layer order. They are copied before patch runs, so
    // damaging the records leaves the key intact.
    key.Groups.insert(key.Groups.end(), layer.Groups.begin(), layer.Groups.end());
    if (l.patch) l.patch(layer.Records);
    // The trailer goes after the encoded blocks, so the bytes the groups were encoded into stay
    // where they were.
    layer.Archive.insert(layer.Archive.end(), l.trailer.begin(), l.trailer.end());
    dir.Write(base + l.letter + ".idc", heroes::EncodeIDC(layer.Records));
    dir.Write(base + l.letter + ".bic", layer.Archive);
  }
  key.Groups.insert(key.Groups.end(), extraGroups.begin(), extraGroups.end());
  dir.Write(base + ".key", heroes::EncodeKey(key));
}

void WriteDirCounts(const testing::TempDir& dir, const std::array<uint8_t, kSlotCount>& counts) {
  assets::agentclass::Class hero;
  hero.Name = "Hero";
  for (int i = 0; i < kSlotCount; ++i) hero.DirCounts[i] = counts[i];
  // The filler puts the encoded table after 100 bytes instead of at the very start of the file.
  std::vector<uint8_t> data(100, 0x5A);  // other sections before the table
  const std::vector<uint8_t> section = assets::agentclass::Encode(hero);
  data.insert(data.end(), section.begin(), section.end());
  dir.Write("main/startup/data.000", data);
}

}  // namespace halvenrook::game::character::testdata
