#!/usr/bin/env bash
# The real window on a virtual X server with a private accessibility bus: a
# screen reader's view of the options panel after the splash, and of a hand
# in play (the keyboard cancels the options, starts a game and takes tiles).
# Exits 77 (skipped) where the tools are missing or the bus cannot start.
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run xdotool dbus-run-session /usr/bin/python3 /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no pyatspi"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/dorvanto"
export XDG_RUNTIME_DIR="$work/run" HOME="$work" DORVANTO_SEED=4242
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

cat >"$work/inner" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
work=$1 here=$2
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || { echo "skipped: the accessibility bus did not start"; exit 77; }
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/dorvanto" 2>"$work/err" &
game=$!
sleep 5.5
fail=0
/usr/bin/python3 "$here/atspi_tree.py" options || fail=1
xdotool key Escape; sleep 0.5; xdotool key n; sleep 4
xdotool key shift+Tab
for _ in 1 2 3 4 5 6 7; do xdotool key Return; sleep 0.6; done
sleep 8
/usr/bin/python3 "$here/atspi_tree.py" hand || fail=1
kill $game $launcher 2>/dev/null
wait $game 2>/dev/null
exit $fail
INNER
chmod +x "$work/inner"
dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$work/inner" "$work" "$here"
