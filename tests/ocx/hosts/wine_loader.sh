# Sourced by the tests that run wine's own programs (regsvr32, cscript, msiexec) for one
# architecture: picks the loader of that many bits, since in a prefix with both, plain `wine`
# starts the 32-bit programs, which do not see a 64-bit registration; skips (77) without it.
# Also gives windows_path, a file of this machine as wine's drive Z: shows it.
# Usage: . wine_loader.sh BITS
case $1 in
  64) export TINTRAIL_WINE_LOADER=/usr/lib/wine/wine64 ;;
  *) export TINTRAIL_WINE_LOADER=/usr/lib/wine/wine ;;
esac
if [ ! -x "$TINTRAIL_WINE_LOADER" ]; then
  echo "skipped: no $1-bit wine loader ($TINTRAIL_WINE_LOADER)"
  exit 77
fi

windows_path() { echo "Z:${1//\//\\}"; }
