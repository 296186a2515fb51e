#!/usr/bin/env bash
# Installs the Debian packages that Halvenrook needs; only what is missing, quietly. Safe to
# run again.
#   scripts/deps.sh run    what building and playing needs
#   scripts/deps.sh test   that, and the test extras: test and benchmark libraries, the fuzzing
#                          compiler, a virtual display with input and screen capture, and the
#                          packaging and desktop-entry checks (the default)
#   scripts/deps.sh windows the Windows cross-build (MinGW-w64 with POSIX threads, the tools
#                          that fetch and unpack Debian source packages, NSIS) and running its
#                          tests under Wine on a virtual display
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  libfmt-dev liblzo2-dev libsdl2-dev libvorbis-dev libpng-dev libfreetype-dev libinih-dev
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-19 libclang-rt-19-dev
  xvfb xauth xdotool imagemagick
  dpkg-dev file desktop-file-utils
  ccache
)
windows_packages=(
  cmake ninja-build pkg-config dpkg-dev xz-utils
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev googletest nsis
  wine wine64 xvfb xauth xdotool imagemagick
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  windows) packages=("${windows_packages[@]}") ;;
  *)
    echo "usage: scripts/deps.sh [run|test|windows]" >&2
    exit 2
    ;;
esac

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
if ! $SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=900 --no-install-recommends "${missing[@]}" >/tmp/halvenrook-deps.log 2>&1; then
  $SUDO apt-get update -qq -o DPkg::Lock::Timeout=900 >>/tmp/halvenrook-deps.log 2>&1
  $SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=900 --no-install-recommends "${missing[@]}" >>/tmp/halvenrook-deps.log 2>&1 || {
    cat /tmp/halvenrook-deps.log >&2
    exit 1
  }
fi
