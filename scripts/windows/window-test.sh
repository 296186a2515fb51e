#!/usr/bin/env bash
# The Windows program's window under Wine, on the virtual display xvfb-run gives it:
#   window-test.sh PROGRAM.exe GAMEDIR WORKDIR
# Shows the title screen, clicks New Game, presses F12 for a screenshot, then Escape; the
# program must end with status 0. Pictures of the screen land in WORKDIR.
set -euo pipefail
exe=$1 demo=$2 work=$3
cd "$work"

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
xdotool key --window "$id" Escape
status=0
wait "$pid" || status=$?
echo "window-test: exit status $status" >&2
exit "$status"
