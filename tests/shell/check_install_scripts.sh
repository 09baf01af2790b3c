#!/usr/bin/env bash
# scripts/install.sh into a temporary prefix installs a stripped Release program with its
# help, menu entry, icon, metainfo, manual page and copyright, and a list of them for uninstall.sh;
# scripts/uninstall.sh with the same prefix leaves no file behind but the settings.
# Usage: check_install_scripts.sh <source folder> <Release build folder>
set -euo pipefail

root=$1
export ZENTALLY_INSTALL_BUILD=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix=$work/prefix

bash "$root/scripts/install.sh" "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install.sh"; }

for f in bin/zentally share/zentally/help/index.html share/icons/hicolor/scalable/apps/zentally.svg \
         share/applications/zentally.desktop share/metainfo/org.zentally.zentally.metainfo.xml \
         share/man/man1/zentally.1.gz share/doc/zentally/copyright share/zentally/install_manifest.txt; do
  [ -s "$prefix/$f" ] || fail "$f is missing"
done
[ ! -e "$prefix/share/doc/zentally/changelog.Debian.gz" ] || fail "the Debian changelog went into a plain install"
[ -x "$prefix/bin/zentally" ] || fail "bin/zentally is not executable"
readelf -S "$prefix/bin/zentally" | grep -q '\.symtab' && fail "bin/zentally is not stripped"
readelf -S "$prefix/bin/zentally" | grep -q '\.debug_' && fail "bin/zentally carries debug sections"
# The prefix's own folder is writable here, so the settings file goes beside the program.
grep -q "Settings file: $prefix/bin/zentally.INI" "$work/install.log" || fail "install.sh did not say where the settings go"

# Every installed file is in the list uninstall.sh follows, and nothing outside the prefix.
(cd "$prefix" && find . -type f | sed "s|^\.|$prefix|" | grep -v '/install_manifest.txt$' | sort) >"$work/found"
sort "$prefix/share/zentally/install_manifest.txt" >"$work/listed"
diff "$work/found" "$work/listed" >&2 || fail "the manifest does not list exactly the installed files"

# The settings file of a run is the user's: uninstall.sh keeps it.
echo '; settings' >"$prefix/bin/zentally.INI"
bash "$root/scripts/uninstall.sh" "$prefix" >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log"; fail "uninstall.sh"; }
left=$(cd "$prefix" && find . -type f ! -path ./bin/zentally.INI)
[ -z "$left" ] || fail "uninstall.sh left: $left"
[ -f "$prefix/bin/zentally.INI" ] || fail "uninstall.sh removed the settings file"
[ ! -d "$prefix/share/zentally" ] || fail "uninstall.sh left share/zentally"

status=0
bash "$root/scripts/uninstall.sh" "$prefix" >/dev/null 2>&1 || status=$?
[ "$status" != 0 ] || fail "uninstall.sh of nothing succeeded"
echo "install.sh and uninstall.sh: stripped program, data files, manifest; nothing left after removal"
