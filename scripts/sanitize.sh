#!/usr/bin/env bash
# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer: every library, test binary,
# fuzz replay and libpavane.so built with both into ./build-san (TESSALINE_BUILD_DIR to change it), then
# every test run. Undefined behaviour stops a test; leaks fail it, but for the third-party ones in
# scripts/lsan-suppressions.txt. Extra arguments go to cmake. Ends with the time taken.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export TESSALINE_BUILD_DIR="${TESSALINE_BUILD_DIR:-$root/build-san}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
start=$(date +%s)
status=0
"$root/scripts/test.sh" -DTESSALINE_SANITIZE=ON -DTESSALINE_BENCH=OFF "$@" || status=$?
echo "sanitizer suite: $(($(date +%s) - start)) s (build and tests), exit status $status"
exit "$status"
