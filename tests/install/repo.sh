#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# zol-pack repo as a school uses it: two tests' packages make a repository
# that apt (with folders of its own, not the machine's) reads from a file:
# source; a second call adds a new version, which apt then offers; two
# packages of one name and version are refused with one line and change
# nothing.
#   repo.sh ZOL_PACK SOURCE_DIR
set -euo pipefail
pack="$(realpath "$1")" root="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "$*"; exit 1; }

mkdir debs v2
"$pack" deb -o debs "$root/examples/avtori-i-tvorbi.toml" >/dev/null
"$pack" deb -o debs "$root/examples/armeiski-chinove.toml" >/dev/null 2>&1
sed 's/^title = /version = "1.1"\ntitle = /' "$root/examples/armeiski-chinove.toml" >v2/armeiski-chinove.toml
"$pack" deb -o v2 v2/armeiski-chinove.toml >/dev/null 2>&1
[ -f v2/zol-armeiski-chinove_1.1-1_amd64.deb ] || fail "no version 1.1: $(ls v2)"

mkdir -p apt/lists/partial apt/cache/archives/partial
echo "deb [trusted=yes] file:$work/repo ./" >apt/sources.list
apt=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
  -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" -o Debug::NoLocking=1)
candidate() { apt-cache "${apt[@]}" policy "$1" | awk '/Candidate:/ { print $2 }'; }

"$pack" repo repo debs/*.deb >repo.log 2>&1 || fail "zol-pack repo: $(cat repo.log)"
grep -q "deb \[trusted=yes\] file:$work/repo ./" repo.log || fail "the sources line: $(cat repo.log)"
apt-get "${apt[@]}" update >update.log 2>&1 || fail "apt-get update: $(cat update.log)"
[ "$(candidate zol-avtori-i-tvorbi)" = 1.0-1 ] || fail "zol-avtori-i-tvorbi: $(candidate zol-avtori-i-tvorbi)"
[ "$(candidate zol-armeiski-chinove)" = 1.0-1 ] || fail "zol-armeiski-chinove: $(candidate zol-armeiski-chinove)"

"$pack" repo repo v2/*.deb >repo.log 2>&1 || fail "zol-pack repo, a second time: $(cat repo.log)"
apt-get "${apt[@]}" update >update.log 2>&1 || fail "apt-get update: $(cat update.log)"
[ "$(candidate zol-armeiski-chinove)" = 1.1-1 ] || fail "the new version: $(candidate zol-armeiski-chinove)"
[ "$(candidate zol-avtori-i-tvorbi)" = 1.0-1 ] || fail "the other test went: $(candidate zol-avtori-i-tvorbi)"

# One name and version twice: one line, status 1, the repository as it was.
cp debs/zol-avtori-i-tvorbi_1.0-1_amd64.deb twice.deb
before="$(cd repo && find . -type f -exec md5sum {} + | sort)"
status=0
"$pack" repo repo debs/zol-avtori-i-tvorbi_1.0-1_amd64.deb twice.deb >twice.out 2>twice.err || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <twice.err)" -eq 1 ] && grep -q 'един и същи пакет' twice.err \
  || fail "the same package twice: $status $(cat twice.err)"
[ "$(cd repo && find . -type f -exec md5sum {} + | sort)" = "$before" ] || fail "the repository changed"
echo "zol-pack repo: apt reads the repository, a new version comes with it, a package twice is refused"
