#!/usr/bin/env bash
# Installs what is missing, then configures and builds. TUMBLET_SANITIZE=1 builds with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/; otherwise build/.
# TUMBLET_BUILD_DIR names another folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
if [[ ${TUMBLET_SANITIZE:-0} == 1 ]]; then
  build=${TUMBLET_BUILD_DIR:-$root/build-sanitize}
  options=(-DTUMBLET_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
else
  build=${TUMBLET_BUILD_DIR:-$root/build}
  options=(-DTUMBLET_SANITIZE=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S "$root" -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
