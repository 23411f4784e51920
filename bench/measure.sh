#!/usr/bin/env bash
# Figures of the real program on a virtual 1920x1080 screen: time from exec to
# the splash being mapped, CPU over 10 s idle at the human's turn, and the
# peak memory after playing (tiles dragged towards the line, pass and OK
# clicked) for a while. Run by hand: bench/measure.sh build/dorvanto [play seconds]
set -uo pipefail
program=$(realpath "$1")
play_seconds=${2:-90}
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
#!/usr/bin/env bash
program=$1
play_seconds=$2
unset QT_QPA_PLATFORM
shot=/tmp/dorvanto-measure
mkdir -p $shot
start=$(date +%s%N)
/usr/bin/time -v -o $shot/time.txt "$program" &
for _ in $(seq 2000); do
    xdotool search --onlyvisible --classname dorvanto >/dev/null 2>&1 && break
done
mapped=$(date +%s%N)
echo "splash mapped after $(( (mapped - start) / 1000000 )) ms"
pid=$(pgrep -n -f "^$program")
sleep 5
xdotool mousemove 1548 1047 click 1   # Novo Jogo
sleep 3
for k in 0 1 2 3 4 5 6; do xdotool mousemove $((700 + k * 86)) 336 click 1; sleep 0.5; done
sleep 8
xdotool mousemove 100 100
ticks() { awk '{print $14 + $15}' /proc/$pid/stat; }
t0=$(ticks); sleep 10; t1=$(ticks)
echo "idle CPU over 10 s: $(( (t1 - t0) )) ticks of $(getconf CLK_TCK) per second ($(echo "scale=2; ($t1 - $t0) * 100 / ($(getconf CLK_TCK) * 10)" | bc) %)"
import -window root $shot/idle.png
end=$(( $(date +%s) + play_seconds ))
while [ "$(date +%s)" -lt $end ]; do
    for i in 1 2 3 4 5 6 7; do
        x=$(( 240 + (4140 + 555 * (i - 1) + 210) * 18 / 150 ))
        xdotool mousemove $x 980 mousedown 1 mousemove $x 800 mousemove 960 560 mouseup 1
        sleep 0.4
    done
    xdotool mousemove 1318 967 click 1   # Passar
    sleep 0.5
    xdotool mousemove 960 571 click 1    # OK of the message box
    sleep 0.5
done
import -window root $shot/played.png
xdotool mousemove 1639 32 click 1
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
    echo "still running 10 s after the close button"
    import -window root $shot/stuck.png
    gdb -p $pid -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^#' | head -40
    kill $pid
fi
wait
grep -E "Maximum resident|Exit status|Elapsed" $shot/time.txt
INNER
chmod +x "$inner"
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$inner" "$program" "$play_seconds"
