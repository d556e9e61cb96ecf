#!/usr/bin/env bash
# Plays the game under the Orca screen reader on a private X server with a window manager, a
# session bus and an accessibility bus, and checks what Orca says (orca_check.py).
#   check_orca.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/reader_session.sh"
reader_session_start "orca check"
export HOME=$work XDG_CONFIG_HOME=$work/config TUMBLET_SPEECH_LOG=$work/speech.log
openbox >/dev/null 2>&1 &
reader_session_run /usr/bin/python3 "$here/orca_check.py" "$program" "$work"
