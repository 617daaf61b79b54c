#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark of whole processes: builds Lumetra, the bare reference window and
# the probe, then starts Lumetra and the bare window alternately on a virtual screen
# (Xvfb 1920 x 1080, xcb, German locale) and prints medians and ratios.
#   bash tools/startup-bench.sh [--pairs N]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (Debian: xvfb, xdotool)" >&2; exit 1; }
done
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target lumetra bare_window startup_probe >/dev/null
export QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 LANGUAGE=de
unset LC_ALL LC_MESSAGES
xvfb-run -a -s "-screen 0 1920x1080x24" python3 bench/startup.py --build "$build" "$@"
