#!/usr/bin/env bash
# Starts the real program on a virtual 1920x1080 screen, waits for the table,
# saves a screenshot, checks a few pixels, clicks OK of the options panel and
# sees the deal start, clicks the close button and expects exit status 0. Exits 77 (skipped) where the X tools are missing.
set -uo pipefail
program=$1
out=${2:-.}
for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
program=$1
out=$2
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
import -window root "$out/smoke.png"
pixelOf() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
pixel() { pixelOf "$out/smoke.png" "$@"; }
# Scale 1.8, table centred: 240 pixels of window background each side.
background=$(pixel 100 540)
felt=$(pixel 600 300)
echo "background $background, felt $felt"
status=0
[ "$background" = "211,212,214" ] || { echo "wrong window background"; status=1; }
IFS=, read -r r g b <<<"$felt"
[ "$g" -gt 90 ] && [ "$g" -gt $((r + 40)) ] && [ "$g" -gt $((b + 20)) ] || { echo "no green felt"; status=1; }
# OK of the options panel, centred on the table: the panel goes and the deal
# lays the face-down tiles, red backs in four rows.
xdotool mousemove 1192 783 click 1
sleep 2
import -window root "$out/smoke-deal.png"
IFS=, read -r r g b <<<"$(pixelOf "$out/smoke-deal.png" 700 336)"
[ "$r" -gt 120 ] && [ "$g" -lt 80 ] || { echo "no dealt tile after OK ($r,$g,$b)"; status=1; }
# The panel's left frame before OK, felt after.
IFS=, read -r r g b <<<"$(pixel 627 540)"
[ "$r" -gt $((g + 25)) ] || { echo "no options panel frame ($r,$g,$b)"; status=1; }
IFS=, read -r r g b <<<"$(pixelOf "$out/smoke-deal.png" 627 540)"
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
xvfb-run -a -s "-screen 0 1920x1080x24" "$inner" "$program" "$out"
