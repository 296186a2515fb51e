/*
 * Lays out the demo's five-partition world. Each partition function draws on its own Sketch in
 * coordinates relative to the centre: first the base terrain and liquids, then roads and the
 * shapes kept clear, then hand-placed buildings and props, then scattered vegetation. It also
 * appends that partition's music zones, regions and locations to the shared World, then returns
 * what Finish builds. BuildWorld runs the functions in partition order 0 to 4, copies every music
 * zone's area into regions[1], and puts the hero's spawn first among the locations. Shapes are
 * point predicates, combined with Not and And.
 */
#include "tools/mkdemo/layout.h"

#include <cmath>

#include "tools/mkdemo/sketch.h"

namespace halvenrook::tools::mkdemo {

namespace {

constexpr int kCols = 52;
constexpr int kRows = 68;
constexpr int kMargin = 8;
// The open ground, relative to the centre.
constexpr float kPlayX = (kCols / 2 - kMargin) * kCellSize;  // 1152
constexpr float kPlayY = (kRows / 2 - kMargin) * kCellSize;  // 1664

// Everything outside the open ground: where the border's trees or rocks stand.
Shape Border() {
  // A point counts as border beyond 1112 in x or 1624 in y. Inside needs |x| < 1092 and |y| <
  // 1604, so points in the 20-unit strip between them satisfy neither shape.
  return [](float x, float y) { return std::fabs(x) > kPlayX - 40 || std::fabs(y) > kPlayY - 40; };
}
Shape Inside() {
  return [](float x, float y) { return std::fabs(x) < kPlayX - 60 && std::fabs(y) < kPlayY - 60; };
}
Shape Not(Shape s) {
  // The combinators move their argument shapes into the returned lambda, which then owns them.
  return [s = std::move(s)](float x, float y) { return !s(x, y); };
}
Shape And(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && b(x, y); };
}

// The spawn spot stays open in every partition.
void KeepSpawnClear(Sketch& s) { s.KeepClear(Disc(0, kSpawnY - kCentreY, 150)); }

NamedArea Area(int partition, std::string name, float x0, float y0, float x1, float y1) {
  // The rectangle is given relative to the centre and stored as absolute corners in the order
  // (x0,y0), (x1,y0), (x1,y1), (x0,y1).
  NamedArea a;
  a.partition = partition;
  a.name = std::move(name);
  for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
    a.points.push_back({kCentreX + static_cast<double>(x), kCentreY + static_cast<double>(y)});
  }
  return a;
}

NamedArea Octagon(int partition, std::string name, float cx, float cy, float r) {
  NamedArea a;
  a.partition = partition;
  a.name = std::move(name);
  for (int k = 0; k < 8; ++k) {
    // Vertices sit at 22.5 degrees plus multiples of 45, so the edges face the axes. r is the
    // corner radius, and the flat sides lie about 0.92r from the centre, for example 277 for r
    // 300.
    const double t = (k + 0.5) * 3.14159265358979 / 4;
    a.points.push_back({kCentreX + cx + r * std::cos(t), kCentreY + cy + r * std::sin(t)});
  }
  return a;
}

void Zone(World& w, NamedArea area, std::vector<ZoneTrack> tracks) {
  // A zone pairs one area with a list of tracks and their weights.
  w.music_zones.push_back({std::move(area), std::move(tracks)});
}

const std::vector<Obj> kLeafy = {Obj::kOak, Obj::kOakRound, Obj::kOak, Obj::kBirch, Obj::kPine};
const std::vector<Obj> kUnderwood = {Obj::kBush,      Obj::kBushRound,  Obj::kBerryBush,
                                     Obj::kTallGrass, Obj::kFlowersRed, Obj::kFlowersBlue,
                                     Obj::kStump};

// Partition 0: Halvenrook, a village around a fountain square.
Partition Village(World& w, const ObjectLibrary& lib, FloorTiles& tiles, uint64_t tile_seed,
                  uint64_t seed) {
  Sketch s(0, lib, seed, kCols, kRows, kMargin);
  // k is derived from the seed and the partition's name, and it seeds every blob outline below
  // through SeedOf(k, n).
  const uint64_t k = SeedOf(seed, "village");
  // The always-true shape covers the whole map with grass before any other terrain is painted.
  s.Paint([](float, float) { return true; }, Terrain::kGrass);
  for (int i = 0; i < 14; ++i) {
    Rng& r = s.Random();
    // Fourteen meadow blobs get random centres within 1500 in x and 2000 in y, with radii of 120
    // to 300.
    s.Paint(Blob(static_cast<float>(r.Range(-1500, 1500)), static_cast<float>(r.Range(-2000, 2000)),
                 static_cast<float>(r.Range(120, 300)), SeedOf(k, i)),
            Terrain::kMeadow);
  }
  // Fields to the south-west, the pond to the north-west, earth around the tower.
  s.Paint(Box(-1100, 620, -520, 1180), Terrain::kFarm);
  s.Paint(Box(-1100, 1300, -520, 1560), Terrain::kFarm);
  // The kept-clear boxes extend each field by 20 units on every side.
  s.KeepClear(Box(-1120, 560, -500, 1200));
  s.KeepClear(Box(-1120, 1280, -500, 1580));
  // Sand (radius 330) and water (radius 250) share a centre, so a sandy shore rings the pond. The
  // reeds below are scattered inside that sand blob's outline but outside a 230 disc.
  s.Paint(Blob(-650, -960, 330, SeedOf(k, 40)), Terrain::kSand);
  s.Pour(Blob(-650, -960, 250, SeedOf(k, 41), 0.2f), Liquid::kWater);
  s.Paint(Blob(860, -1180, 260, SeedOf(k, 42)), Terrain::kEarth);
  // The square and the roads.
  s.Paint(Box(-420, -300, 420, 320), Terrain::kPaving);
  s.Paint(Band({{-420, 20}, {-1800, 40}}, 150), Terrain::kCobble);
  s.Paint(Band({{420, 20}, {1800, 0}}, 150), Terrain::kCobble);
  s.Paint(Band({{0, 320}, {30, 900}, {-40, 1500}, {0, 2300}}, 150), Terrain::kCobble);
  s.Paint(Band({{0, -300}, {0, -700}, {-250, -1000}, {-420, -1100}}, 110), Terrain::kEarth);
  s.Paint(Band({{0, -700}, {500, -1000}, {800, -1100}}, 110), Terrain::kEarth);
  s.Paint(Band({{-700, 40}, {-760, 600}, {-800, 1700}}, 100), Terrain::kEarth);
  s.KeepClear(Box(-440, -330, 440, 340));
  // Each road and track is kept clear 40 units wider than it is painted: 190 against 150 for the
  // roads, 150 against 110 or 140 against 100 for the tracks.
  s.KeepClear(Band({{-420, 20}, {-1800, 40}}, 190));
  s.KeepClear(Band({{420, 20}, {1800, 0}}, 190));
  s.KeepClear(Band({{0, 320}, {30, 900}, {-40, 1500}, {0, 2300}}, 190));
  s.KeepClear(Band({{0, -300}, {0, -700}, {-250, -1000}, {-420, -1100}}, 150));
  s.KeepClear(Band({{0, -700}, {500, -1000}, {800, -1100}}, 150));
  s.KeepClear(Band({{-700, 40}, {-760, 600}, {-800, 1700}}, 140));
  KeepSpawnClear(s);

  // The square: fountain, torches, banners, benches, the well.
  s.PlaceAt(Obj::kFountain, 0, -70);
  for (const auto& [x, y] : {std::pair{-330.0f, -230.0f}, {330, -230}, {-330, 250}, {330, 250}}) {
    s.PlaceAt(Obj::kTorch, x, y);
  }
  s.PlaceAt(Obj::kBanner, -150, -250);
  s.PlaceAt(Obj::kBanner, 150, -250);
  s.PlaceAt(Obj::kBench, -200, 60);
  s.PlaceAt(Obj::kBench, 200, 60);
  s.PlaceAt(Obj::kWell, -330, 40);
  s.PlaceAt(Obj::kSignpost, 120, 380);
  // Houses around the square, all facing south.
  s.House(Obj::kHouseTiles, -760, -330);
  s.House(Obj::kHouseSlate, -420, -350);
  s.House(Obj::kHouseThatch, 110, -350);
  s.House(Obj::kHouseTiles, 480, -330);
  s.House(Obj::kHouseThatch, -1060, 560);
  s.House(Obj::kHouseSlate, 300, 600);
  s.House(Obj::kHouseTiles, -420, 760);
  for (const auto& [x, y] :
       {std::pair{-470.0f, -250.0f}, {-438, -262}, {780, -250}, {-790, 620}, {250, 640}}) {
    s.PlaceAt(Obj::kBarrel, x, y, true);
  }
  s.PlaceAt(Obj::kCrate, 790, -280, true);
  s.PlaceAt(Obj::kCrate, 600, 650, true);
  s.PlaceAt(Obj::kChest, 200, -270);
  // The walled garden with its gate and a chest: a parallelogram on the ground, its side
  // walls receding up and to the right.
  const float gx = 560, gy = -570, gw = 256, gd = 256;
  s.Paint(PolygonShape({{gx, gy}, {gx + gw, gy}, {gx + gw + gd, gy - gd}, {gx + gd, gy - gd}}),
          Terrain::kMeadow);
  s.WallRun(Obj::kWallX, gx, gx + 128, gy);
  // The front wall runs from 560 to 688, the gate stands at 688, and a post at 784 closes the rest
  // of the front.
  s.Place(Obj::kGate, gx + 128, gy);
  s.Place(Obj::kWallPost, gx + 224, gy + 4);
  s.WallRun(Obj::kWallD, gx - 24, gx - 24 + gd, gy);
  s.WallRun(Obj::kWallD, gx + gw, gx + gw + gd, gy);
  s.WallRun(Obj::kWallX, gx + gd, gx + gd + gw, gy - gd);
  // The chest lands at (856, -698), inside the "Garden Chest" region (740..920 by -760..-640)
  // registered below.
  s.PlaceAt(Obj::kChest, gx + gw / 2 + gd / 2 + 40, gy - gd / 2);
  s.PlaceAt(Obj::kBirch, gx + gd - 10, gy - gd + 50, true);
  // The flowers fill the garden's parallelogram inset by about 30 from its edges.
  s.Scatter({Obj::kFlowersRed, Obj::kFlowersBlue},
            PolygonShape({{gx + 30, gy - 30},
                          {gx + gw - 30, gy - 30},
                          {gx + gw + gd - 60, gy - gd + 30},
                          {gx + gd, gy - gd + 30}}),
            6, 10);
  // The kept-clear box reaches 60 beyond the garden at the sides and 80 at the front and back.
  s.KeepClear(Box(gx - 60, gy - gd - 80, gx + gw + gd + 60, gy + 80));
  // The tower with its locked door, north-east.
  s.Tower(760, -1120);
  s.PlaceAt(Obj::kTorch, 700, -1090);
  s.PlaceAt(Obj::kTorch, 940, -1090);
  // Fences round the fields, open where the farm track passes.
  for (const float y : {600.0f, 1200.0f}) {
    // The gap from -844 to -716 is left open: the farm track passes x -760 at y 600, inside it.
    s.WallRun(Obj::kFenceX, -1100, -844, y);
    s.WallRun(Obj::kFenceX, -716, -588, y);
  }
  // Reeds round the pond, a campfire in the south meadow.
  s.Scatter({Obj::kReeds, Obj::kTallGrass},
            And(Blob(-650, -960, 330, SeedOf(k, 40)), Not(Disc(-650, -960, 230))), 14, 4);
  s.PlaceAt(Obj::kCampfire, -300, 1380);
  s.PlaceAt(Obj::kLog, -420, 1330, true);
  s.PlaceAt(Obj::kStump, -200, 1300, true);
  s.PlaceAt(Obj::kBench, -300, 1480, true);
  // The orchard and the woods around.
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // Odd rows shift 80 east and use autumn oaks, giving a staggered 4 by 4 grid from (600, 880)
      // with 160 by 170 spacing.
      s.PlaceAt(j % 2 == 0 ? Obj::kOakRound : Obj::kOakAutumn, 600 + i * 160.0f + (j % 2) * 80,
                880 + j * 170.0f, true);
    }
  }
  s.Scatter(
      kLeafy,
      And(Inside(), [](float x, float y) { return std::fabs(x) > 500 || std::fabs(y) > 900; }), 40,
      30);
  s.Scatter(kUnderwood, Inside(), 70, 12);
  s.Scatter({Obj::kOak, Obj::kOakRound, Obj::kPine, Obj::kPineTall, Obj::kOakAutumn}, Border(), 260,
            8);

  Zone(w, Area(0, "Halvenrook Square", -560, -420, 560, 420), {{"Village", 0.8f}});
  Zone(w, Area(0, "Millbrook Pond", -1152, -1664, -300, -600), {{"amb_water", 0.8f}});
  Zone(w, Area(0, "Eastern Orchard", 560, -380, 1152, 1664),
       {{"amb_meadow", 0.85f}, {"Village", 0.55f}});
  Zone(w, Area(0, "Southfield Farms", -1152, 420, 560, 1664), {{"amb_meadow", 0.85f}});
  Zone(w, Area(0, "North Road", -300, -1664, 1152, -420), {{"Village", 0.6f}});
  Zone(w, Area(0, "West Lane", -1152, -600, -560, 420), {{"amb_meadow", 0.8f}, {"Village", 0.5f}});
  // Each numbered list in w.regions collects areas from all partitions; BuildWorld later adds the
  // music zones to list 1.
  w.regions[0].push_back(Octagon(0, "Village Square", 0, 0, 300));
  w.regions[3].push_back(Octagon(0, "Tower Stair", 880, -1160, 140));
  w.regions[5].push_back(Area(0, "Tower Cellar", 760, -1250, 1000, -1080));
  w.regions[7].push_back(Area(0, "Garden Chest", 740, -760, 920, -640));
  w.regions[6].push_back(Octagon(0, "Pond Frogs", -650, -960, 260));
  // Locations are absolute. This spot is the centre moved 70 north, the same offset as the
  // fountain's PlaceAt.
  w.locations.push_back({"stps_fountain", {kCentreX, kCentreY - 70.0}});
  w.locations.push_back({"wp_tower", {kCentreX + 880.0, kCentreY - 1080.0}});
  w.locations.push_back({"wp_garden", {kCentreX + 736.0, kCentreY - 530.0}});
  // Finish receives the shared tile set and the tile seed, and the partition's display name.
  return s.Finish(tiles, tile_seed, "Halvenrook");
}

// Partition 1: Thornwood, a forest clearing with a hunter's hut and a brook.
Partition Forest(World& w, const ObjectLibrary& lib, FloorTiles& tiles, uint64_t tile_seed,
                 uint64_t seed) {
  Sketch s(1, lib, seed, kCols, kRows, kMargin);
  const uint64_t k = SeedOf(seed, "forest");
  s.Paint([](float, float) { return true; }, Terrain::kForest);
  // The clearing is a grass blob of radius 470 on a forest floor.
  s.Paint(Blob(0, 0, 470, SeedOf(k, 1)), Terrain::kGrass);
  for (int i = 0; i < 8; ++i) {
    Rng& r = s.Random();
    s.Paint(Blob(static_cast<float>(r.Range(-1200, 1200)), static_cast<float>(r.Range(-1800, 1800)),
                 static_cast<float>(r.Range(90, 200)), SeedOf(k, 10 + i)),
            Terrain::kGrass);
  }
  const std::vector<Vec2> north = {{0, -400}, {120, -900}, {-60, -1400}, {40, -2300}};
  const std::vector<Vec2> east = {{400, 100}, {900, 260}, {1800, 200}};
  const std::vector<Vec2> south = {{-100, 420}, {-420, 900}, {-700, 1400}, {-760, 2300}};
  // The loop runs over pointers so the vectors are not copied; each path is painted 120 wide and
  // kept clear at 170.
  for (const auto* path : {&north, &east, &south}) {
    s.Paint(Band(*path, 120), Terrain::kEarth);
    s.KeepClear(Band(*path, 170));
  }
  // The brook runs north to south on the west side; stepping stones where the path crosses.
  std::vector<Vec2> brook;
  // The brook's centreline is sampled every 100 units from -2300 to 2300 (47 points). It wanders
  // up to 140 either side of x -760, with a wavelength of about 2700.
  for (float y = -2300; y <= 2300; y += 100)
    brook.push_back({-760 + 140 * std::sin(y / 430.0f), y});
  s.Paint(Band(brook, 260), Terrain::kEarth);
  // Water fills the brook's 170 band except the box (-1000..-400 by 1050..1250). That box is paved
  // next, making a dry crossing where the west path at y 1150 meets the brook.
  s.Pour(And(Band(brook, 170), Not(Box(-1000, 1050, -400, 1250))), Liquid::kWater);
  s.Paint(Box(-1000, 1050, -400, 1250), Terrain::kCobble);
  s.Paint(Band({{-700, 1150}, {-1800, 1150}}, 110), Terrain::kEarth);
  s.KeepClear(Band({{-700, 1150}, {-1800, 1150}}, 160));
  s.KeepClear(Box(-1000, 1040, -400, 1260));
  // The kept-clear blob reuses the clearing's seed, with radius 380 against the grass's 470.
  s.KeepClear(Blob(0, 0, 380, SeedOf(k, 1)));
  KeepSpawnClear(s);
  // The hunter's hut, its fire and its chest.
  s.House(Obj::kHouseThatch, 120, -300);
  s.PlaceAt(Obj::kTorch, 210, -250);
  s.PlaceAt(Obj::kTorch, 370, -250);
  s.PlaceAt(Obj::kCampfire, -230, -60);
  s.PlaceAt(Obj::kLog, -360, -110);
  s.PlaceAt(Obj::kStump, -110, -150);
  s.PlaceAt(Obj::kChest, 470, -250);
  s.PlaceAt(Obj::kBarrel, 60, -260);
  s.PlaceAt(Obj::kCrate, -10, -250);
  // Ruins of an old wall to the east.
  s.WallRun(Obj::kWallX, 640, 896, -700);
  s.PlaceAt(Obj::kWallPost, 930, -710);
  s.WallRun(Obj::kWallD, 600, 600 + 256, -700);
  s.Scatter({Obj::kMushrooms, Obj::kTallGrass}, Box(600, -900, 1000, -600), 6, 6);
  // Reeds go in the strip between the 190 and 280 bands, outside the water's 170 band.
  s.Scatter({Obj::kReeds}, And(Band(brook, 280), Not(Band(brook, 190))), 30, 4);
  s.Scatter({Obj::kOak, Obj::kPine, Obj::kPineTall, Obj::kBirch, Obj::kOakRound, Obj::kDeadTree},
            Inside(), 150, 10);
  s.Scatter({Obj::kBush, Obj::kBushRound, Obj::kBerryBush, Obj::kMushrooms, Obj::kLog, Obj::kStump,
             Obj::kBoulder, Obj::kTallGrass},
            Inside(), 110, 8);
  s.Scatter({Obj::kPine, Obj::kPineTall, Obj::kOak, Obj::kOakRound}, Border(), 300, 4);

  Zone(w, Octagon(1, "Thornwood Clearing", 0, 0, 520), {{"Forest", 0.8f}});
  Zone(w, Area(1, "Whispering Brook", -1152, -1664, -520, 1664), {{"amb_water", 0.75f}});
  Zone(w, Area(1, "Deepwood", -520, -1664, 1152, 1664), {{"amb_forest", 0.9f}, {"Forest", 0.55f}});
  w.regions[0].push_back(Octagon(1, "Hunter's Camp", -150, -80, 220));
  w.regions[2].push_back(Octagon(1, "Bramble Patch", 700, 900, 200));
  w.regions[3].push_back(Octagon(1, "Forest Hush", 500, -1200, 300));
  w.regions[4].push_back(Area(1, "Deepwood Shadow", 400, 500, 1152, 1664));
  w.regions[5].push_back(Octagon(1, "Old Badger Sett", -400, -1100, 160));
  w.regions[6].push_back(Octagon(1, "Wolf Den", 800, -780, 180));
  w.regions[7].push_back(Octagon(1, "Camp Chest", 500, -270, 90));
  return s.Finish(tiles, tile_seed, "Thornwood");
}

// Partition 2: Greyhorn Crags, a rocky pass under a watchtower.
Partition Crags(World& w, const ObjectLibrary& lib, FloorTiles& tiles, uint64_t tile_seed,
                uint64_t seed) {
  Sketch s(2, lib, seed, kCols, kRows, kMargin);
  const uint64_t k = SeedOf(seed, "crags");
  s.Paint([](float, float) { return true; }, Terrain::kGrass);
  // Rocky ground: raised (the hero climbs it) where it is drawn.
  for (int i = 0; i < 12; ++i) {
    Rng& r = s.Random();
    const float cx = static_cast<float>(r.Range(-1300, 1300)),
                cy = static_cast<float>(r.Range(-1900, 1900));
    // Blobs centred within 420 of the origin are skipped, so fewer than 12 rocky patches may
    // appear and the centre stays flat.
    if (std::hypot(cx, cy) < 420) continue;
    const float rad = static_cast<float>(r.Range(150, 320));
    s.Paint(Blob(cx, cy, rad, SeedOf(k, i)), Terrain::kRock);
    s.Raise(Blob(cx, cy, rad * 0.9f, SeedOf(k, i)), static_cast<uint8_t>(r.Int(24, 64)));
  }
  // The pass runs the map's full height, gently zigzagging about x 0.
  const std::vector<Vec2> pass = {{0, -2300}, {-120, -900}, {60, 0}, {-80, 900}, {40, 2300}};
  s.Paint(Band(pass, 140), Terrain::kEarth);
  s.KeepClear(Band(pass, 200));
  s.Paint(Band({{0, -200}, {700, -420}, {1800, -600}}, 110), Terrain::kEarth);
  s.KeepClear(Band({{0, -200}, {700, -420}, {1800, -600}}, 160));
  KeepSpawnClear(s);
  // Crags line both sides of the pass: too steep to climb.
  const float ridge_x[2] = {-560, 560};
  for (int side = 0; side < 2; ++side) {
    // y takes 17 values, -1500, -1310, ... up to 1350; the checks below skip some of them.
    for (float y = -1500; y <= 1500; y += 190) {
      if (side == 1 && y > -760 && y < -160) continue;  // the way up to the tower
      // |y - 100| < 260 skips every y from -160 to 360 on both sides.
      if (std::fabs(y - 100) < 260) continue;           // the open ground at the centre
      if (side == 1 && y > 300 && y < 1100) continue;   // the tarn's shore
      // Crags sit 120 units outward of x ±560, wobbling by up to 90; at y 0, side 0 lands at -680.
      const float x = ridge_x[side] + (side == 0 ? -1 : 1) * (120 + 90 * std::sin(y / 300.0f));
      // The shape alternates by step. Integer division truncates towards zero, so y -1500 gives -7
      // % 2 = -1 and a wide outcrop, while y -1310 gives -6 and a narrow one.
      const Obj o = (static_cast<int>(y) / 190) % 2 == 0 ? Obj::kOutcrop : Obj::kOutcropWide;
      // Ground is shaped around a crag only when PlaceAt returns true.
      if (s.PlaceAt(o, x, y, true)) {
        const Footprint& f = lib[o].art.foot;
        // w2 is half the sum of the footprint's extent and depth, used as the crag's half-width.
        const float w2 = (f.extent + f.depth) / 2.0f;
        // The seed term 100 + (y + 2000) + side differs for every step and side.
        s.Paint(Blob(x, y - 20, w2 + 40, SeedOf(k, 100 + static_cast<uint64_t>(y + 2000) + side)),
                Terrain::kRock);
        // The raised box reaches 10 beyond the footprint at its smaller-y edge. The blocked box is
        // 20 narrower at each side and stops 10 short of the larger-y edge.
        s.Raise(Box(x - w2, y - f.depth / 2.0f - 10, x + w2, y + f.depth / 2.0f), 180);
        s.Block(Box(x - w2 + 20, y - f.depth / 2.0f, x + w2 - 20, y + f.depth / 2.0f - 10));
      }
    }
  }
  // The watchtower with banners, torches and a wall.
  s.Paint(Blob(820, -820, 260, SeedOf(k, 200)), Terrain::kCobble);
  // The tower sits at (740, -760), on the gap left in the east ridge between y -760 and -160.
  s.Tower(740, -760);
  s.PlaceAt(Obj::kBanner, 690, -720);
  s.PlaceAt(Obj::kBanner, 930, -720);
  s.PlaceAt(Obj::kTorch, 700, -640);
  s.PlaceAt(Obj::kTorch, 960, -640);
  s.WallRun(Obj::kWallX, 1000, 1128, -760);
  s.PlaceAt(Obj::kCampfire, -200, 250);
  s.PlaceAt(Obj::kLog, -330, 210);
  s.PlaceAt(Obj::kChest, 240, 300);
  s.PlaceAt(Obj::kSignpost, 140, -240);
  // A tarn in the east.
  s.Paint(Blob(850, 700, 320, SeedOf(k, 300)), Terrain::kRock);
  s.Pour(Blob(850, 700, 240, SeedOf(k, 301), 0.2f), Liquid::kWater);
  s.Scatter(
      {Obj::kBoulder, Obj::kBoulderPair, Obj::kDeadTree, Obj::kPine, Obj::kTallGrass, Obj::kBush},
      Inside(), 90, 14);
  s.Scatter({Obj::kOutcrop, Obj::kOutcropWide, Obj::kBoulder, Obj::kPineTall}, Border(), 160, 0);

  Zone(w, Octagon(2, "Greyhorn Pass", 0, 0, 520), {{"Highlands", 0.8f}});
  Zone(w, Area(2, "Windy Ridge", -1152, -1664, 1152, -520), {{"amb_wind", 0.8f}});
  Zone(w, Area(2, "Old Watchtower", 380, -520, 1152, 200),
       {{"Highlands", 0.65f}, {"amb_wind", 0.6f}});
  Zone(w, Area(2, "Greyhorn Tarn", 380, 200, 1152, 1664),
       {{"amb_water", 0.7f}, {"amb_wind", 0.5f}});
  w.regions[0].push_back(Octagon(2, "Watchtower Gate", 860, -700, 160));
  w.regions[2].push_back(Area(2, "Loose Stones", -400, -1200, 300, -700));
  w.regions[3].push_back(Area(2, "Echoing Crags", -900, -1400, 900, -900));
  w.regions[5].push_back(Octagon(2, "Crag Cave", -900, 900, 200));
  w.regions[6].push_back(Octagon(2, "Crag Goats", 500, 1200, 260));
  return s.Finish(tiles, tile_seed, "Greyhorn Crags");
}

// Partition 3: Saltmere, a sandy shore with a fisher's landing.
Partition Coast(World& w, const ObjectLibrary& lib, FloorTiles& tiles, uint64_t tile_seed,
                uint64_t seed) {
  Sketch s(3, lib, seed, kCols, kRows, kMargin);
  const uint64_t k = SeedOf(seed, "coast");
  s.Paint([](float, float) { return true; }, Terrain::kSand);
  // Grassy dunes inland (north and west).
  s.Paint(
      [](float x, float y) {
        // The dunes are grass north of a wavy line near y -500 or west of one near x -700.
        return y < -500 + 180 * std::sin(x / 420.0f) || x < -700 + 120 * std::sin(y / 300.0f);
      },
      Terrain::kGrass);
  // The sea is kept as a named shape so it can be poured here and excluded from the later scatters
  // with Not(sea).
  auto sea = [](float x, float y) {
    return y > 760 + 160 * std::sin(x / 380.0f) + 60 * std::sin(x / 97.0f) ||
           x > 820 + 120 * std::sin(y / 350.0f);
  };
  s.Pour(sea, Liquid::kWater);
  for (int i = 0; i < 5; ++i) {  // tide pools
    // Pools sit at x 250, 360, ... 690, alternating between y 460 and 530. Each gets a boulder 40
    // east and 110 north of it.
    const float cx = 250 + 110.0f * i, cy = 460 + 70.0f * (i % 2);
    s.Pour(Blob(cx, cy, 70, SeedOf(k, i)), Liquid::kWater);
    s.PlaceAt(Obj::kBoulder, cx + 40, cy - 110, true);
  }
  const std::vector<Vec2> path = {{-1800, -300}, {-500, -120}, {0, -60}, {300, 200}, {420, 400}};
  s.Paint(Band(path, 130), Terrain::kEarth);
  s.KeepClear(Band(path, 180));
  s.Paint(Band({{-200, -200}, {-300, -900}, {-200, -2300}}, 110), Terrain::kEarth);
  s.KeepClear(Band({{-200, -200}, {-300, -900}, {-200, -2300}}, 160));
  s.Paint(Box(-120, 140, 260, 380), Terrain::kPaving);
  KeepSpawnClear(s);
  // The fisher's hut and the landing.
  s.House(Obj::kHouseSlate, -420, -380);
  s.PlaceAt(Obj::kCampfire, -260, 120);
  for (const auto& [x, y] : {std::pair{-60.0f, 180.0f}, {-20, 200}, {200, 330}, {230, 300}})
    s.PlaceAt(Obj::kBarrel, x, y, true);
  s.PlaceAt(Obj::kCrate, 120, 200, true);
  s.PlaceAt(Obj::kCrate, 170, 250, true);
  s.PlaceAt(Obj::kChest, 640, 560);
  s.PlaceAt(Obj::kTorch, -120, 130);
  s.PlaceAt(Obj::kTorch, 300, 130);
  s.PlaceAt(Obj::kBanner, 90, 120);
  s.PlaceAt(Obj::kSignpost, -560, -100);
  s.WallRun(Obj::kFenceX, -900, -516, -640);
  s.Scatter({Obj::kTallGrass, Obj::kTallGrass, Obj::kBush, Obj::kFlowersBlue},
            And(Inside(), [](float x, float y) { return y < -450 || x < -650; }), 70, 10);
  s.Scatter({Obj::kLog, Obj::kDeadTree, Obj::kBoulder, Obj::kBoulderPair}, And(Inside(), Not(sea)),
            26, 30);
  s.Scatter({Obj::kPine, Obj::kPineTall, Obj::kBoulderPair, Obj::kDeadTree},
            And(Border(), Not(sea)), 160, 8);

  Zone(w, Octagon(3, "Saltmere Landing", 0, 60, 520), {{"Coast", 0.8f}});
  Zone(w, Area(3, "Tidepools", 200, 330, 1152, 1664), {{"amb_shore", 0.9f}});
  Zone(w, Area(3, "Dune Fields", -1152, -1664, -480, 1664),
       {{"amb_shore", 0.6f}, {"Coast", 0.55f}});
  Zone(w, Area(3, "Shore Path", -480, -1664, 1152, -470), {{"amb_wind", 0.6f}, {"Coast", 0.6f}});
  w.regions[0].push_back(Octagon(3, "Fisher's Landing", 60, 260, 200));
  w.regions[4].push_back(Area(3, "Sea Fog", 600, -1664, 1152, 1664));
  w.regions[6].push_back(Area(3, "Crab Beach", 200, 400, 900, 700));
  w.regions[7].push_back(Octagon(3, "Wreck Chest", 660, 540, 100));
  return s.Finish(tiles, tile_seed, "Saltmere Shore");
}

// Partition 4: Frostfell, a snowy hamlet beside a frozen mere.
Partition Winter(World& w, const ObjectLibrary& lib, FloorTiles& tiles, uint64_t tile_seed,
                 uint64_t seed) {
  Sketch s(4, lib, seed, kCols, kRows, kMargin);
  const uint64_t k = SeedOf(seed, "winter");
  s.Paint([](float, float) { return true; }, Terrain::kSnow);
  s.Paint(Box(-300, -260, 300, 300), Terrain::kCobble);
  // The road runs in from the west edge, crosses the square, then turns south-east and runs down
  // to the south edge.
  const std::vector<Vec2> road = {{-2000, 20}, {-300, 20},  {300, 20},
                                  {700, 300},  {900, 1000}, {900, 2300}};
  s.Paint(Band(road, 130), Terrain::kCobble);
  s.KeepClear(Band(road, 180));
  s.Paint(Band({{0, -260}, {100, -900}, {0, -2300}}, 110), Terrain::kCobble);
  s.KeepClear(Band({{0, -260}, {100, -900}, {0, -2300}}, 160));
  s.KeepClear(Box(-320, -280, 320, 320));
  KeepSpawnClear(s);
  // The frozen mere.
  s.Paint(Blob(-720, 800, 400, SeedOf(k, 1)), Terrain::kRock);
  s.Paint(Blob(-720, 800, 330, SeedOf(k, 1)), Terrain::kSnow);
  s.Pour(Blob(-720, 800, 300, SeedOf(k, 2), 0.2f), Liquid::kIce);
  // The hamlet.
  s.House(Obj::kHouseSlate, -600, -330);
  s.House(Obj::kHouseThatch, 160, -350);
  s.House(Obj::kHouseSlate, 420, 700);
  s.PlaceAt(Obj::kWell, -150, -60);
  s.PlaceAt(Obj::kCampfire, 180, 120);
  s.PlaceAt(Obj::kLog, 60, 170);
  s.PlaceAt(Obj::kTorch, -280, -230);
  s.PlaceAt(Obj::kTorch, 280, -230);
  s.PlaceAt(Obj::kTorch, 520, 760);
  s.PlaceAt(Obj::kChest, -480, -260);
  s.PlaceAt(Obj::kCrate, 460, -260, true);
  s.PlaceAt(Obj::kBarrel, 500, -280, true);
  s.WallRun(Obj::kSnowWallX, -900, -388, -620);
  s.WallRun(Obj::kSnowWallD, -924, -924 + 384, -620);
  s.WallRun(Obj::kSnowWallX, 600, 1112, -520);
  s.Scatter({Obj::kSnowPine, Obj::kSnowPineTall, Obj::kSnowPine, Obj::kSnowBoulder, Obj::kDeadTree},
            Inside(), 90, 16);
  s.Scatter({Obj::kSnowPine, Obj::kSnowPineTall}, Border(), 280, 4);

  Zone(w, Octagon(4, "Frostfell Hamlet", 0, 0, 520), {{"Winter", 0.8f}});
  Zone(w, Area(4, "Frozen Mere", -1152, 380, -300, 1664), {{"amb_wind", 0.7f}});
  Zone(w, Area(4, "Pine Hollow", -1152, -1664, 1152, -520), {{"Winter", 0.6f}, {"amb_wind", 0.5f}});
  Zone(w, Area(4, "Frostfell Road", 300, 380, 1152, 1664), {{"Winter", 0.7f}});
  w.regions[0].push_back(Octagon(4, "Hamlet Well", -150, -60, 150));
  // The Thin Ice octagon matches the ice's radius of 300, and Mere Mist below reaches 380.
  w.regions[2].push_back(Octagon(4, "Thin Ice", -720, 800, 300));
  w.regions[3].push_back(Area(4, "Snowbound Walls", -950, -800, -380, -560));
  w.regions[7].push_back(Octagon(4, "Snow Cache", -480, -270, 90));
  w.regions[4].push_back(Octagon(4, "Mere Mist", -720, 800, 380));
  w.regions[5].push_back(Area(4, "Root Cellar", 160, -420, 420, -340));
  return s.Finish(tiles, tile_seed, "Frostfell");
}

}  // namespace

std::string ZoneLabel(const std::string& name) {
  std::string out = name;
  for (char& c : out) {
    // ASCII letters, digits and underscores are kept, and every other byte becomes '_' in place,
    // so "Hunter's Camp" gives "Hunter_s_Camp". The length never changes, different names can give
    // the same label ("A B" and "A-B"), and a multi-byte character gives one '_' per byte.
    const bool keep =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!keep) c = '_';
  }
  return out;
}

World BuildWorld(const ObjectLibrary& objects, FloorTiles& tiles, uint64_t tile_seed,
                 uint64_t seed) {
  World w;
  // Partitions are pushed in the order of the index each function passes to its Sketch, and each
  // call also appends to w's zones, regions and locations.
  w.partitions.push_back(Village(w, objects, tiles, tile_seed, seed));
  w.partitions.push_back(Forest(w, objects, tiles, tile_seed, seed));
  w.partitions.push_back(Crags(w, objects, tiles, tile_seed, seed));
  w.partitions.push_back(Coast(w, objects, tiles, tile_seed, seed));
  w.partitions.push_back(Winter(w, objects, tiles, tile_seed, seed));
  // This runs after all five partitions, so regions[1] receives every music zone's area, in the
  // order the zones were added.
  for (const MusicZone& z : w.music_zones) w.regions[1].push_back(z.area);
  // The spawn is inserted at the front, so it is always the first location. It is given in
  // absolute coordinates, unlike the layout above, which is relative to the centre.
  w.locations.insert(w.locations.begin(), {"stps_hero", {kSpawnX, kSpawnY}});
  return w;
}

}  // namespace halvenrook::tools::mkdemo
