#!/usr/bin/env bash
# Plays the game under the Orca screen reader on a private X server with a window manager, a
# session bus and an accessibility bus, and checks what Orca says (orca_check.py).
#   check_orca.sh PROGRAM
set -euo pipefail
program=$1
# Orca will not start while another Orca runs for the user (it looks with pgrep): the check
# runs in a process namespace of its own, where no other Orca is seen, as root or, where the
# system lets users have namespaces, as a user mapped to root in one of its own.
if [[ -z ${TUMBLET_ORCA_ISOLATED:-} ]]; then
  export TUMBLET_ORCA_ISOLATED=1
  for own in "" "--user --map-root-user"; do
    # shellcheck disable=SC2086
    if unshare $own --fork --pid --mount-proc --kill-child true 2>/dev/null; then
      exec unshare $own --fork --pid --mount-proc --kill-child bash "$0" "$@"
    fi
  done
  echo "orca check: no process namespace of its own (unshare was refused), so another Orca would stop it" >&2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/reader_session.sh"
reader_session_start "orca check"
export HOME=$work XDG_CONFIG_HOME=$work/config TUMBLET_SPEECH_LOG=$work/speech.log
openbox >/dev/null 2>&1 &
reader_session_run /usr/bin/python3 "$here/orca_check.py" "$program" "$work"
