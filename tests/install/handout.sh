#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# zol-pack deb as a teacher runs it: the example with pictures becomes the
# package a test's package is (its files, validators clean), its program
# starts on an X server showing that test; the runner without a test, or
# with one damaged or cut short, shows one message box and ends with status
# 1; and each error is one Bulgarian line, a non-zero status and no file left.
#   handout.sh ZOL_PACK SOURCE_DIR
set -euo pipefail
pack="$(realpath "$1")" root="$(realpath "$2")"
runner="$(dirname "$pack")/lib/zol/zol-runner"
source "$root/scripts/env.sh"
work="$(mktemp -d)"
mounted=""
cleanup() {
  stop_xvfb
  [ -z "$mounted" ] || umount "$mounted" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$*"; exit 1; }
cd "$work"

# The package: its name, control data and exactly a test's files.
mkdir out
"$pack" deb -o out "$root/examples/lica-na-figuri.toml" >deb.log 2>&1 || fail "zol-pack deb: $(cat deb.log)"
deb=out/zol-lica-na-figuri_1.0-1_amd64.deb
[ -f "$deb" ] || fail "no $deb: $(ls out)"
[ "$(ls -A out | wc -l)" -eq 1 ] || fail "more than the package in the folder: $(ls -A out)"
grep -qF "$deb" deb.log || fail "zol-pack deb does not say where the package went: $(cat deb.log)"
[ "$(dpkg-deb -f "$deb" Package)" = zol-lica-na-figuri ] || fail "Package: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0-1 ] || fail "Version: $(dpkg-deb -f "$deb" Version)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
  grep -q "\b$needed\b" <<<"$(dpkg-deb -f "$deb" Depends)" || fail "Depends lacks $needed"
done
id=bg.zol.zol_lica_na_figuri program=zol-lica-na-figuri
expected="/usr/bin/$program
/usr/share/applications/$id.desktop
/usr/share/doc/$program/changelog.Debian.gz
/usr/share/doc/$program/copyright
/usr/share/lintian/overrides/$program
/usr/share/man/man1/$program.1.gz
/usr/share/metainfo/$id.metainfo.xml"
for size in 16 32 48 64 128 256; do
  expected+=$'\n'"/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
actual="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' | sort)"
[ "$actual" = "$(sort <<<"$expected")" ] || fail "files differ: $(diff <(sort <<<"$expected") <(echo "$actual"))"
[ "$(dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print }')" = "" ] || fail "a folder not 755"
dpkg-deb -x "$deb" x
desktop-file-validate "x/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "x/usr/share/metainfo/$id.metainfo.xml" >/dev/null
grep -qx "Exec=$program" "x/usr/share/applications/$id.desktop" || fail "Exec"
grep -qx "Name=ZOL по математика - лица на фигури" "x/usr/share/applications/$id.desktop" || fail "Name"
warnings="$(man --warnings -E UTF-8 -l "x/usr/share/man/man1/$program.1.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "manual page: $warnings"
zcat "x/usr/share/doc/$program/changelog.Debian.gz" | head -n1 | grep -q "^$program (1.0-1) " || fail "changelog"
grep -q '^Files: translations/qtbase_bg.qm$' "x/usr/share/doc/$program/copyright" || fail "copyright"
cmp -s <(head -c "$(stat -c %s "$runner")" "x/usr/bin/$program") "$runner" || fail "the program is not the runner"

# The files zol-pack fills in are those a build of the same test configures
# (scripts/run FILE's road), byte for byte: the example, and a title with
# the characters each file spells in its own way.
printf 'name = "znaci"\ntitle = "А & Б <В> \\"Г\\" \\\\Д - тест"\n[[pair]]\nleft = "а"\nright = "б"\n' >znaci.toml
for source in "$root/examples/lica-na-figuri.toml" znaci.toml; do
  { read -r name; read -r version; read -r menu; } <<<"$("$pack" describe "$source" 2>/dev/null)"
  cmake -S "$root" --preset test-program -B configured \
    -DZOL_TEST_FILE="$(realpath "$source")" -DZOL_PACKAGE_NAME="$name" -DZOL_PACKAGE_VERSION="$version" \
    -DZOL_MENU_NAME="$menu" >configure.log 2>&1 || fail "configuring $source: $(cat configure.log)"
  rm -rf filled && mkdir filled
  "$pack" deb -o filled "$source" >/dev/null 2>&1 || fail "zol-pack deb $source"
  dpkg-deb -x filled/*.deb filled/x
  id="bg.zol.zol_${name//-/_}" usr=filled/x/usr/share
  for pair in "$id.desktop:$usr/applications/$id.desktop" "$id.metainfo.xml:$usr/metainfo/$id.metainfo.xml" \
      "doc/copyright:$usr/doc/zol-$name/copyright" "doc/lintian-overrides:$usr/lintian/overrides/zol-$name"; do
    cmp "configured/${pair%%:*}" "${pair#*:}" || fail "$source: ${pair#*:} differs from the build's"
  done
  cmp configured/zol-"$name".1 <(zcat "$usr/man/man1/zol-$name.1.gz") || fail "$source: the manual page differs"
  cmp configured/doc/changelog.Debian <(zcat "$usr/doc/zol-$name/changelog.Debian.gz") || fail "$source: the changelog"
  desktop-file-validate "$usr/applications/$id.desktop"
  appstreamcli validate --no-net --explain "$usr/metainfo/$id.metainfo.xml" >/dev/null
  rm -rf configured
done

# The programs on an X server: the test's window, or one message box that
# Enter closes, and the status. The tests' own platform (offscreen) shows
# no window there.
start_xvfb
export QT_QPA_PLATFORM=xcb
window_of() { timeout 60 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1; }
"x/usr/bin/$program" >run.log 2>&1 &
pid=$!
[ -n "$(window_of 'лица на фигури$')" ] || { kill "$pid"; fail "no window of the test: $(cat run.log)"; }
kill "$pid" && wait "$pid" 2>/dev/null || true

size="$(stat -c %s "x/usr/bin/$program")"
cp "$runner" bare
cp "x/usr/bin/$program" damaged
printf '\x55' | dd of=damaged bs=1 seek=$((size - 2000)) conv=notrunc status=none
head -c $((size - 5)) "x/usr/bin/$program" >cut
chmod +x bare damaged cut
for image in bare damaged cut; do
  status=0
  ./"$image" 2>"$image.err" &
  pid=$!
  window="$(window_of '^ZOL$')"
  [ -n "$window" ] || { kill "$pid"; fail "$image: no message box: $(cat "$image.err")"; }
  xdotool windowfocus --sync "$window" key Return
  wait "$pid" || status=$?
  [ "$status" -eq 1 ] || fail "$image: status $status after the message"
  [ "$(wc -l <"$image.err")" -eq 1 ] && grep -q 'тест' "$image.err" || fail "$image: $(cat "$image.err")"
done
stop_xvfb

# expect_error NAME PART COMMAND...: status 1, one line about PART, nothing left in out/.
expect_error() {
  local name="$1" part="$2" status=0
  shift 2
  rm -rf out && mkdir out
  "$@" >"$name.out" 2>"$name.err" || status=$?
  [ "$status" -eq 1 ] || fail "$name: status $status: $(cat "$name.err")"
  [ "$(wc -l <"$name.err")" -eq 1 ] || fail "$name: not one line: $(cat "$name.err")"
  grep -qF -- "$part" "$name.err" || fail "$name: not about „$part“: $(cat "$name.err")"
  [ -z "$(ls -A out 2>/dev/null)" ] || fail "$name: left behind: $(ls -A out)"
}
lica="$root/examples/lica-na-figuri.toml"
expect_error no-folder "изберете друга с -o" "$pack" deb -o out/nyama "$lica"
mkdir tools && ln -s "$(command -v gzip)" tools/gzip
expect_error no-dpkg-deb "dpkg-deb" env PATH="$work/tools" "$pack" deb -o out "$lica"
mkdir -p alone/bin && cp "$pack" alone/bin/ && cp -r "$(dirname "$pack")/share" alone/
expect_error no-runner "zol-runner" alone/bin/zol-pack deb -o out "$lica"
mkdir -p alone/lib/zol && sed 's/ZOL runner [0-9][0-9.]*$/ZOL runner 0.0/' "$runner" >alone/lib/zol/zol-runner
expect_error old-runner "не е от версия" alone/bin/zol-pack deb -o out "$lica"
printf 'title = "Тест"\n[[pair]]\nleft = "a"\nright = "b"\n' >Bez_Imena.toml
expect_error no-name "кратко име" "$pack" deb -o out Bez_Imena.toml
# A refused test: the checker's lines, as zol-pack check gives them; no package.
printf 'name = "t"\ntitle = "Тест"\n[[pair]]\nleft = "a"\nright = \n' >greshka.toml
status=0
"$pack" deb -o out greshka.toml >refused.out 2>refused.err || status=$?
[ "$status" -eq 1 ] && grep -q 'грешка' refused.err && [ -z "$(ls -A out)" ] || fail "refused: $status $(cat refused.err)"
# A disk that fills: a small file system of its own, where root may mount one.
mkdir full
if mount -t tmpfs -o size=1m zol-full "$work/full" 2>/dev/null; then
  mounted="$work/full"
  status=0
  "$pack" deb -o full "$lica" >full.out 2>full.err || status=$?
  [ "$status" -eq 1 ] && [ "$(wc -l <full.err)" -eq 1 ] || fail "a full disk: $status $(cat full.err)"
  [ -z "$(ls -A full)" ] || fail "a full disk: left behind: $(ls -A full)"
  echo "a full disk: $(cat full.err)"
else
  echo "a full disk: not tried (no file system of our own can be mounted here)"
fi
echo "zol-pack deb: a test's package, its program started; runner refusals and errors as expected"
