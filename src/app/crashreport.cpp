// The crash report's side of the run: what the report says of the program, the system, the
// window, the game data and the options, and the keeper of the last minutes of play.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "app/run.h"
#include "base/dirlist.h"
#include "base/env.h"
#include "base/file.h"
#include "base/log.h"
#include "game/play/crashkeep.h"
#include "game/play/launch_world.h"
#include "game/replay/hash.h"
#include "platform/crash/crash.h"
#include "platform/frame.h"
#include "platform/process.h"
#include "platform/windowhost.h"

#ifndef HALVENROOK_VERSION
// The version falls back to "unknown" when the build does not define it, so the report's head and
// fields still get a value.
#define HALVENROOK_VERSION "unknown"
#endif
#ifndef HALVENROOK_BUILD_TYPE
#define HALVENROOK_BUILD_TYPE "unknown"
#endif

namespace halvenrook::game::detail {
namespace {

// Builds the "Build:" text: the build type, then the compiler with its major and minor version,
// then AddressSanitizer when that macro is set, e.g. "Release, gcc 13.2". Clang is tested first
// because it also defines __GNUC__.
std::string buildLine() {
  std::string b = HALVENROOK_BUILD_TYPE;
#if defined(__clang__)
  b += fmt::format(", clang {}.{}", __clang_major__, __clang_minor__);
#elif defined(__GNUC__)
  b += fmt::format(", gcc {}.{}", __GNUC__, __GNUC_MINOR__);
#endif
#if defined(__SANITIZE_ADDRESS__)
  b += ", AddressSanitizer";
#endif
  return b;
}

// The game folder's files by name and size, hashed: the same listing gives the same
// fingerprint (the files are not read).
std::string gameDataLine(const std::string& dir) {
  // An empty folder gives "none" without touching the file system.
  if (dir.empty()) return "none";
  namespace fs = std::filesystem;
  const fs::path root(std::u8string(dir.begin(), dir.end()));
  std::vector<std::pair<std::string, uint64_t>> files;
  std::error_code ec;
  // The walk stops at the first error. ec keeps that error for the note at the end, and the files
  // found before it still count.
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fe;
    // A separate error code lets a file that cannot be inspected be skipped without ending the
    // walk.
    if (!it->is_regular_file(fe)) continue;
    // Names are relative to the root and use forward slashes, so the same game hashes alike
    // wherever it lives and on either system.
    const std::u8string rel = it->path().lexically_relative(root).generic_u8string();
    files.emplace_back(std::string(rel.begin(), rel.end()), it->file_size(fe));
  }
  // Sorting by name, then size, keeps the fingerprint independent of the order the directory
  // yields its entries.
  std::ranges::sort(files);
  replay::Hasher h;
  uint64_t total = 0;
  for (const auto& [name, size] : files) {
    // Each entry is "name\nsize\n", e.g. "music/a.ogg\n1024\n", so a name and a size cannot run
    // together.
    const std::string entry = fmt::format("{}\n{}\n", name, size);
    h.Update(std::span(reinterpret_cast<const uint8_t*>(entry.data()), entry.size()));
    total += size;
  }
  return fmt::format("{} ({} files, {} bytes; listing fingerprint {:016x}){}", dir, files.size(),
                     total, h.Sum(), ec ? fmt::format(" (listing stopped: {})", ec.message()) : "");
}

}  // namespace

// Only the listings are cached; the rest of the report head is rebuilt on every call, so a later
// call with the real window line replaces "not open yet".
void installCrashReport(const Config& cfg, const std::string& window) {
  // The listings are taken once per game (and mods): the first tick installs again.
  static std::string gameData;
  static std::vector<std::string> listed;
  std::vector<std::string> folders = {cfg.GamedataDir};
  folders.insert(folders.end(), cfg.Mods.begin(), cfg.Mods.end());
  // gameData.empty() also catches the first call, because gameDataLine never returns an empty
  // string. A different game or list of mods lists the folders again.
  if (gameData.empty() || listed != folders) {
    gameData = gameDataLine(cfg.GamedataDir);
    for (const std::string& m : cfg.Mods) gameData += "\nMod: " + gameDataLine(m);
    listed = folders;
  }
  platform::crash::CrashSetup setup;
  setup.Folder = platform::crash::DefaultCrashFolder();
  if (setup.Folder.empty()) {
    // No home folder: the system's folder for temporary files.
    std::error_code ec;
    const std::u8string tmp = std::filesystem::temp_directory_path(ec).u8string();
    setup.Folder = base::JoinPath({std::string(tmp.begin(), tmp.end()), "halvenrook-crashes"});
    base::Logf("crash report: no state folder; crash reports go to {}", setup.Folder);
  }
  const std::string system = platform::SystemName();
  std::string options;
  for (const OptionInForce& o : cfg.InForce) {
    options +=
        fmt::format("  {} = {} ({})\n", o.Name, o.Value.empty() ? "(none)" : o.Value, o.From);
  }
  if (options.empty()) options = "  not known\n";
  setup.ReportHead = fmt::format(
      "Halvenrook {} crash report\nBuild: {}\nSystem: {}\nWindow: {}\nGame data: {}\n"
      "Options:\n{}",
      HALVENROOK_VERSION, buildLine(), system, window, gameData, options);
  // The fields repeat the head as key and value pairs. Each option gets its own "option NAME"
  // field whose value is "VALUE (FROM)".
  setup.ReportFields = {{"program", "halvenrook"}, {"version", HALVENROOK_VERSION},
                        {"build", buildLine()},    {"system", system},
                        {"window", window},        {"gamedata", gameData}};
  for (const OptionInForce& o : cfg.InForce) {
    setup.ReportFields.emplace_back("option " + o.Name, o.Value + " (" + o.From + ")");
  }
  // A failure is only logged, and the run goes on without a handler.
  if (auto st = platform::crash::InstallCrashHandler(setup); !st) {
    base::Logf("crash report: {}", st.error().Message());
  }
}

std::string windowLine() {
  std::string renderer = platform::RendererName();
  if (renderer.empty()) renderer = "none";
  platform::WindowHost* host = platform::CurrentWindowHost();
  // Before a window exists, only the renderer is reported.
  if (host == nullptr) return fmt::format("renderer {}, no window", renderer);
  const platform::Size d = host->DisplaySize();
  const platform::Size w = host->WindowedSize();
  return fmt::format("renderer {}, display {}x{}, window {}x{}{}", renderer, d.width, d.height,
                     w.width, w.height, host->Fullscreen() ? ", fullscreen" : "");
}

std::string unseenCrash(bool told) {
  const std::string folder = platform::crash::DefaultCrashFolder();
  if (folder.empty()) return {};
  std::string newest;
  // Only folders with the crash prefix count. std::max keeps the greatest name, which is the
  // newest.
  for (const std::string& name : base::ListDir(folder)) {
    if (name.starts_with("halvenrook-crash-") && base::IsDir(base::JoinPath({folder, name}))) {
      newest = std::max(newest, name);
    }
  }
  if (newest.empty()) return {};
  // The folder the player was last told of, by name (the names sort by time).
  const std::string marker = base::JoinPath({folder, kCrashSeenFile});
  if (auto seen = base::ReadFile(marker)) {
    // The marker holds the name last told. An equal or later name means nothing new to show.
    if (std::string(seen->begin(), seen->end()) >= newest) return {};
  }
  const std::string path = base::JoinPath({folder, newest});
  base::Logf("crash: the last session ended with a crash; a report was saved in {}", path);
  // The marker is written only when told is set, so a start without the title screen leaves the
  // crash to be shown next time. A failed write is logged and the path is still returned.
  if (told) {
    if (auto st = base::WriteFile(
            marker, std::span(reinterpret_cast<const uint8_t*>(newest.data()), newest.size()));
        !st) {
      base::Logf("crash: {}", st.error().Message());
    }
  }
  return path;
}

std::string homeAsTilde(const std::string& path) {
#ifdef _WIN32
  const auto home = base::Getenv("USERPROFILE");
#else
  const auto home = base::Getenv("HOME");
#endif
  // A missing home, or one shorter than two characters such as "/", leaves the path as it is, so
  // root paths are not turned into "~".
  if (!home || home->size() < 2 || !path.starts_with(*home)) return path;
  const std::string rest = path.substr(home->size());
  // The match must end at a separator: with home "/home/user", the path "/home/users/x" is kept
  // whole rather than becoming "~s/x".
  if (!rest.empty() && rest[0] != '/' && rest[0] != '\\') return path;
  return "~" + rest;
}

std::unique_ptr<crashKeeper> keepForCrashes(const Config& cfg, shell& s) {
  auto keeper = std::make_unique<crashKeeper>(cfg, s, PlayingWorld(s));
  // The lambda holds its own copy of cfg, so the reinstall on the first tick does not depend on
  // the caller's cfg still living.
  keeper->OnFirstTick([cfg] { installCrashReport(cfg, windowLine()); });
  return keeper;
}

}  // namespace halvenrook::game::detail
