#!/usr/bin/env bash
# ./run.sh without a usable desktop says what is missing and ends with status 1 before it
# installs or builds anything; with one (or with a platform that needs none) it goes on.
# Usage: check_run_needs_display.sh <source folder>
set -uo pipefail

root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# sudo, apt-get, cmake and ninja that record being called and fail stand in front of the real
# ones, so that a run that gets past the check stops at its first step.
mkdir "$work/bin" "$work/runtime"
for tool in sudo apt-get cmake ninja; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done

# An X display number with no server: neither its socket file nor an abstract socket.
n=987
while [ -e "/tmp/.X11-unix/X$n" ] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do n=$((n + 1)); done

# name | environment | expected: "stop: <text of the message>" or "go"
cases=(
  "nothing set||stop: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set"
  "X server gone|DISPLAY=:$n|stop: no X server listens at DISPLAY=:$n"
  "compositor gone|WAYLAND_DISPLAY=wayland-gone XDG_RUNTIME_DIR=$work/runtime|stop: no Wayland compositor listens at WAYLAND_DISPLAY=wayland-gone"
  "no runtime folder|WAYLAND_DISPLAY=wayland-0|stop: XDG_RUNTIME_DIR, the folder of its socket, is not"
  "both gone|DISPLAY=:$n WAYLAND_DISPLAY=wayland-gone XDG_RUNTIME_DIR=$work/runtime|stop: no X server listens"
  "X11 platform asked|QT_QPA_PLATFORM=xcb|stop: neither DISPLAY"
  "offscreen platform|QT_QPA_PLATFORM=offscreen|go"
  "remote X display|DISPLAY=build-host.invalid:0|go"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name vars expected <<<"$row"
  rm -rf "$work/called" "$work/build"
  status=0
  # shellcheck disable=SC2086  # the row's assignments are split on purpose
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR $vars PATH="$work/bin:$PATH" \
    ZENTALLY_BUILD_DIR="$work/build" timeout 60 bash "$root/run.sh" >"$work/out" 2>"$work/err" || status=$?
  case $expected in
    stop:*)
      [ "$status" = 1 ] || fail "$name: exit status $status, expected 1"
      grep -qF -e "${expected#stop: }" "$work/err" || fail "$name: the message lacks '${expected#stop: }': $(cat "$work/err")"
      grep -q 'Nothing was installed or built' "$work/err" || fail "$name: the message does not say nothing was done"
      [ ! -e "$work/called" ] || fail "$name: tools ran before the display check: $(cat "$work/called")"
      [ ! -e "$work/build" ] || fail "$name: a build folder was made"
      ;;
    go)
      grep -q 'no desktop' "$work/err" && fail "$name: stopped at the display check: $(cat "$work/err")"
      [ -s "$work/called" ] || fail "$name: neither installed nor built anything (status $status)"
      ;;
  esac
done
echo "run.sh: stops without a desktop, names what is missing, goes on with one"
