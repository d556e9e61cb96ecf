#!/usr/bin/env bash
# Sets up, builds and runs every test headless: first the whole suite built with
# AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer, where any report fails
# the run, then the normal build, ending with ctest's summary.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
build=${TUMBLET_BUILD_DIR:-$root/build}

if [[ ${TUMBLET_SKIP_SANITIZERS:-0} != 1 ]]; then
  TUMBLET_BUILD_DIR=$build-sanitize bash "$root/scripts/build.sh" -DTUMBLET_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  (cd "$build-sanitize" &&
    ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j"$(nproc)")
fi

TUMBLET_BUILD_DIR=$build bash "$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
