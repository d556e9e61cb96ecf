# Sourced by the scripts: the build folders, named in this one place. TUMBLET_BUILD_DIR names
# the normal build (build/ in the checkout when unset); the sanitizer build lies beside it,
# with -sanitize added, so a checkout that may not be written stays untouched by both.
tumblet_build_dir=${TUMBLET_BUILD_DIR:-$root/build}
tumblet_sanitize_dir=${tumblet_build_dir}-sanitize
