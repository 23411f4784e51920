#!/bin/sh
# Closes the simulated window at many moments (during the deal, the taking of
# tiles, slides, computer turns, message boxes) and expects a clean status 0.
sim="$1"
runs="${2:-200}"
i=1
while [ "$i" -le "$runs" ]; do
    ms=$(( (i * 7919) % 240000 ))
    if ! "$sim" --hands 20 --seed "$i" --close-at "$ms" >/dev/null; then
        echo "close at $ms ms with seed $i did not end with status 0"
        exit 1
    fi
    i=$((i + 1))
done
echo "$runs closes, all with status 0"
