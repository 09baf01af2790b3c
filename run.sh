#!/usr/bin/env bash
# Installs what building and running need, builds the calculator and starts it. Arguments go
# to the program (for example /nosave, or the settings file to use). Needs a desktop: an X11
# or Wayland session, checked before anything is installed or built.
set -euo pipefail
cd "$(dirname "$0")"

# Prints why the calculator could not be shown, or nothing when a desktop is there: an X
# server at DISPLAY (a local one must be listening) or a compositor's socket at
# WAYLAND_DISPLAY. Platforms that draw without a desktop (offscreen, vnc, ...) need neither.
missing_desktop() {
  case ${QT_QPA_PLATFORM:-} in offscreen*|minimal*|vnc*|linuxfb*|eglfs*) return 0 ;; esac
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set"
    return 0
  fi
  local why=() n socket
  if [ -n "${DISPLAY:-}" ]; then
    if [[ $DISPLAY =~ ^:([0-9]+)(\.[0-9]+)?$ ]]; then
      n=${BASH_REMATCH[1]}
      # The server's socket, in the file system or in the abstract namespace.
      if [ -S "/tmp/.X11-unix/X$n" ] || grep -q " @/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
        return 0
      fi
      why+=("no X server listens at DISPLAY=$DISPLAY")
    else
      return 0  # a remote display (host:n), which only connecting can check
    fi
  fi
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    case $WAYLAND_DISPLAY in
      /*) socket=$WAYLAND_DISPLAY ;;
      *) socket=${XDG_RUNTIME_DIR:+$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY} ;;
    esac
    if [ -z "$socket" ]; then
      why+=("WAYLAND_DISPLAY=$WAYLAND_DISPLAY is set but XDG_RUNTIME_DIR, the folder of its socket, is not")
    elif [ -S "$socket" ]; then
      return 0
    else
      why+=("no Wayland compositor listens at WAYLAND_DISPLAY=$WAYLAND_DISPLAY ($socket)")
    fi
  fi
  local IFS=';'
  echo "${why[*]}"
}

why=$(missing_desktop)
if [ -n "$why" ]; then
  cat >&2 <<EOF
run.sh: no desktop to show the calculator on: ${why//;/; }.
Start ./run.sh from a terminal inside a desktop session (X11 or Wayland), or point DISPLAY
at a running X server (for example DISPLAY=:0). Nothing was installed or built.
To build and run the tests without a desktop, use ./test.sh.
EOF
  exit 1
fi

bash scripts/install-deps.sh run
build=${ZENTALLY_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" -j2 zentally
exec "$build/zentally" "$@"
