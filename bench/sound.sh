#!/usr/bin/env bash
# Play call to first sample on the sink, through the game's sound path, on a
# private PipeWire with a null sink; prints each play and the median.
# Usage: bench/sound.sh build/dorvanto-bench-sound build
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../tests/ui/sound_server.sh" "$(realpath "$1")" "$(realpath "$2")" dorvanto-null.monitor
