#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real Lumetra window on a virtual display (xdotool) and writes
# screenshots of the classroom features to docs/: the help window (F1, its
# beginning and its end), the context menu of the picture, and the window
# zoomed to 75 % (Ctrl+Minus).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target lumetra >/dev/null
out=${1:-docs}
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
set -euo pipefail
lumetra=$1 out=$2
start() {
  "$lumetra" --lang de & pid=$!
  sleep 1.5; xdotool key Return; sleep 1
  where
}
where() {   # the window and its position on the screen
  win=$(xdotool search --onlyvisible --pid $pid | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$win")"
}
stop() { kill $pid; wait $pid 2>/dev/null || true; }
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click "${3:-1}"; sleep 0.4; }
keys() { xdotool key --delay 80 "$@"; sleep 0.6; }
# Myopia -2 dpt with its far-point rays (positions as in tools/screenshots.sh).
myopicRays() { click 526 145; click 66 318; keys Home; keys Right Right Right Right Right Right Right Right; click 718 85; }

start; myopicRays; keys F1; sleep 1
help=$(xdotool search --onlyvisible --name "^Hilfe$" | tail -n 1)
import -window "$help" "$out/help-window.png"
xdotool windowfocus --sync "$help"; xdotool key End; sleep 0.6
import -window "$help" "$out/help-window-limits.png"; stop

start; myopicRays; click 1000 240 3; sleep 0.8
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/context-menu.png"; stop

start; myopicRays; keys ctrl+minus ctrl+minus ctrl+minus; sleep 1; where
import -window "$win" "$out/zoom-75.png"; stop
' _ "$(realpath "$build/lumetra")" "$(realpath "$out")"
ls -1 "$out"/help-window.png "$out"/help-window-limits.png "$out"/context-menu.png "$out"/zoom-75.png
