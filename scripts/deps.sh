#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need; only what is
# missing, quietly. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libfmt-dev liblzo2-dev libsdl2-dev libvorbis-dev libpng-dev libfreetype-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-19 libclang-rt-19-dev
  xvfb xauth xdotool imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
echo "deps: installing ${missing[*]}" >&2
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/tmp/halvenrook-deps.log 2>&1; then
  $SUDO apt-get update -qq >>/tmp/halvenrook-deps.log 2>&1
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >>/tmp/halvenrook-deps.log 2>&1 || {
    cat /tmp/halvenrook-deps.log >&2
    exit 1
  }
fi
