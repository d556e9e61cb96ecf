#!/usr/bin/env bash
# Sets up, builds and runs every test headless, ending with ctest's summary.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
bash "$root/scripts/build.sh"
cd "${TUMBLET_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)"
