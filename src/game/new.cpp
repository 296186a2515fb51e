// Building the world and loading partitions.
#include <algorithm>
#include <new>
#include <utility>

#include "assets/cpacked/cpacked.h"
#include "assets/height/height.h"
#include "assets/world/world.h"
#include "base/gamefile.h"
#include "base/log.h"
#include "game/animation.h"
#include "game/floorcomp.h"
#include "game/game.h"
#include "game/gamedata/files.h"

namespace halvenrook::game {

namespace {

// The hero's mover: speed in world pixels per tick (it obeys collision::kMoverMask).
constexpr double kMoverSpeed = 4.0;
// The most object placements a partition may hold: two for every cell of the map, far more
// than a real partition has. Cells may share one record of up to 255 placements, so a
// damaged file of a megabyte could otherwise ask for gigabytes of instances.
constexpr size_t kMaxPlacements = size_t{1} << 20;

}  // namespace

Game::Game() = default;
Game::~Game() = default;

// The file is moved into the caller's `blob` before the reader is built over it, so the reader is
// handed a file that outlives this call. A failure to read the index, open the blob or take its
// size leaves `blob` untouched.
base::Result<assets::cpacked::Reader> openImagelist(const std::string& gameDir, int64_t n,
                                                    std::unique_ptr<base::File>& blob) {
  auto index = base::ReadGameFile(gameDir, gamedata::ImageListIndexPath(n));
  if (!index) return base::Fail(index.error());
  auto file = base::OpenGameFile(gameDir, gamedata::ImageListBlobPath(n));
  if (!file) return base::Fail(file.error());
  auto size = file->Size();
  if (!size) return base::Fail(size.error());
  blob = std::make_unique<base::File>(std::move(*file));
  return assets::cpacked::NewReader(*index, *blob, *size);
}

// Floor and object image lists and the catalogue are required, and any failure there ends New.
// Missing animations, colliders or hero only log and fall back. The region is loaded last because
// it places the mover at the player position set just above.
base::Result<std::unique_ptr<Game>> New(Config cfg) {
  std::unique_ptr<Game> g(new Game());
  g->gameDir = cfg.GamedataDir;
  g->region = cfg.Region;
  g->zoom = cfg.Zoom;
  g->camX = cfg.PosX;
  g->camY = cfg.PosY;
  g->cameraFollow = true;
  g->winW = cfg.WindowW;
  g->winH = cfg.WindowH;
  g->showFloors = true;
  g->showObjects = true;
  g->shotPath = cfg.Screenshot;
  g->replaying = !cfg.Replay.empty();

  // Floor tiles come from image list 2 and object sprites from image list 0; objectSprite and
  // buildPartition rely on objReader being set.
  auto floors = openImagelist(g->gameDir, 2, g->floorBlob);
  if (!floors) return base::Failf("imagelist {}: {}", 2, floors.error());
  g->floorReader.emplace(std::move(*floors));
  auto objs = openImagelist(g->gameDir, 0, g->objBlob);
  if (!objs) return base::Failf("imagelist {}: {}", 0, objs.error());
  g->objReader.emplace(std::move(*objs));

  auto anims = openObjectAnimations(g->gameDir);
  if (anims) {
    g->objectAnimations.emplace(std::move(*anims));
  } else {
    base::Logf("object animations: {} (animated objects will use their static sprite)",
               anims.error().Message());
  }

  {
    // The braces close the catalogue file as soon as it is decoded.
    base::File f =
        HV_TRYF(base::OpenGameFile(g->gameDir, gamedata::kCataloguePath), "open objects.000");
    g->catalog = HV_TRYF(assets::objects::Decode(f), "decode objects.000");
  }

  // Without collide0, buildPartition gives no instance a collider and stamps nothing into the
  // grid.
  if (auto f = base::OpenGameFile(g->gameDir, gamedata::kCollidersPath); !f) {
    base::Logf("collide.0 open: {}", f.error().Message());
  } else if (auto table = assets::collide::Decode(*f); !table) {
    base::Logf("collide.0 decode: {}", table.error().Message());
  } else {
    g->collide0.emplace(std::move(*table));
  }

  auto hero = character::Load(g->gameDir, cfg.Class, {"A", "B", "C", "D", "E"});
  if (hero) {
    g->player = std::move(*hero);
  } else {
    base::Logf("player load: {}", hero.error().Message());
    // A failed load leaves a default character facing direction 2, which cfg.Dir can still
    // override below.
    g->player = character::Character{};
    g->player.Dir = 2;
  }
  g->player.X = cfg.PosX;
  g->player.Y = cfg.PosY;
  g->player.AnimSlot = 0;
  // Only 0 to 7 is taken. For example, Dir -1 keeps the loaded direction and leaves the animation
  // unpinned.
  if (cfg.Dir >= 0 && cfg.Dir <= 7) {
    g->player.Dir = static_cast<int>(cfg.Dir);
    g->player.PinAnim = true;
  }
  // A walk frame picks animation slot 1 at that frame, pinned.
  if (cfg.WalkFrame >= 0) {
    g->player.AnimSlot = 1;
    g->player.AnimIdx = cfg.WalkFrame;
    g->player.PinAnim = true;
  }
  if (cfg.Slot >= 0) g->player.ForceSlot = cfg.Slot;

  HV_TRY(g->loadRegion(cfg.Region));
  return g;
}

base::Result<collision::HeightCounts> Game::loadHeights(int64_t p, collision::Grid& grid) const {
  auto f = base::OpenGameFile(gameDir, gamedata::HeightPath(p));
  if (!f) return base::Failf("open height.x{}: {}", p, f.error());
  auto m = assets::height::Decode(*f);
  if (!m) return base::Failf("height.x{}: {}", p, m.error());
  return grid.LoadHeights(*m);
}

// Interactive is only ever set, never cleared, so it expects a fresh instance. Open changes only
// when FlagsA has 0x20 or 0x400 and otherwise keeps its default. For example, FlagsA
// 0x20|0x2000000 gives interactive, toggle collider and closed.
void detail::classifyInteraction(objectInst& in, const assets::objects::Object& obj) {
  if (obj.SBFlags & 0x8) in.Interactive = true;
  if (obj.FlagsA & (0x20 | 0x400 | 0x40)) in.Interactive = true;
  in.ToggleCollider = (obj.FlagsA & 0x20) != 0;
  if (obj.FlagsA & (0x20 | 0x400)) in.Open = (obj.FlagsA & 0x2000000) == 0;
  in.Locked = (obj.FlagsA & 0x200000) != 0;
}

// The mask depends on Open and Locked, so classifyInteraction must run first, as buildPartition
// does. An object with no catalogue entry gets 0x0001.
uint16_t detail::objectMask(const assets::objects::Object* obj, const objectInst& in) {
  if (obj == nullptr) return 0x0001;
  return collision::ObjectMask(obj->FlagsA, obj->SBFlags, in.Open, in.Locked);
}

base::Status Game::loadRegion(int64_t p) {
  // The partition is built aside and replaces the current one only once it is complete: a
  // file that fails half-way leaves the world the player is in exactly as it was.
  auto built = buildPartition(p);
  if (!built) return base::Fail(built.error());
  detail::partition& next = *built;

  // Only reached after buildPartition succeeded, so every piece below is replaced together.
  region = p;
  cells = std::move(next.cells);
  insts = std::move(next.insts);
  colliders = std::move(next.colliders);
  walkGrid = std::move(next.grid);
  // The mover holds the grid by raw pointer, so it is rebuilt on the new grid at the player's
  // position, and any step under way is dropped.
  mover.emplace(mover::New(player.X, player.Y, kMoverSpeed, walkGrid.get(), collision::kMoverMask));
  animatedStale_ = true;
  // The decoded tile and sprite caches are emptied and refill on demand.
  floorTiles.clear();
  objSprites.clear();
  if (floorComp_) floorComp_->Reset();
  prescale_.Reset();

  // The height counts are read from `next`, since they were never moved out.
  base::Logf("region {}: height map: {} cells blocked by the map, {} climb-gated", p,
             next.heights.Blocked, next.heights.ClimbGated);
  base::Logf("region {}: {} floor cells, {} object instances, {} colliders", p, cells.size(),
             insts.size(), colliders.size());
  return base::Ok();
}

base::Result<detail::partition> Game::buildPartition(int64_t p) const {
  auto data = base::ReadGameFile(gameDir, gamedata::WorldPath(p));
  if (!data) return base::Failf("read world.x{}: {}", p, data.error());

  detail::partition part;
  // Each partition stamps into a grid of its own, so building never touches the live walkGrid.
  part.grid = std::make_shared<collision::Grid>(collision::NewGrid());
  auto heights = loadHeights(p, *part.grid);
  if (!heights) return base::Fail(heights.error());
  part.heights = *heights;

  const auto& entries = catalog.Entries;
  const int64_t spriteCount = objReader->Count();
  bool tooMany = false;
  auto visit = [&](int64_t x, int64_t y, const assets::world::CellHeader& h,
                   const std::vector<assets::world::Object>& placements) {
    // A cell is recorded unless it has neither a floor tile nor an overlay.
    if (!(h.Floor == assets::world::kNoFloorTile && h.Overlay < 0)) {
      part.cells.push_back(
          {static_cast<uint16_t>(x), static_cast<uint16_t>(y), h.Floor, h.Overlay});
    }
    // The limit is tested by subtraction, which cannot wrap because insts never exceeds
    // kMaxPlacements. For example, with 1,048,570 held, 10 placements exceed the remaining 6.
    // After that, no further placements are added, and the walk is failed at its end.
    if (tooMany || placements.size() > kMaxPlacements - part.insts.size()) {
      tooMany = true;
      return;
    }
    for (const auto& pl : placements) {
      detail::objectInst in;
      // The cell coordinate plus the placement's sub-offset gives the position. Elev starts equal
      // to Layer.
      in.X = x + pl.SubX;
      in.Y = y + pl.SubY;
      in.ObjID = pl.CatalogueID;
      in.Layer = pl.Layer;
      in.Elev = pl.Layer;
      // An ID outside the catalogue leaves no animation index, no interaction flags and mask
      // 0x0001.
      const assets::objects::Object* obj =
          in.ObjID >= 0 && in.ObjID < static_cast<int64_t>(entries.size()) ? &entries[in.ObjID]
                                                                           : nullptr;
      if (obj != nullptr) {
        in.AnimationIndex = obj->AnimationIndex;
        detail::classifyInteraction(in, *obj);
      }
      // The sprite size stays at its default unless the ID is within image list 0 and its entry
      // reads.
      if (in.ObjID >= 0 && in.ObjID < spriteCount) {
        if (auto e = objReader->Entry(in.ObjID)) {
          in.SpriteW = e->Width;
          in.SpriteH = e->Height;
        }
      }
      if (collide0 && in.ObjID >= 0 && in.ObjID < static_cast<int64_t>(collide0->Records.size())) {
        const auto& rec = collide0->Records[in.ObjID];
        const uint16_t mask = detail::objectMask(obj, in);
        // An interactive object gets a collider even when its mask is 0.
        if (mask != 0 || in.Interactive) {
          detail::collider c;
          c.cube.X = in.X + rec.AnchorX;
          c.cube.Y = in.Y + rec.AnchorY;
          // A negative extent is clamped to 0.
          c.cube.XExtent = rec.XExtent < 0 ? 0 : rec.XExtent;
          c.cube.Width = rec.Width;
          c.cube.ZHeight = 0;
          c.cube.BaseZ = 0;
          c.cube.Mask = mask;
          part.grid->Stamp(c.cube);
          // The box sits above the anchor by half the width, with a minimum of 1. For example,
          // Width 5 gives half 2, spanning Y-2 to Y; Width 1 gives half 0, raised to 1. A zero
          // extent still gives width 1.
          int64_t half = rec.Width / 2;
          if (half <= 0) half = 1;
          c.box.X = c.cube.X;
          c.box.Y = c.cube.Y - half;
          c.box.W = c.cube.XExtent > 0 ? c.cube.XExtent : 1;
          c.box.H = half;
          // This is the index the collider is about to take. Sorting insts later leaves colliders
          // in place, so it stays valid.
          in.ColliderIdx = static_cast<int64_t>(part.colliders.size());
          part.colliders.push_back(c);
        }
      }
      part.insts.push_back(in);
    }
  };
  base::Status walked = base::Ok();
  try {
    walked = assets::world::Walk(*data, visit);
  } catch (const std::bad_alloc&) {
    // The lists grow with the file; running out of memory there is the file's fault.
    walked = base::Failf("out of memory");
  }
  // The overflow is reported only if the walk itself succeeded, so an earlier error keeps its own
  // message.
  if (walked && tooMany) walked = base::Failf("more than {} object placements", kMaxPlacements);
  if (!walked) return base::Failf("walk world.x{}: {}", p, walked.error());

  // The walk delivers cells row by row, left to right: usually sorted already.
  auto cellLess = [](const detail::floorCell& a, const detail::floorCell& b) {
    return a.CellY != b.CellY ? a.CellY < b.CellY : a.CellX < b.CellX;
  };
  if (!std::is_sorted(part.cells.begin(), part.cells.end(), cellLess)) {
    std::sort(part.cells.begin(), part.cells.end(), cellLess);
  }
  // Sorted by Y, then Layer. stable_sort keeps file order among instances tied on both.
  auto instLess = [](const detail::objectInst& a, const detail::objectInst& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.Layer < b.Layer;
  };
  if (!std::is_sorted(part.insts.begin(), part.insts.end(), instLess)) {
    std::stable_sort(part.insts.begin(), part.insts.end(), instLess);
  }
  return part;
}

// A failed decode is cached as an empty entry, so a bad tile returns null without being decoded
// again.
const detail::floorImage* Game::floorTileEntry(int16_t t) {
  auto it = floorTiles.find(t);
  if (it == floorTiles.end()) {
    std::optional<detail::floorImage> entry;
    if (auto bm = detail::decodeFloorTile(*floorReader, t)) {
      entry.emplace();
      entry->img = platform::Image(*bm);
      entry->opaque = true;
      // A tile is opaque when every alpha byte (every fourth from index 3) is 255. Unlike
      // objectSprite, an empty bitmap counts as opaque here.
      for (size_t i = 3; i < bm->rgba.size() && entry->opaque; i += 4) {
        entry->opaque = bm->rgba[i] == 255;
      }
      entry->pixels = std::move(*bm);
    }
    it = floorTiles.emplace(t, std::move(entry)).first;
  }
  return it->second ? &*it->second : nullptr;
}

const platform::Image* Game::floorTile(int16_t t) {
  const detail::floorImage* e = floorTileEntry(t);
  return e != nullptr ? &e->img : nullptr;
}

const detail::sprite* Game::objectSprite(int64_t s) {
  auto it = objSprites.find(s);
  if (it == objSprites.end()) {
    std::optional<detail::sprite> entry;
    if (auto cell = objReader->DecodeCell(s)) {
      entry.emplace();
      const platform::Bitmap bm = detail::imageFromCell(*cell);
      // An empty bitmap is not treated as opaque.
      entry->opaque = !bm.rgba.empty();
      for (size_t i = 3; i < bm.rgba.size() && entry->opaque; i += 4) {
        entry->opaque = bm.rgba[i] == 255;
      }
      entry->img = platform::Image(bm);
    }
    it = objSprites.emplace(s, std::move(entry)).first;
  }
  return it->second ? &*it->second : nullptr;
}

// Negative sizes become 0. Pixels start fully transparent, and an RGB565 value of 0 stays
// transparent. If the data is short, the rest stays transparent; for example, a 4×4 cell with 10
// pixels of data leaves its last 6 clear.
platform::Bitmap detail::imageFromCell(const assets::cpacked::Cell& c) {
  platform::Bitmap bm;
  const int64_t w = std::max<int64_t>(c.Width, 0), h = std::max<int64_t>(c.Height, 0);
  bm.width = static_cast<int>(w);
  bm.height = static_cast<int>(h);
  bm.rgba.assign(static_cast<size_t>(w * h) * 4, 0);
  const size_t have = c.RGB565.size() / 2;
  for (size_t i = 0, n = std::min<size_t>(static_cast<size_t>(w * h), have); i < n; ++i) {
    const uint16_t v = assets::cpacked::RGB565At(c.RGB565, 2 * i);
    if (v == 0) continue;
    const auto px = assets::cpacked::ExpandRGB565(v);
    uint8_t* out = &bm.rgba[4 * i];
    out[0] = px.R;
    out[1] = px.G;
    out[2] = px.B;
    out[3] = 255;
  }
  return bm;
}

// With entry flag bit 0 set, a tile is cell-coded like a sprite. Otherwise it must be exactly
// 64×64 raw RGB565, and every pixel, even value 0, comes out opaque.
base::Result<platform::Bitmap> detail::decodeFloorTile(const assets::cpacked::Reader& r,
                                                       int64_t t) {
  auto e = r.Entry(t);
  if (!e) return base::Fail(e.error());
  if (e->Flags & 0x1) {
    auto cell = r.DecodeCell(t);
    if (!cell) return base::Fail(cell.error());
    return imageFromCell(*cell);
  }
  auto payload = r.CellPayload(t);
  if (!payload) return base::Fail(payload.error());
  constexpr size_t kTileBytes = 64 * 64 * 2;
  if (payload->size() != kTileBytes) {
    return base::Failf("floor tile {}: got {} bytes, want {}", t, payload->size(), kTileBytes);
  }
  platform::Bitmap bm;
  bm.width = 64;
  bm.height = 64;
  bm.rgba.resize(64 * 64 * 4);
  for (size_t i = 0; i < 64 * 64; ++i) {
    const auto px = assets::cpacked::ExpandRGB565(assets::cpacked::RGB565At(*payload, 2 * i));
    uint8_t* out = &bm.rgba[4 * i];
    out[0] = px.R;
    out[1] = px.G;
    out[2] = px.B;
    out[3] = 255;
  }
  return bm;
}

// The window size is recorded for the overlays and cursor, and the layout accepts the outside size
// unchanged.
platform::Size Game::Layout(int outsideWidth, int outsideHeight) {
  winW = outsideWidth;
  winH = outsideHeight;
  return {outsideWidth, outsideHeight};
}

}  // namespace halvenrook::game
