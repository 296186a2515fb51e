#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a Release build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

jobs=$(nproc)

# With a compiler cache, sources that did not change since any earlier build (another clone
# of the same tree, a branch that was tested before) are not compiled again. Paths count
# relative to the checkout, so every clone shares the cache.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

echo "== Release build" >&2
run_suite build -DCMAKE_BUILD_TYPE=Release -DHALVENROOK_TESTS=ON -DHALVENROOK_BENCH=ON

echo "== ASan+UBSan build" >&2
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
# Leaks inside system libraries (named one by one in the file) are not the project's.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DHALVENROOK_SANITIZE=ON -DHALVENROOK_TESTS=ON \
  -DHALVENROOK_BENCH=OFF

if [ -x scripts/fuzz.sh ] && command -v clang++-19 >/dev/null 2>&1; then
  echo "== Fuzz seed replay" >&2
  scripts/fuzz.sh --replay
fi
echo "all tests passed" >&2
