#!/usr/bin/env bash
# The first title frame with 15 scanned A4 pages (2480 x 3508 PNG) in the pictures folder,
# against none, in the same run: the pictures are read after the first frame, so it comes
# no later.
#
#   bench/startup_images.sh [BUILD] [RUNS]     (defaults: build, 9)
set -euo pipefail

BUILD=${1:-build}
RUNS=${2:-9}
here=$(dirname "$0")
[[ -x "$BUILD/bench/image_bench" ]] || { echo "startup_images: build the benchmarks first" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/none" "$data/with/tintavel/pictures"
"$BUILD/bench/image_bench" --write-page "$data/page.png" --benchmark_filter=none >/dev/null 2>&1
for i in $(seq -w 1 15); do cp "$data/page.png" "$data/with/tintavel/pictures/page-$i.png"; done
echo -n "no pictures:      "; XDG_DATA_HOME="$data/none" "$here/startup.sh" "$BUILD/tintavel" "$RUNS"
echo -n "15 A4 PNG pages:  "; XDG_DATA_HOME="$data/with" "$here/startup.sh" "$BUILD/tintavel" "$RUNS"
