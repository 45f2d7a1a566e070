#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# zol_pack check as a teacher runs it: what it prints for a file it cannot
# read, how it ends, and what --strict does with warnings; an import; and a
# web page.
#   zol_pack_check.sh ZOL_PACK SOURCE_DIR
set -euo pipefail
pack="$1" root="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "$*"; exit 1; }

# expect STATUS FIRST-LINE-PART ARGS...: the status and the first line printed.
expect() {
  local status="$1" part="$2" out actual=0
  shift 2
  out="$("$pack" check "$@" 2>&1)" || actual=$?
  [ "$actual" -eq "$status" ] || fail "zol_pack check $*: status $actual, not $status: $out"
  grep -qF -- "$part" <<<"$(head -n1 <<<"$out")" || fail "zol_pack check $*: first line is not about „$part“: $out"
  ! grep -q $'[\x01-\x08\x0b-\x1f]' <<<"$out" || fail "zol_pack check $*: a raw control character: $out"
}

mkdir papka
: >prazen.toml
cp "$root/examples/armeiski-chinove.toml" "$root/examples/avtori-i-tvorbi.toml" .
printf 'title = "Тест"\n[[pair]]\nleft = "a"\nright = "b"\npicture = "kartinki\\bulgaria.png"\n' >backslash.toml

expect 1 "papka:1:1: грешка: това е папка, а не файл" papka
expect 1 "nyama.toml:1:1: грешка: няма такъв файл" nyama.toml
expect 1 "prazen.toml:1:1: грешка: файлът е празен" prazen.toml
expect 1 'backslash.toml:5:20: грешка: обратната наклонена черта в „kartinki\bulgaria.png“ прави от „\b“' backslash.toml
expect 0 "avtori-i-tvorbi.toml: леви изрази: 6, десни изрази: 8" avtori-i-tvorbi.toml
# The built-in test written as a source: five warnings, usable; refused with --strict.
expect 0 "armeiski-chinove.toml:45:9: внимание: десният израз „прапорщик, warrant officer “ завършва с интервал" armeiski-chinove.toml
[ "$("$pack" check armeiski-chinove.toml 2>/dev/null)" = "armeiski-chinove.toml: леви изрази: 17, десни изрази: 17, верни двойки: 17, с обяснение: 0, с картина: 0; 5 предупреждения" ] \
  || fail "the summary of armeiski-chinove.toml"
expect 1 "armeiski-chinove.toml:45:9: грешка: десният израз" --strict armeiski-chinove.toml

# An import writes an editable TOML source, its pictures beside it, that the
# checker takes unchanged and that holds the same test.
"$pack" import "$root/examples/lica-na-figuri.toml" vnos/figuri.toml --title "Лица на фигури" >import.out 2>&1 \
  || fail "zol_pack import: $(cat import.out)"
[ "$(ls vnos/figuri-pictures | wc -l)" -eq 7 ] || fail "zol_pack import: pictures $(ls vnos/figuri-pictures)"
expect 0 "vnos/figuri.toml: леви изрази: 7, десни изрази: 7, верни двойки: 7, с обяснение: 7, с картина: 7" \
  vnos/figuri.toml
grep -qx 'title = "Лица на фигури"' vnos/figuri.toml || fail "zol_pack import: the title given"

# Two pictures of one name from two folders are written as the name and the
# name numbered from 2; one file named twice is written once.
mkdir -p dve/a dve/b
cp "$root/examples/pictures/krag.png" dve/a/k.png
cp "$root/examples/pictures/kvadrat.png" dve/b/k.png
printf 'title = "Две картини"\n[[pair]]\nleft = "кръг"\nright = "1"\npicture = "a/k.png"\n[[pair]]\nleft = "квадрат"\nright = "2"\npicture = "b/k.png"\n[[pair]]\nleft = "пак кръг"\nright = "3"\npicture = "a/k.png"\n' >dve/dve.toml
"$pack" import dve/dve.toml vnos/dve.toml >import.out 2>&1 || fail "zol_pack import dve.toml: $(cat import.out)"
[ "$(ls vnos/dve-pictures | tr '\n' ' ')" = "k-2.png k.png " ] || fail "zol_pack import dve.toml: pictures $(ls vnos/dve-pictures)"
cmp -s vnos/dve-pictures/k.png dve/a/k.png && cmp -s vnos/dve-pictures/k-2.png dve/b/k.png \
  || fail "zol_pack import dve.toml: each picture under its name"
[ "$(grep -c '^picture = "dve-pictures/k.png"$' vnos/dve.toml)" -eq 2 ] \
  && grep -qx 'picture = "dve-pictures/k-2.png"' vnos/dve.toml || fail "zol_pack import dve.toml: $(cat vnos/dve.toml)"

# A test without a short name takes its file's name without ".toml"; a file
# name that cannot be one is said.
[ "$("$pack" describe avtori-i-tvorbi.toml | head -n1)" = "avtori-i-tvorbi" ] \
  || fail "zol_pack describe avtori-i-tvorbi.toml: $("$pack" describe avtori-i-tvorbi.toml 2>&1)"
cp avtori-i-tvorbi.toml "Avtori i tvorbi.toml"
out="$("$pack" describe --package "Avtori i tvorbi.toml" 2>&1)" && fail "zol_pack describe --package: no name refused: $out"
grep -qF "името на файла „Avtori i tvorbi“ не става" <<<"$out" || fail "zol_pack describe --package: $out"

# A spreadsheet and a GIFT question import into TOML sources the checker
# takes unchanged; a spreadsheet needs the title it lacks.
expect 1 "stolici.csv:1:1: грешка: електронната таблица не съдържа заглавие" "$root/examples/import/stolici.csv"
cp "$root/examples/import/stolici.csv" "$root/examples/import/reki.gift" .
"$pack" import stolici.csv vnos/stolici.toml --title "Столици на Европа" >import.out 2>&1 \
  || fail "zol_pack import stolici.csv: $(cat import.out)"
expect 0 "vnos/stolici.toml: леви изрази: 7, десни изрази: 8, верни двойки: 7, с обяснение: 3" vnos/stolici.toml
"$pack" import reki.gift vnos/reki.toml >import.out 2>&1 || fail "zol_pack import reki.gift: $(cat import.out)"
expect 0 "vnos/reki.toml: леви изрази: 7, десни изрази: 8, верни двойки: 7" vnos/reki.toml
grep -qx 'title = "Реки и морета"' vnos/reki.toml || fail "zol_pack import reki.gift: the title"

# A question bank's XML carries its pictures: the import writes them out.
cp "$root/examples/import/figuri.xml" "$root/examples/import/vrahove.xml" .
"$pack" import figuri.xml vnos/figuri-xml.toml >import.out 2>&1 || fail "zol_pack import figuri.xml: $(cat import.out)"
[ "$(ls vnos/figuri-xml-pictures | wc -l)" -eq 6 ] || fail "zol_pack import figuri.xml: pictures $(ls vnos/figuri-xml-pictures)"
expect 0 "vnos/figuri-xml.toml: леви изрази: 6, десни изрази: 7, верни двойки: 6, с обяснение: 0, с картина: 6" \
  vnos/figuri-xml.toml
# Packed at build, the pictures come from the file's bytes: the package holds
# them, and the build depends on the file alone.
"$pack" generate figuri.xml figuri.bin figuri.bin.d >import.out 2>&1 || fail "zol_pack generate figuri.xml: $(cat import.out)"
[ "$(stat -c %s figuri.bin)" -gt 100000 ] || fail "zol_pack generate figuri.xml: a package of $(stat -c %s figuri.bin) bytes"
[ "$(grep -c . figuri.bin.d)" -eq 1 ] || fail "zol_pack generate figuri.xml: dependencies $(cat figuri.bin.d)"
# An item of the interchange format, alone and in the folder of an unpacked
# package beside another question; several are listed, --question picks.
"$pack" import vrahove.xml vnos/vrahove.toml >import.out 2>&1 || fail "zol_pack import vrahove.xml: $(cat import.out)"
expect 0 "vnos/vrahove.toml: леви изрази: 5, десни изрази: 6, верни двойки: 5" vnos/vrahove.toml
mkdir -p paket/items
cp vrahove.xml paket/items/1.xml
sed 's/title="[^"]*"/title="Втори"/' vrahove.xml >paket/items/2.xml
printf '<?xml version="1.0"?>\n<assessmentItem title="Избор"><itemBody><choiceInteraction/></itemBody></assessmentItem>\n' \
  >paket/items/0.xml
printf '<manifest/>\n' >paket/imsmanifest.xml
expect 1 "paket/items/0.xml:1:1: внимание: 1 въпрос в папката не е за съответствие" paket
listed="$("$pack" check paket 2>&1 || true)"
grep -qF "paket/items/2.xml:1:1: грешка: въпрос 2 „Втори“: в папката има 2 въпроса за съответствие" <<<"$listed" \
  || fail "zol_pack check paket: the questions listed: $listed"
expect 0 "paket/items/0.xml:1:1: внимание: 1 въпрос в папката не е за съответствие" --question 2 paket
[ "$("$pack" check --question 2 paket 2>/dev/null)" = "paket/items/2.xml: леви изрази: 5, десни изрази: 6, верни двойки: 5, с обяснение: 0, с картина: 0" ] \
  || fail "zol_pack check --question 2 paket"

# A link out of the folder is not followed: neither an item that is a link
# to a file outside, nor a picture that is.
mkdir -p izvan vrazki
sed 's/title="[^"]*"/title="Извън"/' vrahove.xml >izvan/item.xml
sed 's|identifier="musala" matchMax="1">Мусала|identifier="musala" matchMax="1">Мусала <img src="vanka.png" alt="М"/>|' \
  vrahove.xml >vrazki/1.xml
ln -s "$work/izvan/item.xml" vrazki/2.xml
ln -s "$root/docs/main-window.png" vrazki/vanka.png
ln -s / vrazki/koren
expect 1 "vrazki/1.xml:21:9: грешка: картината „vanka.png“: тя е извън папката на пакета" vrazki

# Sizes no test reaches: a picture that says it is 30000 × 30000 pixels is
# refused for its size before it is decoded.
printf '<quiz><question type="matching"><name><text>Ф</text></name>\n<subquestion format="html"><text><![CDATA[кръг <img src="@@PLUGINFILE@@/k.png">]]></text><file name="k.png" encoding="base64">%s</file><answer><text>няма ъгли</text></answer></subquestion>\n</question></quiz>\n' \
  iVBORw0KGgoAAAANSUhEUgAAdTAAAHUwCAYAAABmJ/i6AAAADElEQVR4nGNgoD0AAABkAAGGZDw1AAAAAElFTkSuQmCC >ogromna.xml
expect 1 "ogromna.xml:2:43: грешка: картината „k.png“: тя е 30000 × 30000 пиксела" ogromna.xml

# The messages of a file are bounded: the first 100, and one line for the rest.
{ echo "ляво;дясно"; for i in $(seq 1 130); do echo "л$i;д$i;;;излишно"; done; } >mnogo.csv
out="$("$pack" check --title "Т" mnogo.csv 2>&1 >/dev/null)"
[ "$(wc -l <<<"$out")" -eq 101 ] || fail "zol_pack check mnogo.csv: $(wc -l <<<"$out") lines"
grep -qx "mnogo.csv: и още 30 съобщения след тези 100: поправете първите и проверете файла отново" <<<"$(tail -n1 <<<"$out")" \
  || fail "zol_pack check mnogo.csv: the last line: $(tail -n1 <<<"$out")"

# zol-pack page: the test as one web page, from the page template beside it.
template="$(dirname "$pack")/share/zol/web/zol-runner.html"
if [ -e "$template" ]; then
  "$pack" page --title 'Чинове & <звания> "2"' -o chinove.html >/dev/null || fail "zol-pack page: status $?"
  grep -qF '<title>Чинове &amp; &lt;звания&gt; &quot;2&quot;</title>' chinove.html \
    || fail "zol-pack page: the title is not escaped: $(grep -o '<title>.*</title>' chinove.html)"
  ! grep -qF '@ZOL_' chinove.html || fail "zol-pack page: a place left unfilled"
  [ "$(grep -c 'id="zol-test"' chinove.html)" -eq 1 ] || fail "zol-pack page: not one test in the page"
  "$pack" page avtori-i-tvorbi.toml >/dev/null && [ -s zol-avtori-i-tvorbi.html ] \
    || fail "zol-pack page avtori-i-tvorbi.toml: no zol-avtori-i-tvorbi.html"
fi
# Without the page template (a zol-pack away from its installation): one line, no file.
mkdir -p samotna/bin
cp "$pack" samotna/bin/zol-pack
out="$(cd samotna && bin/zol-pack page 2>&1)" && fail "zol-pack page without its template: status 0"
grep -qF "няма образец на страницата" <<<"$out" || fail "zol-pack page without its template: $out"
[ ! -e samotna/zol.html ] || fail "zol-pack page without its template left zol.html"

echo "zol_pack check and import: every case as expected"
