#!/usr/bin/env bash
# Takes docs/screenshot.png from the real program on an X server of its own (Xvfb), with a
# temporary settings file, after a short calculation.
# Usage: scripts/screenshot.sh [zentally binary] [output png]
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/zentally}
output=${2:-$root/docs/screenshot.png}
source "$root/tests/e2e/lib.sh" "$binary"

start_xvfb
printf '[Window]\nPosX=0\nPosY=0\nWidth=520\nHeight=420\n[Settings]\nFirstUse=0\n' >"$WORK/shot.INI"
start_zentally "$WORK/shot.INI" /nosave
window=$(find_window "Zentally v1.03")
focus_window "$window"
xdotool type --delay 60 '22/7='
press Delete
clipboard_text >/dev/null || fail "the calculation was not finished"
sleep 0.5  # let the last repaint reach the server
mkdir -p "$(dirname "$output")"
import -window "$window" "$output" || fail "import could not take the window"
stop_zentally TERM
echo "wrote $output"
