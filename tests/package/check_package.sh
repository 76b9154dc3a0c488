#!/usr/bin/env bash
# Builds the .deb from a build tree, unpacks it into a scratch root and checks what a user
# would get: the program and the teacher's kit run, the desktop files validate, the icons,
# manuals, guide and licences are there, and lintian has nothing to say.
# Usage: check_package.sh BUILD_DIR VERSION [BUILD_TYPE]
set -euo pipefail
build=$1 version=$2 build_type=${3:-Release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=("$work"/out/tintavel_"$version"_*.deb)
[ -f "${deb[0]}" ] || { ls "$work/out"; echo "FAIL: no tintavel_${version}_*.deb"; exit 1; }
echo "package: ${deb[0]##*/}, $(stat -c %s "${deb[0]}") bytes"

field() { dpkg-deb -f "${deb[0]}" "$1"; }
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
field Depends | grep -q 'libsdl2-2.0-0' || fail "Depends lacks SDL: $(field Depends)"
maintainer=$(field Maintainer)
[[ "$maintainer" =~ ^[^\<\>]+\ \<[^@\ ]+@[^@\ ]+\>$ && "$maintainer" != *tintavel@example.org* ]] ||
  fail "Maintainer is '$maintainer'"

# Lintian at every level, info and pedantic included; data/lintian-overrides says why for
# what it answers. Debian's hardening flags go into optimised builds only (fortification
# needs the optimiser, and the sanitizers do that checking in a test build).
suppress=()
if [[ ! "$build_type" =~ ^(Release|RelWithDebInfo)$ ]]; then
  echo "a $build_type build: lintian's hardening tags are left to an optimised build"
  suppress=(--suppress-tags hardening-no-bindnow,hardening-no-fortify-functions)
fi
if ! lintian --pedantic --display-info --fail-on error,warning,info,pedantic "${suppress[@]}" "${deb[0]}" \
  >"$work/lintian.log" 2>&1; then
  cat "$work/lintian.log"
  fail "lintian"
fi

root=$work/root
dpkg -x "${deb[0]}" "$root"
share=$root/usr/share

program=$root/usr/games/tintavel
[ -x "$program" ] || fail "no executable usr/games/tintavel"
out=$(env -u LD_LIBRARY_PATH "$program" --version) || fail "--version exited $?"
[ "$out" = "tintavel $version" ] || fail "--version printed '$out'"

entry=$share/applications/tintavel.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx 'Categories=Education;Game;KidsGame;' "$entry" || fail "desktop entry's categories"
for key in 'Keywords=' 'Name=' 'Comment=' 'Comment\[de\]=' 'Comment\[fr\]=' 'Comment\[es\]=' 'Keywords\[de\]='; do
  grep -q "^$key" "$entry" || fail "desktop entry lacks $key"
done
exec_path=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ "$exec_path" = /usr/games/tintavel ] || fail "Exec is '$exec_path', not the packaged program"

metainfo=$share/metainfo/io.github.tintavel.tintavel.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate --pedantic"
# The tree check also finds the desktop entry the metainfo launches.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
for text in '<url type="homepage">https://' '<screenshot type="default">' '/screenshots/colouring.png</image>' \
  '<control>touch</control>' '<control>gamepad</control>' '<control>pointing</control>' '<content_rating type="oars-1.1"'; do
  grep -qF "$text" "$metainfo" || fail "metainfo lacks $text"
done
# The screenshots it names are made by the build, for the site that serves them.
for shot in $(grep -o 'screenshots/[a-z]*\.png' "$metainfo"); do
  file -b "$build/$shot" 2>/dev/null | grep -q "PNG image data, 640 x 480," || fail "$shot: $(file -b "$build/$shot")"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

# Each size drawn with a transparent background: clear corners, an opaque middle.
alpha_at() {
  python3 - "$@" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
w, h, depth, kind = struct.unpack('>IIBB', data[16:26])
assert (depth, kind) == (8, 6), 'not 8-bit RGBA'
idat, i = b'', 8
while i < len(data):
    n, tag = struct.unpack('>I4s', data[i:i + 8])
    if tag == b'IDAT': idat += data[i + 8:i + 8 + n]
    i += 12 + n
raw, rows, prev, stride = zlib.decompress(idat), [], bytearray(w * 4), w * 4
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for x in range(stride):
        a = line[x - 4] if x >= 4 else 0
        b, c = prev[x], prev[x - 4] if x >= 4 else 0
        p = a + b - c
        pred = [0, a, b, (a + b) // 2, a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c][f]
        line[x] = (line[x] + pred) & 255
    rows.append(line); prev = line
print(' '.join(str(rows[int(float(y) * (h - 1))][int(float(x) * (w - 1)) * 4 + 3])
               for x, y in zip(sys.argv[2::2], sys.argv[3::2])))
PY
}
for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/tintavel.png
  file -b "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon $size: $(file -b "$icon")"
  [ "$(alpha_at "$icon" 0 0 1 0 0 1 1 1 0.5 0.6)" = "0 0 0 0 255" ] || fail "icon $size: corners not clear or middle not opaque"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/tintavel.svg" || fail "no scalable icon"

man=$share/man/man6/tintavel.6.gz
if gzip -t "$man"; then
  page=$(zcat "$man")
  grep -q "^\.TH TINTAVEL 6 .*tintavel $version" <<<"$page" || fail "man page heading lacks section 6 or $version"
  # Every option the program lists is documented.
  for opt in $("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "${opt//-/\\\\-}" <<<"$page" || fail "man page lacks $opt"
  done
  warnings=$(groff -man -Tutf8 -ww -z <<<"$page" 2>&1) || true
  [ -z "$warnings" ] || fail "groff: $warnings"
else
  fail "no gzipped man page usr/share/man/man6/tintavel.6.gz"
fi

copyright=$share/doc/tintavel/copyright
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not machine-readable"
for text in 'License: Expat' 'Copyright: 2015-2016 VileR' 'License: CC-BY-SA-4.0' \
  'Attribution-ShareAlike 4.0 International Public' 'Px_IBM_CGA.ttf'; do
  grep -qF "$text" "$copyright" || fail "copyright lacks '$text'"
done

example=$share/doc/tintavel/examples/tintavel.conf
[ -f "$example" ] || fail "no example settings file"
# As shipped the example changes nothing; with its lines taken in, each is one the program
# takes (the pictures folder it names need not exist here).
conf=$work/conf && mkdir -p "$conf/tintavel"
shown=$(TINTAVEL_MACHINE_SETTINGS="$example" XDG_CONFIG_HOME=$conf env -u LD_LIBRARY_PATH "$program" --settings 2>&1)
grep -v '^#' <<<"$shown" | grep -v '# default$' && fail "the example as shipped sets something"
sed -n 's/^#\([a-z-]* = .*\)/\1/p' "$example" | grep -v '^pictures' >"$conf/tintavel/tintavel.conf"
errors=$(TINTAVEL_MACHINE_SETTINGS=/nowhere XDG_CONFIG_HOME=$conf env -u LD_LIBRARY_PATH "$program" --settings 2>&1 >/dev/null)
[ -z "$errors" ] || fail "the example's settings are refused: $errors"
[ -s "$conf/tintavel/tintavel.conf" ] || fail "the example has no settings to take in"

zcat "$share/doc/tintavel/changelog.gz" >"$work/changelog" || fail "no changelog.gz"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "changelog's last entry is not $version"

# The teacher's kit: the tools run, with their manuals; the guide, its images and the
# examples are where tintavel(6) says.
doc=$share/doc/tintavel
for tool in tintavel-pictures tintavel-scene; do
  [ -x "$root/usr/bin/$tool" ] || fail "no usr/bin/$tool"
  manual=$share/man/man1/$tool.1.gz
  warnings=$(zcat "$manual" | groff -man -Tutf8 -ww -z 2>&1) || fail "no manual $manual"
  [ -z "$warnings" ] || fail "$tool(1): $warnings"
done
env -u LD_LIBRARY_PATH "$root/usr/bin/tintavel-pictures" --check "$doc/examples/pumpkin.tvpic" \
  --png "$work/pumpkin.png" >/dev/null || fail "tintavel-pictures cannot check the example"
file -b "$work/pumpkin.png" | grep -q "PNG image data, 640 x 350" || fail "tintavel-pictures drew no PNG"
printf 'circle 320,175 50 7\n' >"$work/scene"
env -u LD_LIBRARY_PATH "$root/usr/bin/tintavel-scene" "$work/scene" --png "$work/scene.png" ||
  fail "tintavel-scene does not run"
for f in pictures.md examples/pumpkin.tvpic examples/snowman.tvpic $(grep -o 'images/[a-z0-9_-]*\.png' "$doc/pictures.md" 2>/dev/null); do
  [ -s "$doc/$f" ] || fail "no $f in /usr/share/doc/tintavel"
done
for path in /usr/share/doc/tintavel/pictures.md /usr/share/doc/tintavel/examples/; do
  grep -qF "$path" <<<"${page:-}" || fail "tintavel(6) does not point to $path"
done

[ "$failures" -eq 0 ] || exit 1
echo "package checks passed"
