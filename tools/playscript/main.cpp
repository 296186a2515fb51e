// halvenrook-playscript: plays an input script (see script.h) headless on a game directory
// and records the session, as -record would in a window. scripts/golden.sh makes the golden
// recordings with it.
//   halvenrook-playscript -gamedata DIR -script FILE.txt -record FILE.hvr [engine options]
// With -screenshot FILE.png it also saves the last frame.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/file.h"
#include "base/flags.h"
#include "base/log.h"
#include "game/config/config.h"
#include "game/config/spawn.h"
#include "game/play/launch_world.h"
#include "game/play/screenshot.h"
#include "game/session/session.h"
#include "game/ui/screen.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "tools/playscript/script.h"

using namespace halvenrook;

namespace {

// Plays the script into the recording; with -screenshot, saves the last frame as well.
base::Status play(game::Config cfg, const std::string& scriptPath) {
  auto text = base::ReadFile(scriptPath);
  if (!text) return base::Fail(text.error());
  auto script = tools::playscript::Parse(
      std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
  if (!script) return base::Failf("{}: {}", scriptPath, script.error());
  platform::SetTPS(40);
  const std::string shot = std::exchange(cfg.Screenshot, "");
  auto recorder = HV_TRY(game::sessionRecorder::Start(cfg));
  auto first = HV_TRY(game::firstScreen(cfg, nullptr));
  game::shell s(std::move(first), nullptr);
  recorder->Attach(s, PlayingStamp(s));
  {
    auto frame = HV_TRY(platform::Headless::New(*recorder, static_cast<int>(cfg.WindowW),
                                                static_cast<int>(cfg.WindowH)));
    const size_t ticks = script->size();
    frame->SetInput(std::move(*script));
    for (size_t i = 0; i < ticks; ++i) {
      if (base::Status st = frame->Tick(); !st) {
        HV_TRY(platform::detail::FrameEnd(st));
        break;
      }
    }
    if (!shot.empty()) {
      frame->DrawFrame();
      HV_TRY(game::saveScreenshot(frame->Screen().ReadPixels(), shot, cfg.GamedataDir));
    }
  }
  return recorder->Finish();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string gamedata, scriptPath;
  {
    // As in the engine: the game directory first, for the spawn point's defaults.
    base::FlagSet pre("pre", base::FlagSet::Mode::kContinueOnError);
    pre.SetOutput(nullptr);
    pre.String(&gamedata, "gamedata", "", "");
    (void)pre.Parse(args);
  }
  game::SpawnDefaults spawn;
  if (!gamedata.empty()) (void)game::ReadSpawn(gamedata, spawn);
  game::Config cfg;
  base::FlagSet fs(argc > 0 ? argv[0] : "halvenrook-playscript", base::FlagSet::Mode::kExitOnError);
  game::DefineOptions(fs, cfg, spawn, &gamedata);
  fs.String(&scriptPath, "script", "", "the input script to play");
  (void)fs.Parse(args);
  if (gamedata.empty() || scriptPath.empty() || cfg.Record.empty()) {
    std::fprintf(stderr, "usage: halvenrook-playscript -gamedata DIR -script FILE -record OUT\n");
    return 2;
  }
  cfg.GamedataDir = gamedata;
  if (auto st = play(cfg, scriptPath); !st) base::Fatal(st.error().Message());
  return 0;
}
