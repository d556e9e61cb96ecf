#!/usr/bin/env bash
# Sets up, builds and runs every test headless: first the whole suite built with
# AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer, where any report fails
# the run, then the normal build, ending with ctest's summary. The folders are named in dirs.sh.
# TUMBLET_SKIP_SANITIZERS=1 runs the normal build only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/dirs.sh"
source "$root/scripts/headless.sh"

if [[ ${TUMBLET_SKIP_SANITIZERS:-0} != 1 ]]; then
  TUMBLET_SANITIZE=1 bash "$root/scripts/build.sh"
  (cd "$tumblet_sanitize_dir" && ctest --output-on-failure -j"$(nproc)")
fi

TUMBLET_SANITIZE=0 bash "$root/scripts/build.sh"
cd "$tumblet_build_dir"
ctest --output-on-failure -j"$(nproc)"
