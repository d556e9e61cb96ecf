#!/usr/bin/env bash
# Starts the game under a private Xvfb, session bus and accessibility bus, and plays it over
# the bus as a screen reader would (atspi_check.py).   check_atspi.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/reader_session.sh"
reader_session_start "accessibility check"
reader_session_run bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
  "$0" & game=$!
  /usr/bin/python3 "$1"; status=$?
  kill -0 $game 2>/dev/null || echo "accessibility check: the game had ended" >&2
  kill $game $launcher 2>/dev/null
  exit $status
' "$program" "$here/atspi_check.py"
