#!/usr/bin/env bash
# check_wayland_titles.sh TST_LOOKS: where Qt draws the title bars itself (Wayland), the
# dialogs and boxes keep their whole title. tst_looks' title check runs under a compositor of
# its own: weston, headless, on a socket in a runtime folder no other program uses.
set -u
tst_looks=$1
fail() { echo "wayland titles check: $*" >&2; exit 1; }
command -v weston >/dev/null || fail "weston is missing (scripts/packages-test.txt lists it)"
work=$(mktemp -d)
chmod 700 "$work"
weston=
cleanup() {
  [[ -n $weston ]] && kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
socket=tumblet-check
XDG_RUNTIME_DIR=$work weston --backend=headless-backend.so --socket=$socket --width=1024 --height=768 \
  --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
# The socket appears once weston listens; a weston that ends first has said why in its log.
for _ in $(seq 300); do
  [[ -S $work/$socket ]] && break
  kill -0 "$weston" 2>/dev/null || break
  sleep 0.1
done
[[ -S $work/$socket ]] || fail "weston did not start: $(tail -n 3 "$work/weston.log")"
# Qt's Wayland plugin leaves allocations of its own (libwayland-client's, and of plugins it has
# unloaded) at exit, which a sanitized build's leak check would report; the leak check holds
# tst_looks itself in the suite, so here it is off.
asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
env -u DISPLAY XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland ASAN_OPTIONS="$asan" \
  TUMBLET_EXPECT_PLATFORM=wayland "$tst_looks" dialogsKeepTheirWholeTitle ||
  fail "a title is cut where Qt draws the title bar (tst_looks dialogsKeepTheirWholeTitle above)"
echo "wayland titles check: passed"
