#!/usr/bin/env bash
# Runs a Windows program under wine in a private prefix: headless (the null graphics driver),
# with the classic system colours, every wine call under a timeout.
# Usage: wine-exec.sh PREFIX_DIR PROGRAM [ARGUMENTS...]
# TINTRAIL_WINE_LOADER names the loader for programs of wine's own (the 64-bit one,
# /usr/lib/wine/wine64, runs the 64-bit cscript and regsvr32); wine's default otherwise.
# The prefix is made on first use and made again when another wine set-up made it (adding the
# 32-bit wine changes how wine starts programs, and an older prefix then fails to load
# kernel32.dll). Exits 77 (skipped) where wine is not installed.
set -u
prefix=$1
shift

wine=${TINTRAIL_WINE_LOADER:-$(command -v wine || true)}
if [ -z "$wine" ] || [ ! -x "$wine" ]; then
  echo "skipped: wine is not installed"
  exit 77
fi
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
limit=${TINTRAIL_WINE_TIMEOUT:-300}

export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winex11.drv="
unset DISPLAY WAYLAND_DISPLAY

# What made the prefix: wine's version and which loaders exist.
setup_id() {
  echo "$("$wine" --version 2>/dev/null)"
  for loader in /usr/lib/wine/wine /usr/lib/wine/wine64; do
    [ -x "$loader" ] && echo "$loader"
  done
}

make_prefix() {
  rm -rf "$prefix"
  mkdir -p "$prefix"
  timeout "$limit" "$wine" wineboot --init </dev/null >/dev/null 2>&1 || return 1
  timeout "$limit" "$wineserver" -w
  local colours names=(Scrollbar Background ActiveTitle InactiveTitle Menu Window WindowFrame
    MenuText WindowText TitleText ActiveBorder InactiveBorder AppWorkSpace Hilight HilightText
    ButtonFace ButtonShadow GrayText ButtonText InactiveTitleText ButtonHilight ButtonDkShadow
    ButtonLight InfoText InfoWindow)
  local values=("212 208 200" "58 110 165" "10 36 106" "128 128 128" "212 208 200"
    "255 255 255" "0 0 0" "0 0 0" "0 0 0" "255 255 255" "212 208 200" "212 208 200"
    "128 128 128" "10 36 106" "255 255 255" "212 208 200" "128 128 128" "128 128 128" "0 0 0"
    "212 208 200" "255 255 255" "64 64 64" "212 208 200" "0 0 0" "255 255 225")
  colours="$prefix/classic.reg"
  {
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Colors]\r\n'
    for i in "${!names[@]}"; do printf '"%s"="%s"\r\n' "${names[$i]}" "${values[$i]}"; done
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Drivers]\r\n"Graphics"="null"\r\n'
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]\r\n"mscoree"=""\r\n"mshtml"=""\r\n'
  } >"$colours"
  timeout "$limit" "$wine" regedit /S "$(winepath_of "$colours")" </dev/null >/dev/null 2>&1 || return 1
  timeout "$limit" "$wineserver" -w
  setup_id >"$prefix/.made-by"
}

winepath_of() { echo "Z:${1//\//\\}"; }

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$prefix/.made-by" ] || [ "$(setup_id)" != "$(cat "$prefix/.made-by")" ]; then
  # Making it starts and stops the wine server several times, which can race as a start can.
  make_prefix || make_prefix || make_prefix ||
    { echo "could not make the wine prefix $prefix"; exit 1; }
fi
flock -u 9

# Under load a new wine process can meet the prefix's wine server as it shuts down, and then
# stops before the program starts ("the wine server failed to run"); such a start is made again.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
for attempt in 1 2 3 4 5; do
  timeout "$limit" "$wine" "$@" </dev/null 2>"$errors"
  status=$?
  cat "$errors" >&2
  grep -qF "wine server failed to run" "$errors" || exit "$status"
  echo "wine-exec.sh: the wine server did not answer; starting $1 again ($attempt)" >&2
  sleep 1
done
exit "$status"
