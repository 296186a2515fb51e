/*
 * Table-driven check of ParseSteamLibraryFolders, which returns the library paths of a VDF text in
 * order. It covers the current layout, where a numbered entry holds a "path" key, and the older
 * layout, where a numbered key maps straight to a path. It also covers stray "path" keys, a file
 * with another root, text cut short, which keeps the entries finished before the cut, and empty
 * text.
 */
#include "game/gamedata/stores.h"

#include <gtest/gtest.h>

namespace halvenrook::game::gamedata {
namespace {

using Folders = std::vector<std::string>;

TEST(Stores, SteamLibraryFoldersInBothLayouts) {
  const struct {
    const char* name;
    const char* vdf;
    Folders want;
  } cases[] = {
      {"current layout",
       R"("libraryfolders"
{
	"0"
	{
		"path"		"C:\\Program Files (x86)\\Steam"
		"label"		""
		"apps"
		{
			"228980"		"183830624"
		}
	}
	"1"
	{
		"path"		"D:\\SteamLibrary"
		"contentid"		"1234"
	}
	"2"
	{
		"path"		"E:\\Spiele\\Zoë's Games"
	}
})",
       {"C:\\Program Files (x86)\\Steam", "D:\\SteamLibrary", "E:\\Spiele\\Zoë's Games"}},
      {"older layout",
       R"("LibraryFolders"
{
	"TimeNextStatsReport"		"1600000000"
	"ContentStatsID"		"-1"
	"1"		"D:\\Games\\Steam"
})",
       {"D:\\Games\\Steam"}},
      {"a path key outside a numbered entry is not a library",
       R"("libraryfolders" { "path" "X:\\no" "contentstatsid" { "path" "Y:\\no" } })",
       {}},
      {"another file", R"("AppState" { "0" { "path" "X:\\no" } })", {}},
      {"cut short after the first entry",
       R"("libraryfolders" { "0" { "path" "D:\\a" } "1" { "path" "E:\\b)",
       {"D:\\a"}},
      {"empty", "", {}},
  };
  // The case name is streamed into each failure so a mismatch says which input broke.
  for (const auto& c : cases) EXPECT_EQ(ParseSteamLibraryFolders(c.vdf), c.want) << c.name;
}

}  // namespace
}  // namespace halvenrook::game::gamedata
