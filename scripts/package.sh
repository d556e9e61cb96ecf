#!/usr/bin/env bash
# Builds the Debian package build/tumblet_<version>_<arch>.deb.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" >/dev/null
source "$root/scripts/dirs.sh"
cd "$tumblet_build_dir"
cpack -G DEB
