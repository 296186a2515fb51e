#!/usr/bin/env bash
# Proves the README's two commands on a machine that has nothing installed: makes a minimal
# Debian 12 root with debootstrap from this machine's own apt sources, copies a clean clone of
# the current commit into it, and runs inside it, as a new user would, `scripts/run.sh` and then
# `.ci/run` (or `scripts/test.sh` with --test-only), printing each stage's time. Needs root, and
# downloads a whole system: it is not part of CI.
#
#   scripts/fresh-root.sh [--test-only] [--keep] [ROOT]
#
# ROOT (default /var/tmp/halvenrook-fresh-root) is made anew; --keep leaves it behind for a
# look afterwards (its log files are in ROOT/var/log/halvenrook-*.log either way while it stands).
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD

test_command=.ci/run
keep=0
root=/var/tmp/halvenrook-fresh-root
while [ $# -gt 0 ]; do
  case "$1" in
    --test-only) test_command=scripts/test.sh ;;
    --keep) keep=1 ;;
    -h | --help)
      sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    -*)
      echo "fresh-root: unknown option $1" >&2
      exit 2
      ;;
    *) root=$1 ;;
  esac
  shift
done

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-root: needs root (debootstrap, chroot and mounts)" >&2
  exit 1
fi
case "$root" in
  / | "" | /bin* | /etc* | /usr* | /home | /root | /work | /var | /var/tmp | /tmp)
    echo "fresh-root: refusing to use $root as the root folder" >&2
    exit 1
    ;;
esac
if ! command -v debootstrap >/dev/null 2>&1; then
  echo "fresh-root: installing debootstrap" >&2
  apt-get install -y -qq --no-install-recommends debootstrap >/dev/null ||
    { apt-get update -qq && apt-get install -y -qq --no-install-recommends debootstrap >/dev/null; }
fi

# The machine's own Debian mirror: the first bookworm source in its apt configuration.
mirror=""
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  mirror=$(awk '/^URIs:/ {u=$2} /^Suites:/ && / bookworm( |$)/ {print u; exit}' "$f")
  [ -n "$mirror" ] && break
done
if [ -z "$mirror" ]; then
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    mirror=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' "$f")
    [ -n "$mirror" ] && break
  done
fi
mirror=${mirror:-http://deb.debian.org/debian}

elapsed() { echo $(($(date +%s) - $1)); }
stage() { echo "== fresh-root: $*" >&2; }

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[$i]}" 2>/dev/null || true
  done
  if [ "$keep" -eq 0 ] && [ -d "$root" ]; then
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

if [ -e "$root" ]; then
  # A root left by an earlier run: nothing of it may leak into this one.
  for m in $(awk -v r="$root" '$2 ~ "^"r {print $2}' /proc/mounts | sort -r); do umount -l "$m" || true; done
  rm -rf --one-file-system "$root"
fi
mkdir -p "$root"

t=$(date +%s)
stage "debootstrap bookworm (minbase) from $mirror into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
  tail -30 "$root.debootstrap.log" >&2
  exit 1
}
mv "$root.debootstrap.log" "$root/var/log/halvenrook-debootstrap.log"
debootstrap_s=$(elapsed "$t")

# The machine's Debian sources (updates and security too, so the root gets the packages a new
# machine here would get), its apt settings for them, and its name server.
rm -f "$root/etc/apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && grep -qi 'debian' "$f" && cp "$f" "$root${f}"
done
for f in /etc/apt/apt.conf.d/*; do
  [ -f "$f" ] && grep -q '^Acquire::' "$f" && cp "$f" "$root/etc/apt/apt.conf.d/"
done
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
cp /etc/hosts "$root/etc/hosts" 2>/dev/null || true

# A clean clone of the current commit, as CI makes one, and the shared folder beside it.
stage "clone of $(git rev-parse --short HEAD)"
mkdir -p "$root/work"
git clone -q --no-hardlinks "$src" "$root/work/main"
git -C "$root/work/main" checkout -q "$(git rev-parse HEAD)"
if [ -d "$src/../shared" ]; then cp -r "$src/../shared" "$root/work/shared"; fi

for m in proc sys dev dev/pts; do
  mkdir -p "$root/$m"
  case "$m" in
    proc) mount -t proc proc "$root/proc" ;;
    sys) mount --rbind /sys "$root/sys" ;;
    dev) mount --rbind /dev "$root/dev" ;;
    dev/pts) mount -t devpts devpts "$root/dev/pts" 2>/dev/null || true ;;
  esac
  mounted+=("$root/$m")
done
mkdir -p "$root/dev/shm"
mount -t tmpfs tmpfs "$root/dev/shm" && mounted+=("$root/dev/shm")

inside() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM=dumb CI=true bash -c "cd /work/main && $1"
}

stage "scripts/run.sh (no display: one screenshot)"
t=$(date +%s)
run_status=0
inside "scripts/run.sh" </dev/null >"$root/var/log/halvenrook-run.log" 2>&1 || run_status=$?
run_s=$(elapsed "$t")
tail -5 "$root/var/log/halvenrook-run.log" >&2

stage "$test_command"
t=$(date +%s)
set +eo pipefail
inside "$test_command" </dev/null 2>&1 | tee "$root/var/log/halvenrook-test.log" |
  grep --line-buffered -E '^== |tests passed|tests failed|FAILED|all tests passed|Error' >&2
statuses=("${PIPESTATUS[@]}")
set -eo pipefail
test_status=${statuses[0]}
test_s=$(elapsed "$t")
if [ "$test_status" -ne 0 ]; then tail -60 "$root/var/log/halvenrook-test.log" >&2; fi

echo
echo "fresh root: Debian $(cat "$root/etc/debian_version"), $(chroot "$root" dpkg-query -W -f='${Version}' libgl1-mesa-dri 2>/dev/null || echo 'no') Mesa"
printf '%-28s %6s s\n' "debootstrap" "$debootstrap_s"
printf '%-28s %6s s  status %s\n' "scripts/run.sh" "$run_s" "$run_status"
printf '%-28s %6s s  status %s\n' "$test_command" "$test_s" "$test_status"
[ "$run_status" -eq 0 ] && [ "$test_status" -eq 0 ]
