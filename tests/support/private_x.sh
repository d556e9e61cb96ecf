# Sourced by the checks that need an X server of their own (or a display number with none):
#   source private_x.sh; private_x_start WIDTHxHEIGHTxDEPTH    (sets DISPLAY)
#   ... and private_x_stop in the caller's EXIT trap, which ends the server and waits for it.
# A display number is claimed with an exclusive lock before its server starts, so checks
# started at once never share one; the lock goes with the shell. A number is taken only when
# no server answers there: an X server listens on a file socket, on the abstract socket of the
# same name (which a private /tmp, a chroot or a container does not hide) and leaves a lock
# file, and all three are looked at, then a connection is tried. The server says it is ready
# by writing its number to a pipe, which is waited on; a server that ends instead (the number
# was taken after all) closes the pipe at once and the next number is tried.
private_x_dir=${TMPDIR:-/tmp}/tumblet-x-locks
private_x_pid=

# Never fails, so a caller's EXIT trap under `set -e` keeps the check's own status: the
# server may have ended already, and a shell that has reaped it can neither kill nor wait.
private_x_stop() {
  if [[ -n $private_x_pid ]]; then
    kill "$private_x_pid" 2>/dev/null || true
    wait "$private_x_pid" 2>/dev/null || true
    private_x_pid=
  fi
  return 0
}

# For a check's EXIT trap: ends the check's own background jobs and its server, and removes
# the folders named; the check's status stays what it was.
private_x_cleanup() {
  local status=$?
  kill $(jobs -p) 2>/dev/null || true
  private_x_stop
  rm -rf "$@"
  return $status
}

# True when some X server holds display number N, or may: its socket file or lock file is
# there, its abstract socket is listed, or a client reaches a server there (a connection that
# neither opens nor fails within a few seconds counts as held).
private_x_taken() { # N
  local n=$1
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && return 0
  grep -qE " @/tmp/\.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && return 0
  local status=0
  DISPLAY=:$n timeout 5 xdpyinfo >/dev/null 2>&1 || status=$?
  [[ $status -ne 1 ]]
}

# Locks display number N for this shell (private_x_lock): false when another check holds it.
private_x_lock_number() { # N
  mkdir -p "$private_x_dir"
  exec {private_x_lock}>"$private_x_dir/$1.lock"
  flock -n "$private_x_lock" && return 0
  exec {private_x_lock}>&-
  return 1
}

private_x_unlock() {
  exec {private_x_lock}>&-
}

# Claims a display number no X server answers on, held until the shell exits:
# private_x_number.
private_x_claim() {
  local n
  for n in $(seq 140 399); do
    private_x_lock_number "$n" || continue
    if ! private_x_taken "$n"; then
      private_x_number=$n
      return 0
    fi
    private_x_unlock
  done
  echo "no free display number could be claimed" >&2
  return 1
}

private_x_start() {
  local screen=$1 n answer work
  work=$(mktemp -d)
  mkfifo "$work/ready"
  for n in $(seq 140 399); do
    private_x_lock_number "$n" || continue
    if private_x_taken "$n"; then
      private_x_unlock
      continue
    fi
    Xvfb ":$n" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/ready" >"$work/log" 2>&1 &
    private_x_pid=$!
    answer=
    read -r -t 60 answer <"$work/ready"
    if [[ $answer == "$n" ]] && kill -0 "$private_x_pid" 2>/dev/null; then
      export DISPLAY=:$n
      rm -rf "$work"
      return 0
    fi
    private_x_stop
    private_x_unlock
  done
  echo "no private X server could be started; the last one said:" >&2
  cat "$work/log" >&2
  rm -rf "$work"
  return 1
}
