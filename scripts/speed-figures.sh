#!/usr/bin/env bash
# Start-up figures of Tessaline and its peers where installed: time to the first settled screen, CPU
# time and peak memory, first and second start, the programs taking turns under a virtual screen of
# 1920 x 1200 logical pixels. Another build to compare goes in as name=command (a name with "tessaline" in it).
#   scripts/speed-figures.sh [--runs N] [--scale N] [--no-peers] [tessaline-before=/path/to/Tessaline ...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=5
scale=1
peers=1
programs=("tessaline=$here/build/bin/Tessaline")
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    --no-peers) peers=0; shift ;;
    *=*) programs+=("$1"); shift ;;
    *) echo "usage: $0 [--runs N] [--scale N] [--no-peers] [name=command ...]" >&2; exit 2 ;;
  esac
done
if [ "$peers" = 1 ]; then
  for peer in kmahjongg gnome-mahjongg; do
    if [ -x "/usr/games/$peer" ]; then programs+=("$peer=/usr/games/$peer"); fi
  done
fi
# A 1920 x 1200 screen at 100 %, a 3840 x 2400 one at 200 %: the same window in logical pixels.
exec xvfb-run -a -s "-screen 0 $((1920 * scale))x$((1200 * scale))x24" \
  python3 "$here/bench/startup/startup_figures.py" --runs "$runs" --scale "$scale" "${programs[@]}"
