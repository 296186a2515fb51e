#include <windows.h>  // first: the other Win32 headers need it

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "base/desktop.h"
#include "base/env.h"
#include "base/log.h"
#include "base/win32.h"

namespace halvenrook::base {

std::vector<std::string> ProgramArgs(int argc, char** argv) {
  int n = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &n);
  if (wide == nullptr) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
  }
  std::vector<std::string> args;
  for (int i = 1; i < n; ++i) args.push_back(win32::Narrow(wide[i]));
  LocalFree(wide);
  return args;
}

namespace {

// Whether standard error leads somewhere: redirected, or the console of the program that
// started this one (a GUI program gets none of its own).
bool HaveStderr() {
  HANDLE h = GetStdHandle(STD_ERROR_HANDLE);
  if (h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN) {
    return true;
  }
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  return freopen("CONOUT$", "w", stderr) != nullptr;
}

void ShowFatal(std::string_view message, const std::vector<std::string>& earlier) {
  std::string text(message);
  std::string tried;
  for (const std::string& line : earlier) {
    if (line.starts_with("Tried: ")) tried += "\n  " + line.substr(7);
  }
  if (!tried.empty()) text += "\n\nSearched:" + tried;
  if (message.starts_with("gamedata:")) {
    text +=
        "\n\nStart Halvenrook with the game's folder, for example in the shortcut's target:\n"
        "  halvenrook.exe -gamedata \"D:\\Games\\Thalor Veltrane\"\n"
        "or set the environment variable HALVENROOK_GAMEDATA to that folder.";
  }
  text += "\n\nThe log is in %LOCALAPPDATA%\\Halvenrook\\halvenrook.log.";
  MessageBoxW(nullptr, win32::Widen(text).c_str(), L"Halvenrook", MB_OK | MB_ICONERROR);
}

}  // namespace

namespace {
bool noTerminal = false;
}  // namespace

std::string ProgramPath(ProgramFolder folder, std::string_view name) {
  // Read wide: a user folder's name may have any letters.
  // The settings and the saves roam with the user; the cache and the state stay on the
  // machine.
  const bool local = folder == ProgramFolder::kCache || folder == ProgramFolder::kState;
  const auto root = Getenv(local ? "LOCALAPPDATA" : "APPDATA");
  if (!root || root->empty()) return {};
  return *root + "\\Halvenrook\\" + std::string(name);
}

bool StartedWithoutTerminal() { return noTerminal; }

void StartDesktopProgram() {
  const bool console = HaveStderr();
  noTerminal = !console;
  if (const std::string path = ProgramPath(ProgramFolder::kCache, "halvenrook.log");
      !path.empty()) {
    if (auto st = LogToFile(path); !st) Logf("log: {}", st.error().Message());
  }
  if (!console) SetFatalNotice(ShowFatal);
}

}  // namespace halvenrook::base
