#!/usr/bin/env bash
# A long run of the randomised player: bash scripts/random-player.sh [ACTIONS] [SEEDS]
# (default one million actions, seed 1). A failure prints its seed; run that seed again with
# the same number of actions to replay it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/build.sh" >/dev/null
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
TUMBLET_PLAYER_ACTIONS=${1:-1000000} TUMBLET_PLAYER_SEEDS=${2:-1} \
    exec "${TUMBLET_BUILD_DIR:-$root/build}/bin/tst_randomplayer" -maxwarnings 0
