#!/usr/bin/env bash
# Installs what building and running need, builds the calculator and starts it. Arguments go
# to the program (for example /nosave, or the settings file to use). Needs a desktop: an X11
# or Wayland session, checked before anything is installed or built.
set -euo pipefail
cd "$(dirname "$0")"

# Qt's own platform choice wins when it is set (for example QT_QPA_PLATFORM=offscreen).
if [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'EOF'
run.sh: no desktop to show the calculator on: neither DISPLAY (X11) nor WAYLAND_DISPLAY
(Wayland) is set. Start ./run.sh from a terminal inside a desktop session, or point DISPLAY
at a running X server (for example DISPLAY=:0). Nothing was installed or built.
To build and run the tests without a desktop, use ./test.sh.
EOF
    exit 1
  fi
  # A Wayland session without XWayland: Qt would otherwise try X11 first and abort.
  if [ -z "${DISPLAY:-}" ]; then export QT_QPA_PLATFORM=wayland; fi
fi

bash scripts/install-deps.sh run
build=${ZENTALLY_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" -j2 zentally
exec "$build/zentally" "$@"
