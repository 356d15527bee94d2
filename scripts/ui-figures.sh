#!/usr/bin/env bash
# How long Tessaline's UI thread keeps the player waiting, step by step through a scripted session:
# key to painted window and the longest stretch without a break, the real program under a virtual
# screen of 1920 x 1200 logical pixels with a window manager. Another build: give its Tessaline.
#   scripts/ui-figures.sh [--runs N] [--scale N] [--moves N] [path/to/Tessaline]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
scale=1
args=()
program="$here/build/bin/Tessaline"
while [ $# -gt 0 ]; do
  case "$1" in
    --scale) scale=$2; args+=("$1" "$2"); shift 2 ;;
    --runs|--moves) args+=("$1" "$2"); shift 2 ;;
    -*) echo "usage: $0 [--runs N] [--scale N] [--moves N] [path/to/Tessaline]" >&2; exit 2 ;;
    *) program=$(realpath "$1"); shift ;;
  esac
done
# The virtual screen in shared memory, where the tool's screenshots read it without the X server.
fbdir=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo /tmp )/ui-figures-screen.XXXXXX")
trap 'rm -rf "$fbdir"' EXIT
trap 'exit 130' INT TERM
UI_FIGURES_FBDIR=$fbdir xvfb-run -a -s "-screen 0 $((1920 * scale))x$((1200 * scale))x24 -fbdir $fbdir" \
  python3 "$here/bench/uiwatch/ui_figures.py" "${args[@]}" "$program"
