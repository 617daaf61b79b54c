#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program looks the same on a light and on dark desktops. desktop_look (the
# program's start message, window, range tabs, menus and help, written as
# pictures) runs on a virtual X display three times: under a plain desktop with
# Qt's light colours, under GNOME's gtk3 platform theme with the dark Adwaita,
# and under KDE with a dark colour scheme. Each dark desktop must really hand Qt
# its dark colours (else the comparison proves nothing), and every picture must
# equal the light desktop's pixel for pixel.
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
number="$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$number" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do [ -s "$number" ] && break; sleep 0.1; done
[ -s "$number" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
display=":$(head -n 1 "$number")"

# KDE's dark colour scheme (Breeze Dark's main colours), as KDE writes it.
mkdir -p "$work/kde" "$work/plain"
cat >"$work/kde/kdeglobals" <<'EOF'
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=252,252,252

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
EOF

# Runs the program under a desktop; the desktop's window colour must be light or dark.
look() {
  local name=$1 expected=$2
  shift 2
  mkdir -p "$work/$name"
  local out
  out=$(env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u GTK_THEME -u KDE_SESSION_VERSION \
          DISPLAY="$display" QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 XDG_CONFIG_HOME="$work/plain" \
          XDG_CURRENT_DESKTOP=none "$@" timeout -k 5 60 "$program" "$work/$name" 2>"$work/$name.log") || {
    echo "FAIL: the program ended with an error under the $name desktop:"; cat "$work/$name.log"; exit 1; }
  local colour
  colour=$(sed -n 's/^desktop window colour #//p' <<<"$out")
  [ -n "$colour" ] || { echo "FAIL: no desktop colour from the $name desktop: $out"; exit 1; }
  local lightness=$(( (16#${colour:0:2} + 16#${colour:2:2} + 16#${colour:4:2}) / 3 ))
  local seen=light
  [ "$lightness" -lt 128 ] && seen=dark
  if [ "$seen" != "$expected" ]; then
    echo "FAIL: the $name desktop handed Qt the window colour #$colour ($seen), not a $expected one"
    exit 1
  fi
  echo "$name desktop: window colour #$colour ($seen)"
}

look light light
look gnome-dark dark XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark QT_QPA_PLATFORMTHEME=gtk3
look kde-dark dark XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$work/kde"

status=0
for picture in message window window-ranges menu language-menu help; do
  for desktop in gnome-dark kde-dark; do
    differing=$(compare -metric AE "$work/light/$picture.png" "$work/$desktop/$picture.png" null: 2>&1) || true
    if [ "$differing" != "0" ]; then
      echo "FAIL: $picture under the $desktop desktop differs from the light desktop's in $differing pixels"
      status=1
    fi
  done
done
[ $status -eq 0 ] && echo "ok: the message, the window, its range tabs, the menus and the help are the same on every desktop"
exit $status
