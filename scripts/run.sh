#!/usr/bin/env bash
# Sets up, builds and starts the game. The first build takes a minute or so; later ones only
# rebuild what changed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
echo "run: building Tumblet in ${TUMBLET_BUILD_DIR:-$root/build} ..."
bash "$root/scripts/build.sh"
echo "run: starting the game"
exec "${TUMBLET_BUILD_DIR:-$root/build}/bin/tumblet"
