#!/usr/bin/env bash
# On an X server: Qt's own words name settings files (-reverse is the profile -reverse.INI in
# the current folder, "-style fusion -session x" ends with x.INI), and Ctrl+C and Ctrl+V copy
# and paste through the real clipboard while C and V keep their functions.
source "$(dirname "$0")/lib.sh"

clip_out() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# The clipboard's text once it equals $1, or a failure after about 5 seconds.
expect_clipboard() {
  local text="" i
  for i in $(seq 50); do
    text=$(clip_out)
    [ "$text" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2: the clipboard holds '$text', expected '$1'"
}

# Answers the first-use question No and prints the main window's id. (Esc resets before each
# sum below, so that a digit does not extend the number before it.)
answer_no() {
  local question
  question=$(find_window "Hello New User!!")
  focus_window "$question"
  press n
  # The focus leaves with the question: wait until it is gone before focusing the calculator.
  local i
  for i in $(seq 100); do
    xdotool search --onlyvisible --name '^Hello New User!!$' >/dev/null 2>&1 || break
    sleep 0.05
  done
  find_window "Zentally v1.03"
}

start_xvfb
mkdir -p "$WORK/run"
cd "$WORK/run" || fail "no work folder"

start_zentally -reverse
main=$(answer_no)
focus_window "$main"

press 4 2 ctrl+c
expect_clipboard 42 "4 2 Ctrl+C"
press Escape 0 c ctrl+c  # cos 0 in degrees
expect_clipboard 1 "0 C Ctrl+C (C is still cos)"
# The program handles its keys before the clipboard request that follows them.
press Escape 2 ctrl+shift+c
[ "$(clip_out)" = 1 ] || fail "Ctrl+Shift+C copied: the clipboard holds '$(clip_out)'"
press ctrl+c
expect_clipboard 2 "2 Ctrl+Shift+C Ctrl+C (Ctrl+Shift+C is no function)"
press Escape Caps_Lock 0 c ctrl+c Caps_Lock
expect_clipboard 1 "Caps Lock 0 C Ctrl+C (Caps Lock C is cos, Caps Lock Ctrl+C copies)"

printf '7.5' | timeout 5 xclip -i -selection clipboard
press Escape ctrl+v asterisk 2 Return ctrl+c
expect_clipboard 15 "7.5 pasted with Ctrl+V, times 2"
press Escape 4 v ctrl+c  # 1/x
expect_clipboard 0.25 "4 V Ctrl+C (V is still 1/x)"

stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGTERM"
[ -f "$WORK/run/-reverse.INI" ] || fail "zentally -reverse did not keep -reverse.INI: $(ls -A "$WORK/run")"
grep -qx 'FirstUse=0' "$WORK/run/-reverse.INI" || fail "-reverse.INI does not hold the answered question"

start_zentally -style fusion -session x
answer_no >/dev/null
stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGTERM"
[ -f "$WORK/run/x.INI" ] || fail "'-style fusion -session x' did not keep x.INI: $(ls -A "$WORK/run")"
[ ! -e "$WORK/run/fusion.INI" ] || fail "of two profile words the first was used"
echo "arguments: -reverse kept -reverse.INI, -session x kept x.INI; Ctrl+C, Ctrl+V through the clipboard"
