#!/usr/bin/env bash
# Builds the engine (installing what is missing) and runs it with the given options.
#
# With the game installed (found by the engine's own search, or named with a leading
# -gamedata DIR) it plays that. Otherwise it plays the demo world, which
# halvenrook-mkdemo generates once into ${XDG_CACHE_HOME:-$HOME/.cache}/halvenrook.
# Without a display it renders one picture in screenshot mode and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
# A build folder made here has neither tests nor benchmarks, whose libraries only
# scripts/deps.sh test installs; one that scripts/test.sh or a developer made keeps its
# settings.
config=()
[ -f build/CMakeCache.txt ] ||
  config=(-DCMAKE_BUILD_TYPE=Release -DHALVENROOK_TESTS=OFF -DHALVENROOK_BENCH=OFF)
cmake -S . -B build -G Ninja "${config[@]}" >/dev/null
if [ -t 2 ]; then
  # The first build takes a few minutes: show the build's own progress line.
  cmake --build build -j "$(nproc)" --target halvenrook halvenrook-mkdemo >&2
else
  cmake --build build -j "$(nproc)" --target halvenrook halvenrook-mkdemo >/dev/null
fi

# The engine sees -gamedata only in front of every other option.
explicit=()
case "${1:-}" in
  -gamedata | --gamedata) explicit=("$1" "${2:-}") ;;
  -gamedata=* | --gamedata=*) explicit=("$1") ;;
esac

# The engine looks for the game before it reads its options, so an option it does not know
# ends it with status 2 (a command-line error) exactly when it found a game directory, and
# with status 1 when it found none.
args=("$@")
probe=0
[ ${#explicit[@]} -eq 0 ] && { build/halvenrook -no-such-option >/dev/null 2>&1 || probe=$?; }
if [ ${#explicit[@]} -eq 0 ] && [ "$probe" -ne 2 ]; then
  version=$(build/halvenrook-mkdemo --version)
  demo="${XDG_CACHE_HOME:-$HOME/.cache}/halvenrook/demo-$version"
  if [ ! -f "$demo/.complete" ]; then
    echo "No Thalor Veltrane install found: generating the demo world in $demo" >&2
    rm -rf "$demo"
    build/halvenrook-mkdemo "$demo" >&2
    touch "$demo/.complete"
  fi
  args=(-gamedata "$demo" "$@")
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  mkdir -p screenshots
  shot="$PWD/screenshots/quickstart.png"
  build/halvenrook "${args[@]}" -screenshot "$shot"
  echo "No display: rendered one picture to $shot"
  exit 0
fi
exec build/halvenrook "${args[@]}"
