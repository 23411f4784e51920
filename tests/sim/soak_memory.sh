#!/bin/sh
# A long checked soak whose memory must not grow from hand to hand: the peak
# after 100,000 hands stays within a small margin of the peak after 1,000.
sim="$1"
peak() { "$sim" --hands "$1" --seed 11 --check | sed -n 's/^peak memory: \([0-9]*\) kB$/\1/p'; }
small=$(peak 1000) || exit 1
large=$(peak 100000) || exit 1
echo "peak memory: $small kB after 1000 hands, $large kB after 100000 hands"
[ -n "$small" ] && [ -n "$large" ] && [ "$large" -le $((small + small / 10 + 1024)) ]
