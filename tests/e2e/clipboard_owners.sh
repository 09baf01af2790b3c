#!/usr/bin/env bash
# The real program against clipboard owners of other kinds than xclip. With an owner that
# never answers, Paste gives up after about a second (a blank display, as for an empty
# clipboard) and Copy takes the clipboard without asking that owner anything, so the keys
# that follow are handled at once; each unanswered request used to freeze the window for about
# five seconds, and Paste made three. Texts sent in increments (INCR) and as Latin-1 STRING
# paste like any other, and a very long text is refused without leaving its owner waiting.
# Usage: clipboard_owners.sh <zentally binary> <clipboard_owner binary>
source "$(dirname "$0")/lib.sh"
OWNER=${2:?usage: $0 <zentally binary> <clipboard_owner binary>}
OWNER_PID=""

stop_owner() {
  if [ -n "$OWNER_PID" ]; then
    kill "$OWNER_PID" 2>/dev/null
    wait "$OWNER_PID" 2>/dev/null
    OWNER_PID=""
  fi
}
trap 'stop_owner; cleanup' EXIT

# Another program takes the clipboard: clipboard_owner MODE [TEXT].
start_owner() {
  stop_owner
  : >"$WORK/owner.out"
  "$OWNER" "$@" >"$WORK/owner.out" 2>"$WORK/owner.err" &
  OWNER_PID=$!
  local i
  for i in $(seq 100); do
    grep -qx ready "$WORK/owner.out" && return 0
    sleep 0.05
  done
  fail "clipboard_owner $1 did not take the clipboard: $(cat "$WORK/owner.err")"
}

now_ms() { date +%s%3N; }

# Waits up to 20 s for the clipboard to hold exactly the expected text; the text last read
# goes to CLIPBOARD. Before the calculator's Copy an owner that never answers may hold it, so
# every read has a short timeout.
wait_for_clipboard() {
  local i
  CLIPBOARD=""
  for i in $(seq 100); do
    CLIPBOARD=$(timeout 0.5 xclip -o -selection clipboard 2>/dev/null)
    [ "$CLIPBOARD" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

start_xvfb
profile="$WORK/owners.INI"
printf '[Settings]\nFirstUse=0\n' >"$profile"
start_zentally "$profile"
main=$(find_window "Zentally v1.03")
focus_window "$main"

# Paste then Copy while the owner never answers. The 9 typed before shows that Paste cleared
# the entry (as for an empty clipboard): 9, Paste, 6*7= gives 42, not 96*7.
press 9
start_owner silent
start=$(now_ms)
press Insert  # Paste
xdotool type --delay 60 '6*7='
press Delete  # Copy
wait_for_clipboard 42 || fail "9, Paste from an owner that never answers, 6*7=, Copy gave '$CLIPBOARD', expected 42"
paste_ms=$(( $(now_ms) - start ))
# Generous: the wait is bounded at about a second; unbounded it took over 20 s.
(( paste_ms < 4500 )) || fail "Paste and Copy with an owner that never answers took $paste_ms ms"

# Copy alone while such an owner holds the clipboard.
start_owner silent
xdotool type --delay 60 '1+2='
start=$(now_ms)
press Delete  # Copy
wait_for_clipboard 3 || fail "1+2= copied as '$CLIPBOARD' over an owner that never answers, expected 3"
copy_ms=$(( $(now_ms) - start ))
(( copy_ms < 3500 )) || fail "Copy over an owner that never answers took $copy_ms ms"

# A text sent one byte at a time.
start_owner increments 2.5
press Insert
xdotool type --delay 60 '*4='
press Delete
wait_for_clipboard 10 || fail "2.5 pasted in increments, times 4, copied as '$CLIPBOARD', expected 10"

# A text far longer than any number, 1.5 MB in pieces of 64 KiB: the entry refuses it (9 is
# cleared as by any Paste), and Paste reads the transfer to its end, so that the owner is not
# left waiting for it.
start_owner increments 7 1500000
press 9 Insert
for i in $(seq 100); do grep -qx sent "$WORK/owner.out" && break; sleep 0.1; done
grep -qx sent "$WORK/owner.out" || fail "Paste left a long transfer in increments unfinished"
xdotool type --delay 60 '+2='
press Delete
wait_for_clipboard 2 || fail "9, Paste of 1.5 MB, +2= copied as '$CLIPBOARD', expected 2"

# Only Latin-1: 3, the middle dot (byte 0xB7), 1/2 is the fraction 3.5.
start_owner latin1 $'3\xb71/2'
press Insert
xdotool type --delay 60 '*2='
press Delete
wait_for_clipboard 7 || fail "Latin-1 3·1/2 pasted, times 2, copied as '$CLIPBOARD', expected 7"

# The calculator's own text, which Qt has at hand: 7 pasted back, plus 1.
stop_owner
press Insert
xdotool type --delay 60 '+1='
press Delete
wait_for_clipboard 8 || fail "the calculator's own 7 pasted back, +1=, copied as '$CLIPBOARD', expected 8"

stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGTERM"
echo "clipboard_owners: silent owner: Paste+Copy $paste_ms ms, Copy $copy_ms ms; increments and Latin-1 pasted"
