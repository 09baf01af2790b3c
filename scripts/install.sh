#!/usr/bin/env bash
# Builds a stripped Release program and installs it with its help pages, menu entry, icon,
# AppStream metainfo and copyright under a prefix, by default /usr/local (for every user;
# through sudo when the prefix is not writable). For one user: scripts/install.sh ~/.local
# scripts/uninstall.sh with the same prefix removes it again.
#
#   scripts/install.sh [prefix]
#
# Environment: ZENTALLY_INSTALL_BUILD  the Release build folder (default build/release)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
prefix=${1:-/usr/local}
case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac
prefix=${prefix%/}
build=${ZENTALLY_INSTALL_BUILD:-$root/build/release}

bash "$root/scripts/install-deps.sh" run
mkdir -p "$(dirname "$build")"
source "$root/scripts/release-build.sh"
release_build "$build" "$prefix"

# Root owns /usr/local; a user's own prefix is written without sudo.
SUDO=""
probe=$prefix
while [ ! -e "$probe" ]; do probe=$(dirname "$probe"); done
if [ ! -w "$probe" ] && [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

$SUDO cmake --install "$build" --strip
# The list of installed files stays with the installation, for uninstall.sh.
$SUDO install -m 644 "$build/install_manifest.txt" "$prefix/share/zentally/install_manifest.txt"
$SUDO rm -f "$build/install_manifest.txt"

echo "Zentally installed under $prefix"
case ":$PATH:" in
  *":$prefix/bin:"*) ;;
  *) echo "Note: $prefix/bin is not on PATH; the menu entry starts 'zentally' from PATH." ;;
esac
if [ -w "$prefix/bin" ]; then
  echo "Settings file: $prefix/bin/zentally.INI (beside the program, whose folder you may write)"
else
  echo "Settings file: \${XDG_CONFIG_HOME:-~/.config}/zentally/zentally.INI of each user"
fi
