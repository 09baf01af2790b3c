#!/usr/bin/env bash
# ./run.sh without a desktop: it says which variables are missing and ends with status 1
# before it installs or builds anything.
# Usage: check_run_needs_display.sh <source folder>
set -euo pipefail

root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A sudo and an apt-get that record being called stand in front of the real ones.
mkdir "$work/bin"
for tool in sudo apt-get cmake ninja; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" \
  ZENTALLY_BUILD_DIR="$work/build" timeout 20 bash "$root/run.sh" >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "exit status $status without a display, expected 1"
grep -q 'DISPLAY' "$work/err" && grep -q 'WAYLAND_DISPLAY' "$work/err" ||
  fail "the message does not name DISPLAY and WAYLAND_DISPLAY: $(cat "$work/err")"
[ ! -e "$work/called" ] || fail "tools ran before the display check: $(cat "$work/called")"
[ ! -e "$work/build" ] || fail "a build folder was made"
echo "run.sh without a display: status 1, nothing installed or built"
