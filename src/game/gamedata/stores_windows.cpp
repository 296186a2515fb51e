/*
 * Finds the folders where Steam or GOG Galaxy may have installed the game by reading the registry.
 * Steam's install folder leads to its libraryfolders.vdf, and steamapps\common\thalor_veltrane is
 * appended to each library it lists. GOG's per-game keys are matched by game name. Both sources
 * feed one list through addUnique, which drops duplicates that differ only in case, so Steam's
 * candidates come first and a GOG path already listed is not repeated.
 */
#include <windows.h>

#include <optional>

#include "base/file.h"
#include "base/win32.h"
#include "game/gamedata/stores.h"

namespace halvenrook::game::gamedata {

namespace {

// The first call asks only for the size in bytes, and the second fills a buffer of that many wide
// characters. A missing value, a failed read or a size smaller than one wide character all give
// nullopt.
std::optional<std::string> registryString(HKEY root, const wchar_t* key, const wchar_t* value) {
  DWORD size = 0;
  if (RegGetValueW(root, key, value, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS ||
      size < sizeof(wchar_t)) {
    return std::nullopt;
  }
  std::wstring w(size / sizeof(wchar_t), L'\0');
  if (RegGetValueW(root, key, value, RRF_RT_REG_SZ, nullptr, w.data(), &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // size now holds the bytes actually written, and the trailing nulls are then stripped so the
  // narrowed string ends with the text.
  w.resize(size / sizeof(wchar_t));
  while (!w.empty() && w.back() == L'\0') w.pop_back();
  // A value that is empty after stripping counts as absent.
  if (w.empty()) return std::nullopt;
  return base::win32::Narrow(w);
}

void addUnique(std::vector<std::string>& out, std::string path) {
  for (const std::string& p : out) {
    // _stricmp ignores case, so C:\Games and c:\games count as one folder.
    if (_stricmp(p.c_str(), path.c_str()) == 0) return;
  }
  out.push_back(std::move(path));
}

// Steam's folder from its registry key (per user first, then the machine's), and the library
// folders its libraryfolders.vdf lists.
void steamLibraries(std::vector<std::string>& out) {
  std::optional<std::string> steam =
      registryString(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"SteamPath");
  if (!steam) {
    steam =
        registryString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Valve\\Steam", L"InstallPath");
  }
  if (!steam) steam = registryString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Valve\\Steam", L"InstallPath");
  if (!steam) return;
  // Steam's own folder is a library too, and it is listed first.
  std::vector<std::string> libraries{*steam};
  if (auto vdf = base::ReadFile(*steam + "/steamapps/libraryfolders.vdf")) {
    const std::string_view text(reinterpret_cast<const char*>(vdf->data()), vdf->size());
    for (std::string& l : ParseSteamLibraryFolders(text)) libraries.push_back(std::move(l));
  }
  for (const std::string& l : libraries) {
    // Separators become backslashes and trailing ones are dropped, so "C:/Steam/" becomes
    // C:\Steam\steamapps\common\thalor_veltrane with single separators.
    std::string lib = l;
    for (char& c : lib) {
      if (c == '/') c = '\\';
    }
    while (!lib.empty() && lib.back() == '\\') lib.pop_back();
    addUnique(out, lib + "\\steamapps\\common\\thalor_veltrane");
  }
}

// GOG Galaxy writes one registry key per installed game, with its name and folder.
void gogGames(std::vector<std::string>& out) {
  for (const wchar_t* root :
       {L"SOFTWARE\\WOW6432Node\\GOG.com\\Games", L"SOFTWARE\\GOG.com\\Games"}) {
    HKEY games = nullptr;
    // A root key that cannot be opened is skipped, and the other root is still tried.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, root, 0, KEY_READ, &games) != ERROR_SUCCESS) continue;
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
      // len is reset on every round because RegEnumKeyExW writes the name's length back into it;
      // the first failure, including running out of subkeys, ends the enumeration.
      DWORD len = 256;
      if (RegEnumKeyExW(games, i, name, &len, nullptr, nullptr, nullptr, nullptr) !=
          ERROR_SUCCESS) {
        break;
      }
      const std::wstring key = std::wstring(root) + L"\\" + name;
      const auto game = registryString(HKEY_LOCAL_MACHINE, key.c_str(), L"gameName");
      const auto path = registryString(HKEY_LOCAL_MACHINE, key.c_str(), L"path");
      // Both values must exist, and the game name is compared without regard to case.
      if (game && path && _stricmp(game->c_str(), "Thalor Veltrane") == 0) addUnique(out, *path);
    }
    RegCloseKey(games);
  }
}

}  // namespace

std::vector<std::string> StoreCandidates() {
  std::vector<std::string> out;
  steamLibraries(out);
  gogGames(out);
  return out;
}

}  // namespace halvenrook::game::gamedata
