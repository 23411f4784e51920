#!/usr/bin/env bash
# What the game costs the machine while it waits, beside an empty Qt window on
# the same virtual X servers in the same run: wakeups per second (voluntary and
# involuntary context switches of all threads over 10 s) with the options panel
# up and untouched and while the game waits for the human's move, and the peak
# resident memory mid-hand at 1920x1080 and at 3840x2160. Then the simulator's
# hands per second with and without its log.
# Usage: bench/resources.sh BUILD_DIR   (needs Xvfb, xdotool, dbus-run-session)
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DV_RESOURCES_INNER:-}" ]; then
    for tool in Xvfb xdotool dbus-run-session python3; do
        command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
    done
    cmake --build "$build" --target dorvanto dorvanto-sim dorvanto-layout-probe \
        dorvanto-bench-empty-window >/dev/null
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -m 700 "$work/run"
    # A private session: its own bus, runtime folder, settings and no sound server.
    export DV_RESOURCES_INNER=$work XDG_RUNTIME_DIR=$work/run HOME=$work
    export PULSE_SERVER=unix:$work/no-sound-server
    unset QT_QPA_PLATFORM
    exec dbus-run-session -- "$0" "$build"
fi
work=$DV_RESOURCES_INNER
seconds=10
# A deal where a computer opens, so that the human's turn comes after moves.
seed=${DORVANTO_RESOURCES_SEED:-1}
xvfb=
app=
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
"$build/dorvanto-layout-probe" >"$work/layout"

start_x() {  # WIDTHxHEIGHT
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(cat "$work/display")"
}
stop_x() {
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=
    : >"$work/display"
}

# Context switches of all the process's threads so far.
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}
wakeups() {  # pid: per second over $seconds
    local a b
    a=$(switches "$1")
    sleep "$seconds"
    b=$(switches "$1")
    awk -v d=$((b - a)) -v s="$seconds" 'BEGIN { printf "%.1f", d / s }'
}
# Waits until the process has used no CPU for 2 s (at most 60 s): the last
# slide and its painting have ended.
settle() {
    local last=-1 now same=0
    for _ in $(seq 600); do
        now=$(awk '{ print $14 + $15 }' /proc/"$1"/stat)
        if [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ $same -ge 20 ] && return 0
        else
            same=0
        fi
        last=$now
        sleep 0.1
    done
}
peak_mb() {
    awk '/^VmHWM/ { printf "%.2f", $2 / 1024 }' /proc/"$1"/status
}
window() {  # title: X Y WIDTH HEIGHT of the first visible window
    local id=
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "no window $1" >&2; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$X $Y $WIDTH $HEIGHT"
}
twips() { awk -v n="$1" '$1 == n { print $2, $3 }' "$work/layout"; }
# Design pixels of the table (800 x 600, scaled to fit and centred) to a click.
click_design() {
    read -r x y w h <<<"$1"
    python3 -c "
s = min($w / 800, $h / 600)
print(round($x + ($w - 800 * s) / 2 + $2 * s), round($y + ($h - 600 * s) / 2 + $3 * s))" |
        { read -r px py; xdotool mousemove "$px" "$py" click 1; }
}
click_table() {
    read -r tx ty <<<"$(twips "$2")"
    click_design "$1" $((tx / 15)) $((ty / 15))
}
# The options panel (372 x 312 design pixels) opens centred on the table.
click_options() {
    read -r tx ty <<<"$(twips "$2")"
    click_design "$1" $(((800 - 372) / 2 + tx / 15)) $(((600 - 312) / 2 + ty / 15))
}
# The human's turn: the opener, then one seat on at each move or pass.
humans_turn() {
    python3 - "$1" <<'PY'
import json, sys
order = ["Jog", "Com1", "Com2", "Com3"]
turn = None
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e["ev"] == "start":
        turn = order.index(e["vez"])
    elif turn is not None and (e["ev"] == "pass" or (e["ev"] == "move" and e["accepted"])):
        turn = (turn + 1) % 4
sys.exit(0 if turn == 0 else 1)
PY
}

empty_window() {  # screen: prints wakeups and peak memory
    "$build/dorvanto-bench-empty-window" &
    app=$!
    window '^empty-yardstick$' >/dev/null
    settle $app
    echo "$(wakeups $app) $(peak_mb $app)"
    kill $app
    wait $app 2>/dev/null || true
    app=
}

game() {  # prints wakeups with the options up, waiting for the human, peak memory
    local log=$work/events.log table options waiting
    DORVANTO_SEED=$seed DORVANTO_EVENT_LOG=$log "$build/dorvanto" 2>"$work/stderr" &
    app=$!
    table=$(window '^Dorvanto$') || { cat "$work/stderr" >&2; exit 1; }
    sleep 4                                  # the splash, then the options panel
    settle $app
    options=$(wakeups $app)
    click_options "$table" CmdOk
    sleep 3
    for k in 0 1 2 3 4 5 6; do
        click_table "$table" "PedrasEm$k"
        sleep 1.3
    done
    for _ in $(seq 600); do
        humans_turn "$log" && break
        sleep 0.1
    done
    humans_turn "$log" || { echo "the human's turn never came" >&2; exit 1; }
    settle $app
    waiting=$(wakeups $app)
    echo "$options $waiting $(peak_mb $app)"
    kill $app
    wait $app 2>/dev/null || true
    app=
}

row() { printf '%-58s %16s %16s\n' "$@"; }
for screen in 1920x1080 3840x2160; do
    start_x "$screen"
    read -r e_wake e_mem <<<"$(empty_window)"
    read -r g_opt g_wait g_mem <<<"$(game)"
    stop_x
    [ -n "$g_mem" ] && [ -n "$e_mem" ] || { echo "a run at $screen failed" >&2; exit 1; }
    eval "e_wake_$screen=\$e_wake e_mem_$screen=\$e_mem"
    eval "g_opt_$screen=\$g_opt g_wait_$screen=\$g_wait g_mem_$screen=\$g_mem"
done

# Hands per CPU second (immune to other work on the machine) and the
# simulator's own wall-clock figure; the best of three runs each.
sim() {
    python3 - "$build/dorvanto-sim" "$@" <<'PY'
import re, resource, subprocess, sys
best_cpu = best_wall = 0
for _ in range(3):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    out = subprocess.run(sys.argv[1:], capture_output=True, text=True, check=True).stdout
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    hands = int(re.search(r"--hands (\d+)", " ".join(sys.argv)).group(1))
    best_cpu = max(best_cpu, hands / cpu)
    best_wall = max(best_wall, int(re.search(r"speed: (\d+) hands/s", out).group(1)))
print(f"{best_cpu:.0f} {best_wall}")
PY
}
read -r nolog_cpu nolog_wall <<<"$(sim --hands 20000 --seed 3)"
read -r log_cpu log_wall <<<"$(sim --hands 20000 --seed 3 --log "$work/sim.log")"
slower=$(awk -v a="$nolog_cpu" -v b="$log_cpu" 'BEGIN { printf "%.0f", (1 - b / a) * 100 }')

echo "resources, $(date -u +%Y-%m-%d), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
row "" "empty Qt window" "Dorvanto"
row "wakeups/s, options panel up, untouched (1920x1080)" "$e_wake_1920x1080" "$g_opt_1920x1080"
row "wakeups/s, waiting for the human's move (1920x1080)" "$e_wake_1920x1080" "$g_wait_1920x1080"
row "wakeups/s, options panel up, untouched (3840x2160)" "$e_wake_3840x2160" "$g_opt_3840x2160"
row "wakeups/s, waiting for the human's move (3840x2160)" "$e_wake_3840x2160" "$g_wait_3840x2160"
row "peak resident memory mid-hand, 1920x1080 (MB)" "$e_mem_1920x1080" "$g_mem_1920x1080"
row "peak resident memory mid-hand, 3840x2160 (MB)" "$e_mem_3840x2160" "$g_mem_3840x2160"
row "simulator, hands per CPU second, no log" "-" "$nolog_cpu"
row "simulator, hands per CPU second, --log" "-" "$log_cpu ($slower % slower)"
row "simulator, its own hands/s (wall clock), no log" "-" "$nolog_wall"
row "simulator, its own hands/s (wall clock), --log" "-" "$log_wall"
