#!/usr/bin/env bash
# The main job: sets up and builds, then starts the designer with a sample form where a display
# exists, or renders the gallery of control styles to PNG files where none does.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target tintrail tintrail_designer

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/tintrail_designer apps/designer/samples/sample.form.json
else
  out=out/gallery
  build/release/tintrail gallery "$out"
fi
