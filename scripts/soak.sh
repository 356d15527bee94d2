#!/usr/bin/env bash
# Plays scripted games through the controller (the Soak test) under AddressSanitizer and
# UndefinedBehaviorSanitizer: scripts/soak.sh [GAMES] (default 1000). Builds into ./build-asan only what
# the test needs (the controller tests and the resource library).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
games="${1:-1000}"
build="${TESSALINE_BUILD_DIR:-$root/build-asan}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${TESSALINE_BUILD_TYPE:-RelWithDebInfo}" \
  -DTESSALINE_SANITIZE=ON -DTESSALINE_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "${TESSALINE_JOBS:-$(nproc)}" --target test_controller
# The games run one after another in one test; the sanitizers stop it at the first error.
TESSALINE_TEST_BIN="$build/bin" TESSALINE_SOAK_GAMES="$games" QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS="detect_leaks=0" "$build/bin/test_controller" --gtest_filter='Soak.*'
