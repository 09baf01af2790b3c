#!/usr/bin/env bash
# The tape on a real X server: two calculations typed, Ctrl+T opens the tape window, Ctrl+A
# and Ctrl+C copy its lines to the real clipboard; the tape's file and the window's place are
# written at the close, and the next run opens the tape again with the same lines, and Enter
# enters a line's result. Shift+F10 and the Menu key open the background menu. Under /nosave
# nothing is written.
source "$(dirname "$0")/lib.sh"

start_xvfb
TAPE_FILE=$WORK/home/.local/state/zentally/tape.txt
PROFILE=$WORK/tape.INI
printf '[Settings]\nFirstUse=0\n' >"$PROFILE"

start_zentally "$PROFILE"
main=$(find_window "Zentally v1.03")
focus_window "$main"
xdotool type --delay 60 '2+3*4='
press Escape  # Reset: a group may not follow a result
xdotool type --delay 60 '(2+3)*4='
press ctrl+t
tape=$(find_window "Zentally Tape")
focus_window "$tape"
press ctrl+a ctrl+c
copied=$(clipboard_text) || fail "nothing on the clipboard after Ctrl+C in the tape"
expected=$'2 + 3 × 4 = 14\n(2 + 3) × 4 = 20'
[ "$copied" = "$expected" ] || fail "the tape copied '$copied', expected '$expected'"

wait_until_signals_caught
stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGTERM"
[ "$(cat "$TAPE_FILE" 2>/dev/null)" = "$expected" ] || fail "tape file holds '$(cat "$TAPE_FILE" 2>/dev/null)'"
grep -qx 'Open=1' "$PROFILE" || fail "the open tape was not remembered: $(cat "$PROFILE")"

# The next run opens the tape where it was, with its lines.
start_zentally "$PROFILE"
find_window "Zentally v1.03" >/dev/null
tape=$(find_window "Zentally Tape")
focus_window "$tape"
press ctrl+a ctrl+c
again=$(clipboard_text) || fail "nothing on the clipboard after the restart"
[ "$again" = "$expected" ] || fail "after the restart the tape copied '$again'"

# Enter on the last line enters its result into the calculator, which copies it.
press End Return
main=$(find_window "Zentally v1.03")
focus_window "$main"
press Delete  # Copy
entered=$(clipboard_text) || fail "nothing on the clipboard after Copy"
[[ "$entered" =~ ^20(\.0*)?$ ]] || fail "the tape's last line entered '$entered', expected 20"

# The background menu from the keyboard: Shift+F10 then D for the Dark colours, the Menu key
# then W for Always on top; both are saved.
press shift+F10
sleep 0.5
press d
press Menu
sleep 0.5
press w
wait_until_signals_caught
stop_zentally TERM
grep -qx 'DigitB=0x3A3A3A' "$PROFILE" || fail "the Dark colours chosen with Shift+F10 were not saved"
grep -qx 'OnTop=1' "$PROFILE" || fail "Always on top chosen with the Menu key was not saved"

# /nosave: the tape is shown, but nothing is written.
cp "$TAPE_FILE" "$WORK/tape.before"
start_zentally /nosave "$PROFILE"
main=$(find_window "Zentally v1.03")
focus_window "$main"
xdotool type --delay 60 '7*6='
wait_until_signals_caught
stop_zentally TERM
cmp -s "$TAPE_FILE" "$WORK/tape.before" || fail "the tape file changed under /nosave"
echo "tape: lines copied, kept across a restart, entered again; nothing written under /nosave"
