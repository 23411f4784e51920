#!/usr/bin/env bash
# Closing while the splash is up: the real program on a virtual screen gets
# the close request one second in, well inside the splash's 3.65 s, and must
# end at once with status 0. Exits 77 (skipped) where the X server cannot
# start.
set -uo pipefail
program=$1
if [ "${2:-}" = inner ]; then
    unset QT_QPA_PLATFORM
    "$program" &
    pid=$!
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name '^Dorvanto$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 1
    # As a session manager or the desktop closes a window: SIGTERM.
    kill -TERM $pid
    for _ in $(seq 10); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then
        echo "FAIL: still running 1 s after the close request during the splash"
        kill -KILL $pid
        exit 1
    fi
    wait $pid
    code=$?
    echo "exit status $code"
    exit $code
fi
for tool in xvfb-run xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool missing (scripts/setup installs it)"; exit 1; }
done
xvfb-run -a true >/dev/null 2>&1 || { echo "skipped: the X server does not start"; exit 77; }
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$program" inner
