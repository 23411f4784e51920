#!/usr/bin/env bash
# Starts the real program on a virtual 1920x1080 screen with a bus of its own,
# waits for the table, saves a screenshot, checks a few pixels, clicks OK of the
# options panel and sees the deal start, clicks the close button and expects
# exit status 0. Exits 77 (skipped) where the X server cannot start.
set -uo pipefail
program=$1
out=${2:-.}
screen=$(cd "$(dirname "$0")" && pwd)/screen.py
for tool in xvfb-run xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool missing (scripts/setup installs it)"; exit 1; }
done
# Debian's Python, whose imaging module scripts/setup installs.
python=/usr/bin/python3
"$python" -c 'import PIL' || { echo "FAIL: python3-pil missing (scripts/setup installs it)"; exit 1; }
xvfb-run -a true >/dev/null 2>&1 || { echo "skipped: the X server does not start"; exit 77; }

inner=$(mktemp)
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$inner" "$XDG_RUNTIME_DIR"' EXIT
cat >"$inner" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
program=$1
out=$2
python=$3
screen=$4
unset QT_QPA_PLATFORM
"$program" &
pid=$!
for _ in $(seq 200); do
    xdotool search --onlyvisible --name '^Dorvanto$' >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Dorvanto$' >/dev/null || { echo "no table window"; kill $pid; exit 1; }
# The splash shows in the same window for 3.65 s, then the table.
sleep 5
# Scale 1.8, table centred: 240 pixels of window background each side.
{ read -r background; read -r felt; read -r frame; } < <("$python" "$screen" "$out/smoke.png" 100,540 600,300 627,540)
echo "background $background, felt $felt"
status=0
[ "$background" = "211,212,214" ] || { echo "wrong window background"; status=1; }
IFS=, read -r r g b <<<"$felt"
[ "$g" -gt 90 ] && [ "$g" -gt $((r + 40)) ] && [ "$g" -gt $((b + 20)) ] || { echo "no green felt"; status=1; }
# OK of the options panel, centred on the table: the panel goes and the deal
# lays the face-down tiles, red backs in four rows.
xdotool mousemove 1192 783 click 1
sleep 2
{ read -r tile; read -r afterOk; } < <("$python" "$screen" "$out/smoke-deal.png" 700,336 627,540)
IFS=, read -r r g b <<<"$tile"
[ "$r" -gt 120 ] && [ "$g" -lt 80 ] || { echo "no dealt tile after OK ($r,$g,$b)"; status=1; }
# The panel's left frame before OK, felt after.
IFS=, read -r r g b <<<"$frame"
[ "$r" -gt $((g + 25)) ] || { echo "no options panel frame ($r,$g,$b)"; status=1; }
IFS=, read -r r g b <<<"$afterOk"
[ "$g" -gt $((r + 40)) ] || { echo "options panel still there after OK ($r,$g,$b)"; status=1; }
# Close button: design pixel (777, 18) of the table.
xdotool mousemove 1639 32 click 1
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
    echo "still running after the close button"
    kill $pid
    exit 1
fi
wait $pid
code=$?
echo "exit status $code"
[ $code -eq 0 ] || status=1
exit $status
INNER
chmod +x "$inner"
# The private bus ends with the test, and with it anything it started.
dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$inner" "$program" "$out" "$python" "$screen"
