#!/usr/bin/env bash
# Starts the game under a private Xvfb, session bus and accessibility bus, and plays it over
# the bus as a screen reader would (atspi_check.py).   check_atspi.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/private_x.sh"
work=$(mktemp -d)
trap 'private_x_cleanup "$work"' EXIT
private_x_start 1024x768x24 || { echo "accessibility check: no X server of its own could be started" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
server=$private_x_pid
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
  "$0" & game=$!
  /usr/bin/python3 "$1"; status=$?
  kill -0 $game 2>/dev/null || echo "accessibility check: the game had ended" >&2
  kill $game $launcher 2>/dev/null
  exit $status
' "$program" "$here/atspi_check.py" 2> >(grep -v -e dbus-daemon -e "X connection" -e "SpiRegistry" >&2) \
  || { kill -0 "$server" 2>/dev/null || echo "accessibility check: its X server on $DISPLAY had ended" >&2; exit 1; }
