#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each, at most four worker processes at a time unless told otherwise, on the corpus in
# fuzz/corpus/ and the seeds the build writes (build/fuzz/seeds/).
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
#   SECONDS  the run time of each target (default 600)
#   TINTRAIL_FUZZ_RUNS=N     stop each target after N executions in all instead
#   TINTRAIL_FUZZ_JOBS=K     worker processes per target (default 1), sharing its corpus
#   TINTRAIL_FUZZ_WORKERS=N  worker processes in all (default 4, at most the cores)
#   TINTRAIL_FUZZ_FLAGS      further libFuzzer flags
set -euo pipefail
cd "$(dirname "$0")/.."

all=(fuzz_bag fuzz_messages fuzz_pages fuzz_formfile fuzz_formwriter fuzz_picture fuzz_stream
     fuzz_script)
seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=("${all[@]}")
cores=$(nproc)
workers=${TINTRAIL_FUZZ_WORKERS:-4}
((workers >= 1 && workers <= cores)) || workers=$((cores < 4 ? cores : 4))
jobs=${TINTRAIL_FUZZ_JOBS:-1}
((jobs >= 1 && jobs <= workers)) || jobs=1
at_once=$((workers / jobs))

build=$PWD/build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINTRAIL_FUZZ=ON -DTINTRAIL_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "${TINTRAIL_BUILD_JOBS:-6}" --target "${targets[@]}"

# Each target runs in a folder of its own, where a target of several workers has their logs
# (fuzz-<i>.log); the target's log is its own output.
run_one() {
  local t=$1 name=${1#fuzz_} corpus="$build/corpus/${1#fuzz_}" dir="$build/run/$1"
  mkdir -p "$corpus"
  rm -rf "$dir" && mkdir -p "$dir"
  cp -n fuzz/corpus/"$name"/* "$build"/seeds/"$name"/* "$corpus"/ 2>/dev/null || true
  local dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="$PWD/fuzz/$name.dict")
  local limit=(-max_total_time="$seconds")
  [ -n "${TINTRAIL_FUZZ_RUNS:-}" ] && limit=(-runs=$(((TINTRAIL_FUZZ_RUNS + jobs - 1) / jobs)))
  local several=()
  ((jobs > 1)) && several=(-jobs="$jobs" -workers="$jobs")
  (cd "$dir" && QT_QPA_PLATFORM=offscreen "$build/fuzz/$t" "${limit[@]}" "${several[@]}" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/$t-" \
    "${dict[@]}" ${TINTRAIL_FUZZ_FLAGS:-} "$corpus" >"$build/$t.log" 2>&1)
}

# The executions summed over a target's workers, and the largest peak memory of one.
summary() {
  local t=$1 logs=("$build/$t.log")
  ((jobs > 1)) && logs=("$build/run/$t"/fuzz-*.log)
  awk -v t="$t" '
    /stat::number_of_executed_units/ { runs += $2; n++ }
    /stat::peak_rss_mb/ { if ($2 > rss) rss = $2 }
    END { if (n) printf "%s: %d executions, peak %d MB\n", t, runs, rss; else print t ": no stats" }
  ' "${logs[@]}"
}

# One target after another, no more than $at_once at a time.
status=0
running=0
for t in "${targets[@]}"; do
  if ((running >= at_once)); then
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
for t in "${targets[@]}"; do summary "$t"; done
exit $status
