#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit tests offscreen,
# end-to-end tests on an X server of their own (Xvfb). Ends with ctest's summary and status.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh test
build=${ZENTALLY_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" -j2
cd "$build"
ctest --output-on-failure -j2 --timeout 900
