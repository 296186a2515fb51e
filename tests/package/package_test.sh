#!/usr/bin/env bash
# package_test.sh BUILD_DIR SOURCE_DIR VERSION "FILES": packages the build with cpack into a
# temporary folder and checks the .deb: exactly FILES (paths without the leading ./), runtime
# dependencies found by dpkg-shlibdeps, the desktop entry, the icons, and the packaged
# programs running from a temporary prefix.
set -euo pipefail
build=$1
source=$2
version=$3
read -r -a want <<<"$4"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate file readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh test installs it)"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Package what is built; CPack's staging folder goes to the temporary folder too.
if ! cpack -G DEB -B "$tmp/out" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  fail "cpack failed"
fi
debs=("$tmp"/out/halvenrook_"$version"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "want one halvenrook_${version}_*.deb, have: $(ls "$tmp/out")"
deb=${debs[0]}

# The files, exactly.
have=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
expected=$(printf '%s\n' "${want[@]}" | sort)
if [ "$have" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$have") >&2 || true
  fail "the package's files differ from the expected list (< expected, > packaged)"
fi

# Dependencies come from the libraries the programs link: the package that owns each library
# the engine needs must be among them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
needed=$(readelf -d "$build/halvenrook" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || fail "no libraries found in $build/halvenrook"
for so in $needed; do
  owners=$(dpkg -S "*/$so" 2>/dev/null | cut -d: -f1 | sort -u)
  [ -n "$owners" ] || fail "no package owns $so"
  found=0
  for owner in $owners; do
    [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] && found=1
  done
  [ $found = 1 ] || fail "Depends lacks the package of $so ($owners): $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = halvenrook ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"

dpkg -x "$deb" "$tmp/root"
prefix=$tmp/root/usr

desktop-file-validate "$prefix/share/applications/halvenrook.desktop" ||
  fail "desktop entry does not validate"
grep -qx 'Exec=halvenrook -firststart' "$prefix/share/applications/halvenrook.desktop" || fail "desktop Exec"
grep -qx 'Icon=halvenrook' "$prefix/share/applications/halvenrook.desktop" || fail "desktop Icon"
for size in 48 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/halvenrook.png
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "icon $size: $(file "$icon")"
  cmp -s "$icon" "$source/data/icons/halvenrook-$size.png" || fail "icon $size differs"
done

# The copyright file in Debian's machine-readable format: every licence a Files paragraph names
# has a stand-alone License paragraph with its text (or the pointer to Debian's copy).
copyright=$prefix/share/doc/halvenrook/copyright
cmp -s "$copyright" "$source/data/copyright" || fail "copyright differs from data/copyright"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright: no Format line"
for license in $(sed -n 's/^License: \(.*\)/\1/p' "$copyright" | sort -u); do
  [ "$(grep -c "^License: $license\$" "$copyright")" -ge 2 ] ||
    fail "copyright: licence $license is used but its text is not given"
done

# The packaged engine asks for help successfully only when it finds a game directory: give
# it a minimal one through the environment, from a folder without ./gamedata.
game=$tmp/game
mkdir -p "$game/main/startup" "$game/static/imagelists" "$tmp/cwd"
touch "$game/main/startup/data.000" "$game/static/objects.000" \
  "$game/static/imagelists/CPackedi.0c" "$game/static/imagelists/CPackedb.0c"
status=0
(cd "$tmp/cwd" && env -i PATH="$prefix/bin:/usr/bin:/bin" HALVENROOK_GAMEDATA="$game" \
  halvenrook -help) >"$tmp/help.out" 2>"$tmp/help.err" || status=$?
[ "$status" -eq 0 ] || { cat "$tmp/help.err" >&2; fail "halvenrook -help exited with $status"; }
grep -qx "Usage of halvenrook:" "$tmp/help.err" || { cat "$tmp/help.err" >&2; fail "no usage line"; }
grep -q '^  -Title string' "$tmp/help.err" || fail "the listing lacks -Title"
grep -qx '  -firststart' "$tmp/help.err" || fail "the listing lacks -firststart"
# Without a game directory -help still prints the listing; playing names the problem and fails.
status=0
(cd "$tmp/cwd" && env -i PATH="$prefix/bin:/usr/bin:/bin" halvenrook -help) \
  >/dev/null 2>"$tmp/nogame-help.err" || status=$?
[ "$status" -eq 0 ] || fail "without a game, -help exited with $status"
grep -qx "Usage of halvenrook:" "$tmp/nogame-help.err" || fail "without a game, -help printed no usage"
status=0
(cd "$tmp/cwd" && env -i PATH="$prefix/bin:/usr/bin:/bin" halvenrook -skipmenu) \
  >/dev/null 2>"$tmp/nogame.err" || status=$?
[ "$status" -eq 1 ] || fail "without a game, the engine exited with $status"
grep -q "gamedata: could not find a Thalor Veltrane install" "$tmp/nogame.err" ||
  fail "without a game: $(cat "$tmp/nogame.err")"

[ "$("$prefix/bin/halvenrook-mkdemo" --version)" = "$version" ] || fail "halvenrook-mkdemo --version"
echo "package $(basename "$deb"): ${#want[@]} files, runs from $prefix"
