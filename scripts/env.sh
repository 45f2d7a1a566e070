# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the scripts (scripts).
#
# Sourced by the scripts: common settings.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"
# The builds (tests, sanitizers, each test's own program) compile the same
# sources again and again: ccache gives an object back when the source, the
# flags and the compiler are the same. The folder a build stands in does not
# count: -ffile-prefix-map maps it away in what the compiler writes, so the
# option itself, which names the folder, is left out of the comparison.
# CMake takes the launchers from the environment when it first configures a
# build. Called here and again after scripts/setup, which installs ccache.
use_compiler_cache() {
  command -v ccache >/dev/null || return 0
  export CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER-ccache}"
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER-ccache}"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR=1
  export CCACHE_IGNOREOPTIONS="${CCACHE_IGNOREOPTIONS:--ffile-prefix-map=*}"
}
use_compiler_cache
# Qt wants a private runtime directory.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "${XDG_RUNTIME_DIR}" ]; then
  export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/zol-runtime-$(id -u)"
fi
mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"

# Starts Xvfb on a display it picks itself and exports DISPLAY: the one way
# the scripts and tests start an X server. stop_xvfb ends it; start_xvfb sets
# an EXIT trap that does, and a script with a trap of its own sets it after
# start_xvfb and calls stop_xvfb from it.
# Qt's D-Bus clients (the screen reader's bridge, the desktop's settings) ask
# for the session bus at start. On an X server without a desktop session
# there is none, and libdbus would start a bus of its own (dbus-launch,
# dbus-daemon) that outlives the program; the program reads no environment,
# so the scripts that start it there point it at an address that never
# answers (no file lies below /dev/null). A bus that exists is kept.
without_session_bus() {
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ ! -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ]; then
    export DBUS_SESSION_BUS_ADDRESS="unix:path=/dev/null/no-session-bus"
  fi
}

start_xvfb() {
  without_session_bus
  local display_file
  display_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  trap stop_xvfb EXIT
  # Xvfb names its display within a second; a busy machine gets ten.
  local start_wait_s=10
  for _ in $(seq $((start_wait_s * 10))); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  if [ ! -s "$display_file" ]; then
    rm -f "$display_file"
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$display_file")"
  rm -f "$display_file"
}

stop_xvfb() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}

# use_test_preset NAME: exports the environment the test preset NAME of
# CMakePresets.json gives the tests (the sanitizers' options, the Qt
# platform), for a script that runs a test program itself.
use_test_preset() {
  local settings setting
  settings="$(cmake -DPRESET="$1" -P "$root/scripts/preset-environment.cmake")" || return 1
  while IFS= read -r setting; do
    export "$setting"
  done <<<"$settings"
}

# with_setup COMMAND...: runs COMMAND, quietly; if it fails, installs what is
# missing (scripts/setup) and runs it once more, showing its messages. So a
# command that needs nothing new pays nothing for the check of the packages.
with_setup() {
  "$@" >/dev/null 2>&1 && return 0
  "$root/scripts/setup" || return 1
  use_compiler_cache
  "$@"
}

# forget_other_generator DIR: removes a build folder that an older script
# made with another generator than the presets' Ninja, which CMake would
# refuse to configure again.
forget_other_generator() {
  if [ -f "$1/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$1/CMakeCache.txt"; then
    rm -rf "$1"
  fi
}

# configure_preset PRESET [CACHE SETTINGS...]: configures the build of a
# configure preset when it has no cache yet, or one with other settings;
# each build afterwards configures itself again when a CMakeLists.txt changes.
configure_preset() {
  local preset="$1" dir
  shift
  dir="$root/build/$preset"
  forget_other_generator "$dir"
  if [ -f "$dir/CMakeCache.txt" ] && cache_has "$dir" "$@"; then
    return 0
  fi
  (cd "$root" && cmake --preset "$preset" "$@" >/dev/null)
}

# cache_has DIR -DNAME=VALUE...: whether the cache of DIR holds each value.
cache_has() {
  local dir="$1" setting name
  shift
  for setting in "$@"; do
    name="${setting#-D}"
    name="${name%%=*}"
    grep -qxF -- "$name:$(cache_type "$dir" "$name")=${setting#*=}" "$dir/CMakeCache.txt" || return 1
  done
}

cache_type() {
  sed -n "s/^$2:\([A-Z]*\)=.*/\1/p" "$1/CMakeCache.txt" | head -n1
}

# Builds the teacher's command zol-pack in build/release (the built-in test's build,
# never given a test source), quietly unless the build fails.
build_checker() {
  with_setup configure_preset release -DZOL_TEST_FILE= || return 1
  build_quietly "$root/build/release" zol_pack
}

# prepare_test FILE [--package]: checks the test source FILE and configures
# the build folder of its own, build/test-NAME (or, for a source without a
# package name, build/test-STEM-HASH). Sets test_build and test_program.
# --package refuses a source without a package name. Messages name FILE as
# given, relative to the current folder.
# parse_test_arguments ARGS...: the test source and the options that choose
# from it (--question N, --title TEXT), as test_file and test_options.
parse_test_arguments() {
  test_file="" test_options=()
  while [ $# -gt 0 ]; do
    case "$1" in
      --question | --title)
        if [ $# -lt 2 ]; then
          echo "$1 иска стойност" >&2
          return 2
        fi
        test_options+=("$1" "$2")
        shift 2
        ;;
      *)
        if [ -n "$test_file" ]; then
          echo "един файл на тест, а не „$test_file“ и „$1“" >&2
          return 2
        fi
        test_file="$1"
        shift
        ;;
    esac
  done
}

# prepare_test FILE [--package] [OPTIONS...]: checks the test source (any
# format; OPTIONS as zol-pack takes them) and configures the build of its
# program in test_build, named test_program.
prepare_test() {
  local file="$1" mode="" description name version menu stem
  shift
  if [ "${1:-}" = "--package" ]; then
    mode="--package"
    shift
  fi
  build_checker || return 1
  description="$("$root/build/release/zol-pack" describe $mode "$@" "$file")" || return 1
  { read -r name; read -r version; read -r menu; } <<<"$description"
  if [ -n "$name" ]; then
    test_build="$root/build/test-$name"
    test_program="zol-$name"
  else
    # The file's stem, as long as a package name may be proposed, and enough
    # of its path's hash to keep two files of one stem apart.
    local stem_length=40 hash_length=8
    stem="$(basename "$file" | tr -c 'A-Za-z0-9-' '-' | cut -c1-"$stem_length")"
    test_build="$root/build/test-$stem-$(realpath -- "$file" | md5sum | cut -c1-"$hash_length")"
    test_program="zol"
  fi
  local question="" title=""
  while [ $# -gt 0 ]; do
    case "$1" in
      --question) question="$2" ;;
      --title) title="$2" ;;
    esac
    shift 2
  done
  configure_test_build "$test_build" "$file" "$name" "$version" "$menu" "$question" "$title"
}

# configure_test_build DIR FILE NAME VERSION MENU [QUESTION] [TITLE]: the
# build of a test's own program (configure preset test-program) in DIR,
# configured only when it has no cache yet or one of another test or title.
configure_test_build() {
  local dir="$1" settings=()
  settings=(-DZOL_TEST_FILE="$(realpath -- "$2")" -DZOL_TEST_QUESTION="${6:-}" -DZOL_TEST_TITLE="${7:-}"
    -DZOL_PACKAGE_NAME="$3" -DZOL_PACKAGE_VERSION="$4" -DZOL_MENU_NAME="$5")
  forget_other_generator "$dir"
  [ -f "$dir/CMakeCache.txt" ] && cache_has "$dir" "${settings[@]}" && return 0
  with_setup cmake -S "$root" --preset test-program -B "$dir" "${settings[@]}" >/dev/null
}

build_quietly() {
  local dir="$1" log status=0
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  log="$(cmake --build "$dir" -j "$jobs" "${targets[@]}" 2>&1)" || status=$?
  local lines
  lines="$(grep -E ': грешка: |, тестът не е построен$' <<<"$log" | awk '!seen[$0]++' || true)"
  [ -n "$lines" ] && echo "$lines" >&2
  if [ "$status" -ne 0 ] && [ -z "$lines" ]; then
    echo "$log" >&2
  fi
  return "$status"
}
