#!/usr/bin/env bash
# Runs the real-sound test against a private sound server with a null sink.
# Exits 77 (skipped) where the server cannot start.
set -uo pipefail
tests=$1
command -v pulseaudio >/dev/null && command -v pactl >/dev/null || { echo "skipped: no pulseaudio"; exit 77; }
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    -L "module-null-sink sink_name=dorvanto_null" -L module-native-protocol-unix -L module-always-sink \
    >"$XDG_RUNTIME_DIR/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "skipped: the sound server did not start"; exit 77; }
DV_PULSE_TEST=1 QT_QPA_PLATFORM=offscreen "$tests" --gtest_filter='RealSound.*'
