#!/usr/bin/env bash
# Builds the Debian package of the calculator: a stripped Release build installed under /usr,
# with its help pages, icon, desktop entry, AppStream metainfo, copyright and changelog.
#
#   scripts/package.sh [output folder]      (default: the current folder)
#
# Prints the path of the .deb. Install it with: sudo apt install ./zentally_<version>_<arch>.deb
# Environment: ZENTALLY_PACKAGE_BUILD  the Release build folder (default build/package)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:-.}" && cd "${1:-.}" && pwd)
build=${ZENTALLY_PACKAGE_BUILD:-$root/build/package}

bash "$root/scripts/install-deps.sh" package

mkdir -p "$(dirname "$build")"
source "$root/scripts/release-build.sh"
release_build "$build" /usr >&2
(cd "$build" && cpack -G DEB -B "$out" >"$build.cpack.log" 2>&1) || { cat "$build.cpack.log" >&2; exit 1; }
rm -rf "$out/_CPack_Packages"
ls "$out"/zentally_*.deb
