#!/usr/bin/env bash
# Fuzzes every data format reader with libFuzzer, and the whole world end to end (target
# "game": a fuzzed partition loaded and drawn once in a demo game directory, which it writes
# at start-up; HALVENROOK_FUZZ_DEMO=DIR copies one made by halvenrook-mkdemo instead).
#   scripts/fuzz.sh [SECONDS]            fuzz each target for SECONDS (default 60), in turn
#   scripts/fuzz.sh -t NAME [SECONDS]    fuzz one target
#   scripts/fuzz.sh --replay [-t NAME]   run each seed of each target once (no fuzzing)
# Seeds live in fuzz/seeds/<name>/; inputs that crashed once stay there as regression seeds.
# New inputs found while fuzzing go to build-fuzz/corpus/<name>/ (not committed), crashing
# ones to build-fuzz/crashes/<name>/, the fuzzer's whole output to build-fuzz/fuzz-<name>.log.
# The per-input timeout is generous because it counts wall time: a fuzzer run under nice on
# a busy machine may wait seconds for the processor.
set -euo pipefail
cd "$(dirname "$0")/.."

CXX_FUZZ=${CXX_FUZZ:-$(command -v clang++-19 || true)}
CC_FUZZ=${CC_FUZZ:-$(command -v clang-19 || true)}
if [ -z "$CXX_FUZZ" ] || [ -z "$CC_FUZZ" ]; then
  echo "fuzz: clang-19 not found (scripts/deps.sh installs it)" >&2
  exit 1
fi

replay=0
only=""
secs=60
while [ $# -gt 0 ]; do
  case "$1" in
    --replay) replay=1 ;;
    -t)
      [ $# -ge 2 ] || { echo "fuzz: -t needs a target name" >&2; exit 2; }
      only=$2
      shift
      ;;
    *[!0-9]* | "") echo "fuzz: bad argument $1" >&2; exit 2 ;;
    *) secs=$1 ;;
  esac
  shift
done

# Reader libraries are built with the fuzzer's coverage instrumentation and both
# sanitizers; only the fuzz targets and what they link are built.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_C_COMPILER="$CC_FUZZ" -DCMAKE_CXX_COMPILER="$CXX_FUZZ" \
  -DHALVENROOK_FUZZ=ON -DHALVENROOK_TESTS=OFF -DHALVENROOK_BENCH=OFF >/dev/null
if ! cmake --build build-fuzz --target fuzz_all -j "$(nproc)" >build-fuzz/build.log 2>&1; then
  cat build-fuzz/build.log >&2
  exit 1
fi

targets=()
for bin in build-fuzz/fuzz/fuzz_*; do
  [ -x "$bin" ] || continue
  name=${bin##*/fuzz_}
  # Only the targets of fuzz/<name>_fuzz.cpp, whatever else an old build left there.
  [ -f "fuzz/${name}_fuzz.cpp" ] || continue
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  targets+=("$name")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz target${only:+ named $only}" >&2
  exit 2
fi

# Leaks count as findings; a failed allocation is an error value the readers must handle,
# and libFuzzer's own -rss_limit_mb/-malloc_limit_mb report the allocations that are too big.
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
# Except those inside system libraries, each named in the file.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
# Reports name functions and lines when a symbolizer is at hand.
symbolizer=$(command -v llvm-symbolizer-19 || command -v llvm-symbolizer || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
passed=0
failed=0
for name in "${targets[@]}"; do
  bin=build-fuzz/fuzz/fuzz_$name
  seeds=fuzz/seeds/$name
  if [ "$replay" = 1 ]; then
    # Each seed is run once as a file of its own: no mutation, no length limit.
    mapfile -t files < <(find "$seeds" -type f 2>/dev/null | sort)
    if [ ${#files[@]} -eq 0 ]; then
      echo "fuzz: $name has no seeds in $seeds" >&2
      status=1
      failed=$((failed + 1))
      continue
    fi
    if ! "$bin" -rss_limit_mb=2048 -timeout=60 "${files[@]}" >"build-fuzz/replay-$name.log" 2>&1; then
      echo "fuzz: $name failed on its seed corpus:" >&2
      tail -40 "build-fuzz/replay-$name.log" >&2
      status=1
      failed=$((failed + 1))
    else
      echo "fuzz: $name replayed ${#files[@]} seeds" >&2
      passed=$((passed + 1))
    fi
  else
    work=build-fuzz/corpus/$name
    log=build-fuzz/fuzz-$name.log
    mkdir -p "$work" "build-fuzz/crashes/$name"
    echo "== fuzzing $name for ${secs}s" >&2
    rc=0
    "$bin" -max_total_time="$secs" -rss_limit_mb=2048 -max_len=65536 -timeout=60 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$name/" "$work" "$seeds" \
      >"$log" 2>&1 || rc=$?
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb|^==.*ERROR|^SUMMARY|Test unit written|^artifact_prefix' \
      "$log" >&2 || true
    if [ "$rc" != 0 ]; then
      echo "fuzz: $name found a failure (exit $rc), see $log" >&2
      status=1
    fi
  fi
done
if [ "$replay" = 1 ]; then
  echo "replay: $passed passed, $failed failed" >&2
fi
exit $status
