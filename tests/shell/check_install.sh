#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks that everything landed in
# its place: the program, its help library, the icon, the desktop entry and the AppStream
# metainfo, and that the desktop tools accept the two descriptions.
# Usage: check_install.sh <build folder>
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$prefix/bin/zentally" ] || fail "bin/zentally is missing or not executable"
for f in share/zentally/help/index.html \
         share/icons/hicolor/scalable/apps/zentally.svg \
         share/applications/zentally.desktop \
         share/metainfo/org.zentally.zentally.metainfo.xml; do
  [ -s "$prefix/$f" ] || fail "$f is missing"
done

# The program looks for its help in the data folder of its own prefix.
[ -f "$prefix/bin/../share/zentally/help/index.html" ] || fail "help not beside the program's prefix"

# Every page the help links to was installed with it.
help="$prefix/share/zentally/help"
for page in "$help"/*.html; do
  grep -o 'href="[^"]*"' "$page" | sed 's/^href="//; s/"$//; s/#.*//' | while read -r link; do
    case $link in ''|*:*) continue ;; esac
    [ -f "$help/$link" ] || fail "$(basename "$page") links to missing $link"
  done
done

desktop-file-validate "$prefix/share/applications/zentally.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.zentally.zentally.metainfo.xml" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
echo "install layout ok"
