// map: a whole partition drawn by the engine's renderer into one PNG file.
#include "tools/assets/map.h"

#include <fmt/format.h>

#include "base/file.h"
#include "base/flags.h"
#include "base/format.h"
#include "game/view/map.h"
#include "platform/codecs/png.h"
#include "tools/assets/common.h"

namespace halvenrook::tools::assets {

namespace {

// Renders one partition of the game world into a PNG file. RunMap checks the flags and the picture
// size, finds the game directory, renders through game::RenderPartition, encodes the bitmap and
// writes it, then prints a summary line. Usage errors are found before anything is loaded. Images
// the renderer failed to draw are counted in the summary and make the run fail, though the picture
// is still written.
constexpr Command kMap{
    "map",
    "usage: halvenrook-assets map [-gamedata DIR] -region N -o FILE.png [-scale S] [-trim]\n"
    "\n"
    "Draws partition N (0 to 4) whole into one picture with the engine's own renderer: the\n"
    "floor with its overlay tiles and the objects in depth order, as the game shows them,\n"
    "without the hero. At the default scale of 1/16 the picture is 2048x4096 pixels; -trim\n"
    "keeps only the part of the partition that has floors or objects.\n"};

}  // namespace

int RunMap(const std::vector<std::string>& args, const Io& io) {
  base::FlagSet fs("map", base::FlagSet::Mode::kContinueOnError);
  std::string gamedata, out;
  int64_t region = 0;
  double scale = 1.0 / 16;
  bool trim = false;
  fs.String(&gamedata, "gamedata", "", "the game directory (default: the one the engine finds)");
  fs.Int(&region, "region", 0, "the partition to draw, 0 to 4");
  fs.String(&out, "o", "", "the PNG file to write (required)");
  fs.Float(&scale, "scale", 1.0 / 16, "picture pixels per world pixel");
  fs.Bool(&trim, "trim", false, "crop to the part of the partition with floors or objects");
  const Parsed p = ParseArgs(fs, kMap, args, io);
  // A failed parse returns the status ParseArgs chose; the map command takes no positional
  // arguments at all.
  if (!p.ok) return p.status;
  if (!p.positional.empty()) {
    return UsageError(fs, kMap, "unexpected argument " + p.positional.front(), io);
  }
  if (out.empty()) return UsageError(fs, kMap, "no output file (-o)", io);
  // Only the five partitions 0 to 4 are ever passed on to the renderer.
  if (region < 0 || region > 4) {
    return UsageError(fs, kMap, fmt::format("-region {} is not a partition (0 to 4)", region), io);
  }
  // A picture that cannot be made is a usage error, found before anything is loaded.
  if (auto size =
          game::MapPictureSize(trim ? 0 : game::kMapWidth, trim ? 0 : game::kMapHeight, scale);
      !size) {
    // With -trim the size check is given zero width and height in place of the full partition's,
    // so only the scale is checked against them.
    return UsageError(fs, kMap, "-scale: " + size.error().Message(), io);
  }
  auto dir = GameDir(gamedata);
  if (!dir) return Complain(io, "map", dir.error().Message(), kExitFailure);
  // A picture path inside the game directory is refused as a usage error, not as a failure.
  if (auto st = OutsideGameDir(out, *dir); !st) {
    return Complain(io, "map", st.error().Message(), kExitUsage);
  }

  game::Config cfg;
  cfg.GamedataDir = *dir;
  cfg.Region = region;
  game::MapOptions opts;
  opts.Scale = scale;
  opts.Trim = trim;
  auto picture = game::RenderPartition(cfg, opts);
  if (!picture) return Complain(io, "map", picture.error().Message(), kExitFailure);
  const platform::Bitmap& bm = picture->Picture;
  // The rgba bytes are encoded at the width and height the renderer chose, which -trim may make
  // smaller than the full partition.
  auto png = platform::EncodePNG(bm.width, bm.height, bm.rgba);
  if (!png) return Complain(io, "map", png.error().Message(), kExitFailure);
  if (auto st = base::WriteFile(out, *png); !st) {
    return Complain(io, "map", st.error().Message(), kExitFailure);
  }
  std::string line = fmt::format("map: partition {} at scale {}: {}x{} pixels written to {}",
                                 region, base::FormatFloat(scale), bm.width, bm.height, out);
  // As export counts its files: the picture is written, but what it lacks fails the run.
  const int64_t failed = picture->FailedImages;
  if (failed > 0) line += fmt::format(", {} images failed", failed);
  io.out(line + "\n");
  // The summary line is printed first, then any failed image turns the exit status into failure.
  return failed > 0 ? kExitFailure : kExitOK;
}

}  // namespace halvenrook::tools::assets
