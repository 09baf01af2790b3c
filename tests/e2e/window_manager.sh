#!/usr/bin/env bash
# The window under a reparenting window manager (openbox): the stored outer rectangle, the
# decoration included, comes back exactly, so starts and closes that touch nothing leave the
# profile alone; a move and a resize, maximising and un-maximising, /min and /min /max; the
# frame's icon; stored rectangles without room or off every screen give the default one.
# Then the same X server without the window manager: the window where it was stored.
source "$(dirname "$0")/lib.sh"

SCREEN_HEIGHT=1024  # start_xvfb's screen
start_xvfb
start_openbox
profile="$WORK/wm.INI"

# The program's window (mapped or iconic), waiting up to 20 seconds.
any_window() {
  local id
  id=$(timeout 20 xdotool search --sync --name '^Zentally v1\.03$' 2>/dev/null | head -n 1)
  [ -n "$id" ] || fail "no window titled 'Zentally v1.03'"
  echo "$id"
}

# The outer rectangle of a window as "x y width height", x and y of its lower-left corner
# from the screen's lower left: its own rectangle grown by _NET_FRAME_EXTENTS (none without
# a window manager).
outer_rect() {
  local info ext="0 0 0 0"
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  if [ -n "$WM_PID" ]; then
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
    [ -n "$ext" ] || return 1
  fi
  awk -v ext="$ext" -v sh="$SCREEN_HEIGHT" '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
    END {
      split(ext, e, " ")  # left right top bottom
      W = w + e[1] + e[2]; H = h + e[3] + e[4]
      print x - e[1], sh - (y - e[3] + H), W, H
    }' <<<"$info"
}

# Waits up to 5 seconds for the window's outer rectangle to be "$2"; fails otherwise.
expect_rect() {
  local i now=""
  for i in $(seq 50); do
    now=$(outer_rect "$1") && [ "$now" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$3: the window's outer rectangle is '$now', expected '$2'"
}

# Waits up to 5 seconds for a property of the window to match the pattern.
expect_prop() {
  local i
  local value
  for i in $(seq 50); do
    value=$(xprop -id "$1" "$2" 2>/dev/null) && grep -Eq "$3" <<<"$value" && return 0
    sleep 0.1
  done
  fail "$4: $(xprop -id "$1" "$2" 2>&1)"
}

stored_rect() {
  awk -F= '/^\[/ {s = $0} s == "[Window]" && $1 ~ /^(PosX|PosY|Width|Height)$/ {v[$1] = $2}
    END {print v["PosX"], v["PosY"], v["Width"], v["Height"]}' "$profile"
}

write_profile() {
  printf '[Settings]\nFirstUse=0\n[Window]\nPosX=%s\nPosY=%s\nWidth=%s\nHeight=%s\n' "$@" >"$profile"
}

file_state() { echo "$(stat -c '%Y %s' "$profile") $(sha256sum <"$profile")"; }

close_zentally() {
  stop_zentally TERM
  [ "$STATUS" = 0 ] || fail "exit status $STATUS"
}

# --- Four starts and closes: the window where it was stored, the profile not written ------
write_profile 30 40 400 300
touch -d '2001-01-01 00:00' "$profile"
before=$(file_state)
for run in 1 2 3 4; do
  start_zentally "$profile"
  main=$(find_window "Zentally v1.03")
  expect_rect "$main" "30 40 400 300" "start $run"
  sleep 0.3  # anything late from the window manager would show now
  expect_rect "$main" "30 40 400 300" "start $run, a moment later"
  close_zentally
  [ "$(file_state)" = "$before" ] || fail "start and close $run wrote the profile: [Window] $(stored_rect)"
done

# --- The frame's icon ----------------------------------------------------------------------
start_zentally "$profile"
main=$(find_window "Zentally v1.03")
icon=$(xprop -id "$main" _NET_WM_ICON)
grep -Eq 'Icon \((16|32|48|64) x (16|32|48|64)\)' <<<"$icon" || fail "no icon on the frame: ${icon:0:200}"

# --- The first move and resize after a start are kept and saved ----------------------------
frame=$(xwininfo -tree -id "$main" | awk '/Parent window id/ {print $4}')
xdotool windowmove "$frame" 200 150
xdotool windowsize "$frame" 500 400
moved=""
for i in $(seq 50); do
  moved=$(outer_rect "$main")
  [ "$moved" != "30 40 400 300" ] && [ "$(echo "$moved" | cut -d' ' -f3)" != 400 ] && break
  sleep 0.1
done
[ "$moved" != "30 40 400 300" ] || fail "xdotool did not move the window"
sleep 0.5
expect_rect "$main" "$moved" "the first move and resize were undone"
close_zentally
[ "$(stored_rect)" = "$moved" ] || fail "saved [Window] $(stored_rect), the window was at $moved"

# --- Maximise then close: the rectangle maximised from is saved -----------------------------
title_click() {
  local x y w
  read -r x y w _ <<<"$(outer_rect "$1")"
  xdotool mousemove $((x + w / 2)) $((SCREEN_HEIGHT - (y + $(outer_rect "$1" | cut -d' ' -f4)) + 8)) \
    click --repeat 2 --delay 80 1
}
start_zentally "$profile"
main=$(find_window "Zentally v1.03")
expect_rect "$main" "$moved" "start after the move"
title_click "$main"  # openbox: a double click on the title bar maximises
expect_prop "$main" _NET_WM_STATE '_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ|HORZ.*VERT' \
  "a double click on the title did not maximise"
title_click "$main"  # and un-maximises
expect_prop "$main" _NET_WM_STATE '= *$' "a second double click did not restore"
expect_rect "$main" "$moved" "un-maximised"
title_click "$main"
expect_prop "$main" _NET_WM_STATE 'MAXIMIZED' "the third double click did not maximise"
touch -d '2001-01-01 00:00' "$profile"
before=$(file_state)
close_zentally
[ "$(stored_rect)" = "$moved" ] || fail "closed maximised: saved [Window] $(stored_rect), expected $moved"
[ "$(file_state)" = "$before" ] || fail "closed maximised: the unchanged profile was written"

# --- /min starts iconic, /min /max maximised; either keeps the stored rectangle ------------
start_zentally "$profile" /min
main=$(any_window)
expect_prop "$main" WM_STATE 'window state: Iconic' "/min did not start iconic"
sleep 0.3
expect_prop "$main" WM_STATE 'window state: Iconic' "/min: the window came out of its icon"
close_zentally
[ "$(file_state)" = "$before" ] || fail "/min wrote the profile: [Window] $(stored_rect)"

start_zentally "$profile" /min /max
main=$(any_window)
expect_prop "$main" _NET_WM_STATE 'MAXIMIZED_VERT' "/min /max did not start maximised"
expect_prop "$main" WM_STATE 'window state: Normal' "/min /max: not shown"
title_click "$main"
expect_prop "$main" _NET_WM_STATE '= *$' "/min /max: a double click did not restore"
expect_rect "$main" "$moved" "/min /max un-maximised"
close_zentally
[ "$(file_state)" = "$before" ] || fail "/min /max wrote the profile: [Window] $(stored_rect)"

# --- Stored rectangles without room or off every screen give the default ------------------
for stored in "300 200 0 0" "5000 40 400 300" "10 10 99 300" "-20 -30 -5 -5"; do
  write_profile $stored
  start_zentally "$profile"
  main=$(find_window "Zentally v1.03")
  expect_rect "$main" "20 20 400 300" "stored $stored"
  close_zentally
  [ "$(stored_rect)" = "20 20 400 300" ] || fail "stored $stored: saved [Window] $(stored_rect)"
done
# --- Without a window manager the window is placed as stored, and nothing is written -------
kill -TERM "$WM_PID"
wait "$WM_PID" 2>/dev/null
WM_PID=""
write_profile 30 40 400 300
touch -d '2001-01-01 00:00' "$profile"
before=$(file_state)
for run in 1 2; do
  start_zentally "$profile"
  main=$(find_window "Zentally v1.03")
  expect_rect "$main" "30 40 400 300" "start $run without a window manager"
  close_zentally
  [ "$(file_state)" = "$before" ] || fail "start and close $run without a window manager wrote the profile"
done
echo "window manager: stored rectangle kept over four starts, move and resize saved, maximise restores, /min iconic, /min /max maximised, icon shown, unusable rectangles replaced; without a window manager placed as stored"
