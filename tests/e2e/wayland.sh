#!/usr/bin/env bash
# The program on Wayland: a headless weston of its own (pixman renderer, no GPU), Qt's
# wayland platform. The keypad is painted in the profile's colours (read back from a
# screenshot of the compositor), SIGTERM closes the window with status 0 and saves the
# profile whole, and the window keeps the size and position the profile asked for: Wayland
# lets no client place its window, so the stored position is kept as it was, and Qt's own
# decoration is not added to the stored size at every run.
source "$(dirname "$0")/lib.sh"

WESTON_PID=""
stop_weston() {
  [ "$BASHPID" = "$MAIN_SHELL" ] || return 0
  if [ -n "$WESTON_PID" ] && kill -0 "$WESTON_PID" 2>/dev/null; then
    kill -TERM "$WESTON_PID" 2>/dev/null
    wait "$WESTON_PID" 2>/dev/null
  fi
}
trap 'cleanup; stop_weston' EXIT

# The compositor: a private runtime folder (0700, as Wayland requires) and socket; --debug
# lets weston-screenshooter take pictures of the output.
unset DISPLAY
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=zentally-e2e-$$
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --no-config --debug \
  --width=1024 --height=768 --idle-time=0 >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
  kill -0 "$WESTON_PID" 2>/dev/null || break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(tail -5 "$WORK/weston.log")"
export QT_QPA_PLATFORM=wayland

# Pixels of one colour (#RRGGBB) in a picture.
count_colour() {
  convert "$1" -format %c histogram:info:- | awk -v c="#$2" 'toupper($3) == c {sub(":", "", $1); n = $1} END {print n + 0}'
}

# Takes screenshots until the keypad is on them (or 10 s pass); the last one is $WORK/shot.png.
wait_for_keypad() {
  local i shot
  mkdir -p "$WORK/shots"
  for i in $(seq 20); do
    rm -f "$WORK/shots"/*.png
    (cd "$WORK/shots" && timeout 20 weston-screenshooter >/dev/null 2>&1)
    shot=$(ls "$WORK/shots"/*.png 2>/dev/null | head -n 1)
    if [ -n "$shot" ]; then
      mv "$shot" "$WORK/shot.png"
      [ "$(count_colour "$WORK/shot.png" 00FFFF)" -ge 5000 ] && return 0
    fi
    sleep 0.5
  done
  [ -f "$WORK/shot.png" ] || fail "weston-screenshooter took no picture"
  fail "no keypad on the screen: $(convert "$WORK/shot.png" -format %c histogram:info:- | sort -rn | head -5)"
}

# A profile that answered the first-use question, lacks the [Mode] section and asks for a
# window far to the right of every screen: the position is held within four screens, a
# change that makes the program write the profile again, whole.
profile=$WORK/wayland.INI
printf '[Settings]\nFirstUse=0\n[Window]\nPosX=99999\nPosY=100\nWidth=300\nHeight=400\n' >"$profile"

start_zentally "$profile"
wait_until_signals_caught
wait_for_keypad
# The default colours: cyan keys, the client's dark blue, the pale yellow of the status line
# and the mode fields.
for colour in 00FFFF:5000 1F007F:1000 FFFF7F:500; do
  n=$(count_colour "$WORK/shot.png" "${colour%:*}")
  [ "$n" -ge "${colour#*:}" ] || fail "only $n pixels of #${colour%:*} on the screen"
done
stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGTERM, expected 0"

grep -qx 'Entry=0' "$profile" && grep -qx 'Display=0' "$profile" && grep -qx 'Angle=0' "$profile" ||
  fail "the [Mode] items were not saved: $(cat "$profile")"
grep -qx 'FirstUse=0' "$profile" || fail "FirstUse not kept"
grep -qx 'PosX=4096' "$profile" || fail "PosX not held within four screens of 1024: $(grep '^Pos' "$profile")"
grep -qx 'PosY=100' "$profile" || fail "PosY changed: $(grep '^PosY' "$profile")"
grep -qx 'Width=300' "$profile" && grep -qx 'Height=400' "$profile" ||
  fail "the window's size changed: $(grep -E '^(Width|Height)' "$profile")"

# A second run with the saved profile changes nothing, so it leaves the file untouched.
touch -d '2001-01-01 00:00' "$profile"
before=$(stat -c '%Y %s' "$profile")
start_zentally "$profile"
wait_until_signals_caught
wait_for_keypad
stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS after SIGTERM in the second run"
[ "$(stat -c '%Y %s' "$profile")" = "$before" ] ||
  fail "the second run changed the profile: $(grep -E '^(Pos|Width|Height)' "$profile")"
echo "wayland: keypad painted, SIGTERM saved the profile, size and position kept across runs"
