#!/usr/bin/env bash
# Mods in the Windows program under Wine, on the virtual display xvfb-run gives it:
#   mod-test.sh PROGRAM.exe GAMEDIR WORKDIR PACK...
# WORKDIR/exported holds an export whose door sprite is red; PACK... is the command that packs
# its objects, given "-o MODDIR objects" after it. First the door is drawn red headless with
# -mod; then the window runs with -watch and an empty mod folder, the mod is packed while it
# runs, and F12 pictures before and after show the door change. Ends with status 0 when both
# hold.
set -euo pipefail
exe=$1 demo=$2 work=$3
shift 3
pack=("$@")
cd "$work"

view=(-skipmenu -w 640 -h 360 -zoom 1 -posx 16000 -posy 32500)
# The pixels of the door's red in a picture.
red() { convert "$1" -fill black +opaque '#ff0000' -fill white -opaque '#ff0000' \
  -format '%[fx:round(mean*w*h)]' info:; }

"${pack[@]}" -o "$work/mod-headless" objects >/dev/null
wine "$exe" -gamedata "$demo" -mod "$work/mod-headless" "${view[@]}" \
  -screenshot "$work/mod.png" >"$work/headless.log" 2>&1
[ "$(red "$work/mod.png")" -gt 1000 ] || {
  echo "mod-test: -mod: the door is not red ($(red "$work/mod.png") pixels)" >&2
  exit 1
}

mkdir -p "$work/mod-watch" "$work/run"
cd "$work/run"
wine "$exe" -gamedata "$demo" -watch -mod "$work/mod-watch" "${view[@]}" 2>"$work/watch.log" &
pid=$!
window() { xdotool search --onlyvisible --name '^Halvenrook$' 2>/dev/null | head -n 1; }
for _ in $(seq 480); do
  [ -n "$(window)" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.25
done
id=$(window)
[ -n "$id" ] || {
  echo "mod-test: no window ($(tail -n 3 "$work/watch.log"))" >&2
  exit 1
}
sleep 3
xdotool key --window "$id" F12
sleep 1
"${pack[@]}" -o "$work/mod-watch" objects >/dev/null
sleep 3
xdotool key --window "$id" F12
sleep 1
xdotool key --window "$id" Escape
wait "$pid" || {
  echo "mod-test: the program ended with status $? ($(tail -n 3 "$work/watch.log"))" >&2
  exit 1
}
tr -d '\r' <"$work/watch.log" | grep -q 'changed, reloaded in' || {
  echo "mod-test: -watch reloaded nothing ($(tr -d '\r' <"$work/watch.log" | grep watch))" >&2
  exit 1
}
mapfile -t shots < <(ls screenshots/*.png | sort)
[ "${#shots[@]}" = 2 ] || {
  echo "mod-test: ${#shots[@]} pictures, not 2" >&2
  exit 1
}
[ "$(red "${shots[0]}")" = 0 ] && [ "$(red "${shots[1]}")" -gt 1000 ] || {
  echo "mod-test: -watch: red pixels before $(red "${shots[0]}"), after $(red "${shots[1]}")" >&2
  exit 1
}
