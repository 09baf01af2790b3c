#!/usr/bin/env bash
# A register survives a restart: 42 stored in register 5, the window closed, the program
# started again on the same profile and register 5 recalled. A run with /nosave then
# changes nothing on disk.
source "$(dirname "$0")/lib.sh"

start_xvfb
profile="$WORK/regs.INI"
printf '[Settings]\nFirstUse=0\n' >"$profile"

start_zentally "$profile"
main=$(find_window "Zentally v1.03")
focus_window "$main"
xdotool type --delay 60 '42'
press Next 5 Delete  # Store (Page Down) into register 5, then Copy
# The clipboard holds 42 once every key before Copy has been handled.
stored=$(clipboard_text) || fail "nothing on the clipboard after Copy"
[[ "$stored" =~ ^42(\.0*)?$ ]] || fail "42 copied as '$stored'"
stop_zentally INT
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGINT"
grep -qx '05=42' "$profile" || fail "register 5 not saved: $(grep '^05=' "$profile")"

start_zentally "$profile"
main=$(find_window "Zentally v1.03")
focus_window "$main"
press Escape Prior 5 Delete  # Reset, Recall (Page Up) register 5, Copy
result=$(clipboard_text) || fail "nothing on the clipboard after Copy"
[[ "$result" =~ ^42(\.0*)?$ ]] || fail "register 5 recalled as '$result', expected 42"
stop_zentally HUP
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGHUP"

before=$(sha256sum <"$profile")
start_zentally "$profile" /NoSave
main=$(find_window "Zentally v1.03")
focus_window "$main"
xdotool type --delay 60 '7'
press Next 5 F3 Delete  # store 7 and change the display mode: neither may reach the disk
clipboard_text >/dev/null || fail "nothing on the clipboard after Copy"
stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS with /nosave"
[ "$(sha256sum <"$profile")" = "$before" ] || fail "/nosave changed the profile"
echo "registers: 42 stored, restarted, recalled as $result; /nosave wrote nothing"
