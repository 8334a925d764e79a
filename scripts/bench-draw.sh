#!/usr/bin/env bash
# IViewObject::Draw of Orvo_Tintrail.ocx against its paint's GDI calls made directly, under wine:
# the median ratio at 320 x 240 and 200 x 40 (bench/ocx/bench_draw.cpp).
#   scripts/bench-draw.sh [BUILD_DIR] [REPETITIONS] [MILLISECONDS]
#   (defaults: build/windows-x86_64, 9 repetitions, turns of 200 ms)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows-x86_64}
program="$build/bin/bench_draw.exe"
if [[ ! -f "$program" ]]; then
  echo "no $program: build the Windows library's target bench_draw first" >&2
  exit 1
fi
build=$(realpath "$build")
exec scripts/wine-exec.sh "$build/wineprefix" "$build/bin/bench_draw.exe" "${2:-9}" "${3:-200}"
