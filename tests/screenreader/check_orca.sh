#!/usr/bin/env bash
# Plays the game under the Orca screen reader on a private X server with a window manager, a
# session bus and an accessibility bus, and checks what Orca says (orca_check.py).
#   check_orca.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/private_x.sh"
work=$(mktemp -d)
trap 'private_x_cleanup "$work"' EXIT
private_x_start 1024x768x24 || { echo "orca check: no X server of its own could be started" >&2; exit 1; }
export HOME=$work XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TUMBLET_SPEECH_LOG=$work/speech.log
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox >/dev/null 2>&1 &
dbus-run-session -- /usr/bin/python3 "$here/orca_check.py" "$program" "$work" \
  2> >(grep -v -e dbus-daemon -e "X connection" -e SpiRegistry >&2)
