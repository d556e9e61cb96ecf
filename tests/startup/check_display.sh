#!/usr/bin/env bash
# Every display that cannot be opened ends the program with our one-line message and status 1,
# never Qt's report and an abort.   check_display.sh PROGRAM
set -uo pipefail
program=$1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
# A display number with no server behind it, held so no check of ours starts one there.
private_x_claim || exit 1
free=$private_x_number
failures=0
for display in "" ":$free" "garbage!!" "localhost:$free" ":$free.7"; do
  DISPLAY=$display timeout 20 "$program" >"$work/out" 2>"$work/err"
  status=$?
  lines=$(wc -l <"$work/err")
  # The line names the display it could not open, or says that none is set.
  if [[ -z $display ]]; then said='DISPLAY is not set'; else said="display \"$display\""; fi
  if [[ $status -ne 1 || $lines -ne 1 ]] || ! grep -q '^tumblet: .*xvfb-run' "$work/err" \
     || ! grep -qF "$said" "$work/err" || { [[ -n $display ]] && grep -q 'not set' "$work/err"; }; then
    echo "display check: DISPLAY='$display' ended with status $status and said:" >&2
    sed 's/^/  /' "$work/err" >&2
    failures=$((failures + 1))
  fi
done
[[ $failures -eq 0 ]] && echo "display check: passed"
exit $((failures > 0))
