#!/usr/bin/env bash
# The keypad under the real mouse on an X server: clicks give their commands, a drag from one
# key to another gives none, a key released outside the window stays held until a release
# over a key lets it go, and the keyboard still reaches the calculator after the clicks.
source "$(dirname "$0")/lib.sh"

start_xvfb
profile="$WORK/mouse.INI"
printf '[Settings]\nFirstUse=0\n' >"$profile"

start_zentally "$profile"
main=$(find_window "Zentally v1.03")
focus_window "$main"
eval "$(xdotool getwindowgeometry --shell "$main")"  # WIDTH, HEIGHT of the window

# The centre of the key in a column (0 at the left) and row (0, the status line, at the
# bottom) of the face's grid of nine columns and ten rows: a cell is ten units, a gap one.
key_at() {
  local column=$1 row=$2
  echo "$((WIDTH * (11 * column + 6) / 100)) $((HEIGHT - HEIGHT * (11 * row + 6) / 111))"
}
move_to() { xdotool mousemove --window "$main" $(key_at "$1" "$2"); sleep 0.1; }
click_key() { move_to "$1" "$2"; xdotool click 1; sleep 0.1; }

# Keys by their grid cell: 7 (0,4), 8 (1,4), 9 (2,4), 4 (0,3), 5 (1,3), 6 (2,3), 2 (1,2),
# + (3,2), x (3,3), = (4,1).
click_key 0 4; click_key 3 2; click_key 1 4; click_key 4 1  # 7 + 8 = gives 15

move_to 2 4; xdotool mousedown 1; move_to 1 3; move_to 0 3; xdotool mouseup 1  # a drag from 9 to 4

move_to 1 3; xdotool mousedown 1                                 # 5 held ...
xdotool mousemove --window "$main" "$((WIDTH + 50))" "$((HEIGHT + 50))"; sleep 0.1  # ... taken outside
xdotool mouseup 1                                                # and released there
click_key 2 3                                                    # 6 only lets 5 go

click_key 3 3; click_key 1 2; click_key 4 1  # x 2 = gives 30
press plus 1 Return Delete                   # + 1 = from the keyboard, then Copy
result=$(clipboard_text) || fail "nothing on the clipboard after Copy"
[[ "$result" =~ ^31(\.0*)?$ ]] || fail "the clicks and keys gave '$result', expected 31"

stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGTERM"
echo "mouse: 7 + 8 = x 2 = clicked, a drag and a release outside ignored, + 1 = typed: $result"
