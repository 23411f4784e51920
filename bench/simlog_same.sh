#!/usr/bin/env bash
# Speed work must not change a single decision: this records the simulator's
# event log and summary on several seeds and speeds, and later checks that
# another build writes the same bytes. Only the log's hash is kept; the speed
# and memory lines of the summary are left out of the comparison.
# Usage: bench/simlog_same.sh record|check build/dorvanto-sim DIR [hands]
set -euo pipefail
mode=$1
sim=$(realpath "$2")
dir=$3
hands=${4:-3000}
[ "$mode" = record ] || [ "$mode" = check ] || { echo "mode: record or check" >&2; exit 2; }
mkdir -p "$dir"

cases=()
for seed in 1 2 3 7; do
    for speed in 15 2 39; do
        cases+=("seed$seed-speed$speed:--hands $hands --seed $seed --speed $speed")
    done
done
# A close in the middle of a match, at a virtual time.
cases+=("seed4-close:--hands $hands --seed 4 --close-at 600000")

log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=0
for c in "${cases[@]}"; do
    name=${c%%:*}
    read -ra args <<<"${c#*:}"
    summary=$("$sim" "${args[@]}" --log "$log" | grep -v '^speed:\|^peak memory:')
    now="$(sha256sum <"$log" | cut -d' ' -f1)"$'\n'"$summary"
    if [ "$mode" = record ]; then
        printf '%s\n' "$now" >"$dir/$name.ref"
        echo "recorded $name"
    elif [ "$now" = "$(cat "$dir/$name.ref")" ]; then
        echo "same     $name"
    else
        echo "CHANGED  $name"
        failed=1
    fi
done
exit $failed
