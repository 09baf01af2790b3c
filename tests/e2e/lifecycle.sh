#!/usr/bin/env bash
# Start-up and shutdown without an X server (offscreen): an unreadable profile ends the
# program with the internal error before any window; the first-use question with /nosave
# comes at every start; a run that changes nothing leaves the profile untouched.
source "$(dirname "$0")/lib.sh"
export QT_QPA_PLATFORM=offscreen  # dialogs answer No and print their text

mkdir "$WORK/folder.INI"
start_zentally "$WORK/folder.cfg"
wait_zentally
[ "$STATUS" = 1 ] || fail "exit status $STATUS for a profile that is a folder, expected 1"
grep -Eq 'Internal Error: OpenINIFile\([0-9]+\):  Unable to open \.INI file' "$WORK/app.err" ||
  fail "no internal error for a profile that is a folder"

for run in 1 2; do
  start_zentally "$WORK/new.INI" /nosave
  wait_until_signals_caught
  stop_zentally TERM
  [ "$STATUS" = 0 ] || fail "exit status $STATUS with /nosave"
  grep -q 'Hello New User!!' "$WORK/app.err" || fail "no first-use question in /nosave run $run"
  [ ! -e "$WORK/new.INI" ] || fail "/nosave wrote the profile"
done

start_zentally "$WORK/new.INI"
wait_until_signals_caught
stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS"
grep -qx 'FirstUse=0' "$WORK/new.INI" || fail "the answered question was not saved"

touch -d '2001-01-01 00:00' "$WORK/new.INI"
before=$(stat -c '%Y %s' "$WORK/new.INI")
start_zentally "$WORK/new.INI"
wait_until_signals_caught
grep -q 'Hello New User!!' "$WORK/app.err" && fail "the question came again after it was saved"
stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS"
[ "$(stat -c '%Y %s' "$WORK/new.INI")" = "$before" ] || fail "a run that changed nothing touched the profile"
echo "lifecycle: internal error on an unreadable profile; /nosave; unchanged run left the file alone"
