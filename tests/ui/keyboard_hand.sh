#!/usr/bin/env bash
# A whole hand of the real game on a virtual X server, played with the
# keyboard alone by keyboard_player.py, which reads the event log to choose
# its keys. The log must pass the checker and show the hand's end, the human
# having taken tiles and had moves accepted (tiles that fit no end are tried
# and refused on the way); Ctrl+Q ends
# the program. Exits 77 (skipped) where the X tools are missing.
set -uo pipefail
program=$1
checker=$2
here=$(dirname "$0")
for tool in xvfb-run xdotool dbus-run-session /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/dorvanto"
export XDG_RUNTIME_DIR="$work/run" HOME="$work" DORVANTO_SEED=4242 DORVANTO_EVENT_LOG="$work/hand.log"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
    /usr/bin/python3 "$here/keyboard_player.py" "$work/dorvanto" "$work/hand.log"
status=$?
log=$work/hand.log
fail=0
[ $status -eq 0 ] || { echo "the player ended with status $status"; fail=1; }
[ -s "$log" ] && python3 "$checker" "$log" || fail=1
grep -q '"ev":"handEnd"' "$log" || { echo "the hand did not end"; fail=1; }
grep -q '"ev":"take","seat":"Jog"' "$log" || { echo "the human took no tiles"; fail=1; }
human=$(grep -c '"ev":"move","seat":"Jog".*"accepted":true' "$log")
refused=$(grep -c '"ev":"move","seat":"Jog".*"accepted":false' "$log")
passes=$(grep -c '"ev":"pass","seat":"Jog"' "$log")
echo "human: $human moves, $passes passes, $refused refused tries; $(wc -l <"$log") events"
[ "$human" -gt 0 ] || { echo "no move of the human was accepted"; fail=1; }
exit $fail
