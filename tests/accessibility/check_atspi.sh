#!/usr/bin/env bash
# Starts the game under a private Xvfb, session bus and accessibility bus, and plays it over
# the bus as a screen reader would (atspi_check.py).   check_atspi.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 300); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display") QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# An Xvfb that could not have a display of its own ends; another's server must not stand in.
kill -0 "$server" 2>/dev/null || { echo "accessibility check: its Xvfb did not start" >&2; exit 1; }
# The display number comes before the server takes clients on a busy machine: wait for it.
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
xwininfo -root >/dev/null 2>&1 || { echo "accessibility check: the X server on $DISPLAY never answered" >&2; exit 1; }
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
