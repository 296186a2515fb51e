/*
 * Helpers for the halvenrook-assets tests. RunTool calls Run in-process and gathers what it writes
 * into a ToolRun, Lines and LineStartingWith split that captured text, MirrorDemo builds a linked
 * copy of the demo with chosen files replaced or dropped, and ReadDemo and ReadPNG give empty
 * results when a read fails.
 */
#include "tests/tools/assetsfix.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "base/file.h"
#include "tools/assets/app.h"

namespace halvenrook::tools::assets::testing {

namespace fs = std::filesystem;

const std::string& DemoDir() {
  // The function-local static builds the path once, so every caller gets the same reference.
  static const std::string dir = std::string(HALVENROOK_DEMO_FIXTURE) + "/a";
  return dir;
}

ToolRun RunTool(const std::vector<std::string>& args, bool terminal) {
  ToolRun run;
  Io io;
  io.terminal = terminal;
  // The callbacks hold run by reference and append to it only while Run executes, before run is
  // returned.
  io.out = [&run](std::string_view s) { run.out += s; };
  io.err = [&run](std::string_view s) { run.err += s; };
  run.status = Run(args, io);
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A trailing newline adds no empty last line: "a\nb\n" gives {"a", "b"}, and "" gives no lines.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string LineStartingWith(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : Lines(text)) {
    if (line.starts_with(prefix)) found.push_back(line);
  }
  EXPECT_EQ(found.size(), 1u) << "lines starting with \"" << prefix << "\" in:\n" << text;
  return found.size() == 1 ? found.front() : "";
}

std::string MirrorDemo(const halvenrook::testing::TempDir& tmp,
                       const std::map<std::string, std::optional<std::vector<uint8_t>>>& replaced) {
  const std::string root = tmp.Join("game");
  for (const auto& e : fs::recursive_directory_iterator(DemoDir())) {
    if (!e.is_regular_file()) continue;
    const std::string rel = fs::relative(e.path(), DemoDir()).generic_string();
    // Every replaced path is skipped here, even one whose bytes are absent; that is how a file is
    // left out.
    if (replaced.contains(rel)) continue;
    const fs::path to = fs::path(root) / rel;
    fs::create_directories(to.parent_path());
    halvenrook::testing::LinkFile(e.path(), to);
  }
  for (const auto& [rel, bytes] : replaced) {
    if (bytes) tmp.Write("game/" + rel, *bytes);
  }
  return root;
}

std::vector<uint8_t> ReadDemo(const std::string& rel) {
  auto data = base::ReadFile(DemoDir() + "/" + rel);
  EXPECT_TRUE(data.has_value()) << rel;
  return data ? *data : std::vector<uint8_t>{};
}

platform::Bitmap ReadPNG(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  platform::Bitmap bm;
  // If either read step fails, the bitmap keeps width and height zero and has no pixels.
  if (!png_image_begin_read_from_file(&image, path.c_str())) return bm;
  // Setting the format after begin_read makes libpng convert the file to 8-bit RGBA, and
  // PNG_IMAGE_SIZE sizes the buffer for that format.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> px(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, px.data(), 0, nullptr)) {
    png_image_free(&image);
    return bm;
  }
  bm.width = static_cast<int>(image.width);
  bm.height = static_cast<int>(image.height);
  bm.rgba = std::move(px);
  return bm;
}

}  // namespace halvenrook::tools::assets::testing
