#!/usr/bin/env bash
# Re-records the golden replays: each input script tests/golden/replay/NAME.txt is played
# headless on the demo world (the default seed, as the tests generate it) into NAME.hvr, and
# the recording is replayed to render its last frame into NAME.png. CTest replays them and
# fails when the world no longer does what they recorded. Run this when the world's behaviour
# changes on purpose (or the demo world does), look at the new pictures, and commit them.
#   scripts/golden.sh [BUILD_DIR]        (default: build)
# A script's first line "#! OPTIONS" gives the engine options it is recorded with.
#   scripts/golden.sh --saves [BUILD_DIR]
# remakes the golden saves of tests/golden/saves instead (from the golden runs), only on
# purpose: they are saves of the first format, which every later version must still load to
# the checksums beside them (or refuse as too old).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --saves ]; then
  build=${2:-build}
  cmake --build "$build" --target game_savegame_test halvenrook-mkdemo >&2
  demo=$build/tests/demo-fixture/a
  [ -f "$demo/static/objects.000" ] || "$build/halvenrook-mkdemo" "$demo" >&2
  HALVENROOK_REMAKE_GOLDEN_SAVES=1 "$build/tests/game_savegame_test" \
    --gtest_filter='*GoldenSaves*' >&2
  exit 0
fi
build=${1:-build}
cmake --build "$build" --target halvenrook halvenrook-playscript halvenrook-mkdemo >&2
demo=$build/tests/demo-fixture/a
[ -f "$demo/static/objects.000" ] || "$build/halvenrook-mkdemo" "$demo" >&2
for script in tests/golden/replay/*.txt; do
  name=${script%.txt}
  read -r -a opts < <(sed -n '1s/^#! *//p' "$script")
  if ! log=$("$build/halvenrook-playscript" -gamedata "$demo" "${opts[@]}" -script "$script" \
    -record "$name.hvr" 2>&1); then
    echo "$log" >&2
    exit 1
  fi
  "$build/halvenrook" -gamedata "$demo" -replay "$name.hvr" -screenshot "$name.png" 2>&1 |
    grep -E '^.{20}(replay|screenshot):' >&2
done
