#!/usr/bin/env bash
# Prints the game's figures on one private Xvfb: the time from exec to the main window mapped
# and its memory a second later, beside a minimal Qt Widgets window with a menu bar
# (tumblet-floor) as the floor; the time from a board click to the first repaint; memory after
# many rounds of each window; and the hint solver's table times and memory. It measures and judges nothing:  bash scripts/bench.sh [RUNS] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-20}
rounds=${2:-400}
bash "$root/scripts/build.sh" >/dev/null
source "$root/scripts/dirs.sh"
build=$tumblet_build_dir
source "$root/tests/support/private_x.sh"
work=$(mktemp -d)
trap 'private_x_cleanup "$work"' EXIT

private_x_start 1280x1024x24
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
unset QT_SCALE_FACTOR

echo "== start-up ($runs runs each, alternating)"
/usr/bin/python3 "$root/scripts/bench_map.py" "$runs" Tumblet tumblet="$build/bin/tumblet" floor="$build/bin/tumblet-floor"
echo "== a click on the board"
"$build/bin/tumblet-bench" click 300 2>/dev/null
echo "== solver tables (the 5x5 peak includes the search's two working layers)"
"$build/bin/tumblet-solverbench"
echo "== the first 5x5 hint in the real window (size chosen, game dealt, H at once)"
"$build/bin/tumblet-bench" hint 5 2>/dev/null
echo "== memory after repeated windows"
"$build/bin/tumblet-bench" rounds "$rounds" 2>/dev/null
