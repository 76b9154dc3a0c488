#!/usr/bin/env bash
# What a browser downloads: the browser build's files, each and together, gzipped at -9
# as a server would send them.  bench/web_size.sh [WEB_DIR]   Target: .wasm + .js under 400 KB.
set -euo pipefail
DIR=${1:-build-web/site}
total=0
for f in tintavel.wasm tintavel.js index.html page.css; do
  [[ -f "$DIR/$f" ]] || { echo "web_size: no $DIR/$f (make web first)" >&2; exit 2; }
  raw=$(stat -c %s "$DIR/$f")
  gz=$(gzip -9c "$DIR/$f" | wc -c)
  printf '%-14s %8d bytes, %8d gzipped\n' "$f" "$raw" "$gz"
  case $f in *.wasm|*.js) total=$((total + gz)) ;; esac
done
printf '.wasm + .js    %8d bytes gzipped (%d KB; target: under 400 KB)\n' "$total" $((total / 1024))
