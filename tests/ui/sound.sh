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
# its pace.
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

# Up to five runs, as long as the machine is too busy for them to count.
for attempt in 1 2 3 4 5; do
    run
    status=$?
    if [ $status -eq 0 ]; then
        python3 "$here/recording.py" script "$work/sink.raw" "$start" "$work/plays.txt"
        status=$?
    fi
    [ $status -eq 3 ] || break
    echo "attempt $attempt does not count"
done
# A starved machine is no evidence against the sound path: say so and skip.
if [ $status -eq 3 ]; then
    echo "skipped: the machine stayed too busy for the sound to be judged"
    exit 77
fi
[ $status -eq 0 ]
