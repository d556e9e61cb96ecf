# Sourced by the checks that play the game as assistive tools meet it, each on an X server of
# its own with a session bus of its own:
#   source reader_session.sh; reader_session_start NAME
#     (a private X server, a work folder $work removed at exit with the server, a private
#      runtime folder, and Qt on X11 with its accessibility bridge on)
#   reader_session_run COMMAND...
#     (runs the command inside a new session bus, the buses' own chatter left out of stderr)
source "$(dirname "${BASH_SOURCE[0]}")/private_x.sh"

reader_session_start() { # name the check reports as
  reader_session_name=$1
  work=$(mktemp -d)
  trap 'private_x_cleanup "$work"' EXIT
  private_x_start 1024x768x24 || { echo "$reader_session_name: no X server of its own could be started" >&2; exit 1; }
  export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

reader_session_run() { # command...
  local status=0
  dbus-run-session -- "$@" 2> >(grep -v -e dbus-daemon -e "X connection" -e SpiRegistry >&2) || status=$?
  if [[ $status -ne 0 ]] && ! kill -0 "$private_x_pid" 2>/dev/null; then
    echo "$reader_session_name: its X server on $DISPLAY had ended" >&2
  fi
  return $status
}
