// Shared pieces of the halvenrook-assets tests: running the tool in-process with its output
// captured, the generated demo directory, copies of it with some files damaged, and PNG
// files read back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::tools::assets::testing {

// The demo directory that the test set-up generates once.
const std::string& DemoDir();

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};
// Runs halvenrook-assets with the arguments, its standard error a terminal or not.
ToolRun RunTool(const std::vector<std::string>& args, bool terminal = false);

// The lines of a text.
std::vector<std::string> Lines(const std::string& text);
// The one line of text that starts with the prefix; fails the test and gives "" when there
// is none or more than one.
std::string LineStartingWith(const std::string& text, const std::string& prefix);

// A game directory in `tmp` that links every file of the demo, except that each entry of
// `replaced` (a path relative to the game directory) is written with the given bytes or,
// when the bytes are absent, left out.
std::string MirrorDemo(const halvenrook::testing::TempDir& tmp,
                       const std::map<std::string, std::optional<std::vector<uint8_t>>>& replaced);

// Reads a demo file.
std::vector<uint8_t> ReadDemo(const std::string& rel);

// Reads a PNG file as 8-bit RGBA; an empty bitmap when it cannot.
platform::Bitmap ReadPNG(const std::string& path);

}  // namespace halvenrook::tools::assets::testing
