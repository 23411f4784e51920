#!/usr/bin/env bash
# Starts the real program on a headless Weston at 1920x1080, natively
# (QT_QPA_PLATFORM=wayland) or through XWayland (xcb), and looks at Weston's own
# screenshots: the splash in the window before the table, then the table with
# the options panel centred over it. Then the session ends the program with
# SIGTERM, which must close it with status 0. Exits 77 (skipped) where Weston
# cannot start. Clicks are checked under Xvfb (smoke.sh): the Xwayland of
# Debian 12 crashes on synthetic input (XTEST) from xdotool on a headless
# Weston.
# Usage: wayland.sh program outdir native|xwayland
set -uo pipefail
# A bus of its own, so that nothing the game starts outlives the test.
[ -n "${DV_PRIVATE_BUS:-}" ] || DV_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
program=$(realpath "$1")
out=$(realpath "${2:-.}")
mode=${3:-native}
for tool in weston weston-screenshooter; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done
[ "$mode" = native ] || command -v Xwayland >/dev/null || { echo "skipped: Xwayland missing"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=dorvanto-test-$$
weston_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    [ -n "${KEEP_LOG:-}" ] && cp "$runtime/weston.log" "$out/weston-$mode.log"
    rm -rf "$runtime"
}
trap cleanup EXIT

extra=()
[ "$mode" = xwayland ] && extra=(--xwayland)
weston --backend=headless-backend.so --use-pixman --width=1920 --height=1080 --socket="$socket" \
    --debug --idle-time=0 "${extra[@]}" >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 $weston_pid 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "skipped: Weston did not start"
    tail -5 "$runtime/weston.log"
    exit 77
fi
export WAYLAND_DISPLAY=$socket

if [ "$mode" = xwayland ]; then
    # Weston's X server starts on the first X client; the game is that client.
    export QT_QPA_PLATFORM=xcb
    for _ in $(seq 100); do
        display=$(grep -o 'xserver listening on display :[0-9]*' "$runtime/weston.log" | grep -o ':[0-9]*')
        [ -n "$display" ] && break
        sleep 0.1
    done
    [ -n "$display" ] || { echo "skipped: XWayland did not start"; exit 77; }
    export DISPLAY=$display
else
    export QT_QPA_PLATFORM=wayland
    unset DISPLAY
fi

mkdir -p "$runtime/shots"
shot() {
    (cd "$runtime/shots" && rm -f ./*.png && timeout 10 weston-screenshooter >/dev/null 2>&1)
    local f
    f=$(ls "$runtime"/shots/*.png 2>/dev/null | head -1)
    [ -n "$f" ] || { echo "no screenshot"; return 1; }
    cp "$f" "$out/wayland-$mode-$1.png"
}
probe=$(cd "$(dirname "$0")" && pwd)/image_probe.py
# Debian's Python, whose imaging module scripts/setup installs.
python=/usr/bin/python3
pixel() { "$python" "$probe" "$out/wayland-$mode-$1.png" pixel "$2" "$3"; }
felt() { read -r r g b <<<"$(pixel "$@")"; [ "$g" -gt 90 ] && [ "$g" -gt $((r + 40)) ] && [ "$g" -gt $((b + 20)) ]; }
wood() { read -r r g b <<<"$(pixel "$@")"; [ "$r" -gt $((g + 25)) ] && [ "$g" -gt $((b + 10)) ] && [ "$r" -lt 200 ]; }
grey() { [ "$(pixel "$@")" = "211 212 214" ]; }

"$program" >"$runtime/game.log" 2>&1 &
game_pid=$!
status=0
fail() { echo "FAIL: $*"; status=1; }

# The window's table: its frame's left and right edges on the middle row
# (the window background is grey, the frame wood).
table_box() {
    "$python" "$probe" "$out/wayland-$mode-$2.png" row-wood "$1"
}

sleep 1.5
shot splash || fail "screenshot of the splash"
# The splash: centred wood-framed picture, window background left and right.
grey splash 200 540 || fail "no window background beside the splash"
felt splash 700 470 || fail "no splash in the middle of the window"

sleep 4
shot options || fail "screenshot of the table"
read -r left right <<<"$(table_box 540 options)"
echo "table frame from x=$left to x=$right"
if [ -z "$left" ]; then
    fail "no table in the window"
else
    s=$(awk -v l="$left" -v r="$right" 'BEGIN { printf "%.6f", (r - l + 1) / 800 }')
    # The table's top edge: the table is centred in the window's height.
    top=$("$python" "$probe" "$out/wayland-$mode-options.png" column-wood $((left + 5)))
    at() { awk -v l="$left" -v t="$top" -v s="$s" -v x="$1" -v y="$2" 'BEGIN { printf "%.0f %.0f", l + x * s, t + y * s }'; }
    echo "scale $s, table top $top"
    felt options $(at 100 300) || fail "no felt on the table"
    # Options panel 372 x 312 centred on the 800 x 600 table: left edge at 214.
    wood options $(at 216 300) || fail "no options panel frame at its centred place"
    felt options $(at 208 300) || fail "felt expected just left of the options panel"
    wood options $(at 584 300) || fail "no options panel frame on its right"
    felt options $(at 592 300) || fail "felt expected just right of the options panel"
fi

kill -TERM $game_pid
for _ in $(seq 50); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $game_pid 2>/dev/null; then
    fail "still running 5 s after SIGTERM"
else
    wait $game_pid
    code=$?
    echo "exit status $code"
    [ $code -eq 0 ] || fail "exit status $code"
fi
game_pid=""
[ $status -eq 0 ] || cat "$runtime/game.log"
exit $status
