#!/usr/bin/env bash
# Runs a command beside a private sound server: PipeWire, its PulseAudio
# server and WirePlumber on a private bus, in a fresh runtime folder, with a
# null sink as the default output (its monitor is "dorvanto-null.monitor").
# Exits 77 (skipped) where PipeWire cannot start; else the command's status.
# Usage: sound_server.sh command [args...]
set -uo pipefail
if [ -z "${DV_SOUND_BUS:-}" ]; then
    for tool in dbus-run-session pipewire pipewire-pulse wireplumber pactl; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
    done
    DV_SOUND_BUS=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config
export XDG_STATE_HOME=$runtime/state XDG_DATA_HOME=$runtime/data
unset PULSE_SERVER PIPEWIRE_REMOTE
mkdir -p "$XDG_CONFIG_HOME/pipewire/pipewire.conf.d"
cat >"$XDG_CONFIG_HOME/pipewire/pipewire.conf.d/null-sink.conf" <<'CONF'
context.objects = [
    { factory = adapter
      args = { factory.name = support.null-audio-sink node.name = dorvanto-null
               media.class = Audio/Sink audio.position = [ FL FR ] } }
]
CONF
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
# Each waits for the one before. The niceness is the one PipeWire gives its
# own threads on a desktop; where it may not be raised, they run as they are.
started() {
    for _ in $(seq 300); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}
priority=()
[ -n "${DV_NICE:-}" ] && nice -n -11 true 2>/dev/null && priority=(nice -n -11)
start() {
    "${priority[@]}" "$1" >"$runtime/$1.log" 2>&1 &
    pids+=($!)
}
# Tests of a server that goes away end this one.
start_pulse() {
    start pipewire-pulse
    export DV_PULSE_PID=$!
}
start pipewire
started '[ -S "$runtime/pipewire-0" ]' &&
    start wireplumber && start_pulse &&
    started '[ "$(pactl get-default-sink 2>/dev/null)" = dorvanto-null ]'
if [ "$(pactl get-default-sink 2>/dev/null)" != dorvanto-null ]; then
    echo "skipped: PipeWire did not start"
    tail -n 5 "$runtime"/*.log
    exit 77
fi
"$@"
