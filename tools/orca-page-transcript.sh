#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says along a task in the page: serves the built page (build-web), starts a
# virtual display with a window manager, a D-Bus session with AT-SPI, Orca with its debug
# log and Chromium with its accessibility on, types the keys of a task with xdotool, with a
# pause after each, and prints what Orca spoke.
# A look by hand, not a test: what Orca says, and whether a key comes before the page has
# answered the one before, varies from run to run (see docs/orca-page.md).
#
#   bash tools/orca-page-transcript.sh [PAGE_DIR]     # needs orca, chromium, xvfb, openbox, xdotool
set -euo pipefail
page="$(cd "${1:-build-web}" && pwd)"
work="$(mktemp -d)"
python3 -m http.server 8745 --bind 127.0.0.1 --directory "$page" >/dev/null 2>&1 &
server=$!
Xvfb :77 -screen 0 1920x1080x24 >/dev/null 2>&1 &
display=$!
trap 'kill $server $display 2>/dev/null || true' EXIT
export DISPLAY=:77 WORK="$work"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
dbus-run-session -- bash -c '
  log="$WORK/orca.log"
  waitfor() { for _ in $(seq 1 ${2:-100}); do grep -q "$1" "$log" 2>/dev/null && return 0; sleep 0.2; done; echo "(no \"$1\")" >&2; }
  key() { xdotool key "$@"; sleep 1.5; }
  openbox >/dev/null 2>&1 &
  orca --replace --debug-file="$log" >/dev/null 2>&1 &
  waitfor "Screen reader on"
  LANGUAGE=de chromium --no-sandbox --force-renderer-accessibility --user-data-dir="$WORK/chromium" --no-first-run \
    --disable-gpu --use-angle=swiftshader --enable-unsafe-swiftshader --lang=de --accept-lang=de-DE --window-size=1700,960 \
    "http://127.0.0.1:8745/lumetra.html" >/dev/null 2>&1 &
  waitfor "SPEECH OUTPUT: .alert" 900
  key Return
  key shift+F10; key Down; key Down; key Down; key Down; key Down; key Escape
  key F9
  xdotool type --delay 100 "1,98"; key Return
  key alt+l; key alt+w
  key F1; key Down; key Escape
  kill %1 %2 %3 2>/dev/null || true
'
grep "SPEECH OUTPUT" "$work/orca.log" | sed "s/^[0-9:.]* - SPEECH OUTPUT: //; s/{.established.: False[^}]*}//; s/\[{.*//"
