// The whole world end to end: a game directory whose partition 0 (world.x0 and height.x0)
// comes from the input, loaded by New and drawn once by the headless frame. The rest of the
// directory is the demo's (written once at start-up with the demo generator, or copied from
// HALVENROOK_FUZZ_DEMO when that names a demo directory made beforehand).
//
// Input: a control byte, then the world, then patches.
//  - control bit 0: 0 = the world follows as a 32-bit length and that many bytes (cut at the
//    input's end); 1 = the demo's world.x0.
//  - bit 1: the height file is cut one byte short.
//  - bits 2-3: window 320 x 240, 64 x 48, 640 x 480 or 1 x 1; bits 4-5: zoom 1.5, 1/64, 4
//    or 0.25; bits 6-7: the hero at the demo's spawn point, the map's centre, (0, 0) or the
//    map's far corner.
//  - patches, each: a target byte (bit 0: 0 world, 1 height), a 32-bit offset (taken modulo
//    the file's size), a length byte and that many bytes, written over the file there.
// The demo's height.x0 is the height file before patching, so short inputs reach deep into
// the loader: the seeds are the demo's own pair and small changes of it.
//
// Loading may fail (with an error value); nothing may crash, leak, trip a sanitizer, or
// write outside the temporary directory. A loaded world must be drawable.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/file.h"
#include "base/log.h"
#include "fuzz/fuzz_util.h"
#include "game/config/config.h"
#include "game/config/spawn.h"
#include "game/play/play.h"
#include "platform/headless.h"
#include "tools/mkdemo/demo.h"

namespace {

using namespace halvenrook;

struct Fixture {
  std::string dir;  // the game directory
  std::vector<uint8_t> world;
  std::vector<uint8_t> height;
  game::SpawnDefaults spawn;
};

Fixture* fixture = nullptr;

std::string worldPath() { return fixture->dir + "/main/startup/world.x0"; }
std::string heightPath() { return fixture->dir + "/main/startup/static/height.x0"; }

void removeFixture() {
  if (fixture == nullptr) return;
  std::error_code ec;
  std::filesystem::remove_all(fixture->dir, ec);
}

[[noreturn]] void die(const std::string& what) {
  std::fprintf(stderr, "fuzz_game: %s\n", what.c_str());
  std::exit(1);
}

void setUp() {
  fixture = new Fixture;
  char tmpl[] = "/tmp/halvenrook-fuzz-game-XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) die("mkdtemp failed");
  fixture->dir = tmpl;
  std::atexit(removeFixture);
  if (const char* demo = std::getenv("HALVENROOK_FUZZ_DEMO"); demo != nullptr && *demo != 0) {
    std::error_code ec;
    std::filesystem::copy(demo, fixture->dir, std::filesystem::copy_options::recursive, ec);
    if (ec) die("copy " + std::string(demo) + ": " + ec.message());
  } else {
    tools::mkdemo::DemoOptions options;
    options.out_dir = fixture->dir;
    options.threads = 2;
    if (auto st = tools::mkdemo::WriteDemo(options); !st) die(st.error().Message());
  }
  auto world = base::ReadFile(worldPath());
  auto height = base::ReadFile(heightPath());
  if (!world || !height) die("the demo has no partition 0");
  fixture->world = std::move(*world);
  fixture->height = std::move(*height);
  (void)game::ReadSpawn(fixture->dir, fixture->spawn);
}

// Up to n of the reader's next bytes.
std::span<const uint8_t> upTo(base::ByteReader& in, size_t n) {
  return in.Bytes(std::min(n, in.Remaining())).value_or(std::span<const uint8_t>{});
}

// Writes the patches of `in` over the two files.
void applyPatches(base::ByteReader& in, std::vector<uint8_t>& world, std::vector<uint8_t>& height) {
  for (;;) {
    auto target = in.U8();
    auto offset = in.U32();
    auto len = in.U8();
    if (!target || !offset || !len) return;
    std::vector<uint8_t>& file = (*target & 1) ? height : world;
    const std::span<const uint8_t> bytes = upTo(in, *len);
    if (file.empty()) continue;
    size_t at = *offset % file.size();
    for (size_t i = 0; i < bytes.size() && at < file.size(); ++i) file[at++] = bytes[i];
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  base::SetLogSink([](std::string_view) {});
  setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t control = data[0];
  base::ByteReader in(std::span<const uint8_t>(data + 1, size - 1));

  std::vector<uint8_t> world;
  if (control & 1) {
    world = fixture->world;
  } else {
    const std::span<const uint8_t> bytes = upTo(in, in.U32().value_or(0));
    world.assign(bytes.begin(), bytes.end());
  }
  std::vector<uint8_t> height = fixture->height;
  applyPatches(in, world, height);
  if (control & 2) height.pop_back();
  HV_FUZZ_CHECK(base::WriteFile(worldPath(), world).has_value());
  HV_FUZZ_CHECK(base::WriteFile(heightPath(), height).has_value());

  static constexpr int kSizes[4][2] = {{320, 240}, {64, 48}, {640, 480}, {1, 1}};
  static constexpr double kZooms[4] = {1.5, 1.0 / 64, 4, 0.25};
  const double positions[4][2] = {
      {fixture->spawn.X, fixture->spawn.Y}, {16384, 32768}, {0, 0}, {32767, 65535}};
  game::Config cfg;
  cfg.GamedataDir = fixture->dir;
  cfg.Region = 0;
  cfg.WindowW = kSizes[(control >> 2) & 3][0];
  cfg.WindowH = kSizes[(control >> 2) & 3][1];
  cfg.Zoom = kZooms[(control >> 4) & 3];
  cfg.PosX = positions[(control >> 6) & 3][0];
  cfg.PosY = positions[(control >> 6) & 3][1];

  auto g = game::Play::New(cfg);
  if (!g) return 0;
  auto frame =
      platform::Headless::New(**g, static_cast<int>(cfg.WindowW), static_cast<int>(cfg.WindowH));
  HV_FUZZ_CHECK(frame.has_value());
  HV_FUZZ_CHECK((*frame)->Tick().has_value());
  const platform::Bitmap shot = (*frame)->DrawFrame();
  HV_FUZZ_CHECK(shot.width == cfg.WindowW && shot.height == cfg.WindowH);
  return 0;
}
