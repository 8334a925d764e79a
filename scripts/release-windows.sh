#!/usr/bin/env bash
# Builds the Windows library for 64 and 32 bits and writes the release archive
# Orvo_Tintrail-VERSION-windows.zip: x64/ and x86/, each with the library, its side-by-side
# manifest and its installer, and README.txt on installing, registering and
# registration-free use.
# Usage: release-windows.sh [OUT_DIR]   (default out/)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-out}")
jobs=$(nproc)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

version=
for arch in x86_64 i686; do
  dir=${TINTRAIL_WINDOWS_BUILD:-build/windows}-$arch
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-$arch-w64-mingw32.cmake >/dev/null
  cmake --build "$dir" -j "$jobs" --target Orvo_Tintrail tintrail_manifest msi
  case $arch in
    x86_64) folder=x64 ;;
    *) folder=x86 ;;
  esac
  # The installer's name carries the project's version.
  msi=$(ls "$dir"/bin/Orvo_Tintrail-*-$folder.msi)
  version=$(basename "$msi" "-$folder.msi")
  version=${version#Orvo_Tintrail-}
  mkdir -p "$stage/$folder"
  cp "$dir/bin/Orvo_Tintrail.ocx" "$dir/bin/Orvo_Tintrail.manifest" "$msi" "$stage/$folder/"
done
# The text names the version of the installers and that of the library's assembly.
assembly=$(grep -oE 'name="Orvo_Tintrail" version="[0-9.]+"' "$stage/x64/Orvo_Tintrail.manifest" |
  grep -oE '[0-9]+(\.[0-9]+){3}')
sed "s/ASSEMBLY_VERSION/$assembly/g; s/VERSION/$version/g; s/\$/\r/" ocx/install/README.txt >"$stage/README.txt"

mkdir -p "$out"
archive=$out/Orvo_Tintrail-$version-windows.zip
rm -f "$archive"
(cd "$stage" && zip -q -X -r "$archive" README.txt x64 x86)
echo "$archive"
