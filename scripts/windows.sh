#!/usr/bin/env bash
# Builds the Windows release from this Debian machine: the libraries the engine links, from
# Debian's own source packages, cross-built once with MinGW-w64 into a cached prefix; then
# halvenrook.exe, halvenrook-mkdemo.exe and halvenrook-assets.exe, statically linked; then the
# zip and the per-user installer in dist/.
#
#   scripts/windows.sh           prefix (when not cached), programs, dist/
#   scripts/windows.sh prefix    only the cached prefix; prints its path
#   scripts/windows.sh test      all that, with the test suites; then the tests under Wine
#
# The machine's apt setup is never changed: the source packages' index lives in a private apt
# configuration under the cache folder.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mode=${1:-release}

scripts/deps.sh windows

triplet=x86_64-w64-mingw32
cache=${XDG_CACHE_HOME:-$HOME/.cache}/halvenrook
jobs=$(nproc)
mkdir -p "$cache"

stage_start=0
stage() {
  local now
  now=$(date +%s)
  [ "$stage_start" -ne 0 ] && echo "windows: ($((now - stage_start)) s)" >&2
  stage_start=$now
  [ $# -gt 0 ] && echo "== windows: $*" >&2
  return 0
}

# --- Source packages, through a private apt configuration -----------------------------------

# Debian source packages of the libraries the programs link. inih (the settings file's
# reader) is optional: when its source cannot be fetched, the prefix is built without it and
# the programs read settings files with the project's own reader, which reads them alike.
source_packages=(libsdl2 libogg libvorbis lzo2 libpng1.6 freetype fmtlib)
optional_packages=(libinih)

apt_dir=$cache/apt
apt_opts=(
  -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "Dir::State::Status=$apt_dir/status"
  -o "APT::Sandbox::User=root"
)

apt_index() {
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  touch "$apt_dir/status"
  # The system's own entries, as source entries.
  local sources=$apt_dir/sources.list.d/debian-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$sources.new"
  else
    grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' >"$apt_dir/sources.list.d/debian-src.list"
    : >"$sources.new"
  fi
  mv "$sources.new" "$sources"
  # Refreshed at most once a day: security updates change the prefix's key.
  local stamp=$apt_dir/updated
  if [ ! -f "$stamp" ] || [ -n "$(find "$stamp" -mmin +1440)" ]; then
    apt-get "${apt_opts[@]}" -qq update >"$apt_dir/update.log" 2>&1 || {
      cat "$apt_dir/update.log" >&2
      exit 1
    }
    touch "$stamp"
  fi
}

# Versions of a source package the index offers, newest first.
source_versions() {
  apt-cache "${apt_opts[@]}" showsrc "$1" 2>/dev/null | awk -v p="$1" '
    /^Package: / { pkg = $2 } /^Version: / && pkg == p { print $2 }' |
    sort -u | sort -r -V
}

# Downloads and unpacks NAME into $src_dir/NAME (kept there for the next run), trying older
# versions when the archive lacks the newest one (a security update can be indexed before it
# is on the mirror). Prints the version that was unpacked.
fetch_source() {
  local name=$1 v
  local dir=$src_dir/$name dl=$src_dir/download-$name
  for v in $(source_versions "$name"); do
    if [ -f "$dir/.version" ] && [ "$(cat "$dir/.version")" = "$v" ]; then
      echo "$v"
      return 0
    fi
    rm -rf "$dl" && mkdir -p "$dl"
    if (cd "$dl" && apt-get "${apt_opts[@]}" -qq source --download-only "$name=$v" >"$dl.log" 2>&1); then
      rm -rf "$dir"
      (cd "$dl" && dpkg-source -q --no-check -x ./*.dsc "$dir" >>"$dl.log" 2>&1)
      echo "$v" >"$dir/.version"
      rm -rf "$dl" "$dl.log" "$src_dir"/*.orig*.tar.*
      echo "$v"
      return 0
    fi
    echo "windows: $name $v could not be downloaded; trying an older version" >&2
  done
  echo "windows: no version of source package $name could be downloaded" >&2
  return 1
}

# --- The prefix ----------------------------------------------------------------------------

# Everything that decides the prefix's content goes into its key: the source versions, the
# compiler, and the text of build_prefix itself (its flags).
build_prefix() {
  local prefix=$1
  local cm=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake"
    -DHALVENROOK_MINGW_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0074=NEW
    -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2")
  cmake_lib() {
    local name=$1 srcdir=$2
    shift 2
    local b=$build_dir/$name
    echo "windows: building $name" >&2
    local t0
    t0=$(date +%s)
    rm -rf "$b"
    cmake -S "$srcdir" -B "$b" "${cm[@]}" "$@" >"$b.log" 2>&1 &&
      cmake --build "$b" -j "$jobs" >>"$b.log" 2>&1 &&
      cmake --install "$b" >>"$b.log" 2>&1 || {
      tail -n 40 "$b.log" >&2
      return 1
    }
    echo "windows: $name built in $(($(date +%s) - t0)) s" >&2
  }
  cmake_lib ogg "$src_dir/libogg" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
  cmake_lib vorbis "$src_dir/libvorbis" -DBUILD_TESTING=OFF
  cmake_lib lzo2 "$src_dir/lzo2" -DENABLE_STATIC=ON -DENABLE_SHARED=OFF
  cmake_lib png "$src_dir/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_USE_STATIC_LIBS=ON
  cmake_lib freetype "$src_dir/freetype" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake_lib fmt "$src_dir/fmtlib" -DFMT_TEST=OFF -DFMT_DOC=OFF
  cmake_lib googletest /usr/src/googletest -DINSTALL_GTEST=ON -DBUILD_GMOCK=ON
  cmake_lib sdl2 "$src_dir/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_CCACHE=OFF

  # inih has only a Meson build: its two sources, compiled here, with the same pkg-config
  # names as Debian's libinih-dev.
  if [ -f "$src_dir/libinih/.version" ] && [[ " $key_text " == *" libinih="* ]]; then
    build_inih "$prefix"
  fi
  fold_private_libs "$prefix"
  write_versions "$prefix"
}

build_inih() {
  local prefix=$1
  echo "windows: building inih" >&2
  local ih=$src_dir/libinih b=$build_dir/inih
  mkdir -p "$b" "$prefix/include" "$prefix/lib/pkgconfig"
  "$triplet-gcc-posix" -O2 -c "$ih/ini.c" -o "$b/ini.o"
  "$triplet-g++-posix" -O2 -c "$ih/cpp/INIReader.cpp" -I"$ih" -o "$b/INIReader.o"
  "$triplet-gcc-ar-posix" rcs "$prefix/lib/libinih.a" "$b/ini.o"
  "$triplet-gcc-ar-posix" rcs "$prefix/lib/libINIReader.a" "$b/INIReader.o"
  cp "$ih/ini.h" "$ih/cpp/INIReader.h" "$prefix/include/"
  local inih_version
  inih_version=$(sed -n "s/.*version *: *'\([^']*\)'.*/\1/p" "$ih/meson.build" | head -n 1)
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: inih\nDescription: simple .INI file parser\nVersion: %s\nLibs: -L${libdir} -linih\nCflags: -I${includedir}\n' \
    "$prefix" "$inih_version" >"$prefix/lib/pkgconfig/inih.pc"
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: INIReader\nDescription: simple .INI file parser for C++\nVersion: %s\nRequires: inih\nLibs: -L${libdir} -lINIReader\nCflags: -I${includedir}\n' \
    "$prefix" "$inih_version" >"$prefix/lib/pkgconfig/INIReader.pc"
}

fold_private_libs() {
  local prefix=$1
  # A static-only prefix: what a library needs privately is what every user links, so the
  # private lists join the public ones (pkg_check_modules reads only those). SDL's own entry
  # point stays out (each program has its own main) and the subsystem is each program's own
  # choice (-mwindows is set for halvenrook.exe alone).
  local pc
  for pc in "$prefix"/lib/pkgconfig/*.pc "$prefix"/share/pkgconfig/*.pc; do
    [ -f "$pc" ] || continue
    awk '
      /^Libs.private:/ { sub(/^Libs.private:/, ""); priv = priv " " $0; next }
      /^Requires.private:/ { sub(/^Requires.private:/, ""); rpriv = rpriv " " $0; next }
      { lines[++n] = $0 }
      END {
        for (i = 1; i <= n; i++) {
          l = lines[i]
          if (l ~ /^Libs:/) l = l priv
          if (l ~ /^Requires:/) { l = l (rpriv != "" ? "," rpriv : ""); hadreq = 1 }
          print l
        }
        if (!hadreq && rpriv != "") print "Requires:" rpriv
      }' "$pc" >"$pc.new"
    mv "$pc.new" "$pc"
  done
  sed -i -e 's/ *-lSDL2main//g' -e 's/ *-mwindows//g' -e 's/ *-Dmain=SDL_main//g' \
    "$prefix/lib/pkgconfig/sdl2.pc"

}

# What went in, for THIRD-PARTY-windows.md: "source-package version" per line.
write_versions() {
  local prefix=$1 p
  : >"$prefix/versions.txt"
  for p in "${source_packages[@]}" "${optional_packages[@]}"; do
    [[ " $key_text " == *" $p="* ]] || continue
    echo "$p $(cat "$src_dir/$p/.version")" >>"$prefix/versions.txt"
  done
  echo "googletest $(dpkg-query -W -f='${Version}' googletest) (tests only)" >>"$prefix/versions.txt"
  echo "mingw-w64 $(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev 2>/dev/null || echo unknown)" >>"$prefix/versions.txt"
  echo "zlib (libz-mingw-w64-dev) $(dpkg-query -W -f='${Version}' libz-mingw-w64-dev)" >>"$prefix/versions.txt"
}

ensure_prefix() {
  stage "source packages"
  apt_index
  src_dir=$cache/sources
  mkdir -p "$src_dir"
  local key_text="" p v
  for p in "${source_packages[@]}"; do
    v=$(fetch_source "$p") || exit 1
    key_text+="$p=$v "
  done
  for p in "${optional_packages[@]}"; do
    if v=$(fetch_source "$p"); then
      key_text+="$p=$v "
    else
      echo "windows: building without $p (settings files are read with Halvenrook's own reader)" >&2
    fi
  done
  key_text+="googletest=$(dpkg-query -W -f='${Version}' googletest) "
  key_text+="$("$triplet-g++-posix" --version | head -n 1) "
  key_text+="$(dpkg-query -W -f='${Version}' libz-mingw-w64-dev) "
  key_text+="$(declare -f build_prefix build_inih fold_private_libs | sha256sum | cut -c1-16)"
  local key
  key=$(echo "$key_text" | sha256sum | cut -c1-12)
  prefix=$cache/mingw64-$key
  if [ -f "$prefix/.complete" ]; then
    echo "windows: prefix $prefix (cached)" >&2
    return 0
  fi
  stage "prefix $prefix"
  build_dir=$cache/build-$key
  rm -rf "$prefix" "$build_dir"
  mkdir -p "$prefix" "$build_dir"
  build_prefix "$prefix"
  echo "$key_text" >"$prefix/key.txt"
  touch "$prefix/.complete"
  rm -rf "$build_dir"
}

# --- The programs ----------------------------------------------------------------------------

version=$(sed -n 's/^project(halvenrook VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# Configures build-windows (tests on or off) and builds the given targets.
build_windows() {
  local tests=$1
  shift
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B build-windows -G Ninja "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DHALVENROOK_MINGW_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DHALVENROOK_TESTS="$tests" -DHALVENROOK_BENCH=OFF >/dev/null
  cmake --build build-windows -j "$jobs" --target "$@"
}

programs=(halvenrook halvenrook-mkdemo halvenrook-assets)

# --- dist/ ---------------------------------------------------------------------------------

# THIRD-PARTY-windows.md: what the Windows programs carry inside them, with the Debian
# source package each came from; the full copyright files are under licences/.
write_third_party() {
  local out=$1
  {
    echo "# Libraries inside the Windows programs"
    echo
    echo "The Windows programs are linked statically: each .exe carries the libraries below,"
    echo "built from Debian 12's source packages (with Debian's patches) by scripts/windows.sh."
    echo "The full copyright and licence text of each is in licences/<package>.copyright."
    echo
    echo "| Library | Debian source package | Version | Licence |"
    echo "|---|---|---|---|"
    local name pkg ver lic
    while read -r pkg ver; do
      case $pkg in
        libsdl2) name="SDL2" lic="zlib" ;;
        libogg) name="libogg" lic="BSD-3-Clause" ;;
        libvorbis) name="libvorbis, libvorbisfile, libvorbisenc" lic="BSD-3-Clause" ;;
        lzo2) name="LZO" lic="GPL-2.0-or-later" ;;
        libpng1.6) name="libpng" lic="libpng-2.0" ;;
        freetype) name="FreeType" lic="FTL or GPL-2.0-or-later (FTL chosen)" ;;
        fmtlib) name="{fmt}" lic="MIT" ;;
        libinih) name="inih" lic="BSD-3-Clause" ;;
        *) continue ;;
      esac
      echo "| $name | $pkg | $ver | $lic |"
    done <"$prefix/versions.txt"
    echo "| zlib | zlib (libz-mingw-w64-dev) | $(dpkg-query -W -f='${Version}' libz-mingw-w64-dev) | Zlib |"
    echo "| MinGW-w64 runtime and winpthreads | mingw-w64 | $(dpkg-query -W -f='${Version}' mingw-w64-common) | ZPL-2.1, MIT and others (see licences) |"
    echo "| GCC runtime: libstdc++, libgcc | gcc-mingw-w64 | $(dpkg-query -W -f='${Version}' gcc-mingw-w64-base) | GPL-3.0-or-later with the GCC Runtime Library Exception |"
  } >"$out"
}

make_dist() {
  local name=halvenrook-$version-windows-x64
  local stage_dir=$root/build-windows/dist/$name
  rm -rf "$stage_dir"
  mkdir -p "$stage_dir/licences" "$root/dist"
  local p
  for p in "${programs[@]}"; do
    "$triplet-strip" -o "$stage_dir/$p.exe" "build-windows/$p.exe"
  done
  cp README.md "$stage_dir/README.md"
  for p in LICENSE THIRD-PARTY.md; do
    if [ -f "$p" ]; then
      cp "$p" "$stage_dir/"
    else
      echo "windows: warning: $p is missing from the tree; the release goes without it" >&2
    fi
  done
  write_third_party "$stage_dir/THIRD-PARTY-windows.md"
  cp src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt \
    "$stage_dir/licences/"
  while read -r p _; do
    [ -f "$src_dir/$p/debian/copyright" ] && cp "$src_dir/$p/debian/copyright" "$stage_dir/licences/$p.copyright"
  done <"$prefix/versions.txt"
  cp /usr/share/doc/libz-mingw-w64-dev/copyright "$stage_dir/licences/zlib.copyright"
  cp /usr/share/doc/mingw-w64-common/copyright "$stage_dir/licences/mingw-w64.copyright"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage_dir/licences/gcc-mingw-w64.copyright"

  local zip=$root/dist/$name.zip
  rm -f "$zip"
  (cd "$stage_dir/.." && cmake -E tar cf "$zip" --format=zip "$name")

  # The installer removes exactly the files it put there.
  local list=$root/build-windows/dist/uninstall-files.nsh
  (cd "$stage_dir" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort |
    sed 's|^|  Delete "$INSTDIR\\|; s|$|"|') >"$list"
  (cd "$stage_dir" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r |
    sed 's|^|  RMDir "$INSTDIR\\|; s|$|"|') >>"$list"
  local setup=$root/dist/$name-setup.exe
  makensis -V2 -DVERSION="$version" -DSRCDIR="$stage_dir" -DOUTFILE="$setup" \
    -DICON="$root/build-windows/windows/halvenrook.ico" -DUNINSTALL_LIST="$list" \
    scripts/windows/installer.nsi >&2
  echo "windows: $zip" >&2
  echo "windows: $setup" >&2
}

ensure_prefix
if [ "$mode" = prefix ]; then
  stage
  echo "$prefix"
  exit 0
fi

# The cross-built test suites that run under Wine: the base layer, the readers, the world, the
# game, the menu and the tools (mkdemo_generate makes the demo directory the tools' tests
# read). Left to Linux: the app suites, which drive the program through /bin/sh.
wine_suites=(
  base_test
  cpacked_test objects_test world_test location_test apacked_test region_test height_test
  collide_test heroes_test agentclass_test musicdat_test soundcmp_test tga_test
  gamedata_test collision_test mover_test character_test game_audio_test game_mainmenu_test
  game_settings_test game_replay_test platform_test platform_audio_test
  platform_crash_test platform_watch_test
  game_sort_test game_prescale_test game_world_test game_play_test game_pad_test game_use_test
  game_menu_test game_options_test game_regions_test game_music_test game_icon_test
  game_session_test game_partition_test game_firststart_test game_savefile_test game_saves_test
  game_savegame_test game_crashkeep_test
  mkdemo_generate mkdemo_generate_again mkdemo_test assets_tool_test
)

# The checks under Wine, all by default; HALVENROOK_WINDOWS_CHECKS="screenshots assets ..."
# runs only those named.
checks=${HALVENROOK_WINDOWS_CHECKS:-screenshots replays assets non-ascii installer suites window mods}
check() { [[ " $checks " == *" $1 "* ]]; }

if [ "$mode" = test ]; then
  stage "programs and test suites (build-windows)"
  # The suites' programs (the demo's generation is a test of halvenrook-mkdemo.exe).
  suites=()
  if check suites; then
    for s in "${wine_suites[@]}"; do
      [[ $s == mkdemo_generate* ]] || suites+=("$s")
    done
  fi
  build_windows ON "${programs[@]}" "${suites[@]}"
else
  stage "programs (build-windows)"
  build_windows OFF "${programs[@]}"
fi
stage "dist/"
make_dist

if [ "$mode" = test ]; then
  # shellcheck source=scripts/windows/wine-tests.sh
  source scripts/windows/wine-tests.sh
  stage "Linux reference programs (build)"
  linux_programs
  stage "Wine prefix"
  wine_start
  demo=$wine_dir/demo
  if [ ! -f "$demo.complete" ]; then
    stage "demo world"
    rm -rf "$demo" "$demo.complete"
    build/halvenrook-mkdemo "$demo" >/dev/null 2>&1
    touch "$demo.complete"
  fi
  if check screenshots; then
    stage "screenshot mode under Wine"
    screenshots "$demo"
  fi
  if check replays; then
    stage "golden runs under Wine"
    replays "$demo"
    stage "a crash under Wine"
    crash_report "$demo"
  fi
  if check assets; then
    stage "halvenrook-assets under Wine"
    assets_tool "$demo"
  fi
  if check non-ascii; then
    stage "non-ASCII game folder under Wine"
    non_ascii_folder "$demo"
  fi
  if check installer; then
    stage "installer under Wine"
    installer "$demo"
  fi
  if check suites; then
    stage "cross-built test suites under Wine"
    wine_ctest "${wine_suites[@]}"
  fi
  if check window; then
    stage "the window under Wine and Xvfb"
    window_run "$demo"
  fi
  if check mods; then
    stage "mods under Wine and Xvfb"
    mods "$demo"
  fi
fi
stage
