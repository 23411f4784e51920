#!/usr/bin/env bash
# The desktop game's event log and seed: the real program on a virtual
# 1920x1080 screen, driven by clicks at the pixels of the table's twips
# (scale 1.8, table centred): Cancel on the options dialog, "Novo Jogo", seven
# face-down tiles, then right-clicks that turn hand tiles. Twice with the same
# seed and input: the checker accepts both logs and the deals are the same.
# A bad seed and a log that cannot be opened are each reported in one line.
# Exits 77 (skipped) where the X tools are missing or the server cannot start.
set -uo pipefail
program=$1
checker=$2
for tool in xvfb-run xdotool dbus-run-session python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of its own, so that its settings file lands here.
cp "$program" "$work/dorvanto"
export XDG_RUNTIME_DIR="$work/run" HOME="$work"
mkdir -m 700 "$XDG_RUNTIME_DIR"

cat >"$work/inner" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
work=$1
unset QT_QPA_PLATFORM
xdotool getmouselocation >/dev/null 2>&1 || exit 77
# Twips of the table to screen pixels.
click() {
    local x y
    x=$(awk -v t="$1" 'BEGIN { printf "%d", 240 + t * 0.12 }')
    y=$(awk -v t="$2" 'BEGIN { printf "%d", t * 0.12 }')
    xdotool mousemove "$x" "$y" click "${3:-1}"
}
waitfor() {  # event, log, tenths of a second
    for _ in $(seq "$3"); do
        grep -q "\"ev\":\"$1\"" "$2" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "no $1 event in $2"
    return 1
}
play() {
    local log=$work/run$1.log
    DORVANTO_SEED=4242 DORVANTO_EVENT_LOG=$log "$work/dorvanto" 2>"$work/err$1" &
    local pid=$!
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name '^Dorvanto$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 5                              # the splash, in the same window
    click 6322 6525                      # Cancel on the options dialog
    sleep 0.5
    click 10905 8730                     # Novo Jogo
    waitfor deal "$log" 100 || return 1
    sleep 1.5                            # the tiles are laid
    for k in 0 1 2 3 4 5 6; do           # the first row of face-down tiles
        click $((3840 + 720 * k)) 2805
        sleep 0.7
    done
    waitfor start "$log" 150 || return 1
    sleep 6                              # the opening computer turns
    click 4350 8015 3                    # right-clicks turn hand tiles
    sleep 0.5
    click 4905 8015 3
    sleep 0.5
    click 11655 262                      # the close button
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $pid 2>/dev/null && { echo "still running after the close button"; kill $pid; return 1; }
    wait $pid || { echo "exit status $?"; return 1; }
}
play 1 && play 2 || {
    for f in "$work"/err*; do echo "${f##*/}:"; cat "$f"; done
    exit 1
}
DORVANTO_SEED=abc DORVANTO_EVENT_LOG=$work/none/x.log DORVANTO_QUIT_AFTER_MS=4500 \
    "$work/dorvanto" 2>"$work/err3" || { echo "bad variables: exit status $?"; exit 1; }
INNER
chmod +x "$work/inner"

dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$work/inner" "$work"
status=$?
[ $status -eq 0 ] || exit $status

fail=0
for n in 1 2; do
    python3 "$checker" "$work/run$n.log" || fail=1
    for ev in newGame deal take start; do
        grep -q "\"ev\":\"$ev\"" "$work/run$n.log" || { echo "run $n: no $ev"; fail=1; }
    done
    [ "$(grep -c '"ev":"take","seat":"Jog"' "$work/run$n.log")" -eq 1 ] || { echo "run $n: the human took no tiles"; fail=1; }
    # The one line about a missing sound server is not this test's business.
    grep -v 'sound' "$work/err$n" >"$work/other$n"
    [ -s "$work/other$n" ] && { echo "run $n wrote to standard error:"; cat "$work/other$n"; fail=1; }
done
deals() { grep '"ev":"deal"' "$1"; }
[ "$(deals "$work/run1.log")" = "$(deals "$work/run2.log")" ] || { echo "the same seed dealt differently"; fail=1; }
grep -q '"ev":"newGame","enabled":true' "$work/run1.log" || { echo "no newGame true"; fail=1; }
echo "run 1: $(wc -l <"$work/run1.log") events; flips $(grep -c '"ev":"flip"' "$work/run1.log")"
[ "$(grep -vc 'sound' "$work/err3")" -eq 2 ] && grep -q "DORVANTO_SEED" "$work/err3" &&
    grep -q "cannot open the event log" "$work/err3" || { echo "bad variables:"; cat "$work/err3"; fail=1; }
exit $fail
