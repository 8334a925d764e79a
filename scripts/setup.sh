#!/usr/bin/env bash
# Installs every package the project needs on Debian 12, skipping those already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev googletest valgrind
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-tools-dev qt6-translations-l10n
  clang libclang-rt-14-dev
  fonts-ipafont-gothic xvfb xauth dbus at-spi2-core
  # The Windows library: mingw-w64's compilers for both architectures (the posix-thread ones
  # are used), wine for 64 and 32 bits, Wine's IDL files for widl, and the Japanese locale
  # the type library's help strings are read back under.
  g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools
  wine wine64 wine32:i386 wine64-tools libwine-dev
  locales
  # The installer of the Windows library (wixl) and its release archive (zip).
  wixl zip
)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# The 32-bit wine comes from the i386 architecture.
update_needed=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
  update_needed=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  update_needed=1
fi
if ((update_needed)); then
  "${sudo_cmd[@]}" apt-get update -qq
fi
if ((${#missing[@]})); then
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi
