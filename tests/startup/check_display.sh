#!/usr/bin/env bash
# Every display that cannot be opened ends the program with our one-line message and status 1,
# never Qt's report and an abort.   check_display.sh PROGRAM
set -uo pipefail
program=$1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
# A display number with no server behind it.
free=99
while [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]]; do free=$((free + 1)); done
failures=0
for display in "" ":$free" "garbage!!" "localhost:$((free + 1))" ":$free.7"; do
  DISPLAY=$display timeout 20 "$program" >"$work/out" 2>"$work/err"
  status=$?
  lines=$(wc -l <"$work/err")
  if [[ $status -ne 1 || $lines -ne 1 ]] || ! grep -q '^tumblet: .*xvfb-run' "$work/err"; then
    echo "display check: DISPLAY='$display' ended with status $status and said:" >&2
    sed 's/^/  /' "$work/err" >&2
    failures=$((failures + 1))
  fi
done
[[ $failures -eq 0 ]] && echo "display check: passed"
exit $((failures > 0))
