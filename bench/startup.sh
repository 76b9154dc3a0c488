#!/usr/bin/env bash
# Time from starting the windowed program to its first title frame on the screen: start it
# under Xvfb and read the window back until it shows anything but black. Prints the median
# of RUNS starts; each reading of the window adds a few milliseconds to the figure.
#
#   bench/startup.sh [BINARY] [RUNS]     (defaults: build/tintavel, 7)
#
# Target: under 200 ms.
set -euo pipefail

BIN=${1:-build/tintavel}
RUNS=${2:-7}

if [[ -z "${XVFB_INSIDE:-}" ]]; then
  command -v xvfb-run >/dev/null || { echo "startup: xvfb-run is not installed" >&2; exit 2; }
  [[ -x "$BIN" ]] || { echo "startup: no program at $BIN (build it first)" >&2; exit 2; }
  export XVFB_INSIDE=1
  exec xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' "$0" "$BIN" "$RUNS"
fi

shot=$(mktemp)
trap 'rm -f "$shot"' EXIT

# True once the window's pixels, at the end of its dump, hold a colour byte other than 00
# or FF (the padding byte may be either): the title's first frame is brown lettering.
lit() {
  xwd -silent -id "$1" -out "$shot" 2>/dev/null || return 1
  tail -c $((640 * 480 * 4)) "$shot" | LC_ALL=C tr -d '\000\377' | head -c 1 | grep -q .
}

times=()
for _ in $(seq "$RUNS"); do
  start=$(date +%s%N)
  SDL_AUDIODRIVER=dummy "$BIN" --scale 1 >/dev/null 2>&1 &
  pid=$!
  while :; do
    window=$(xdotool search --pid "$pid" --name '^TINTAVEL' 2>/dev/null | head -n 1 || true)
    if [[ -n "$window" ]] && lit "$window"; then break; fi
    if (( ($(date +%s%N) - start) > 10000000000 )); then echo "startup: no title after 10 s" >&2; break; fi
  done
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "startup: first title frame after ${sorted[$((RUNS / 2))]} ms (median of $RUNS: ${times[*]} ms; target 200 ms)"
