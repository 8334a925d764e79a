#!/usr/bin/env bash
# Runs a VBScript test under wine's script host against the library: registers the library
# with wine's regsvr32, runs cscript, unregisters. The script's last line must be "done".
# The 64-bit library is registered and scripted through the 64-bit loader: in a prefix with
# both, plain `wine cscript` starts the 32-bit host, which does not see a 64-bit registration.
# Usage: run_script_host.sh WINE_EXEC PREFIX BITS LIBRARY SCRIPT
set -u
exec_wine=$1 prefix=$2 bits=$3 library=$4 script=$5

. "$(dirname "$0")/wine_loader.sh" "$bits"


"$exec_wine" "$prefix" regsvr32 /s "$(windows_path "$library")" || { echo "regsvr32 failed"; exit 1; }
output=$("$exec_wine" "$prefix" cscript //nologo "$(windows_path "$script")" 2>&1 | tr -d '\r')
"$exec_wine" "$prefix" regsvr32 /u /s "$(windows_path "$library")"
echo "$output"
[ "$(echo "$output" | tail -n 1)" = "done" ]
