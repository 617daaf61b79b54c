#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Lumetra and starts it. Without a display it
# runs Lumetra on a virtual display, closes the start message and writes a
# screenshot of the window to lumetra-screenshot.png (or the path given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target lumetra
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/lumetra
fi
out=$(realpath -m "${1:-lumetra-screenshot.png}")
echo "No display: running Lumetra on a virtual display and writing $out"
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  ./build/lumetra & pid=$!
  for i in $(seq 1 50); do xdotool search --name "^$" >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 1.5
  xdotool key Return   # closes the window-size message
  sleep 1.5
  win=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | tail -n 1)
  if [ -n "$win" ]; then import -window "$win" "$1"; else import -window root "$1"; fi
  kill $pid
' _ "$out"
echo "Screenshot written: $out"
