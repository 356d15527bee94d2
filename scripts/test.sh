#!/usr/bin/env bash
# Installs what is missing, builds (warnings as errors), and runs every test headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# Warnings fail the build here, so none slips in unseen.
"$root/scripts/build.sh" -DTESSALINE_WERROR=ON "$@"
"$root/scripts/check-deps.sh" "${TESSALINE_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen
cd "${TESSALINE_BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "${TESSALINE_JOBS:-$(nproc)}" --timeout 180
