// halvenrook-mkdemo OUTDIR [--seed N]: writes the demo game directory.
#include <string>
#include <vector>

#include "base/log.h"
#include "tools/mkdemo/backdrop.h"
#include "tools/mkdemo/hero_art.h"
#include "tools/mkdemo/objects_art.h"
#include "tools/mkdemo/preview.h"
#include "tools/mkdemo/tiles.h"

using namespace halvenrook;
using namespace halvenrook::tools::mkdemo;

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "-backdrop") {
    auto st = WritePng(args[1] + "/back.png", MakeBackdrop(1280, 720, 1));
    st = WritePng(args[1] + "/backs.png", MakeBackdrop(640, 480, 1));
    return 0;
  }
  if (args.size() >= 2 && args[0] == "-preview") {
    FloorTiles tiles(1);
    using T = Terrain;
    for (int t = 0; t < static_cast<int>(T::kCount); ++t) {
      for (int v = 0; v < 4; ++v) {
        const T tt = static_cast<T>(t);
        tiles.Floor({tt, tt, tt, tt}, v);
      }
    }
    tiles.Floor({T::kGrass, T::kCobble, T::kGrass, T::kCobble}, 0);
    tiles.Floor({T::kGrass, T::kGrass, T::kCobble, T::kCobble}, 0);
    tiles.Floor({T::kEarth, T::kGrass, T::kGrass, T::kGrass}, 0);
    tiles.Floor({T::kSand, T::kGrass, T::kSand, T::kGrass}, 0);
    for (int b = 1; b < 16; ++b) tiles.Overlay(Liquid::kWater, static_cast<uint8_t>(b), 0);
    for (int b = 1; b < 16; ++b) tiles.Overlay(Liquid::kIce, static_cast<uint8_t>(b), 0);
    std::vector<Sprite> sprites;
    for (const auto& img : tiles.Images()) sprites.push_back(img.sprite);
    auto st = WriteSpriteSheet(args[1] + "/tiles.png", sprites, 2, 1200);
    if (!st) base::Fatal(st.error().Message());
    // A patch of ground: a grid of uniform tiles to check seams.
    std::vector<Sprite> patch;
    Sprite big{64 * 6, 64 * 4, std::vector<uint16_t>(64 * 6 * 64 * 4)};
    const T kinds[4] = {T::kGrass, T::kCobble, T::kSand, T::kPaving};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 6; ++c) {
        const int id = tiles.Floor({kinds[r], kinds[r], kinds[r], kinds[r]}, (r * 7 + c * 3) % 4);
        const Sprite& s = tiles.Images()[id].sprite;
        for (int y = 0; y < 64; ++y)
          for (int x = 0; x < 64; ++x) big.px[(r * 64 + y) * big.w + c * 64 + x] = s.px[y * 64 + x];
      }
    patch.push_back(big);
    {
      std::vector<Sprite> objs;
      auto add = [&](const ObjectArt& a) {
        objs.push_back(a.sprite);
        for (size_t i = 1; i < a.frames.size(); ++i) objs.push_back(a.frames[i]);
      };
      for (int v = 0; v < 3; ++v) add(MakeOak(1, v));
      add(MakePine(1, 0, false));
      add(MakePine(1, 1, true));
      add(MakeBirch(1));
      add(MakeDeadTree(1));
      add(MakeBush(1, 0, false));
      add(MakeBush(1, 1, true));
      add(MakeBoulder(1, 0, false));
      add(MakeBoulder(1, 1, true));
      add(MakeOutcrop(1, 0));
      add(MakeStump(1));
      add(MakeLog(1));
      add(MakeTallGrass(1));
      add(MakeFlowers(1, 0));
      add(MakeReeds(1));
      add(MakeMushrooms(1));
      add(MakeHouse(1, Roof::kTiles));
      add(MakeHouse(1, Roof::kSlate));
      add(MakeHouse(1, Roof::kThatch));
      add(MakeDoor(1, false));
      add(MakeDoor(1, true));
      add(MakeTower(1));
      add(MakeWall(1, true, false));
      add(MakeWall(1, false, true));
      add(MakeWallPost(1));
      add(MakeFence(1, true));
      add(MakeFence(1, false));
      add(MakeGate(1));
      add(MakeChest(1));
      add(MakeBarrel(1));
      add(MakeCrate(1));
      add(MakeWell(1));
      add(MakeSignpost(1));
      add(MakeBench(1));
      add(MakeTorch(1, 6));
      add(MakeFountain(1, 2));
      add(MakeCampfire(1, 2));
      add(MakeBanner(1, 2));
      st = WriteSpriteSheet(args[1] + "/objects.png", objs, 1, 1800);
      if (!st) base::Fatal(st.error().Message());
    }
    st = WriteSpriteSheet(args[1] + "/patch.png", patch, 2, 2000);
    if (!st) base::Fatal(st.error().Message());
    // Heroes: each class, standing (row by row) then composite walking frames of layer A+B+D.
    std::vector<Sprite> heroes;
    for (const auto& code : HeroClassCodes()) {
      HeroClassArt h = MakeHeroClass(code, 1);
      // Composite: draw layers A, B, D for walk frames of each row, and stand frame 0.
      for (int g = 0; g < 2; ++g) {
        const int per = g == 0 ? kStandFrames : kWalkFrames;
        for (int row = 0; row < 8; ++row) {
          for (int f = 0; f < (g == 0 ? 1 : per); ++f) {
            Sprite box{h.max_width, h.max_height,
                       std::vector<uint16_t>(h.max_width * h.max_height, 0)};
            for (int li : {0, 1, 3}) {
              const HeroGroupArt& grp = h.groups[(li == 0 ? 0 : (li == 1 ? 2 : 4)) + g];
              const HeroFrame& fr = h.layers[li].frames[grp.start + row * per + f];
              for (int y = 0; y < fr.sprite.h; ++y)
                for (int x = 0; x < fr.sprite.w; ++x) {
                  uint16_t v = fr.sprite.px[y * fr.sprite.w + x];
                  if (v) box.px[(y + fr.y_min) * box.w + x + fr.x_min] = v;
                }
            }
            heroes.push_back(box);
          }
        }
      }
    }
    st = WriteSpriteSheet(args[1] + "/heroes.png", heroes, 1, 1900);
    {
      std::vector<Sprite> sel;
      for (size_t i = 0; i < heroes.size(); i += 72) {
        for (int k = 0; k < 8; ++k) sel.push_back(heroes[i + k]);           // stand, 8 rows
        for (int k = 0; k < 8; ++k) sel.push_back(heroes[i + 8 + 16 + k]);  // walk row 2
      }
      st = WriteSpriteSheet(args[1] + "/heroes_zoom.png", sel, 2, 1600);
    }
    if (!st) base::Fatal(st.error().Message());
    return 0;
  }
  return 0;
}
