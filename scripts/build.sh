#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or $TUMBLET_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
build=${TUMBLET_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMBLET_SANITIZE=OFF "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
