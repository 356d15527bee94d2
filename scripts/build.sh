#!/usr/bin/env bash
# Configures and builds into ./build (Release). Extra arguments go to cmake, e.g. -DTESSALINE_SANITIZE=ON.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSALINE_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${TESSALINE_BUILD_TYPE:-Release}" "$@" >/dev/null
cmake --build "$build" --parallel "${TESSALINE_JOBS:-$(nproc)}"
