#!/usr/bin/env bash
# The real sound path heard at the null sink of sound_server.sh: records the
# sink's monitor with parec while sound_script plays the game's sounds at the
# game's pace, then compares the recording with the plays.
# Usage: sound_server.sh sound.sh <dorvanto-sound-script> <folder of the sounds>
set -uo pipefail
script=$1
sounds=$2
here=$(dirname "$0")
work=$(mktemp -d)
recorder=
trap 'kill $recorder 2>/dev/null; rm -rf "$work"' EXIT

# Records one run of the script; status 3 when the machine could not keep
# its pace, which makes the run worthless.
run() {
    start=$(date +%s.%N)
    parec -d dorvanto-null.monitor --raw --format=s16le --rate=48000 --channels=1 \
        --latency-msec=10 >"$work/sink.raw" &
    recorder=$!
    sleep 0.5
    "$script" "$sounds" >"$work/plays.txt"
    local status=$?
    sleep 0.3
    kill $recorder
    wait $recorder 2>/dev/null
    return $status
}

for attempt in 1 2 3; do
    run
    status=$?
    [ $status -eq 3 ] || break
    echo "attempt $attempt: the machine was too busy; again"
done
[ $status -eq 0 ] || { echo "the sound script failed ($status)"; exit 1; }
python3 "$here/recording.py" script "$work/sink.raw" "$start" "$work/plays.txt"
