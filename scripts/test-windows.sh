#!/usr/bin/env bash
# Builds Orvo_Tintrail.ocx for 64 and 32 bits with mingw-w64 and runs its tests under wine.
# Usage: test-windows.sh [GALLERY_BAGS]
#   GALLERY_BAGS: the gallery's styles as bags, written by the Linux build
#   (build/release/ocx/gallery.txt); the pixel tests skip without it.
set -euo pipefail
cd "$(dirname "$0")/.."
bags=${1:-}
[ -n "$bags" ] && bags=$(realpath "$bags")
jobs=$(nproc)

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v i686-w64-mingw32-g++-posix >/dev/null; then
  echo "skipped: the Windows library needs mingw-w64's posix-thread compilers (scripts/setup.sh)"
  exit 0
fi

# The 32-bit build's tests install the 64-bit build's library beside its own.
peer=$(realpath -m "${TINTRAIL_WINDOWS_BUILD:-build/windows}-x86_64")
for arch in x86_64 i686; do
  dir=${TINTRAIL_WINDOWS_BUILD:-build/windows}-$arch
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-$arch-w64-mingw32.cmake \
    -DTINTRAIL_GALLERY_BAGS="$bags" -DTINTRAIL_WINDOWS_PEER="$peer"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 900
done
