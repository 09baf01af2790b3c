# Shared steps of the end-to-end scripts: a private work folder, an X server of their own,
# the real program started and stopped, and clean-up on every way out.
# Usage: source lib.sh <path of the zentally binary>
set -uo pipefail

ZENTALLY=${1:?usage: $0 <path of the zentally binary>}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zentally-e2e.XXXXXX")
XVFB_PID=""
WM_PID=""
APP_PID=""

MAIN_SHELL=$BASHPID

cleanup() {
  # A child shell between fork and exec shares these traps; only the script itself cleans up.
  [ "$BASHPID" = "$MAIN_SHELL" ] || return 0
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
    kill -KILL "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
  fi
  if [ -n "$WM_PID" ] && kill -0 "$WM_PID" 2>/dev/null; then
    kill -TERM "$WM_PID" 2>/dev/null
    wait "$WM_PID" 2>/dev/null
  fi
  if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
    kill -TERM "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$WORK/app.err" ]; then sed 's/^/  zentally: /' "$WORK/app.err" >&2; fi
  exit 1
}

# Xvfb on a display it picks itself (-displayfd), so that scripts may run side by side.
start_xvfb() {
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.err" &
  XVFB_PID=$!
  local i
  for i in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
  done
  [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.err")"
  DISPLAY=":$(head -n 1 "$WORK/display")"
  export DISPLAY
}

# openbox on the X server, with its packaged configuration (none of the user's), once it
# announces itself on the root window (_NET_SUPPORTING_WM_CHECK).
start_openbox() {
  local i
  mkdir -p "$WORK/wm-home"
  HOME="$WORK/wm-home" XDG_CONFIG_HOME="$WORK/wm-home/.config" openbox --sm-disable \
    >"$WORK/openbox.out" 2>"$WORK/openbox.err" &
  WM_PID=$!
  for i in $(seq 100); do
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *'window id'* ]] && return 0
    kill -0 "$WM_PID" 2>/dev/null || break
    sleep 0.1
  done
  fail "openbox did not start: $(cat "$WORK/openbox.err")"
}

# Starts the program in the background with a home folder of its own, so that nothing of the
# user's (desktop, configuration) is touched.
start_zentally() {
  mkdir -p "$WORK/home"
  HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share" \
    XDG_CACHE_HOME="$WORK/home/.cache" \
    "$ZENTALLY" "$@" >"$WORK/app.out" 2>"$WORK/app.err" &
  APP_PID=$!
}

# Waits until the program catches SIGTERM: from then on a signal closes its window normally.
# (Until the exec, the process is a copy of this shell, which catches SIGTERM too.)
wait_until_signals_caught() {
  local i mask program
  program=$(readlink -f "$ZENTALLY")
  for i in $(seq 200); do
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended during start-up"
    # The program first, then its handlers: a mask read before the exec would be the shell's.
    [ "$(readlink "/proc/$APP_PID/exe" 2>/dev/null)" = "$program" ] || { sleep 0.05; continue; }
    mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$APP_PID/status" 2>/dev/null)
    if [ -n "$mask" ] && (( (16#$mask >> 14) & 1 )); then return 0; fi
    sleep 0.05
  done
  fail "the program never caught SIGTERM"
}

# Prints the id of the visible window with exactly this title, waiting up to 20 seconds.
find_window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$id" ] || fail "no window titled '$1'"
  echo "$id"
}

focus_window() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# Sends a signal and waits for the program to end; its exit status goes to STATUS. (Not in a
# $(...) subshell: only this shell can wait for its child.)
stop_zentally() {
  local signal=${1:-TERM} i
  kill "-$signal" "$APP_PID" 2>/dev/null
  for i in $(seq 200); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end after SIG$signal"
  wait "$APP_PID"
  STATUS=$?
  APP_PID=""
}

# Waits for a program that ends by itself; its exit status goes to STATUS.
wait_zentally() {
  wait "$APP_PID"
  STATUS=$?
  APP_PID=""
}

# The clipboard's text while the program that owns it still runs.
clipboard_text() {
  local i text
  for i in $(seq 50); do
    if text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ -n "$text" ]; then
      printf '%s' "$text"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Sends keys to the calculator: xdotool key names, one command each.
press() { xdotool key --delay 40 "$@"; }
