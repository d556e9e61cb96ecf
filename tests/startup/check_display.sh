#!/usr/bin/env bash
# Every display that cannot be opened ends the program with our one-line message and status 1,
# never Qt's report and an abort.   check_display.sh PROGRAM
set -uo pipefail
program=$1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
# A display number with no server behind it, held so no check of ours starts one there.
private_x_claim || exit 1
free=$private_x_number
failures=0
# A failure counted, said with the words given; with the game's error output after them.
fail() { echo "display check: $*" >&2; failures=$((failures + 1)); }
fail_saying() { fail "$@"; sed 's/^/  /' "$work/err" >&2; }
stop_game() { kill $game 2>/dev/null; wait $game 2>/dev/null; }
for display in "" ":$free" "garbage!!" "localhost:$free" ":$free.7"; do
  DISPLAY=$display timeout 20 "$program" >"$work/out" 2>"$work/err"
  status=$?
  lines=$(wc -l <"$work/err")
  # The line names the display it could not open, or says that none is set.
  if [[ -z $display ]]; then said='DISPLAY is not set'; else said="display \"$display\""; fi
  if [[ $status -ne 1 || $lines -ne 1 ]] || ! grep -q '^tumblet: .*xvfb-run' "$work/err" \
     || ! grep -qF "$said" "$work/err" || { [[ -n $display ]] && grep -q 'not set' "$work/err"; }; then
    fail_saying "DISPLAY='$display' ended with status $status and said:"
  fi
done

# Against a live X server: screen numbers Qt's X11 plugin would crash on are refused the same
# way; a scale that is no number is refused in one line; one outside 1 to 4 is brought within
# it and the window opens.
private_x_start 1024x768x24 || exit 1
trap 'private_x_cleanup "$work"' EXIT
live=$DISPLAY
expect_refusal() { # what, expected words, then the environment for the program
  local what=$1 words=$2; shift 2
  env "$@" timeout 8 "$program" >"$work/out" 2>"$work/err"
  status=$?
  if [[ $status -ne 1 || $(wc -l <"$work/err") -ne 1 ]] || ! grep -qF "$words" "$work/err"; then
    fail_saying "$what ended with status $status and said:"
  fi
}
for screen in -1 2147483648 x ""; do
  expect_refusal "DISPLAY='$live.$screen'" "display \"$live.$screen\" (no such screen)" DISPLAY="$live.$screen"
done
for scale in 0 -1 abc nan 1e999; do
  expect_refusal "QT_SCALE_FACTOR='$scale'" "tumblet: QT_SCALE_FACTOR=\"$scale\" is not a scale" DISPLAY="$live" QT_SCALE_FACTOR="$scale"
done
for factors in abc "1;x" "eDP-1=" 0 -2; do
  expect_refusal "QT_SCREEN_SCALE_FACTORS='$factors'" "tumblet: QT_SCREEN_SCALE_FACTORS=\"$factors\" is not a list of scales" \
    DISPLAY="$live" QT_SCREEN_SCALE_FACTORS="$factors"
done
expect_refusal "QT_FONT_DPI='abc'" "tumblet: QT_FONT_DPI=\"abc\" is not a number" DISPLAY="$live" QT_FONT_DPI=abc
# Starts the game on the live server with the given environment and, after "--", arguments:
# game (its process) and window (its main window's id, empty when none showed within ten
# seconds or the game ended first).
start_game() { # environment [-- arguments]
  local settings=() arguments=()
  while (( $# )) && [[ $1 != -- ]]; do settings+=("$1"); shift; done
  [[ ${1:-} == -- ]] && { shift; arguments=("$@"); }
  env DISPLAY="$live" QT_QPA_PLATFORM=xcb "${settings[@]}" "$program" "${arguments[@]}" >"$work/out" 2>"$work/err" &
  game=$!
  window=
  for _ in $(seq 200); do
    window=$(xwininfo -display "$live" -root -tree 2>/dev/null | awk '/"Tumblet": \("/ {print $1; exit}')
    [[ -n $window ]] && break
    kill -0 $game 2>/dev/null || break
    sleep 0.05
  done
}
# Starts the game with the environment and expects its window on the screen, the game running.
expect_window() { # what, then the environment for the program [-- arguments]
  local what=$1; shift
  start_game "$@"
  if [[ -z $window ]] || ! kill -0 $game 2>/dev/null; then
    fail_saying "$what showed no window; it said:"
  fi
  stop_game
}
for scale in 100 1e9 0.5; do
  expect_window "QT_SCALE_FACTOR='$scale'" QT_SCALE_FACTOR="$scale"
done

# A scale below 1 is drawn by the program with Qt at 1: the window is three quarters of its
# full size and, like it, mostly not black (Qt 6.4 at 0.75 leaves the board, target and legend
# black). The share of black pixels is read from the X server.
black_share() { # window id; prints the share of black pixels in it
  DISPLAY=$live /usr/bin/python3 -c 'import sys; from Xlib import display, X
d = display.Display(); w = d.create_resource_object("window", int(sys.argv[1], 16)); g = w.get_geometry()
data = w.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xffffffff).data
px = [data[i:i + 3] for i in range(0, len(data), 4)]
print(g.width, "%.3f" % (sum(1 for p in px if p == b"\0\0\0") / len(px)))' "$1"
}
# The share of black pixels once the window has drawn itself: read again until it is under
# half (a window not yet painted is all black) or five seconds have passed.
painted_black_share() { # window id
  local share
  for _ in $(seq 50); do
    share=$(black_share "$1")
    /usr/bin/python3 -c 'import sys; sys.exit(float(sys.argv[1]) >= 0.5)' "${share#* }" && break
    sleep 0.1
  done
  echo "$share"
}
declare -A drawn
for scale in 1 0.75; do
  start_game QT_SCALE_FACTOR="$scale"
  drawn[$scale]=$([[ -n $window ]] && painted_black_share "$window")
  stop_game
done
read -r full_width full_black <<<"${drawn[1]}"
read -r zoomed_width zoomed_black <<<"${drawn[0.75]}"
if [[ -z $full_width || -z $zoomed_width ]] || (( zoomed_width * 4 < full_width * 3 - 8 || zoomed_width * 4 > full_width * 3 + 8 )) \
   || ! /usr/bin/python3 -c 'import sys; sys.exit(abs(float(sys.argv[1]) - float(sys.argv[2])) > 0.05)' "$zoomed_black" "$full_black"; then
  fail "at QT_SCALE_FACTOR=0.75 the window is ${zoomed_width:-?} px wide and ${zoomed_black:-?} black;" \
       "at 1, ${full_width:-?} px and ${full_black:-?} black"
fi

# Every other road to a scale is drawn by the same rule: below 1 by the program (the window
# that much smaller and no blacker than at 1), from 1 up as far as the largest window still
# fits the screen (1024x768 here: 1.5), out of range brought within it. Each row: the
# environment, the X resources, and the width expected (0: any that fits the screen).
window_size() { # window id; prints width and height
  xwininfo -display "$live" -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}
scale_rows=(
  "QT_SCREEN_SCALE_FACTORS=0.5||156"
  "QT_SCREEN_SCALE_FACTORS=0.75||234"
  "QT_SCREEN_SCALE_FACTORS=0.5 QT_SCALE_FACTOR=0.5||156"
  "QT_SCREEN_SCALE_FACTORS=1e9||0"
  "QT_SCREEN_SCALE_FACTORS=3||0"
  "QT_FONT_DPI=1||156"
  "QT_FONT_DPI=100000||0"
  "QT_SCALE_FACTOR=4||0"
  "X=1|Xft.dpi: 300|0"
  "X=1|Xft.dpi: 20|156"
)
for row in "${scale_rows[@]}"; do
  IFS='|' read -r settings resources width <<<"$row"
  echo "${resources:-Xft.dpi: 96}" | DISPLAY=$live xrdb -nocpp -merge
  # shellcheck disable=SC2086
  start_game $settings
  black=$([[ -n $window ]] && painted_black_share "$window" | cut -d' ' -f2)
  read -r shown_width shown_height <<<"$([[ -n $window ]] && window_size "$window")"
  if [[ -z $window || -z $shown_width ]] || ! kill -0 $game 2>/dev/null \
     || (( width > 0 && (shown_width < width - 8 || shown_width > width + 8) )) \
     || (( shown_width > 1024 || shown_height > 768 - 40 )) \
     || ! /usr/bin/python3 -c 'import sys; sys.exit(abs(float(sys.argv[1]) - float(sys.argv[2])) > 0.05)' "${black:-1}" "$full_black"; then
    fail_saying "with $settings ${resources:+($resources)} the window is ${shown_width:-none}x${shown_height:-none}," \
         "${black:-?} black (expected ${width/#0/any} wide, fitting 1024x768, $full_black black); it said:"
  fi
  stop_game
done
echo "Xft.dpi: 96" | DISPLAY=$live xrdb -nocpp -merge

# The display named by -display holds, also when the program starts itself again to settle
# the scale (QT_FONT_DPI away from 96 does that): DISPLAY names one with no server.
expect_window "started with -display $live (DISPLAY=:$free, QT_FONT_DPI=192)" DISPLAY=":$free" QT_FONT_DPI=192 -- -display "$live" -reverse

# A window system the player chose stands, DISPLAY or not: Wayland with no compositor is
# refused in one line instead of X11 being taken.
expect_refusal "QT_QPA_PLATFORM=wayland beside DISPLAY" "tumblet:" DISPLAY="$live" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tumblet-none

# With no fonts at all the game says which are missing and where they come from, and runs.
mkdir -p "$work/nofonts"
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' \
  "$work/nofonts/cache" >"$work/nofonts/fonts.conf"
start_game FONTCONFIG_FILE="$work/nofonts/fonts.conf"
if [[ -z $window ]] || ! kill -0 $game 2>/dev/null || ! grep -q "IPAPGothic (package fonts-ipafont-gothic) and Times New Roman (package fonts-liberation2) are missing" "$work/err"; then
  fail_saying "with no fonts the game showed ${window:-no window} and said:"
fi
stop_game
# One font alone missing is told alone.
one_font() { # folder of the one font fontconfig is given, the words expected
  printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$1" "$work/nofonts/cache" >"$work/nofonts/one.conf"
  start_game FONTCONFIG_FILE="$work/nofonts/one.conf"
  if [[ -z $window ]] || [[ $(grep -c missing "$work/err") -ne 1 ]] || ! grep -qF "the font $2 is missing" "$work/err"; then
    fail_saying "with only $1 the game showed ${window:-no window} and said:"
  fi
  stop_game
}
one_font /usr/share/fonts/truetype/liberation2 "IPAPGothic (package fonts-ipafont-gothic)"
one_font /usr/share/fonts/opentype/ipafont-gothic "Times New Roman (package fonts-liberation2)"
# With the fonts installed nothing is said, whatever the locale's language: fontconfig names
# them in Japanese under a Japanese locale.
for lang in C ja_JP.UTF-8 ja_JP.EUC-JP; do
  start_game LANG="$lang" LC_ALL=
  if grep -q "missing" "$work/err"; then
    fail_saying "with the fonts installed and LANG=$lang the game said:"
  fi
  stop_game
done

# Another client destroys the game's main window: the game ends, by itself and cleanly.
start_game
if [[ -z $window ]]; then
  fail "the game showed no window to destroy"
else
  DISPLAY=$live /usr/bin/python3 -c 'import sys; from Xlib import display
d = display.Display(); d.create_resource_object("window", int(sys.argv[1], 16)).destroy(); d.sync()' "$window"
  ended=
  for _ in $(seq 200); do kill -0 $game 2>/dev/null || { ended=yes; break; }; sleep 0.05; done
  if [[ -z $ended ]]; then
    fail "the game ran on after its window was destroyed"
  fi
fi
stop_game

# Under a window manager that closes the focused window with Alt+F4, the keys held down a
# moment (past the X server's repeat delay) close the about box and not the game behind it.
DISPLAY=$live openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do DISPLAY=$live xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
windows_shown() { # the game's windows on the screen (mapped and viewable)
  DISPLAY=$live /usr/bin/python3 -c 'from Xlib import display, X, error
d = display.Display()
def shown(w):
    n = 0
    try:
        for c in w.query_tree().children:
            cls = c.get_wm_class()
            if cls and cls[0] == "tumblet" and c.get_attributes().map_state == X.IsViewable:
                n += 1
            n += shown(c)
    except error.BadWindow:
        pass
    return n
print(shown(d.screen().root))'
}
# Waits until the game shows the given number of windows (at least, with +), at most 30 s.
await_windows() { # count, or count+
  local want=${1%+}
  for _ in $(seq 600); do
    local shown
    shown=$(windows_shown)
    if [[ $1 == *+ ]]; then (( shown >= want )) && return 0; else (( shown == want )) && return 0; fi
    sleep 0.05
  done
  return 1
}
start_game
# The window manager frames the window before it shows: wait for the window on the screen.
await_windows 1+
alone=$(windows_shown)
if [[ -n $window ]]; then
  DISPLAY=$live xdotool windowactivate --sync "$(printf %d "$window")" 2>/dev/null
  DISPLAY=$live xdotool key F10 Right Right Up Return
  await_windows "$((alone + 1))+"
fi
opened=$(windows_shown)
# Held past the X server's repeat delay, the keys repeat: the window manager asks again.
DISPLAY=$live xdotool keydown alt+F4
sleep 1.2
DISPLAY=$live xdotool keyup alt+F4
await_windows "$alone"
# The game has taken every close asked so far once it answers a later key: F10 opens its menu.
DISPLAY=$live xdotool key F10
await_windows "$((alone + 1))+" && menu=shown || menu=none
DISPLAY=$live xdotool key Escape
await_windows "$alone"
if [[ -z $window || $opened -le $alone || $menu != shown ]] || ! kill -0 $game 2>/dev/null || [[ $(windows_shown) -ne $alone ]]; then
  fail "Alt+F4 held on the about box: $alone windows, $opened with the box, $(windows_shown) after," \
       "the menu $menu, the game $(kill -0 $game 2>/dev/null && echo running || echo ended)"
fi

# Closes asked with no keys held are never lost: the about box and the main window closed at
# once ("close all windows"), or one after the other, end the game.
send_close() { # window ids: a window manager's close request (WM_DELETE_WINDOW) to each
  DISPLAY=$live /usr/bin/python3 -c 'import sys; from Xlib import display, X, protocol
d = display.Display(); protocols = d.intern_atom("WM_PROTOCOLS"); delete = d.intern_atom("WM_DELETE_WINDOW")
for wid in sys.argv[1:]:
    w = d.create_resource_object("window", int(wid, 16))
    w.send_event(protocol.event.ClientMessage(window=w, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])))
d.sync()' "$@"
}
other_window() { # the id of the game's one shown window besides the main window
  DISPLAY=$live /usr/bin/python3 -c 'import sys; from Xlib import display, X, error
d = display.Display()
def walk(w):
    try:
        for c in w.query_tree().children:
            a = c.get_attributes()
            cls = c.get_wm_class()
            if cls and cls[0] == "tumblet" and a.map_state == X.IsViewable and not a.override_redirect and c.id != int(sys.argv[1], 16):
                print(hex(c.id)); sys.exit(0)
            walk(c)
    except error.BadWindow:
        pass
walk(d.screen().root)' "$window"
}
for order in together apart; do
  kill $game 2>/dev/null; wait $game 2>/dev/null
  start_game
  await_windows 1+
  DISPLAY=$live xdotool windowactivate --sync "$(printf %d "$window")" 2>/dev/null
  DISPLAY=$live xdotool key F10 Right Right Up Return
  box=
  for _ in $(seq 600); do box=$(other_window); [[ -n $box ]] && break; sleep 0.05; done
  if [[ $order == together ]]; then
    send_close "$box" "$window"
  else
    send_close "$box"
    await_windows 1
    send_close "$window"
  fi
  ended=
  for _ in $(seq 200); do kill -0 $game 2>/dev/null || { ended=yes; break; }; sleep 0.05; done
  if [[ -z $box || -z $ended ]]; then
    fail "the about box (${box:-not shown}) and the main window closed $order: the game ran on"
  fi
done
# Alt+F4 held on the main window itself closes the game: its own close is no other window's.
kill $game 2>/dev/null; wait $game 2>/dev/null
start_game
await_windows 1+
DISPLAY=$live xdotool windowactivate --sync "$(printf %d "$window")" 2>/dev/null
DISPLAY=$live xdotool keydown alt+F4
ended=
for _ in $(seq 200); do kill -0 $game 2>/dev/null || { ended=yes; break; }; sleep 0.05; done
DISPLAY=$live xdotool keyup alt+F4
if [[ -z $ended ]]; then
  fail "Alt+F4 held on the main window: the game ran on"
fi
start_game
await_windows 1+

# Keys typed into another program's window reach no code of the game, with no box of its own
# shown and with the about box open. A game that heard them would wake at least once a key;
# the few wakeups allowed are the window manager's news of the focus moving away, which may
# still be arriving. The first key makes the test's keyboard the one the server reads (a
# keyboard change, told to every client); the keys counted come after it.
DISPLAY=$live /usr/bin/python3 -c 'import sys
from Xlib import display, X
d = display.Display(); s = d.screen()
w = s.root.create_window(0, 0, 200, 100, 0, s.root_depth, event_mask=X.KeyPressMask)
w.set_wm_name("another program"); w.map(); d.sync()
print(hex(w.id), flush=True)
typed = 0
while True:
    if d.next_event().type == X.KeyPress:
        typed += 1
        open(sys.argv[1] + ".new", "w").write(str(typed))
        __import__("os").replace(sys.argv[1] + ".new", sys.argv[1])' "$work/typed" >"$work/another" &
another=$!
for _ in $(seq 200); do [[ -s $work/another ]] && break; sleep 0.05; done
wakeups() { awk '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print n}' /proc/$game/task/*/status; }
typed() { cat "$work/typed" 2>/dev/null || echo 0; }
type_elsewhere() { # what the game shows meanwhile
  DISPLAY=$live xdotool windowactivate --sync "$(printf %d "$(cat "$work/another")")" 2>/dev/null
  local before=$(typed)
  DISPLAY=$live xdotool key a
  for _ in $(seq 200); do (( $(typed) > before )) && break; sleep 0.05; done
  local woken=$(wakeups)
  DISPLAY=$live xdotool key --delay 10 $(printf 'a %.0s' $(seq 54))
  for _ in $(seq 400); do (( $(typed) >= before + 55 )) && break; sleep 0.05; done
  DISPLAY=$live xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
  woken=$(( $(wakeups) - woken ))
  if (( $(typed) < before + 55 )); then
    fail "keys typed into another program with $1: only $(( $(typed) - before )) of 55 arrived there"
  elif (( woken >= 10 )); then
    fail "54 keys typed into another program with $1 woke the game $woken times"
  fi
}
if [[ -n $window ]] && kill -0 $game 2>/dev/null; then
  type_elsewhere "no box shown"
  DISPLAY=$live xdotool windowactivate --sync "$(printf %d "$window")" 2>/dev/null
  DISPLAY=$live xdotool key F10 Right Right Up Return
  await_windows "$((alone + 1))+"
  type_elsewhere "the about box open"
else
  fail "no window to type beside"
fi
kill $another 2>/dev/null; wait $another 2>/dev/null
stop_game

# Under an address-space limit (ulimit -v, as a sandbox sets one) the game opens, a 5x5 hint
# whose table finds no memory is told unavailable and the help opens, while the game plays on:
# it still answers F10. Below what it needs to start, it says so in one line.
if [[ -n ${TUMBLET_SANITIZED:-} ]]; then
  echo "display check: address-space limits are held in the normal build; AddressSanitizer's shadow passes any limit"
else
for limit in 100 110 120; do
  (ulimit -v $((limit * 1024)); exec env DISPLAY="$live" QT_QPA_PLATFORM=xcb "$program") >"$work/out" 2>"$work/err" &
  game=$!
  if ! await_windows 1+; then
    fail_saying "under a ${limit} MB limit no window came; the game said:"
    stop_game
    continue
  fi
  window=$(xwininfo -display "$live" -root -tree 2>/dev/null | awk '/"Tumblet": \("/ {print $1; exit}')
  DISPLAY=$live xdotool windowactivate --sync "$(printf %d "$window")" 2>/dev/null
  DISPLAY=$live xdotool key F10 Right Return
  await_windows 2+
  DISPLAY=$live xdotool key 5 Return
  await_windows 1
  DISPLAY=$live xdotool key F10 Return h h
  # The help opened too, and closed.
  DISPLAY=$live xdotool key F10 Left Return
  await_windows 2+ && help=shown || help=none
  DISPLAY=$live xdotool key Escape
  await_windows 1
  DISPLAY=$live xdotool key F10
  await_windows 2+ && menu=shown || menu=none
  DISPLAY=$live xdotool key Escape
  if ! kill -0 $game 2>/dev/null || [[ $menu != shown || $help != shown ]]; then
    fail_saying "a 5x5 hint and the help under a ${limit} MB limit: the help $help, the menu $menu, the game $(kill -0 $game 2>/dev/null && echo running || echo ended); it said:"
  fi
  stop_game
done
(ulimit -v $((90 * 1024)); exec env DISPLAY="$live" QT_QPA_PLATFORM=xcb timeout 8 "$program") >"$work/out" 2>"$work/err"
status=$?
if [[ $status -ne 1 || $(wc -l <"$work/err") -ne 1 ]] || ! grep -q "address space is limited to 90 MB" "$work/err"; then
  fail_saying "under a 90 MB limit the game ended with status $status and said:"
fi
fi
start_game
await_windows 1+

# Minimised, the window is only unmapped: the game goes on, and shows again when restored.
if [[ -n $window ]] && kill -0 $game 2>/dev/null; then
  DISPLAY=$live xdotool windowminimize --sync "$(printf %d "$window")" 2>/dev/null
  hidden=$(windows_shown)
  DISPLAY=$live xdotool windowactivate --sync "$(printf %d "$window")" 2>/dev/null
  for _ in $(seq 100); do (( $(windows_shown) >= alone )) && break; sleep 0.05; done
  if [[ $hidden -ne 0 ]] || ! kill -0 $game 2>/dev/null || [[ $(windows_shown) -ne $alone ]]; then
    fail "minimised, $hidden windows showed; restored, $(windows_shown);" \
         "the game $(kill -0 $game 2>/dev/null && echo running || echo ended)"
  fi
fi
kill $game $wm 2>/dev/null
wait $game $wm 2>/dev/null

# A screen of 8 bits a pixel cannot show the windows' colours: refused in one line.
private_x_stop
private_x_start 1024x768x8 || exit 1
expect_refusal "an 8-bit screen" "tumblet: the screen shows 8 bits a pixel" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb

# 15 and 16 bits a pixel show them: the game opens.
private_x_stop
private_x_start 1024x768x15 || exit 1
live=$DISPLAY
expect_window "a 15-bit screen"

[[ $failures -eq 0 ]] && echo "display check: passed"
exit $((failures > 0))
