#!/usr/bin/env bash
# Fifteen picture files that ask for as much drawing as they can (1,500 huge circle arcs
# each) against none: the wall time of a 0.1 s headless run, and the first title frame in a
# window (bench/startup.sh). Both should come out the same with the files as without.
#
#   bench/costly_pictures.sh [BINARY] [RUNS]     (defaults: build/tintavel, 7)
set -euo pipefail

BIN=${1:-build/tintavel}
RUNS=${2:-7}
[[ -x "$BIN" ]] || { echo "costly_pictures: no program at $BIN (build it first)" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/none/tintavel/pictures" "$work/costly/tintavel/pictures"
for i in $(seq -w 1 15); do
  {
    echo "title Costly $i"
    for _ in $(seq 1500); do echo "circle 256,160 32000 7 start=0 end=0.01"; done
  } >"$work/costly/tintavel/pictures/costly$i.tvpic"
done
printf 'wait 0.1\n' >"$work/script"

# The median wall time of RUNS headless runs, in milliseconds.
headless() {
  local times=()
  for _ in $(seq "$RUNS"); do
    local start=$(date +%s%N)
    XDG_DATA_HOME="$work/$1" HOME="$work" "$BIN" --headless --script "$work/script" >/dev/null 2>&1
    times+=($(( ($(date +%s%N) - start) / 1000000 )))
  done
  local sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  echo "${sorted[$((RUNS / 2))]} ms (${times[*]})"
}

for set in none costly; do
  echo "$set: a 0.1 s headless run takes $(headless "$set")"
  XDG_DATA_HOME="$work/$set" HOME="$work" "$here/startup.sh" "$BIN" "$RUNS" | sed "s/^/$set: /"
done
