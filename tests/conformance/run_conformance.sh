#!/usr/bin/env bash
# Runs the drawing cases on our raster and on real GDI (the mingw-w64 build under wine) and
# compares their dumps. Exit status 77 (skipped) when mingw-w64 or wine is not installed.
# Usage: run_conformance.sh NATIVE_PROGRAM COMPARE_PROGRAM WINDOWS_PROGRAM WINE WORK_DIR
set -u
native=$1 compare=$2 windows_exe=$3 wine=$4 work=$5

if [ ! -x "$wine" ] || [ ! -f "$windows_exe" ]; then
  echo "skipped: mingw-w64 or wine is not installed"
  exit 77
fi

export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$native" >"$work/raster.txt" || { echo "the native drawing program failed"; exit 1; }
# The first start of wine in a new prefix sets the prefix up, which takes a while and, when it
# finishes behind a running program, resets the system colours the program has just set. So
# the prefix is made first, and the program runs once wine has settled.
wineserver="$(dirname "$wine")/wineserver"
timeout 600 "$wine" wineboot --init </dev/null >/dev/null 2>&1
[ -x "$wineserver" ] && timeout 600 "$wineserver" -w
timeout 600 "$wine" "$windows_exe" >"$work/gdi.txt" </dev/null || {
  echo "the drawing program failed under wine"
  exit 1
}
"$compare" "$work/gdi.txt" "$work/raster.txt"
