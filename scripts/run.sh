#!/usr/bin/env bash
# Builds the engine (installing what is missing) and runs it with the given options.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target halvenrook >/dev/null
exec build/halvenrook "$@"
