#!/usr/bin/env bash
# Builds the .deb from a build tree, unpacks it into a scratch root and checks what a user
# would get: the program runs, the desktop files validate, the icons, manual and licences
# are there. Usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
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

root=$work/root
dpkg -x "${deb[0]}" "$root"
share=$root/usr/share

program=$root/usr/games/tintavel
[ -x "$program" ] || fail "no executable usr/games/tintavel"
out=$(env -u LD_LIBRARY_PATH "$program" --version) || fail "--version exited $?"
[ "$out" = "tintavel $version" ] || fail "--version printed '$out'"

entry=$share/applications/tintavel.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
exec_path=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ "$exec_path" = /usr/games/tintavel ] || fail "Exec is '$exec_path', not the packaged program"

metainfo=$share/metainfo/io.github.tintavel.Tintavel.metainfo.xml
# The tree check also finds the desktop entry the metainfo launches.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

for size in 16 22 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/tintavel.png
  file -b "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size," || fail "icon $size: $(file -b "$icon")"
done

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

[ ! -e "$root/usr/bin/tintavel-scene" ] && [ ! -e "$root/usr/games/tintavel-scene" ] ||
  fail "the package carries the development tool tintavel-scene"

[ "$failures" -eq 0 ] || exit 1
echo "package checks passed"
