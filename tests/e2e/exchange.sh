#!/usr/bin/env bash
# The real program on an X server, with the outside world: Yes to the first-use question
# writes a valid desktop launcher, text another program put on the clipboard is pasted and
# calculated with, and the result is copied back.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_zentally "$WORK/exchange.cfg"

question=$(find_window "Hello New User!!")
focus_window "$question"
press y  # Yes: a launcher on the desktop and in the applications menu
main=$(find_window "Zentally v1.03")

for launcher in "$WORK/home/Desktop/zentally.desktop" "$WORK/home/.local/share/applications/zentally.desktop"; do
  for i in $(seq 50); do [ -f "$launcher" ] && break; sleep 0.1; done
  [ -f "$launcher" ] || fail "no launcher at $launcher after Yes"
  desktop-file-validate "$launcher" || fail "$launcher does not validate"
  grep -qx "Exec=$(readlink -f "$ZENTALLY")" "$launcher" || fail "$launcher does not start $ZENTALLY: $(grep '^Exec=' "$launcher")"
done

# Another program owns the clipboard: a line as a terminal copies it, with its line end.
printf '2.5\n' | xclip -selection clipboard
focus_window "$main"
press Insert  # Paste
xdotool type --delay 60 '*4='
press Delete  # Copy: the calculator owns the clipboard now
result=""
for i in $(seq 50); do
  result=$(xclip -o -selection clipboard 2>/dev/null)
  [ "$result" = 10 ] && break
  sleep 0.1
done
[ "$result" = 10 ] || fail "2.5 pasted, times 4, copied as '$result', expected 10"

stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGTERM"
echo "exchange: launcher valid; pasted 2.5, times 4 copied back as $result"
