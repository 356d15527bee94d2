#!/usr/bin/env bash
# Plays scripted games through the controller (the Soak test) under AddressSanitizer and
# UndefinedBehaviorSanitizer: scripts/soak.sh [GAMES] (default 1000). Builds into ./build-asan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
games="${1:-1000}"
build="${TESSALINE_BUILD_DIR:-$root/build-asan}"
TESSALINE_BUILD_DIR="$build" TESSALINE_BUILD_TYPE="${TESSALINE_BUILD_TYPE:-RelWithDebInfo}" \
  bash "$root/scripts/build.sh" -DTESSALINE_SANITIZE=ON -DTESSALINE_BENCH=OFF
# The games run one after another in one test; the sanitizers stop it at the first error.
TESSALINE_TEST_BIN="$build/bin" TESSALINE_SOAK_GAMES="$games" QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS="detect_leaks=0" "$build/bin/test_controller" --gtest_filter='Soak.*'
