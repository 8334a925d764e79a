#!/usr/bin/env bash
# Sets up, builds twice (optimised, and with AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs every test on both builds; then builds the Windows library for 64 and 32 bits
# and runs its tests under wine, and builds the tree once more with clang, warnings as errors.
# Any failure or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

# Every test runner's report is copied here, so the run can close with one count of them all.
reports=$(mktemp)
trap 'rm -f "$reports"' EXIT

run_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600 |
    tee -a "$reports"
}

run_build build/release -DCMAKE_BUILD_TYPE=Release
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_build build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTRAIL_SANITIZE=ON \
  -DTINTRAIL_BENCHMARKS=OFF
bash scripts/test-windows.sh build/release/ocx/gallery.txt | tee -a "$reports"

# The tree builds with clang as with gcc, without a warning; built only, its tests are gcc's.
CC=clang CXX=clang++ cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS=-Werror
cmake --build build/clang -j "$jobs"

# Every fuzz target, built with clang and the sanitizers, runs a few seconds on its seeds, so a
# target that stops building or fails at once is caught; scripts/fuzz.sh runs them long.
fuzz_workers=$((jobs < 4 ? jobs : 4))
TINTRAIL_BUILD_JOBS=$jobs TINTRAIL_FUZZ_WORKERS=$fuzz_workers bash scripts/fuzz.sh 5 |
  tee -a "$reports"

# Each ctest run counts its skipped tests among those that did not fail; a fuzz target that
# ran to its end counts as one passed test.
total=$(grep -oE 'tests failed out of [0-9]+' "$reports" | awk '{n += $NF} END {print n + 0}')
skipped=$(grep -cE '^[[:space:]]+[0-9]+ - .*\(Skipped\)$' "$reports" || true)
fuzzed=$(grep -cE '^fuzz_[a-z]+: [0-9]+ executions' "$reports" || true)
echo "test.sh: $((total - skipped + fuzzed)) passed, 0 failed, $skipped skipped"
