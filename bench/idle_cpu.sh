#!/usr/bin/env bash
# Idle CPU of the windowed program: start it under Xvfb, let it settle in a loop that
# waits for input, and report its CPU time over a measuring window as a share of one core.
#
#   bench/idle_cpu.sh [BINARY] [SECONDS]     (defaults: build/tintavel, 10)
#
# Measures the title screen (its lettering shimmers while it waits for a key, so it draws
# about 18 frames a second), then every loop that waits for input: the chooser, colouring,
# the confirmation prompt, the screen saver (it animates), the keyboard pen and the sheet.
# Targets: under 0.5% of one core while a loop waits for input, under 3% while the title or
# the saver animates. Wake-ups are the times the program's threads slept and were woken.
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

SDL_AUDIODRIVER=dummy "$BIN" --scale 1 >/dev/null 2>&1 &
PID=$!
trap 'kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true' EXIT

ticks() {  # user + system time of the process, in clock ticks
  [[ -r /proc/$PID/stat ]] || { echo "idle_cpu: the program ended early" >&2; exit 1; }
  # Fields after the command name, which may hold blanks: utime is field 14, stime 15.
  local rest
  rest=$(sed 's/^.*) //' "/proc/$PID/stat")
  awk '{print $12 + $13}' <<<"$rest"
}

wakeups() {  # times any of its threads went to sleep and was woken
  cat /proc/"$PID"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

measure() {  # prints the share of one core and the wake-ups a second over the measuring window
  local t0 t1 w0 w1 start end
  t0=$(ticks)
  w0=$(wakeups)
  start=$(date +%s.%N)
  sleep "$SECONDS_TO_MEASURE"
  t1=$(ticks)
  w1=$(wakeups)
  end=$(date +%s.%N)
  awk -v d="$((t1 - t0))" -v w="$((w1 - w0))" -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" \
    'BEGIN { printf "%.2f%% of one core, %d wake-ups a second,", 100 * d / hz / (e - s), w / (e - s) }'
}

sleep "$SETTLE"
echo "title screen (animated): $(measure) over ${SECONDS_TO_MEASURE}s"

if command -v xdotool >/dev/null; then
  WIN=$(xdotool search --sync --name '^TINTAVEL' | head -n1)
  xdotool windowfocus "$WIN" 2>/dev/null || true
  # At --scale 1 the window is 640x480: x as on the screen, y stretched by 480/350.
  click() {
    xdotool mousemove --window "$WIN" "$1" "$(awk -v y="$2" 'BEGIN { printf "%d", (y + 0.5) * 480 / 350 }')"
    sleep 0.2
    xdotool click --window "$WIN" 1
    sleep 1
    xdotool mousemove --window "$WIN" 600 200   # off the buttons, over the palette
  }
  report() { echo "$1 $(measure) over ${SECONDS_TO_MEASURE}s"; }
  xdotool key --window "$WIN" space
  sleep "$SETTLE"
  report "picture chooser (idle): "
  click 340 80;  report "colouring loop:         "
  click 40 318;  report "confirmation prompt:    "
  click 290 200; click 10 10; report "screen saver:           "
  xdotool key --window "$WIN" space; sleep 1
  click 280 318; click 200 200; sleep 1
  click 430 245; report "keyboard pen:           "
  xdotool key --window "$WIN" q; sleep 1   # Caps Lock is on: q gives Q
  report "sheet loop:             "
fi