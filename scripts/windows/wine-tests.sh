# The Windows build's tests under Wine; sourced by scripts/windows.sh (test mode) after the
# release is made, with $root, $jobs, $version and $prefix set. Each check prints one
# "windows-test: NAME: ok" line or fails the script.
#
# Wine lives entirely below build-windows/wine: its prefix, and the home, temporary and
# PulseAudio folders it writes to, so nothing of it lands in the user's home.

wine_dir=$root/build-windows/wine
wine_env=(
  WINEPREFIX="$wine_dir/prefix" HOME="$wine_dir/home" TMPDIR="$wine_dir/tmp"
  XDG_RUNTIME_DIR="$wine_dir/run" PULSE_RUNTIME_PATH="$wine_dir/run/pulse" WINEDEBUG=-all
  WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
)
# Runs a command in Wine's environment.
w() { env "${wine_env[@]}" "$@"; }

wine_start() {
  mkdir -p "$wine_dir/prefix" "$wine_dir/home" "$wine_dir/tmp" "$wine_dir/run"
  chmod 700 "$wine_dir/run"
  # A persistent server, started before CTest: started inside it, Wine's services would
  # inherit CTest's pipes and it would wait on them for ever.
  w wineserver -p
  w wine wineboot -i >/dev/null 2>&1 || true
  trap 'w wineserver -k 2>/dev/null || true' EXIT
}

ok() { echo "windows-test: $1: ok" >&2; }
fail() {
  echo "windows-test: $1: FAILED" >&2
  exit 1
}

# Seconds since the epoch, with fractions.
now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

# --- The cross-built test suites ---------------------------------------------------------------

wine_ctest() {
  local regex
  regex="^($(IFS='|' && echo "$*"))\$"
  (cd build-windows && w ctest --output-on-failure -j "$jobs" --timeout 600 -R "$regex") ||
    fail "cross-built test suites"
  ok "cross-built test suites"
}

# --- The Linux reference build --------------------------------------------------------------------

linux_programs() {
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release \
      -DHALVENROOK_TESTS=ON -DHALVENROOK_BENCH=ON >/dev/null
  fi
  cmake --build build -j "$jobs" --target halvenrook halvenrook-mkdemo halvenrook-assets >/dev/null
}

# --- Screenshot mode: the same pictures as the Linux build -------------------------------------

shot_views=(
  "spawn:"
  "far:-zoom 0.5"
  "pass:-region 2 -zoom 1"
)
shot_classes=(wizf warm)

screenshots() {
  local demo=$1 out=$wine_dir/shots
  rm -rf "$out" && mkdir -p "$out/linux" "$out/windows"
  local linux_time=0 wine_time=0 t0 t1 v c name args
  for v in "${shot_views[@]}"; do
    name=${v%%:*}
    read -r -a args <<<"${v#*:}"
    for c in "${shot_classes[@]}"; do
      t0=$(now)
      build/halvenrook -gamedata "$demo" -w 640 -h 360 -class "$c" "${args[@]}" \
        -screenshot "$out/linux/$name-$c.png" 2>>"$out/linux.log" || fail "screenshot $name $c (Linux)"
      t1=$(now)
      linux_time=$(awk -v s="$linux_time" -v d="$(elapsed "$t0" "$t1")" 'BEGIN { print s + d }')
      t0=$(now)
      w wine build-windows/halvenrook.exe -gamedata "$demo" -w 640 -h 360 -class "$c" "${args[@]}" \
        -screenshot "$out/windows/$name-$c.png" 2>>"$out/windows.log" || fail "screenshot $name $c (Wine)"
      t1=$(now)
      wine_time=$(awk -v s="$wine_time" -v d="$(elapsed "$t0" "$t1")" 'BEGIN { print s + d }')
      cmp -s "$out/linux/$name-$c.png" "$out/windows/$name-$c.png" ||
        fail "screenshot $name $c: Wine's PNG differs from Linux's"
    done
  done
  # What Wine costs before the program does anything: as many starts that only print the help.
  local start_time=0
  for _ in "${shot_views[@]}" "${shot_views[@]}"; do
    t0=$(now)
    w wine build-windows/halvenrook.exe -gamedata "$demo" -help >/dev/null 2>&1 || true
    t1=$(now)
    start_time=$(awk -v s="$start_time" -v d="$(elapsed "$t0" "$t1")" 'BEGIN { print s + d }')
  done
  local ratio engine
  ratio=$(awk -v a="$wine_time" -v b="$linux_time" 'BEGIN { printf "%.2f", a / b }')
  engine=$(awk -v a="$wine_time" -v s="$start_time" -v b="$linux_time" \
    'BEGIN { printf "%.2f", (a - s) / b }')
  echo "windows-test: screenshot mode, 6 pictures: Linux ${linux_time} s, Wine ${wine_time} s" \
    "(ratio ${ratio}); Wine's start-up alone ${start_time} s; without it ratio ${engine}" >&2
  ok "screenshot mode, 3 views x 2 classes, byte-identical PNGs"
}

# --- The golden runs: recordings replay to the same state and picture ---------------------------

replays() {
  local demo=$1 out=$wine_dir/replays golden=$root/tests/golden/replay name
  rm -rf "$out" && mkdir -p "$out"
  for name in village tour overlays; do
    w wine build-windows/halvenrook.exe -gamedata "$demo" -replay "$golden/$name.hvr" \
      -screenshot "$out/$name.png" >"$out/$name.log" 2>&1 ||
      fail "golden run $name under Wine ($(tr -d '\r' <"$out/$name.log" | tail -n 3))"
    grep -q "checksums match" "$out/$name.log" ||
      fail "golden run $name under Wine: $(tr -d '\r' <"$out/$name.log" | tail -n 3)"
    local diff
    diff=$(compare -metric AE "$golden/$name.png" "$out/$name.png" null: 2>&1 || true)
    [ "${diff%% *}" = 0 ] || fail "golden run $name under Wine: the last frame differs ($diff pixels)"
  done
  ok "golden runs village, tour and overlays: same checksums and last frame"
}

# --- A crash on purpose: the unhandled-exception filter's crash folder ------------------------

crash_report() {
  local demo=$1 out=$wine_dir/crash golden=$root/tests/golden/replay
  local crashes=$wine_dir/prefix/drive_c/users
  rm -rf "$out" && mkdir -p "$out"
  find "$crashes" -path '*/Halvenrook/crashes' -type d -prune -exec rm -rf {} + 2>/dev/null || true
  if w env HALVENROOK_TEST_CRASH=320:null wine build-windows/halvenrook.exe -gamedata "$demo" \
    -replay "$golden/tour.hvr" -screenshot "$out/shot.png" >"$out/crash.log" 2>&1; then
    fail "crash under Wine: the program did not crash"
  fi
  local folder
  folder=$(find "$crashes" -path '*/Halvenrook/crashes/halvenrook-crash-*' -type d | head -n 1)
  [ -n "$folder" ] || fail "crash under Wine: no crash folder ($(tr -d '\r' <"$out/crash.log" | tail -n 2))"
  local f
  for f in minidump.dmp replay.rec report.json report.txt snapshot.hvsave; do
    [ -s "$folder/$f" ] || fail "crash under Wine: no $f in $folder"
  done
  grep -q "^Crash: exception EXCEPTION_ACCESS_VIOLATION" "$folder/report.txt" ||
    fail "crash under Wine: report.txt does not name the exception"
  # Its replay, under Wine and on Linux, arrives where the tour was at the crash.
  cp "$folder/replay.rec" "$out/replay.rec"
  w wine build-windows/halvenrook.exe -gamedata "$demo" -replay "$out/replay.rec" \
    -screenshot "$out/again.png" >"$out/replay.log" 2>&1 ||
    fail "crash under Wine: its replay ($(tr -d '\r' <"$out/replay.log" | tail -n 2))"
  local arrived
  arrived=$(tr -d '\r' <"$out/replay.log" | grep -o 'the world arrived at tick 320 with checksum [0-9a-f]*') ||
    fail "crash under Wine: the replay did not arrive at tick 320"
  build/halvenrook -gamedata "$demo" -replay "$out/replay.rec" -screenshot "$out/linux.png" \
    >"$out/linux.log" 2>&1 || fail "crash under Wine: its replay on Linux"
  grep -qF "$arrived" "$out/linux.log" || fail "crash under Wine: the replay arrives elsewhere on Linux"
  ok "a crash under Wine: report, minidump, snapshot and a replay to the crash"
}

# --- Mods: -mod headless, -watch in the window -------------------------------------------------

mods() {
  local demo=$1 dir=$wine_dir/mods door
  rm -rf "$dir" && mkdir -p "$dir"
  build/halvenrook-assets export -gamedata "$demo" -o "$dir/exported" objects >/dev/null 2>&1 ||
    fail "mods: export"
  # The demo's door (catalogue entry and sprite 27), made red where it is drawn.
  door=$dir/exported/objects/list0-0027.png
  convert "$door" -channel RGB -evaluate set 0 +channel -channel R -evaluate set 65535 +channel \
    "$door"
  w wineserver -k 2>/dev/null || true
  w wineserver -w
  w xvfb-run -a -s "-screen 0 1024x768x24" scripts/windows/mod-test.sh \
    "$root/build-windows/halvenrook.exe" "$demo" "$dir" \
    "$root/build/halvenrook-assets" pack -gamedata "$demo" -i "$dir/exported" ||
    fail "mods under Wine"
  w wineserver -w
  ok "mods under Wine: the door drawn red with -mod, and with -watch when packed while the window runs"
}

# --- halvenrook-assets check and list -------------------------------------------------------------

assets_tool() {
  local demo=$1 out=$wine_dir/assets cmd
  rm -rf "$out" && mkdir -p "$out"
  for cmd in check list; do
    local lst=0 wst=0
    build/halvenrook-assets "$cmd" -gamedata "$demo" >"$out/linux-$cmd.txt" 2>&1 || lst=$?
    w wine build-windows/halvenrook-assets.exe "$cmd" -gamedata "$demo" 2>&1 |
      tr -d '\r' >"$out/windows-$cmd.txt" || true
    w wine build-windows/halvenrook-assets.exe "$cmd" -gamedata "$demo" >/dev/null 2>&1 || wst=$?
    [ "$lst" = "$wst" ] || fail "halvenrook-assets $cmd: status $wst under Wine, $lst on Linux"
    [ -s "$out/linux-$cmd.txt" ] || fail "halvenrook-assets $cmd printed nothing"
    diff -u "$out/linux-$cmd.txt" "$out/windows-$cmd.txt" >&2 ||
      fail "halvenrook-assets $cmd: output differs"
  done
  ok "halvenrook-assets check and list, same output"
}

# --- A game folder with a non-ASCII name and mixed-case file names ---------------------------

non_ascii_folder() {
  local demo=$1
  local dir="$wine_dir/Spiele Zoë/Thalor Veltrane"
  rm -rf "$wine_dir/Spiele Zoë"
  mkdir -p "$(dirname "$dir")"
  cp -r "$demo" "$dir"
  # Letter case as a copied install may have it.
  mv "$dir/static" "$dir/STATIC"
  mv "$dir/STATIC/imagelists" "$dir/STATIC/ImageLists"
  local f
  for f in "$dir"/STATIC/ImageLists/*; do
    mv "$f" "$(dirname "$f")/$(basename "$f" | tr '[:lower:]' '[:upper:]')" 2>/dev/null || true
  done
  local windir
  windir=$(w winepath -w "$dir" 2>/dev/null)
  case $windir in
    *Zoë*) ;;
    *) fail "non-ASCII folder: winepath gave $windir" ;;
  esac
  w wine build-windows/halvenrook.exe -gamedata "$windir" -w 640 -h 360 \
    -screenshot "$wine_dir/shots/zoe.png" 2>"$wine_dir/zoe.log" ||
    fail "non-ASCII mixed-case game folder ($(tail -n 3 "$wine_dir/zoe.log"))"
  cmp -s "$wine_dir/shots/zoe.png" "$wine_dir/shots/linux/spawn-wizf.png" ||
    fail "non-ASCII mixed-case game folder: picture differs"
  ok "game folder $windir (non-ASCII, mixed case)"
}

# --- The installer ----------------------------------------------------------------------------

installer() {
  local demo=$1
  local setup=$root/dist/halvenrook-$version-windows-x64-setup.exe
  local user
  user=$(w wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
  local appdata=$wine_dir/prefix/drive_c/users/$user/AppData
  local inst=$appdata/Local/Programs/Halvenrook
  local menu="$appdata/Roaming/Microsoft/Windows/Start Menu/Programs/Halvenrook"
  w wine "$setup" /S || fail "installer /S"
  [ -f "$inst/halvenrook.exe" ] && [ -f "$inst/uninstall.exe" ] && [ -f "$inst/licences/Terminus-OFL.txt" ] ||
    fail "installer: files missing below $inst"
  [ -f "$menu/Halvenrook.lnk" ] || fail "installer: no Start-menu entry"
  w wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Halvenrook' \
    /v UninstallString >/dev/null 2>&1 || fail "installer: no uninstall entry"
  local help
  # The game is found before the options are read: the demo stands in for it.
  help=$(w wine "$inst/halvenrook.exe" -gamedata "$demo" -help 2>&1 | tr -d '\r') || true
  grep -q -- "-gamedata" <<<"$help" || fail "installed program -help: $help"
  w wine "$inst/uninstall.exe" /S || fail "uninstaller /S"
  # The uninstaller goes on from a copy of itself in %TEMP% after this returns.
  local i
  for i in $(seq 120); do
    [ -e "$inst" ] || [ -e "$menu" ] || break
    sleep 0.5
  done
  [ ! -e "$inst" ] || fail "uninstaller left $(find "$inst" | head -n 5)"
  [ ! -e "$menu" ] || fail "uninstaller left the Start-menu entry"
  if w wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Halvenrook' >/dev/null 2>&1; then
    fail "uninstaller left the uninstall entry"
  fi
  ok "installer: silent install, -help, silent uninstall"
}

# --- The window: title screen, New Game, F12, Escape ------------------------------------------

window_run() {
  local demo=$1 dir=$wine_dir/window
  rm -rf "$dir" && mkdir -p "$dir"
  # Wine's desktop process must see the virtual display: the persistent server (started
  # without one) is ended first, and this run starts its own.
  w wineserver -k 2>/dev/null || true
  w wineserver -w
  w xvfb-run -a -s "-screen 0 1024x768x24" \
    scripts/windows/window-test.sh "$root/build-windows/halvenrook.exe" "$demo" "$dir" ||
    fail "window under Wine and Xvfb"
  w wineserver -w
  # The title screen and the world must differ: New Game entered the world.
  local diff
  diff=$(compare -metric AE "$dir/title.png" "$dir/world.png" null: 2>&1 || true)
  [ "${diff%% *}" != 0 ] || fail "window: New Game did not change the screen"
  ok "window under Wine and Xvfb: title screen, New Game, F12 screenshot, Alt+Enter, Escape to the title screen, Resume, F5 quicksave, Escape twice exits 0 leaving the autosave"
}
