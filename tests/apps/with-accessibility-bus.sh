#!/usr/bin/env bash
# Runs a command where Qt's accessibility bridge is live: a private D-Bus session with the
# AT-SPI bus started in it, and a virtual X display for Qt's xcb platform, which carries the
# bridge (the offscreen platform has none). TINTRAIL_ACCESSIBILITY_BUS tells the test that the
# bridge must come up.
set -euo pipefail

if [ "${1:-}" != "--inside-session" ]; then
  exec dbus-run-session -- "$0" --inside-session "$@"
fi
shift

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export TINTRAIL_ACCESSIBILITY_BUS=1
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$@"
