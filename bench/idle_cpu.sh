#!/usr/bin/env bash
# Idle CPU of the windowed program: start it under Xvfb, let it settle in a loop that
# waits for input, and report its CPU time over a measuring window as a share of one core.
#
#   bench/idle_cpu.sh [BINARY] [SECONDS]     (defaults: build/tintavel, 10)
#
# Measures the title screen (its lettering shimmers while it waits for a key, so it draws
# about 18 frames a second), then the picture chooser after one key, which waits with an
# unchanging screen. Target: under 3% of one core while a loop waits for input.
set -euo pipefail

BIN=${1:-build/tintavel}
SECONDS_TO_MEASURE=${2:-10}
SETTLE=2

if [[ -z "${XVFB_INSIDE:-}" ]]; then
  command -v xvfb-run >/dev/null || { echo "idle_cpu: xvfb-run is not installed" >&2; exit 2; }
  [[ -x "$BIN" ]] || { echo "idle_cpu: no program at $BIN (build it first)" >&2; exit 2; }
  export XVFB_INSIDE=1
  exec xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' "$0" "$BIN" "$SECONDS_TO_MEASURE"
fi

SDL_AUDIODRIVER=dummy "$BIN" >/dev/null 2>&1 &
PID=$!
trap 'kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true' EXIT

ticks() {  # user + system time of the process, in clock ticks
  [[ -r /proc/$PID/stat ]] || { echo "idle_cpu: the program ended early" >&2; exit 1; }
  # Fields after the command name, which may hold blanks: utime is field 14, stime 15.
  local rest
  rest=$(sed 's/^.*) //' "/proc/$PID/stat")
  awk '{print $12 + $13}' <<<"$rest"
}

measure() {  # prints the share of one core over the measuring window
  local t0 t1 start end
  t0=$(ticks)
  start=$(date +%s.%N)
  sleep "$SECONDS_TO_MEASURE"
  t1=$(ticks)
  end=$(date +%s.%N)
  awk -v d="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" \
    'BEGIN { printf "%.2f", 100 * d / hz / (e - s) }'
}

sleep "$SETTLE"
echo "title screen (animated): $(measure)% of one core over ${SECONDS_TO_MEASURE}s"

if command -v xdotool >/dev/null; then
  WIN=$(xdotool search --sync --name '^TINTAVEL$' | head -n1)
  xdotool windowfocus "$WIN" 2>/dev/null || true
  xdotool key --window "$WIN" space
  sleep "$SETTLE"
  echo "picture chooser (idle):  $(measure)% of one core over ${SECONDS_TO_MEASURE}s"
fi
