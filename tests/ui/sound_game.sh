#!/usr/bin/env bash
# The real game on a virtual screen: OK in the options, seven tiles taken by
# clicks 1.3 s apart, then the close button. Where the clicks land comes from
# the controls' positions (layout probe) and the windows' places on screen.
#   server: beside a private sound server, recording its null sink; each take
#           must be heard.
#   none:   without any sound server; the game must end with status 0 and say
#           at most one line about sound.
# Exits 77 (skipped) where the X tools or the sound server are missing.
# Usage: sound_game.sh server|none <dorvanto> <dorvanto-layout-probe>
set -uo pipefail
mode=$1
program=$2
probe=$3
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run xdotool parec python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
mode=$1 program=$2 probe=$3 here=$4
unset QT_QPA_PLATFORM
work=$(mktemp -d)
recorder=
trap 'kill $recorder $pid 2>/dev/null; rm -rf "$work"' EXIT
"$probe" >"$work/layout"
twips() { awk -v n="$1" '$1 == n { print $2, $3 }' "$work/layout"; }

# Waits for a visible window whose title matches; prints X Y WIDTH HEIGHT.
window() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || return 1
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# The table is scaled to fit its window and centred in it.
click_table_at() {
    read -r x y w h <<<"$1"
    local tx=$2 ty=$3
    /usr/bin/python3 -c "
s = min($w / 800, $h / 600)
print(round($x + ($w - 800 * s) / 2 + $tx / 15 * s), round($y + ($h - 600 * s) / 2 + $ty / 15 * s))" |
        { read -r px py; xdotool mousemove "$px" "$py" click 1; }
}
click_table() {
    click_table_at "$1" $(twips "$2")
}
# The options panel (372 x 312 pixels of the 800 x 600 table) opens centred on
# the table.
click_options() {
    read -r tx ty <<<"$(twips "$2")"
    click_table_at "$1" $(((800 - 372) / 2 * 15 + tx)) $(((600 - 312) / 2 * 15 + ty))
}

if [ "$mode" = server ]; then
    start=$(date +%s.%N)
    parec -d dorvanto-null.monitor --raw --format=s16le --rate=48000 --channels=1 \
        --latency-msec=10 >"$work/sink.raw" &
    recorder=$!
else
    export XDG_RUNTIME_DIR=$work PULSE_SERVER="unix:$work/no-server"
fi
"$program" 2>"$work/stderr" &
pid=$!
table=$(window '^Dorvanto$') || { echo "no table window"; exit 1; }
sleep 4.5                                # the splash, in the same window
click_options "$table" CmdOk
sleep 3
for k in 0 1 2 3 4 5 6; do
    date +%s.%N >>"$work/clicks"
    click_table "$table" "PedrasEm$k"
    sleep 1.3
done
sleep 5
click_table "$table" Image1
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && { echo "still running after the close button"; exit 1; }
wait $pid
code=$?
pid=
echo "exit status $code"
status=0
[ $code -eq 0 ] || status=1
if [ "$mode" = server ]; then
    kill $recorder
    wait $recorder 2>/dev/null
    recorder=
    python3 "$here/recording.py" game "$work/sink.raw" "$start" "$work/clicks" || status=1
else
    said=$(grep -ciE 'sound|audio|pulse' "$work/stderr")
    echo "lines about sound: $said"
    cat "$work/stderr"
    [ "$said" -le 1 ] || status=1
fi
exit $status
INNER
chmod +x "$inner"
run=(xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$inner" "$mode" "$program" "$probe" "$here")
if [ "$mode" = server ]; then
    "$here/sound_server.sh" "${run[@]}"
else
    "${run[@]}"
fi
