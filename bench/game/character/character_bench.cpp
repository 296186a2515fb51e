// Loading a hero class with several megabytes of frames, and drawing a loaded hero whose
// frames are already decoded.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/agentclass/writer.h"
#include "assets/heroes/writer.h"
#include "base/file.h"
#include "game/character/character.h"
#include "platform/sdl/frame.h"

namespace {

namespace heroes = halvenrook::assets::heroes;
namespace character = halvenrook::game::character;
namespace base = halvenrook::base;

const std::vector<std::string> kLetters = {"A", "B", "C", "D", "E"};
constexpr int kDirections = 8;
constexpr int kFramesPerRow = 3;
constexpr uint16_t kFrameW = 80;
constexpr uint16_t kFrameH = 120;

// A figure-like frame: an ellipse of shaded, slightly noisy pixels, so that it compresses
// about as well as a painted sprite does.
heroes::FrameSource figure(uint32_t seed) {
  std::vector<uint16_t> px(kFrameW * kFrameH, 0);
  uint32_t state = seed * 2654435761u + 1;
  for (int y = 0; y < kFrameH; ++y) {
    for (int x = 0; x < kFrameW; ++x) {
      const double dx = (x - kFrameW / 2.0) / (kFrameW / 2.0);
      const double dy = (y - kFrameH / 2.0) / (kFrameH / 2.0);
      if (dx * dx + dy * dy > 1) continue;
      state = state * 1664525u + 1013904223u;
      const uint16_t shade = static_cast<uint16_t>(((y / 4) << 11) | ((x / 2) << 5) | (seed & 31));
      px[y * kFrameW + x] = static_cast<uint16_t>(shade ^ ((state >> 28) & 3)) | 0x0800;
    }
  }
  heroes::FrameSource f;
  f.Picture = heroes::FrameFromPixels(kFrameW, kFrameH, px);
  f.XMin = 20;
  f.YMin = 30;
  return f;
}

// A game directory with class surm: five layers of four groups of 24 frames each, and an
// agent class table with 8 directions for every slot. Removed at exit.
struct HeroDir {
  std::string path;
  size_t frameBytes = 0;    // decompressed frame data of all layers
  size_t archiveBytes = 0;  // the layers' archive files

  HeroDir() {
    char tmpl[] = "/tmp/hv-hero-bench-XXXXXX";
    path = mkdtemp(tmpl);
    const std::string dir = path + "/static/heroes";
    (void)base::MkdirAll(dir);
    (void)base::MkdirAll(path + "/main/startup");
    heroes::Key key;
    key.MaxWidth = 120;
    key.MaxHeight = 180;
    const char* anims[] = {"MB", "MA", "MQ", "MH"};
    uint32_t seed = 0;
    for (const std::string& letter : kLetters) {
      std::vector<heroes::GroupSource> groups;
      for (const char* anim : anims) {
        heroes::GroupSource g;
        g.Name = std::string(anim) + letter + "0";
        for (int f = 0; f < kDirections * kFramesPerRow; ++f) g.Frames.push_back(figure(seed++));
        groups.push_back(std::move(g));
      }
      heroes::Layer layer = heroes::EncodeLayer(groups);
      for (const heroes::IDCRecord& r : layer.Records) frameBytes += r.Size;
      archiveBytes += layer.Archive.size();
      key.Groups.insert(key.Groups.end(), layer.Groups.begin(), layer.Groups.end());
      (void)base::WriteFile(dir + "/surm" + letter + ".idc", heroes::EncodeIDC(layer.Records));
      (void)base::WriteFile(dir + "/surm" + letter + ".bic", layer.Archive);
    }
    const std::string keyText = heroes::EncodeKey(key);
    (void)base::WriteFile(dir + "/surm.key",
                          {reinterpret_cast<const uint8_t*>(keyText.data()), keyText.size()});
    halvenrook::assets::agentclass::Class hero;
    hero.DirCounts.fill(kDirections);
    (void)base::WriteFile(path + "/main/startup/data.000",
                          halvenrook::assets::agentclass::Encode(hero));
  }
  ~HeroDir() { std::filesystem::remove_all(path); }
};

HeroDir& heroDir() {
  static HeroDir dir;
  return dir;
}

long maxRSSKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// The growth of the resident set's high-water mark during one Load, measured in a child
// process so that what earlier work left behind does not hide it. -1 when it cannot be.
double loadPeakMiB(const std::string& path) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    const long before = maxRSSKiB();
    auto hero = character::Load(path, "surm", kLetters);
    long grown = hero ? maxRSSKiB() - before : -1;
    (void)!write(fds[1], &grown, sizeof grown);
    _exit(0);
  }
  close(fds[1]);
  long grown = -1;
  if (pid < 0 || read(fds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
  close(fds[0]);
  if (pid > 0) waitpid(pid, nullptr, 0);
  return grown < 0 ? -1 : grown / 1024.0;
}

void BM_HeroLoad(benchmark::State& state) {
  HeroDir& dir = heroDir();
  for (auto _ : state) {
    auto hero = character::Load(dir.path, "surm", kLetters);
    if (!hero) {
      state.SkipWithError(hero.error().Message().c_str());
      break;
    }
    benchmark::DoNotOptimize(hero->Layers.data());
  }
  state.counters["frame_MiB"] = static_cast<double>(dir.frameBytes) / (1 << 20);
  state.counters["archive_MiB"] = static_cast<double>(dir.archiveBytes) / (1 << 20);
  state.counters["peak_rss_MiB"] = loadPeakMiB(dir.path);
}
BENCHMARK(BM_HeroLoad)->Unit(benchmark::kMillisecond);

// A world-to-screen mapping as the renderer makes it.
std::pair<double, double> toScreen(double x, double y) {
  return {(x - 1000) * 1.5 + 320, (y - 2000) * 1.5 + 240};
}

// A walking, armed and shielded hero with all five layers showing; every frame it can show
// in the loop is decoded before timing.
character::Character walkingHero(const HeroDir& dir) {
  auto hero = character::Load(dir.path, "surm", kLetters);
  if (!hero) return {};
  hero->X = 1000;
  hero->Y = 2000;
  hero->AnimSlot = 1;
  hero->Equip.Weapon = 'S';
  hero->Equip.WeaponCls = 'B';
  hero->Equip.Shield = 'R';
  return std::move(*hero);
}

void drawLoop(benchmark::State& state, character::Character& hero,
              halvenrook::platform::Image& dst) {
  for (int i = 0; i < kFramesPerRow; ++i) {
    hero.AnimIdx = i;
    hero.Draw(dst, 1.5, toScreen);
  }
  int64_t n = 0;
  for (auto _ : state) {
    hero.AnimIdx = static_cast<int>(n++ % kFramesPerRow);
    benchmark::DoNotOptimize(hero.Draw(dst, 1.5, toScreen));
  }
}

// Without a running frame the image draws do nothing: this is the hero's own cost.
void BM_CharacterDraw(benchmark::State& state) {
  character::Character hero = walkingHero(heroDir());
  halvenrook::platform::Image screen(640, 480);
  drawLoop(state, hero, screen);
}
BENCHMARK(BM_CharacterDraw);

// The same on the headless software frame's screen, blits included.
void BM_CharacterDraw_Blit(benchmark::State& state) {
  struct Idle : halvenrook::platform::Game {
    base::Status Update() override { return base::Ok(); }
    void Draw(halvenrook::platform::Image&) override {}
    halvenrook::platform::Size Layout(int w, int h) override { return {w, h}; }
  } idle;
  auto frame = halvenrook::platform::Headless::New(idle, 640, 480);
  if (!frame) {
    state.SkipWithError(frame.error().Message().c_str());
    return;
  }
  (void)(*frame)->Tick();
  (void)(*frame)->DrawFrame();
  character::Character hero = walkingHero(heroDir());
  drawLoop(state, hero, (*frame)->Screen());
}
BENCHMARK(BM_CharacterDraw_Blit);

}  // namespace
