#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real Lumetra window on a virtual display with mouse clicks and
# keys (xdotool) and writes screenshots of typical pictures to docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target lumetra >/dev/null
out=${1:-docs}
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
set -euo pipefail
out=$1
start() {
  ./build/lumetra --lang de & pid=$!
  sleep 1.5; xdotool key Return; sleep 1
  win=$(xdotool search --onlyvisible --pid $pid | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$win")"   # X, Y of the window
}
stop() { kill $pid; wait $pid 2>/dev/null || true; }
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
typ() { xdotool type --delay 60 -- "$1"; sleep 0.2; }
shot() { sleep 0.5; import -window "$win" "$out/$1"; }
# Positions in the window (program pixels): radio indicators, slider grooves, boxes.
# A slider is set before the mode is chosen, by keys, so that only its last
# position draws figures.
ohne="112 85"; AP="382 85"; FP="718 85"; korr="1024 85"; didi="1336 85"
myo="526 145"; hyp="954 145"
myoSlider="66 318"; hypSlider="990 318"
eBox="571 487"
rights() { printf "Right %.0s" $(seq 1 "$1"); }

start; click $myo; click $myoSlider; keys Home; keys $(rights 8); click $FP; shot myopia-far-point-rays-8.png; stop
start; click $hyp; click $hypSlider; keys Home; keys $(rights 5); click $FP; shot hyperopia-far-point-rays-5.png; stop
start; click $myo; click $myoSlider; keys Home; keys $(rights 8); click $AP; shot myopia-axis-parallel-rays.png; stop
start; click $myo; click $myoSlider; keys Home; keys $(rights 8); click $korr; click $eBox; typ 12; keys Return; shot corrected-myopia.png; stop
start; click $hyp; click $hypSlider; keys Home; keys $(rights 15); click $korr; click $eBox; typ 12; keys Return; shot corrected-hyperopia.png; stop
# Accommodation ranges: the prescription row stands at (200, 112) in this mode,
# the tabs of the range pages at y 484.
sph="517 149"; add="972 149"; firstTab="360 484"
start; click $didi; click $sph; typ -2; keys Return; typ -1,5; keys Return; keys Return; keys Return
click $firstTab; keys Right; shot ranges-uncorrected-astigmatic.png; stop
start; click $didi; click $add; typ 2; keys Return; click $firstTab; keys $(rights 5); shot ranges-trifocal.png; stop
start; click $didi; click $add; typ 2; keys Return; click $firstTab; keys $(rights 7); shot ranges-near-comfort.png; stop
' _ "$out"
ls -1 "$out"/*.png
