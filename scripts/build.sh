#!/usr/bin/env bash
# Configures and builds; the packages are installed by the run and test commands (setup.sh).
# TUMBLET_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer; the folders
# are named in dirs.sh. Arguments go to the build itself (--target tumblet builds the game
# alone).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/dirs.sh"
if [[ ${TUMBLET_SANITIZE:-0} == 1 ]]; then
  build=$tumblet_sanitize_dir
  options=(-DTUMBLET_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
else
  build=$tumblet_build_dir
  options=(-DTUMBLET_SANITIZE=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
echo "build: configuring $build"
cmake -S "$root" -B "$build" "${options[@]}" --log-level=WARNING
echo "build: building $build"
cmake --build "$build" -j"$(nproc)" "$@"
