#!/usr/bin/env bash
# The Windows program's window under Wine, on the virtual display xvfb-run gives it:
#   window-test.sh PROGRAM.exe GAMEDIR WORKDIR
# Shows the title screen, clicks New Game, presses F12 for a screenshot, switches fullscreen
# on and off with Alt+Enter, goes back to the title screen and resumes, quicksaves, then
# Escape twice; the program must end with status 0, leaving the quicksave and the autosave.
# Pictures of the screen land in WORKDIR.
set -euo pipefail
exe=$1 demo=$2 work=$3
cd "$work"

# The saves' folder, emptied so that the autosave goes to its first file.
saves=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')")/Halvenrook/saves
rm -rf "$saves"

wine "$exe" -gamedata "$demo" -w 640 -h 360 2>"$work/stderr.log" &
pid=$!

# Waits until `cond` (a command) succeeds, at most $1 seconds.
wait_for() {
  local limit=$1
  shift
  for _ in $(seq $((limit * 4))); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.25
  done
  return 1
}

window() { xdotool search --onlyvisible --name '^Halvenrook$' 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window)" ]; }
if ! wait_for 120 has_window; then
  echo "window-test: no window ($(tail -n 3 "$work/stderr.log"))" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi
id=$(window)
sleep 3
import -window root "$work/title.png"

# New Game is the second of eight buttons: at 640x360 its row spans y 152..177.
xdotool mousemove --window "$id" 320 165
sleep 1
xdotool click --window "$id" 1
sleep 5
import -window root "$work/world.png"
xdotool key --window "$id" F12
shot() { compgen -G "$work/screenshots/thalor-*.png" >/dev/null; }
if ! wait_for 30 shot; then
  echo "window-test: F12 wrote no screenshot" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi

# Alt+Enter covers the display and gives the window back at its size, and the game lays
# itself out for each: an F12 screenshot taken then has the new size.
size() { xdotool getwindowgeometry --shell "$id" | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w "x" h}'; }
is_size() { [ "$(size)" = "$1" ]; }
shots() { find "$work/screenshots" -name 'thalor-*.png' | wc -l; }
more_shots() { [ "$(shots)" -gt "$1" ]; }
newest_shot() { find "$work/screenshots" -name 'thalor-*.png' | sort | tail -n 1; }
switch_to() {
  local want=$1 picture=$2 before
  xdotool key --window "$id" alt+Return
  if ! wait_for 30 is_size "$want"; then
    echo "window-test: Alt+Enter: the window is $(size), not $want" >&2
    return 1
  fi
  # Screenshot names count seconds: a second apart, each F12 makes a new file.
  sleep 1.2
  before=$(shots)
  xdotool key --window "$id" F12
  if ! wait_for 30 more_shots "$before"; then
    echo "window-test: F12 at $want wrote no screenshot" >&2
    return 1
  fi
  local got
  got=$(identify -format '%wx%h' "$(newest_shot)")
  if [ "$got" != "$want" ]; then
    echo "window-test: at $want the game drew a ${got} screen" >&2
    return 1
  fi
  sleep 1
  import -window root "$work/$picture"
}
screen=$(xdotool getdisplaygeometry | tr " " x)
if ! switch_to "$screen" fullscreen.png || ! switch_to 640x360 windowed.png; then
  kill "$pid" 2>/dev/null || true
  exit 1
fi

# Escape goes back to the title screen with the world paused, Resume returns to it, F5 makes
# the quicksave; Escape twice (the world, then the title screen) ends the program, leaving
# the world's autosave.
xdotool key --window "$id" Escape
sleep 2
import -window root "$work/paused.png"
xdotool mousemove --window "$id" 320 139
sleep 0.5
xdotool click --window "$id" 1
sleep 2
xdotool key --window "$id" F5
sleep 2
import -window root "$work/quicksave.png"
xdotool key --window "$id" Escape
sleep 2
xdotool key --window "$id" Escape
status=0
wait "$pid" || status=$?
echo "window-test: exit status $status" >&2
[ "$status" = 0 ] || exit "$status"
for save in quicksave.hvsave autosave-1.hvsave; do
  if [ ! -s "$saves/$save" ]; then
    echo "window-test: no $save in $saves" >&2
    exit 1
  fi
done
