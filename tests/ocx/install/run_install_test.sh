#!/usr/bin/env bash
# The library as its users install it, under wine in a fresh prefix of the case's own.
# Usage: run_install_test.sh WINE_EXEC BITS BIN_DIR CASE PREFIX MSI MSI_NEXT SCRIPT
#   manifest   the test client, whose manifest depends on the library's side-by-side
#              manifest beside it, creates the control with nothing registered
#   user       regsvr32 /n /i:user writes the library's keys for the user alone, and
#              regsvr32 /u /n /i:user leaves none
#   installer  msiexec installs the package under Program Files; the test client (from a
#              folder of its own, without a manifest) and a VBScript under cscript create the
#              control; a later version's package replaces it and the earlier one's then
#              refuses to; msiexec /x leaves no file and no key of it
#   both       (the 32-bit build, PEER the 64-bit build's folder) both libraries registered by
#              regsvr32, and both packages installed: removing the 32-bit one leaves the
#              64-bit one whole, ProgIDs included, and removing that leaves nothing
# The library's identifiers are read from its side-by-side manifest, which the build writes
# from the same description as every registration.
set -u
exec_wine=$1 bits=$2 bin=$3 case=$4 prefix=$5 msi=$6 msi_next=$7 script=$8 peer=${9:-}

. "$(dirname "$0")/../hosts/wine_loader.sh" "$bits"

failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
run() { "$exec_wine" "$prefix" "$@"; }
# Waits until wine has written the prefix's registry files.
settle() { WINEPREFIX=$prefix "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -w; }

# The class, interface and library ids of the library (not the system's proxies), and its name.
identifiers=$(grep -oE '\{[0-9A-F-]{36}\}' "$bin/Orvo_Tintrail.manifest" | sort -u |
  grep -v -- '-0000-0000-C000-000000000046')
# The lines of a registry file of the prefix (system.reg, user.reg) that name the library.
mentions() {
  { for id in $identifiers; do grep -iF -- "$id" "$prefix/$1"; done
    grep -iF 'Orvo_Tintrail' "$prefix/$1"; } | sort -u
}
# The product codes under which the library is installed, from the uninstall list.
installed_products() {
  awk '/^\[/ { key = $1 } /^"DisplayName"="Orvo_Tintrail/ && key ~ /Uninstall/ { print key }' \
    "$prefix/system.reg" | grep -oE '\{[0-9A-F-]{36}\}'
}
expect_no_mention() {
  local found
  found=$(mentions "$1")
  [ -z "$found" ] || fail "$2: $1 still names the library: $(echo "$found" | head -n 3)"
}

rm -rf "$prefix" "$prefix.lock"
run cmd /c exit 0 >/dev/null || { echo "could not make the prefix $prefix"; exit 1; }
settle
library=$(windows_path "$bin/Orvo_Tintrail.ocx")

case $case in
  manifest)
    [ -f "$bin/Orvo_Tintrail.manifest" ] || fail "no side-by-side manifest beside the library"
    expect_no_mention system.reg "before the client"
    run "$bin/test_ocx_client.exe" --registration=manifest || fail "the client with its manifest"
    settle
    expect_no_mention system.reg "after the client"
    expect_no_mention user.reg "after the client"
    ;;
  user)
    run regsvr32 /s /n /i:user "$library" || fail "regsvr32 /n /i:user"
    settle
    expect_no_mention system.reg "the per-user registration"
    for id in $identifiers; do
      grep -qiF -- "$id" "$prefix/user.reg" || fail "the per-user registration lacks $id"
    done
    run regsvr32 /s /u /n /i:user "$library" || fail "regsvr32 /u /n /i:user"
    settle
    expect_no_mention user.reg "the per-user removal"
    expect_no_mention system.reg "the per-user removal"
    ;;
  installer)
    if [ -z "$msi" ] || [ ! -f "$msi" ]; then
      echo "skipped: no installer (wixl, scripts/setup.sh)"
      exit 77
    fi
    case $bits in
      64) folder="$prefix/drive_c/Program Files/Orvo_Tintrail" ;;
      *) folder="$prefix/drive_c/Program Files (x86)/Orvo_Tintrail" ;;
    esac
    run msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i"
    for file in Orvo_Tintrail.ocx Orvo_Tintrail.manifest; do
      [ -f "$folder/$file" ] || fail "$file is not installed in $folder"
    done
    # The client from a folder of its own, so only the installer's registration can lead it to
    # the library.
    client=$prefix/drive_c/client
    mkdir -p "$client"
    cp "$bin/test_ocx_client.exe" "$client/"
    run "$client/test_ocx_client.exe" --registration=installer || fail "the client after install"
    output=$(run cscript //nologo "$(windows_path "$script")" 2>&1 | tr -d '\r')
    [ "$(echo "$output" | tail -n 1)" = "done" ] || fail "the script after install: $output"

    settle
    first=$(installed_products)
    [ "$(echo "$first" | grep -c .)" = 1 ] || fail "installed as products: $first"
    run msiexec /i "$(windows_path "$msi_next")" /qn || fail "msiexec /i of the later version"
    settle
    next=$(installed_products)
    { [ "$(echo "$next" | grep -c .)" = 1 ] && [ "$next" != "$first" ]; } ||
      fail "the later version did not replace $first: installed as $next"
    run "$client/test_ocx_client.exe" --registration=installer || fail "the client after upgrade"
    # The earlier version's package refuses to replace the later one.
    run msiexec /i "$(windows_path "$msi")" /qn && fail "the earlier version installed over the later"
    settle
    [ "$(installed_products)" = "$next" ] || fail "the refused downgrade changed the products"

    run msiexec /x "$(windows_path "$msi_next")" /qn || fail "msiexec /x"
    settle
    [ ! -e "$folder" ] || fail "uninstall left $(find "$folder" | head -n 3)"
    left=$(find "$prefix/drive_c" -iname '*orvo_tintrail*' ! -path "$client/*" | head -n 3)
    [ -z "$left" ] || fail "uninstall left $left"
    expect_no_mention system.reg "uninstall"
    expect_no_mention user.reg "uninstall"
    ;;
  both)
    peer_msi=$(ls "$peer"/bin/Orvo_Tintrail-*-x64.msi 2>/dev/null)
    if [ -z "$peer" ] || [ -z "$peer_msi" ] || [ -z "$msi" ]; then
      echo "skipped: needs the 64-bit build's installer beside the 32-bit one"
      exit 77
    fi
    run64() { TINTRAIL_WINE_LOADER=/usr/lib/wine/wine64 run "$@"; }
    progid='[Software\\Classes\\Orvo_Tintrail.Tintrail\\CLSID]'
    peer_library=$(windows_path "$peer/bin/Orvo_Tintrail.ocx")
    run64 regsvr32 /s "$peer_library" || fail "regsvr32 of the 64-bit library"
    run regsvr32 /s "$library" || fail "regsvr32 of the 32-bit library"
    run regsvr32 /u /s "$library" || fail "regsvr32 /u of the 32-bit library"
    settle
    grep -qF "$progid" "$prefix/system.reg" || fail "regsvr32 /u of the 32-bit library took the ProgID"
    run64 regsvr32 /u /s "$peer_library" || fail "regsvr32 /u of the 64-bit library"
    settle
    expect_no_mention system.reg "both unregistered"

    run64 msiexec /i "$(windows_path "$peer_msi")" /qn || fail "msiexec /i of the 64-bit package"
    run msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i of the 32-bit package"
    run msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x of the 32-bit package"
    client=$prefix/drive_c/client
    mkdir -p "$client"
    cp "$peer/bin/test_ocx_client.exe" "$client/"
    run64 "$client/test_ocx_client.exe" --registration=installer ||
      fail "the 64-bit client after the 32-bit package's removal"
    run64 msiexec /x "$(windows_path "$peer_msi")" /qn || fail "msiexec /x of the 64-bit package"
    settle
    expect_no_mention system.reg "both uninstalled"
    ;;
  *)
    echo "unknown case $case"
    exit 2
    ;;
esac

[ "$failures" = 0 ] && echo "$case: passed" && rm -rf "$prefix" "$prefix.lock"
[ "$failures" = 0 ]
