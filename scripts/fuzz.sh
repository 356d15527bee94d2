#!/usr/bin/env bash
# Fuzz targets (fuzz/fuzz_*.cpp).
#   scripts/fuzz.sh seeds                 rewrites fuzz/seeds/ with the program's own writers (normal build)
#   scripts/fuzz.sh run SECONDS [NAME..]  builds the libFuzzer targets with clang into ./build-fuzz and runs
#                                         each for SECONDS (all targets, or those named, e.g. wav picture)
# Runs at most FUZZ_PARALLEL (default 2) targets at a time, at low priority. New inputs go to
# build-fuzz/corpus/NAME, findings to build-fuzz/findings/NAME, a log per target to build-fuzz/logs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
command="${1:-}"
case "$command" in
seeds)
  build="${TESSALINE_BUILD_DIR:-$root/build}"
  bash "$root/scripts/build.sh"
  "$build/fuzz/make_fuzz_seeds" "$root/fuzz/seeds" "$build/bin/libpavane.so"
  ;;
run)
  seconds="${2:?seconds per target}"
  shift 2
  build="$root/build-fuzz"
  CMAKE_CXX_COMPILER=clang++ TESSALINE_BUILD_DIR="$build" TESSALINE_BUILD_TYPE=RelWithDebInfo \
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTESSALINE_FUZZ=ON -DTESSALINE_TESTS=OFF -DTESSALINE_BENCH=OFF >/dev/null
  names=("$@")
  if [ ${#names[@]} -eq 0 ]; then
    for source in "$root"/fuzz/fuzz_*.cpp; do
      name="$(basename "$source" .cpp)"
      names+=("${name#fuzz_}")
    done
  fi
  targets=()
  for name in "${names[@]}"; do targets+=("fuzz_$name"); done
  cmake --build "$build" --parallel "${TESSALINE_JOBS:-3}" --target "${targets[@]}"
  mkdir -p "$build/logs"
  run_one() {
    local name="$1" result=0
    mkdir -p "$build/corpus/$name" "$build/findings/$name"
    QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt" nice -n 15 "$build/fuzz/fuzz_$name" "$build/corpus/$name" "$root/fuzz/seeds/$name" \
      -max_total_time="$seconds" -rss_limit_mb=3072 -max_len=65536 -timeout=30 \
      -artifact_prefix="$build/findings/$name/" >"$build/logs/$name.log" 2>&1 || result=$?
    # Called as "run_one || ...", so a failed run does not stop the function: its status is passed on.
    [ "$result" -eq 0 ] && echo "$name: $(grep -E '^Done|^#[0-9]+.*DONE' "$build/logs/$name.log" | tail -1)"
    return "$result"
  }
  status=0
  running=0
  for name in "${names[@]}"; do
    run_one "$name" || { echo "$name: FINDING, see $build/logs/$name.log"; status=1; } &
    running=$((running + 1))
    if [ "$running" -ge "${FUZZ_PARALLEL:-2}" ]; then
      wait -n || status=1
      running=$((running - 1))
    fi
  done
  # A plain "wait" would return 0 whatever the last runs found.
  while [ "$running" -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
  done
  exit "$status"
  ;;
*)
  sed -n '2,7p' "$0"
  exit 2
  ;;
esac
