#!/usr/bin/env bash
# The dependency rule, checked on the sources: nothing under core/ includes ui/, platform/,
# app/ or settings/, nor a Qt header; nothing under settings/ includes ui/, platform/, app/
# or Qt; nothing under platform/ includes ui/, app/ or settings/.
#
#   tests/shell/check_core_includes.sh <source folder>
set -euo pipefail
root=${1:?source folder}
status=0

# Prints the offending lines and fails when any file of the folder includes what it may not.
check() {
  local folder=$1 pattern=$2 found
  found=$(grep -rnE --include='*.cpp' --include='*.h' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" \
          "$root/$folder" || true)
  if [ -n "$found" ]; then
    echo "$folder/ includes what it may not:"
    echo "$found"
    status=1
  fi
}

qt='Q[A-Za-z]+(>|\.h>)|Qt[A-Za-z]*/|qt[a-z]*\.h'
check core "ui/|platform/|app/|settings/|$qt"
check settings "ui/|platform/|app/|$qt"
check platform "ui/|app/|settings/"
[ $status -eq 0 ] && echo "core/, settings/ and platform/ keep to the dependency rule"
exit $status
