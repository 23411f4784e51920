#!/usr/bin/env bash
# Start of the real program to its splash on screen: the time from starting the
# process until the splash window is mapped on a virtual X server, over several
# runs; prints each run and the median in ms. Polling costs some ms, so the
# figures are good to about 15 ms.
# Usage: bench/startup.sh build/dorvanto [runs]
set -euo pipefail
program=$(realpath "$1")
runs=${2:-10}
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool missing" >&2; exit 1; }
done

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
program=$1
runs=$2
unset QT_QPA_PLATFORM
# The program closes itself once the splash has been seen.
export DORVANTO_QUIT_AFTER_MS=1000
times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$program" 2>/dev/null &
    pid=$!
    until xdotool search --onlyvisible --class dorvanto >/dev/null 2>&1; do
        kill -0 $pid 2>/dev/null || { echo "the program ended before its splash" >&2; exit 1; }
        # A pause between looks: a tight loop of connections can crowd the program's own out.
        sleep 0.01
    done
    shown=$(date +%s%N)
    wait $pid
    times+=($(( (shown - start) / 1000000 )))
    echo "run: ${times[-1]} ms"
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median: ${sorted[$(( ${#sorted[@]} / 2 ))]} ms (min ${sorted[0]}, max ${sorted[-1]})"
INNER
chmod +x "$inner"
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$inner" "$program" "$runs"
