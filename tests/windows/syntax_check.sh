#!/usr/bin/env bash
# Compiles every source of the shared folders against the real Windows headers, without
# building objects, so the core keeps compiling for the Windows library.
#   syntax_check.sh COMPILER SOURCE_DIR
# Exits 77 (skipped) when the compiler is missing.
set -uo pipefail
compiler=${1:-}
root=${2:?usage: syntax_check.sh COMPILER SOURCE_DIR}
if [[ -z "$compiler" || ! -x "$(command -v "$compiler" 2>/dev/null)" ]]; then
  echo "skipped: no mingw-w64 C++ compiler (x86_64-w64-mingw32-g++) on this machine"
  exit 77
fi
cd "$root" || exit 1
shopt -s nullglob
sources=(geometry/*.cpp render/*.cpp input/*.cpp hook/*.cpp pages/*.cpp res/*.cpp
         control/*.cpp platform/*.cpp)
flags=(-std=c++20 -fsyntax-only -I. -Wall -Wextra -Wpedantic -Wshadow -Wconversion
       -Wno-sign-conversion -Werror)
printf '%s\n' "${sources[@]}" |
  xargs -P 3 -I{} sh -c '"$0" "$@" {} || { echo "FAILED: {}"; exit 255; }' "$compiler" "${flags[@]}"
status=$?
if [[ $status -ne 0 ]]; then
  echo "the shared sources do not compile against the Windows headers"
  exit 1
fi
echo "${#sources[@]} sources compile against the Windows headers"
