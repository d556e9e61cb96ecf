#!/usr/bin/env bash
# Installs what building and playing need (scripts/packages.txt), builds the game and its
# help and starts it; the tests and tools are built by the test command. Later runs only
# rebuild what changed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/dirs.sh"
bash "$root/scripts/setup.sh"
echo "run: building Tumblet in $tumblet_build_dir ..."
bash "$root/scripts/build.sh" --target tumblet
echo "run: starting the game"
exec "$tumblet_build_dir/bin/tumblet"
