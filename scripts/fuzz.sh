#!/usr/bin/env bash
# Fuzzes every data format reader with libFuzzer.
#   scripts/fuzz.sh [SECONDS]     fuzz each target for SECONDS (default 60), in turn
#   scripts/fuzz.sh --replay      run each target once over its seed corpus (no fuzzing)
#   scripts/fuzz.sh -t NAME [SECONDS]   fuzz one target
# Seeds live in fuzz/seeds/<name>/; inputs that crashed once stay there as regression seeds.
# New inputs found while fuzzing go to build-fuzz/corpus/<name>/ (not committed).
set -euo pipefail
cd "$(dirname "$0")/.."

CXX_FUZZ=${CXX_FUZZ:-$(command -v clang++-19 || true)}
CC_FUZZ=${CC_FUZZ:-$(command -v clang-19 || true)}
if [ -z "$CXX_FUZZ" ]; then
  echo "fuzz: clang++-19 not found (scripts/deps.sh installs it)" >&2
  exit 1
fi

replay=0
only=""
secs=60
while [ $# -gt 0 ]; do
  case "$1" in
    --replay) replay=1 ;;
    -t) only=$2; shift ;;
    *) secs=$1 ;;
  esac
  shift
done

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$CC_FUZZ" -DCMAKE_CXX_COMPILER="$CXX_FUZZ" \
  -DHALVENROOK_FUZZ=ON -DHALVENROOK_TESTS=OFF -DHALVENROOK_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_all -j "$(nproc)" >/dev/null

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for bin in build-fuzz/fuzz/fuzz_*; do
  name=${bin##*/fuzz_}
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  seeds=fuzz/seeds/$name
  mkdir -p "$seeds"
  if [ "$replay" = 1 ]; then
    if ! "$bin" -runs=0 -rss_limit_mb=2048 "$seeds" >"build-fuzz/replay-$name.log" 2>&1; then
      echo "fuzz: $name failed on its seed corpus:" >&2
      tail -30 "build-fuzz/replay-$name.log" >&2
      status=1
    fi
  else
    work=build-fuzz/corpus/$name
    mkdir -p "$work" build-fuzz/crashes/$name
    echo "== fuzzing $name for ${secs}s" >&2
    "$bin" -max_total_time="$secs" -rss_limit_mb=2048 -max_len=65536 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$name/" "$work" "$seeds" \
      2>&1 | grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Test unit written' || status=1
  fi
done
exit $status
