#!/usr/bin/env bash
# The answers on the terminal: --help and --version print to standard output and end with
# status 0, an unknown --word complains on standard error with status 2. None of them needs a
# display (none is set here, and no Qt platform either), and none writes a file: the work
# folder and the home folder stay empty.
# Usage: terminal.sh <zentally binary> <project version>
source "$(dirname "$0")/lib.sh"
VERSION=${2:?usage: $0 <path of the zentally binary> <project version>}

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$WORK/run" "$WORK/home"
cd "$WORK/run" || fail "no work folder"

# Runs the program in the empty work folder with an empty home; status to STATUS.
answer() {
  HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share" \
    XDG_CACHE_HOME="$WORK/home/.cache" XDG_RUNTIME_DIR="$WORK/home/runtime" \
    timeout 20 "$ZENTALLY" "$@" >"$WORK/out" 2>"$WORK/err"
  STATUS=$?
}

nothing_written() {
  local left
  left=$(find "$WORK/run" "$WORK/home" -mindepth 1 | head -n 5)
  [ -z "$left" ] || fail "$* left files behind: $left"
}

program=$(readlink -f "$ZENTALLY")
beside="$(dirname "$program")/zentally.INI"
if [ -w "$(dirname "$program")" ]; then default_profile=$beside; else default_profile="$WORK/home/.config/zentally/zentally.INI"; fi

answer --help
[ "$STATUS" = 0 ] || fail "--help: exit status $STATUS, expected 0: $(cat "$WORK/err")"
[ ! -s "$WORK/err" ] || fail "--help wrote to standard error: $(cat "$WORK/err")"
head -n 1 "$WORK/out" | grep -qx 'Usage: zentally \[/min\] \[/max\] \[/nosave\] \[settings file\]' ||
  fail "--help: no usage line: $(head -n 1 "$WORK/out")"
for word in /min /max /nosave --version; do
  grep -q -- "^  $word " "$WORK/out" || fail "--help does not explain $word"
done
grep -qxF "Settings file by default: $default_profile" "$WORK/out" ||
  fail "--help does not name the default settings file $default_profile: $(grep -i 'settings file by' "$WORK/out")"
grep -q '^Keys: .*keys\.html' "$WORK/out" || fail "--help does not point to the keys page"
nothing_written "--help"

answer --version
[ "$STATUS" = 0 ] || fail "--version: exit status $STATUS, expected 0"
[ "$(cat "$WORK/out")" = "zentally $VERSION" ] || fail "--version printed '$(cat "$WORK/out")', expected 'zentally $VERSION'"
[ ! -s "$WORK/err" ] || fail "--version wrote to standard error: $(cat "$WORK/err")"
nothing_written "--version"

answer /min --bogus --help
[ "$STATUS" = 2 ] || fail "--bogus: exit status $STATUS, expected 2"
[ ! -s "$WORK/out" ] || fail "--bogus wrote to standard output: $(cat "$WORK/out")"
head -n 1 "$WORK/err" | grep -qx 'zentally: unknown option --bogus' || fail "--bogus: no complaint: $(head -n 1 "$WORK/err")"
grep -q '^Usage: zentally ' "$WORK/err" || fail "--bogus: no usage on standard error"
nothing_written "--bogus"

# A standard output that cannot be written is a failure, not a silent status 0.
if [ -w /dev/full ]; then
  HOME="$WORK/home" timeout 20 "$ZENTALLY" --help >/dev/full 2>/dev/null
  STATUS=$?
  [ "$STATUS" != 0 ] || fail "--help into a full standard output ended with status 0"
  nothing_written "--help >/dev/full"
fi
echo "terminal: --help and --version on standard output with status 0, --bogus status 2, no display, no file"
