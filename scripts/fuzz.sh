#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each, at most four worker processes at a time, on the corpus in fuzz/corpus/.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
#   SECONDS  the run time of each target (default 600)
#   TINTRAIL_FUZZ_RUNS=N     stop each target after N executions instead (-runs=N)
#   TINTRAIL_FUZZ_WORKERS=N  worker processes in all (default and at most 4)
#   TINTRAIL_FUZZ_FLAGS      further libFuzzer flags
set -euo pipefail
cd "$(dirname "$0")/.."

all=(fuzz_bag fuzz_messages fuzz_pages fuzz_formfile fuzz_formwriter fuzz_picture fuzz_script)
seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=("${all[@]}")
workers=${TINTRAIL_FUZZ_WORKERS:-4}
((workers >= 1 && workers <= 4)) || workers=4

build=$PWD/build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINTRAIL_FUZZ=ON -DTINTRAIL_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "${TINTRAIL_BUILD_JOBS:-6}" --target "${targets[@]}"

run_one() {
  local t=$1 name=${1#fuzz_} corpus="$build/corpus/${1#fuzz_}"
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
  local dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  local limit=(-max_total_time="$seconds")
  [ -n "${TINTRAIL_FUZZ_RUNS:-}" ] && limit=(-runs="$TINTRAIL_FUZZ_RUNS")
  QT_QPA_PLATFORM=offscreen "$build/fuzz/$t" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/$t-" "${dict[@]}" \
    ${TINTRAIL_FUZZ_FLAGS:-} "$corpus" >"$build/$t.log" 2>&1
}

# One worker per target, no more than $workers at once.
status=0
running=0
for t in "${targets[@]}"; do
  if ((running >= workers)); then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_one "$t" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || status=1
  running=$((running - 1))
done
for t in "${targets[@]}"; do
  echo "$t: $(grep -E 'stat::number_of_executed_units' "$build/$t.log" || echo 'no stats')" \
       "$(grep -E 'stat::peak_rss_mb' "$build/$t.log" || true)"
done
exit $status
