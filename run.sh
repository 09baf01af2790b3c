#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it. Arguments go to the program
# (for example /nosave, or the settings file to use).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
build=${ZENTALLY_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" -j2 zentally
exec "$build/zentally" "$@"
