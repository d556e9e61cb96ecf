#!/usr/bin/env bash
# The X helper's clean-up must never fail a check that passed: each case runs a check-like
# script under `set -e` with the helper's EXIT trap, whose server has already ended (and been
# reaped by the shell) when the trap runs, and expects the script's own status back.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
failed=0
run_case() {
  local name=$1 want=$2 body=$3 got
  bash -c "set -euo pipefail
source '$here/private_x.sh'
work=\$(mktemp -d)
trap 'private_x_cleanup \"\$work\"' EXIT
private_x_start 320x240x24
sleep 30 &
$body" >/dev/null 2>&1
  got=$?
  if [[ $got != "$want" ]]; then
    echo "private X clean-up: $name: exit status $got, expected $want" >&2
    failed=1
  fi
}
# The server ended and reaped before the trap: the passed check stays passed.
run_case "server stopped first, check passed" 0 'kill $private_x_pid; wait $private_x_pid || true; echo passed'
run_case "server stopped first, check failed" 3 'kill $private_x_pid; wait $private_x_pid || true; exit 3'
run_case "server and every job ended and reaped first, check passed" 0 'kill $private_x_pid $!; wait || true; echo passed'
run_case "server running at the end" 0 'echo passed'
run_case "a failing command" 1 'false'
[[ $failed == 0 ]] && echo "private X clean-up check: passed"
exit $failed
