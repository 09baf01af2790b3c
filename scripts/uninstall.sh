#!/usr/bin/env bash
# Removes what scripts/install.sh installed under a prefix (default /usr/local), following
# the list of files it kept in <prefix>/share/zentally/install_manifest.txt. Settings files
# are the users' own and stay where they are.
#
#   scripts/uninstall.sh [prefix]
set -euo pipefail
prefix=${1:-/usr/local}
case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac
prefix=${prefix%/}
manifest=$prefix/share/zentally/install_manifest.txt

if [ ! -f "$manifest" ]; then
  echo "uninstall.sh: no Zentally installed by scripts/install.sh under $prefix ($manifest is missing)" >&2
  exit 1
fi

SUDO=""
if [ ! -w "$prefix/share/zentally" ] && [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

# Only files inside the prefix are removed, whatever the list says.
while IFS= read -r file || [ -n "$file" ]; do
  case $file in
    "$prefix"/*) case $file in */../*) continue ;; esac; $SUDO rm -f -- "$file" ;;
  esac
done <"$manifest"
$SUDO rm -f -- "$manifest"
# The program's own folders, when nothing else is left in them.
for dir in share/zentally/help share/zentally share/doc/zentally; do
  if [ -d "$prefix/$dir" ]; then $SUDO rmdir --ignore-fail-on-non-empty -- "$prefix/$dir"; fi
done

echo "Zentally removed from $prefix"
if [ -f "$prefix/bin/zentally.INI" ]; then echo "Kept the settings file $prefix/bin/zentally.INI"; fi
