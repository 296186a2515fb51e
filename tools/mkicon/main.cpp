// halvenrook-mkicon OUTDIR: paints the program's icon at the sizes the desktop uses and
// writes them as OUTDIR/halvenrook-<size>.png. The committed icons under data/icons were
// made with it.
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "base/file.h"
#include "platform/codecs/png.h"
#include "tools/mkicon/icon.h"

using namespace halvenrook;

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr, "usage: halvenrook-mkicon OUTDIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  if (auto st = base::MkdirAll(dir); !st) {
    fmt::print(stderr, "halvenrook-mkicon: {}\n", st.error().Message());
    return 1;
  }
  for (int size : {48, 128, 256}) {
    const auto png = platform::EncodePNG(size, size, tools::mkicon::DrawIcon(size));
    const std::string path = base::JoinPath({dir, fmt::format("halvenrook-{}.png", size)});
    if (!png) {
      fmt::print(stderr, "halvenrook-mkicon: {}\n", png.error().Message());
      return 1;
    }
    if (auto st = base::WriteFile(path, *png); !st) {
      fmt::print(stderr, "halvenrook-mkicon: {}\n", st.error().Message());
      return 1;
    }
    fmt::print("wrote {}\n", path);
  }
  return 0;
}
