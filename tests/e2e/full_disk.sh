#!/usr/bin/env bash
# Saving on a full disk, offscreen: a file size limit set on the running program (writes past
# it fail with EFBIG, as with ENOSPC on a full disk) makes the save at the close fail; the
# program ends with the internal error and status 1, the old profile stays byte for byte,
# and neither its temporary nor one a killed writer left earlier remains. Without the limit
# the next close saves, with the comments of the hand-edited file in place.
source "$(dirname "$0")/lib.sh"
export QT_QPA_PLATFORM=offscreen  # dialogs answer No and print their text

command -v prlimit >/dev/null || fail "prlimit (util-linux) is missing"
mkdir "$WORK/profile"
PROFILE=$WORK/profile/full.INI
# No FirstUse: the question is asked and answered, so the close has a change to save.
printf '; my notes\n[Settings]\nDecimals=7\n; theirs\n[Extra]\nkeep=me\n' >"$PROFILE"
cp "$PROFILE" "$WORK/old.INI"
# What a writer killed before its rename leaves behind: nobody holds it any more.
printf 'half a profile' >"$WORK/profile/.full.INI.tmp-4194999-abcdef"

start_zentally "$PROFILE"
wait_until_signals_caught
prlimit --pid "$APP_PID" --fsize=300:300 || fail "could not limit the file size of the program"
stop_zentally TERM
[ "$STATUS" = 1 ] || fail "exit status $STATUS for a save that could not be written, expected 1"
grep -Eq 'Internal Error: CloseINIFile\([0-9]+\):  Unable to write to INI file' "$WORK/app.err" ||
  fail "no internal error for the failed save"
cmp -s "$PROFILE" "$WORK/old.INI" || fail "the failed save changed the profile"
left=$(ls -A "$WORK/profile")
[ "$left" = "full.INI" ] || fail "files beside the profile after the failed save: $left"

start_zentally "$PROFILE"
wait_until_signals_caught
stop_zentally TERM
[ "$STATUS" = 0 ] || fail "exit status $STATUS for a save with room, expected 0"
grep -qx 'FirstUse=0' "$PROFILE" || fail "the answered question was not saved"
[ "$(grep -c '^; Zentally settings\.' "$PROFILE")" = 1 ] || fail "the header comment is not there once"
grep -A1 -x '; my notes' "$PROFILE" | grep -qx '\[Settings\]' || fail "the comment above [Settings] moved"
grep -A1 -x '; theirs' "$PROFILE" | grep -qx '\[Extra\]' || fail "the comment above [Extra] moved"
grep -qx 'keep=me' "$PROFILE" || fail "the unknown item was lost"
grep -qx 'Decimals=7' "$PROFILE" || fail "Decimals changed"
left=$(ls -A "$WORK/profile")
[ "$left" = "full.INI" ] || fail "files beside the profile after the save: $left"
echo "full_disk: failed save reported with status 1, old profile byte for byte, no temporary left; comments kept by the next save"
