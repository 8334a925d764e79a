#!/usr/bin/env bash
# Instructions per paint, counted by callgrind, so the figures do not depend on the machine's
# load: for each scene, (Ir of N + 2 operations - Ir of 2) / N, for the paint (solid and
# hatched background), its bound (one fill plus one copy) and, at 200 x 40, the drag step.
#
#   scripts/bench-instructions.sh [build-dir] [N]      (defaults: build/release, 100)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
n=${2:-100}
program="$build/bench/bench_paint"
[[ -x "$program" ]] || { echo "no $program: build the target bench_paint first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

# Ir of one run of the program: the operation `what` at `size`, `count` times.
instructions() {
  local what=$1 size=$2 count=$3
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" \
    --instructions="$what" --size="$size" --count="$count" 2>&1 |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

per_operation() {
  local what=$1 size=$2
  local many few
  many=$(instructions "$what" "$size" $((n + 2)))
  few=$(instructions "$what" "$size" 2)
  echo $(((many - few) / n))
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "| size | paint | hatched | bound | paint / bound | hatched / bound |"
echo "|---|---|---|---|---|---|"
for size in 320,240 200,40 1000,60 4000,100 32767,40 40,32767; do
  paint=$(per_operation paint "$size")
  hatched=$(per_operation hatched "$size")
  bound=$(per_operation bound "$size")
  echo "| ${size/,/ × } | $paint | $hatched | $bound | $(ratio "$paint" "$bound") |" \
    "$(ratio "$hatched" "$bound") |"
done
paint=$(per_operation paint 200,40)
drag=$(per_operation drag 200,40)
echo
echo "drag step at 200 × 40: $drag instructions, $(ratio "$drag" "$paint") × one paint ($paint)"
