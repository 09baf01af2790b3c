#!/usr/bin/env bash
# The real program on an X server: SIGTERM during the first-use question, then the question
# answered, 2+3*4= typed, the result copied to the clipboard, SIGTERM closes the window the
# normal way, exit status 0, profile written.
source "$(dirname "$0")/lib.sh"

start_xvfb

# A termination signal while the question waits ends the program normally, unanswered.
start_zentally "$WORK/asked.cfg"
find_window "Hello New User!!" >/dev/null
wait_until_signals_caught
stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGTERM during the first-use question"
if grep -qx 'FirstUse=0' "$WORK/asked.INI" 2>/dev/null; then fail "the unanswered question was saved as answered"; fi

start_zentally "$WORK/calc.cfg"

question=$(find_window "Hello New User!!")
focus_window "$question"
press Escape  # No: no launcher is made
main=$(find_window "Zentally v1.03")
focus_window "$main"
xdotool type --delay 60 '2+3*4='
press Delete  # Copy
result=$(clipboard_text) || fail "nothing on the clipboard after Copy"
[[ "$result" =~ ^14(\.0*)?$ ]] || fail "2+3*4= copied as '$result', expected 14"

stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGTERM"
[ -f "$WORK/calc.INI" ] || fail "no profile written at $WORK/calc.INI"
grep -qx 'FirstUse=0' "$WORK/calc.INI" || fail "FirstUse not cleared in the profile"
grep -qx 'Width=[0-9]*' "$WORK/calc.INI" || fail "no window width in the profile"
[ ! -e "$WORK/home/Desktop/zentally.desktop" ] || fail "a launcher was made although the answer was No"
echo "calculate: 2+3*4= gave $result; profile written; exit status 0"
