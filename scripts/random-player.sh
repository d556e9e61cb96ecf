#!/usr/bin/env bash
# A long run of the randomised player: bash scripts/random-player.sh [ACTIONS] [SEEDS]
# (default one million actions, seed 1). A failure prints its seed; run that seed again with
# the same number of actions to replay it. TUMBLET_SANITIZE=1 plays the sanitizer build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/headless.sh"
bash "$root/scripts/build.sh" >/dev/null
source "$root/scripts/dirs.sh"
if [[ ${TUMBLET_SANITIZE:-0} == 1 ]]; then build=$tumblet_sanitize_dir; else build=$tumblet_build_dir; fi
# QtTest stops a test function after five minutes unless told otherwise.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-86400000}
TUMBLET_PLAYER_ACTIONS=${1:-1000000} TUMBLET_PLAYER_SEEDS=${2:-1} "$build/bin/tst_randomplayer" -maxwarnings 0
