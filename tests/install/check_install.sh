#!/usr/bin/env bash
# Installs into a temporary prefix and checks what a desktop would see: the validators accept
# the launcher entry and the AppStream data, the icons have their sizes, the installed program
# finds its help (also after the whole prefix has moved) and opens its window under Xvfb.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"
work=$(mktemp -d)
trap 'private_x_cleanup "$work"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

prefix=$work/first/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.tumblet.tumblet

for f in bin/tumblet share/tumblet/help/tumblet.qhc share/tumblet/help/tumblet.qch \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/tumblet.6.gz \
         share/doc/tumblet/changelog.gz; do
  [[ -f $prefix/$f ]] || fail "missing $f"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry rejected"
# The manual page is found where man looks for section 6 under the prefix, and reads.
page=$(MANPATH=$prefix/share/man man -w 6 tumblet) || fail "man 6 tumblet finds no page"
MANPATH=$prefix/share/man MANWIDTH=80 man 6 tumblet 2>&1 | grep -q "flip puzzle" || fail "the manual page does not read"
# Pedantic hints leave the validator's status at 0: any line it says is a failure here.
said=$(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) || fail "metainfo rejected: $said"
grep -qE '^[EWIP]: ' <<<"$said" && fail "the metainfo validator says: $said"
for size in 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $size is not a ${size}x${size} PNG"
done

# Collections planted in the folder the program is started from must never be taken.
here=$work/here
for planted in tumblet.qhc help/tumblet.qhc share/tumblet/help/tumblet.qhc; do
  mkdir -p "$(dirname "$here/$planted")"
  cp "$prefix/share/tumblet/help/tumblet.qhc" "$here/$planted"
done
probe() {
  cp "$build/bin/tumblet-install-probe" "$1/bin/"
  found=$(cd "$here" && "$1/bin/tumblet-install-probe") || fail "help not found from $1: $found"
  [[ $found == "help: $1/share/tumblet/help/tumblet.qhc opens" ]] || fail "help taken from the wrong place: $found"
  rm "$1/bin/tumblet-install-probe"
}
probe "$prefix"
mkdir -p "$work/moved"
mv "$work/first/usr" "$work/moved/usr"
prefix=$work/moved/usr
probe "$prefix"

# The installed program on a real X display: its window appears and it keeps running.
private_x_start 1024x768x24 || fail "no X server of its own could be started"
display=$DISPLAY
(cd "$work" && DISPLAY=$display QT_QPA_PLATFORM=xcb exec "$prefix/bin/tumblet") >"$work/run.log" 2>&1 &
program=$!
seen=
for _ in $(seq 100); do
  if xwininfo -display "$display" -root -tree 2>/dev/null | grep -q '"Tumblet"'; then seen=yes; break; fi
  kill -0 $program 2>/dev/null || break
  sleep 0.1
done
[[ -n $seen ]] || { cat "$work/run.log" >&2; fail "the installed program showed no window"; }
kill -0 $program 2>/dev/null || fail "the installed program stopped by itself"
# A dock matches the running window to its launcher by the window's class on X11.
window=$(xwininfo -display "$display" -root -tree | awk '/"Tumblet": \("/ {print $1; exit}')
class=$(xprop -display "$display" -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"/\2/p')
wmclass=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")
[[ -n $class && $class == "$wmclass" ]] || fail "the window's class '$class' is not the launcher's StartupWMClass '$wmclass'"
kill $program

# The Debian package: what it depends on and what it holds.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" "$work"/pkg/_CPack_Packages/*/DEB/PreinstallOutput.log >&2 2>/dev/null
  fail "cpack made no package"
}
deb=$(ls "$work"/pkg/tumblet_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6help6 libqt6sql6-sqlite qt6-qpa-plugins fonts-ipafont-gothic fonts-liberation2; do
  [[ $depends == *"$dep"* ]] || fail "the package does not depend on $dep"
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/tumblet ./usr/share/tumblet/help/tumblet.qhc ./usr/share/applications/$id.desktop \
         ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/metainfo/$id.metainfo.xml ./usr/share/doc/tumblet/copyright \
         ./usr/share/doc/tumblet/changelog.gz ./usr/share/man/man6/tumblet.6.gz; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
grep -q " ./usr/bin/" <<<"$contents" && fail "the package still has a program in /usr/bin"
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || fail "the package does not recommend qt6-wayland"
# From /usr/games the program still finds its help one folder up.
dpkg-deb -x "$deb" "$work/unpacked"
cp "$build/bin/tumblet-install-probe" "$work/unpacked/usr/games/"
found=$(cd "$here" && "$work/unpacked/usr/games/tumblet-install-probe") || fail "the packaged program finds no help: $found"
[[ $found == "help: $work/unpacked/usr/share/tumblet/help/tumblet.qhc opens" ]] || fail "the packaged program's help: $found"
# Debian's own checks, the pedantic ones included: nothing at all. The sanitizer build is built
# without the hardening flags, which are a release's.
unhardened=()
grep -q '^TUMBLET_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" \
  && unhardened=(--suppress-tags hardening-no-bindnow,hardening-no-fortify-functions)
lintian -I --pedantic "${unhardened[@]}" --fail-on error,warning,info,pedantic "$deb" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log" >&2; fail "lintian found problems in the package"; }
echo "install check: passed ($(find "$work/moved/usr" -type f | wc -l) files installed)"
