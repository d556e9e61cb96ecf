#!/usr/bin/env bash
# Installs what the game and its tests need (scripts/packages.txt and packages-test.txt),
# then builds and runs every test headless: first the whole suite built with
# AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer, where any report fails
# the run, then the normal build, ending with ctest's summary. The folders are named in dirs.sh.
# TUMBLET_SKIP_SANITIZERS=1 runs the normal build only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/dirs.sh"
source "$root/scripts/headless.sh"
bash "$root/scripts/setup.sh" --tests

# A failure in the sanitizer stage is told at the end, after the normal suite has run too.
sanitized=0
if [[ ${TUMBLET_SKIP_SANITIZERS:-0} != 1 ]]; then
  TUMBLET_SANITIZE=1 bash "$root/scripts/build.sh"
  (cd "$tumblet_sanitize_dir" && ctest --output-on-failure -j"$(nproc)") || sanitized=$?
fi

TUMBLET_SANITIZE=0 bash "$root/scripts/build.sh"
cd "$tumblet_build_dir"
normal=0
ctest --output-on-failure -j"$(nproc)" || normal=$?
if [[ $sanitized -ne 0 ]]; then
  echo "test: the sanitizer build's suite failed (see its summary above)" >&2
  exit $sanitized
fi
exit $normal
