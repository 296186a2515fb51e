// Runs the real binary: start-up order, option errors and exit statuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "assets/location/writer.h"
#include "assets/region/region.h"
#include "assets/region/writer.h"
#include "base/file.h"
#include "game/gamedata/gamedata.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/audio/musicfix.h"
#include "tests/game/worldfix.h"

namespace halvenrook {
namespace {

const std::string kBinary = HALVENROOK_BINARY_DIR "/halvenrook";

const char kListing[] =
    "Usage of " HALVENROOK_BINARY_DIR
    "/halvenrook:\n"
    "  -Title string\n"
    "    \tforce a specific music.dat label for menu playback (e.g. \"1\", \"forest\"); empty = "
    "first menu track\n"
    "  -class string\n"
    "    \thero class: surm/surf/warm/warf/wizm/wizf (default \"wizf\")\n"
    "  -dir int\n"
    "    \tforce player Dir 0..7 (debug; -1 = no override) (default -1)\n"
    "  -firststart\n"
    "    \tstarted from a desktop menu: when no game is found, show a window that offers the "
    "demo world instead of ending unseen\n"
    "  -gamedata string\n"
    "    \tThalor Veltrane install root (auto-detected if blank: env, ./gamedata, then common "
    "Steam/GOG paths) (default \"game\")\n"
    "  -h int\n"
    "    \twindow height (default 720)\n"
    "  -mod string\n"
    "    \ta mod folder: its files are read instead of the game's at the same path (repeatable; "
    "the later folder wins)\n"
    "  -posx float\n"
    "    \tinitial player X in world pixels (default 20000)\n"
    "  -posy float\n"
    "    \tinitial player Y in world pixels (default 30000)\n"
    "  -record string\n"
    "    \trecord the session's input to this file (for a bug report, or to replay it)\n"
    "  -region int\n"
    "    \tworld partition (0..4) (default 3)\n"
    "  -replay string\n"
    "    \tplay back a recording made with -record (with -screenshot: headless, as fast as "
    "possible, saving the last frame)\n"
    "  -screenshot string\n"
    "    \tif set, render one frame, save PNG to this path, and exit\n"
    "  -skipmenu\n"
    "    \tskip the main menu and boot straight into the world\n"
    "  -slot int\n"
    "    \tforce AnimSlot (debug; -1 = no override); 0=B, 1=A walk, 2=Q punch, 3=D, 4=E, 5=F, "
    "6=H, 7=P, 11=G, 12=C, 13=Z, 16=J, 17=M/K, 18=U (default -1)\n"
    "  -timedemo\n"
    "    \twith -replay: draw every tick's frame as fast as possible and print the frame rate\n"
    "  -w int\n"
    "    \twindow width (default 1280)\n"
    "  -walk int\n"
    "    \tforce walk anim (slot 1) at AnimIdx N (debug; -1 = no override) (default -1)\n"
    "  -watch\n"
    "    \twatch the game's and the mods' folders and reload what changes while the game runs\n"
    "  -zoom float\n"
    "    \tinitial zoom (1.0 = native 1:1) (default 1.5)\n";

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* rel : game::gamedata::kRequiredEntries)
      dir_.Write(std::string("game/") + rel, "");
    assets::location::File spawn{std::string(assets::location::kStory),
                                 {assets::location::Record{20000, 30000, 3, "stps_hero"}}};
    dir_.Write("game/global/location.000", assets::location::Encode(spawn));
  }
  // Runs the binary in the temporary directory without HALVENROOK_GAMEDATA, with its
  // settings folder below the directory (so that no player's settings count).
  int Run(const std::string& args, std::string* out, const std::string& env = "") {
    return testing::RunCommand(
        "cd '" + dir_.Path() + "' && env -u HALVENROOK_GAMEDATA XDG_CONFIG_HOME='" + dir_.Path() +
            "/config' SDL_VIDEODRIVER=dummy " + env + " " + kBinary + " " + args,
        out);
  }
  testing::TempDir dir_;
};

// The disk audio driver's file (raw float32 samples) holds sound, not just silence.
void ExpectAudible(const std::string& raw) {
  auto bytes = base::ReadFile(raw);
  ASSERT_TRUE(bytes);
  float peak = 0;
  for (size_t i = 0; i + 4 <= bytes->size(); i += 4) {
    float v;
    std::memcpy(&v, bytes->data() + i, 4);
    peak = std::max(peak, std::abs(v));
  }
  EXPECT_GT(peak, 0.1f) << bytes->size() << " bytes";
}

// The width and height of a PNG file (IHDR, big-endian, at bytes 16 and 20).
std::pair<int, int> pngSize(const std::string& path) {
  auto png = base::ReadFile(path);
  if (!png || png->size() < 24) return {0, 0};
  auto be32 = [&](size_t at) {
    return ((*png)[at] << 24) | ((*png)[at + 1] << 16) | ((*png)[at + 2] << 8) | (*png)[at + 3];
  };
  return {be32(16), be32(20)};
}

TEST_F(AppTest, HelpPrintsTheListing) {
  std::string out;
  EXPECT_EQ(Run("-gamedata game -help", &out), 0);
  EXPECT_EQ(out, kListing);
  out.clear();
  EXPECT_EQ(Run("-gamedata game --help", &out), 0);
  EXPECT_EQ(out, kListing);
}

// -help or --help anywhere on the command line prints the listing and ends with status 0,
// even without a game (the defaults from the spawn point are then the world centre's), and
// whatever else the command line holds.
TEST_F(AppTest, HelpNeedsNoGame) {
  std::string noGame = kListing;
  const std::pair<std::string, std::string> centre[] = {
      {" (default \"game\")", ""},
      {"(default 20000)", "(default 16384)"},
      {"(default 30000)", "(default 32768)"},
      {"world partition (0..4) (default 3)", "world partition (0..4)"}};
  for (const auto& [from, to] : centre) {
    const size_t at = noGame.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    noGame.replace(at, from.size(), to);
  }
  const std::pair<std::string, std::string> cases[] = {
      {"-help", noGame},
      {"--help", noGame},
      {"-zoom 2 -help", noGame},
      {"-w nope --help", noGame},
      {"-skipmenu leftover -help", noGame},
      {"-gamedata game -w nope -help", kListing},
      {"-gamedata game rest --help", kListing},
  };
  for (const auto& [args, want] : cases) {
    std::string out;
    EXPECT_EQ(Run(args, &out), 0) << args;
    EXPECT_EQ(out, want) << args;
  }
}

TEST_F(AppTest, NoGameDirectoryIsFatal) {
  std::string out;
  EXPECT_EQ(Run("-skipmenu", &out), 1) << out;
  EXPECT_EQ(testing::WithoutTimes(out),
            "Tried: gamedata\n"
            "Tried: C:\\Program Files (x86)\\Steam/steamapps/common/thalor_veltrane\n"
            "Tried: C:\\Program Files\\Steam\\/steamapps/common/thalor_veltrane\n"
            "Tried: C:\\GOG Games\\Thalor Veltrane\n"
            "gamedata: could not find a Thalor Veltrane install\n");
  // -gamedata after another option is not seen by the early pass.
  out.clear();
  EXPECT_EQ(Run("-zoom 2 -gamedata game", &out), 1);
  EXPECT_NE(out.find("gamedata: could not find a Thalor Veltrane install"), std::string::npos);
  out.clear();
  EXPECT_EQ(Run("-gamedata nowhere", &out), 1);
  EXPECT_EQ(testing::WithoutTimes(out), "gamedata: stat nowhere: no such file or directory\n");
  dir_.Write("partial/static/objects.000", "");
  out.clear();
  EXPECT_EQ(Run("-gamedata partial", &out), 1);
  EXPECT_EQ(testing::WithoutTimes(out), "gamedata: missing main/startup/data.000\n");
}

TEST_F(AppTest, UnreadableSpawnFallsBackToTheWorldCentre) {
  std::remove((dir_.Path() + "/game/global/location.000").c_str());
  std::string out;
  EXPECT_EQ(Run("-gamedata game -help", &out), 0);
  const std::string first = out.substr(0, out.find('\n') + 1);
  EXPECT_EQ(testing::WithoutTimes(first),
            "spawn: open game/global/location.000: no such file or directory (using world "
            "centre)\n");
  const std::string listing = out.substr(first.size());
  EXPECT_NE(listing.find("initial player X in world pixels (default 16384)"), std::string::npos);
  EXPECT_NE(listing.find("    \tworld partition (0..4)\n"), std::string::npos);
}

TEST_F(AppTest, OptionErrorsExitWithStatusTwo) {
  const std::pair<std::string, std::string> cases[] = {
      {"-gamedata game -h", "flag needs an argument: -h\n"},
      {"-gamedata game -title forest", "flag provided but not defined: -title\n"},
      {"-gamedata game -zoom x", "invalid value \"x\" for flag -zoom: parse error\n"},
      {"-gamedata game -zoom nan",
       "invalid value \"nan\" for flag -zoom: not a finite number above 0\n"},
      {"-gamedata game -w 4294967936",
       "invalid value \"4294967936\" for flag -w: not between 1 and 16384\n"},
      {"-gamedata game -skipmenu=maybe",
       "invalid boolean value \"maybe\" for -skipmenu: parse error\n"},
  };
  for (const auto& [args, first] : cases) {
    std::string out;
    EXPECT_EQ(Run(args, &out), 2) << args;
    EXPECT_EQ(out, first + kListing) << args;
  }
}

TEST_F(AppTest, ScreenshotModeNeedsNoDisplay) {
  // A world of one floored cell under the default spawn point.
  game::testing::gameDir world;
  world.floors = {game::testing::SolidTile(0xF800)};
  world.sprites = {game::testing::SpanPicture(4, 4, 0xFFFF)};
  world.catalog.resize(1);
  world.partitions[0] = {{.col = 256, .row = 512, .floor = 0}};
  world.WriteTo(dir_.Path() + "/game");
  std::string out;
  ASSERT_EQ(Run("-gamedata game -region 0 -posx 16384 -posy 32768 -w 320 -h 200 -screenshot "
                "shot.png rest -w 1",
                &out),
            0)
      << out;
  EXPECT_NE(out.find("region 0: 1 floor cells, 0 object instances, 0 colliders\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("screenshot: shot.png\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("audio init"), std::string::npos) << out;  // no music in screenshot mode
  auto png = base::ReadFile(dir_.Path() + "/shot.png");
  ASSERT_TRUE(png);
  ASSERT_GT(png->size(), 24u);
  EXPECT_EQ(std::string(png->begin() + 1, png->begin() + 4), "PNG");
  EXPECT_EQ(pngSize(dir_.Path() + "/shot.png"), (std::pair{320, 200}));
}

// The settings file supplies the game directory and the window size where the command line
// does not; a bad value is one line and its default; the file is never written by a run
// that only reads it.
TEST_F(AppTest, SettingsFileFillsWhatTheCommandLineLeaves) {
  game::testing::gameDir world;
  world.floors = {game::testing::SolidTile(0xF800)};
  world.catalog.resize(1);
  world.partitions[0] = {{.col = 256, .row = 512, .floor = 0}};
  // A saved folder counts with every file the engine needs: the other partitions, empty.
  for (int p = 1; p < game::gamedata::kPartitions; ++p) world.partitions[p] = {};
  world.WriteTo(dir_.Path() + "/game");
  const std::string text =
      "; mine\ngamedata = " + dir_.Path() + "/game\nwindow_size = 400x300\nmusic_volume = loud\n";
  const std::string ini = dir_.Write("config/halvenrook/settings.ini", text);
  const std::string where = " -region 0 -posx 16384 -posy 32768 -screenshot shot.png";
  std::string out;
  ASSERT_EQ(Run(where, &out), 0) << out;
  EXPECT_EQ(pngSize(dir_.Path() + "/shot.png"), (std::pair{400, 300}));
  EXPECT_NE(out.find(" settings: " + ini +
                     ":4: music_volume: \"loud\" is not a whole number from 0 to 100 (using "
                     "100)\n"),
            std::string::npos)
      << out;
  out.clear();
  ASSERT_EQ(Run("-gamedata game -h 200" + where, &out), 0) << out;
  EXPECT_EQ(pngSize(dir_.Path() + "/shot.png"), (std::pair{400, 200}));
  // HALVENROOK_GAMEDATA comes before the file: a wrong one is not made up for by it.
  out.clear();
  EXPECT_EQ(Run(where, &out, "HALVENROOK_GAMEDATA=nowhere"), 1) << out;
  EXPECT_NE(out.find("Tried: nowhere\n"), std::string::npos) << out;
  auto after = base::ReadFile(ini);
  ASSERT_TRUE(after);
  EXPECT_EQ(std::string(after->begin(), after->end()), text);
}

// The program told to end (SIGTERM, as the window's close button ends it too) while the
// Options screen is open saves what the player changed there, and ends normally.
TEST_F(AppTest, EndingWithOptionsOpenSavesItsChanges) {
  if (!testing::HaveXvfb()) GTEST_SKIP() << "xvfb-run and xdotool are not installed";
  const std::string ini =
      dir_.Write("config/halvenrook/settings.ini", "; mine\nmusic_volume = 70\n");
  // Options on the title screen (its button's centre at 1280 x 720), then one step left.
  // The window may be made anew while the renderer is chosen (an OpenGL one tried first): the
  // window driven is the one shown a second after the first appeared.
  const std::string session =
      "SDL_AUDIODRIVER=dummy xvfb-run -a -s \"-screen 0 1600x900x24\" sh -c \"" + kBinary +
      " -gamedata game -w 1280 -h 720 & pid=\\$!; "
      "xdotool search --sync --name Halvenrook >/dev/null; sleep 1; "
      "w=\\$(xdotool search --sync --onlyvisible --name Halvenrook | tail -1); "
      "xdotool mousemove --window \\$w 640 490 click --window \\$w 1 sleep 0.5 "
      "key --window \\$w Left sleep 0.5; kill -TERM \\$pid; wait \\$pid\"";
  std::string out;
  EXPECT_EQ(testing::RunCommand("cd '" + dir_.Path() +
                                    "' && env -u HALVENROOK_GAMEDATA XDG_CONFIG_HOME='" +
                                    dir_.Path() + "/config' " + session,
                                &out),
            0)
      << out;
  EXPECT_NE(out.find("settings: saved to " + ini + "\n"), std::string::npos) << out;
  auto after = base::ReadFile(ini);
  ASSERT_TRUE(after);
  EXPECT_EQ(std::string(after->begin(), after->end()), "; mine\nmusic_volume = 60\n");
}

TEST_F(AppTest, WithoutMusicTheRunContinuesSilently) {
  std::string out;
  EXPECT_EQ(Run("-gamedata game -skipmenu", &out), 1);  // the empty world cannot load
  EXPECT_NE(out.find(" audio init: open music.dat: open game/sound/music.dat: no such file or "
                     "directory (continuing silently)\n"),
            std::string::npos)
      << out;
}

// The whole road: the manager made at start, region music started in skip-menu mode, the
// shell's ticks fading the zone's track in on the disk driver's output, and an interrupt
// (the window closing) ending the run normally.
TEST_F(AppTest, SkipMenuPlaysTheZoneMusic) {
  game::testing::gameDir world;
  world.floors = {game::testing::SolidTile(0xF800)};
  world.catalog.resize(1);
  world.partitions[0] = {{.col = 256, .row = 512, .floor = 0}};
  const std::string g = dir_.Path() + "/game";
  world.WriteTo(g);
  assets::musicdat::File table;
  table.Tracks = {{"Theme", "theme.ogg"}};
  table.Zones.resize(1);
  table.Zones[0].Label = "Village_Green";
  table.Zones[0].Lists[0] = {{"Theme", 1.0f}};
  game::audio::testing::WriteMusic(g, table,
                                   {{"theme.ogg", game::audio::testing::ToneOgg(1, 440)}});
  assets::region::Record r;
  r.Name = "Village Green";
  r.Vertices = {{16000, 32500}, {16800, 32500}, {16800, 33000}, {16000, 33000}};
  dir_.Write("game/global/region.001", assets::region::Encode({"MusicV1.0", {r}}));

  std::string out;
  const std::string raw = dir_.Path() + "/out.raw";
  EXPECT_EQ(
      testing::RunCommand(
          "cd '" + dir_.Path() +
              "' && env -u HALVENROOK_GAMEDATA XDG_CONFIG_HOME=\"$PWD/config\" "
              "SDL_VIDEODRIVER=dummy "
              "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw timeout --preserve-status -s INT 4 " +
              kBinary + " -gamedata game -region 0 -posx 16384 -posy 32768 -skipmenu",
          &out),
      0)
      << out;
  EXPECT_NE(out.find(" music zone \"Village Green\": playing \"Theme\" (volume 1.00)\n"),
            std::string::npos)
      << out;
  ExpectAudible(raw);
}

// A normal start is the title screen: the backdrop falls back to the gradient, the title
// track fades in on the disk driver's output, the world is not built, and an interrupt (the
// window closing) ends the run normally.
TEST_F(AppTest, NormalStartShowsTheTitleScreenWithItsMusic) {
  const std::string g = dir_.Path() + "/game";
  assets::musicdat::File table;
  table.Tracks = {{"Forest", "forest.ogg"}, {"Title", "title.ogg"}};
  const auto tone = game::audio::testing::ToneOgg(1, 440);
  game::audio::testing::WriteMusic(g, table, {{"forest.ogg", {}}, {"title.ogg", tone}});

  std::string out;
  const std::string raw = dir_.Path() + "/title.raw";
  EXPECT_EQ(
      testing::RunCommand(
          "cd '" + dir_.Path() +
              "' && env -u HALVENROOK_GAMEDATA XDG_CONFIG_HOME=\"$PWD/config\" "
              "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=title.raw timeout "
              "--preserve-status -s INT 4 " +
              kBinary + " -gamedata game",
          &out),
      0)
      << out;
  const std::string lines = testing::WithoutTimes(out);
  EXPECT_NE(lines.find("menu backdrop: open game/static/back.tga: no such file or directory "
                       "(using gradient fallback)\nmenu music: playing track \"Title\"\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(lines.find("region 0"), std::string::npos) << out;
  ExpectAudible(raw);
}

}  // namespace
}  // namespace halvenrook
