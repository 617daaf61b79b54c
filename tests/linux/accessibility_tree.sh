#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads Lumetra's accessibility tree over AT-SPI on a virtual display, in a
# D-Bus session of its own. The display number is the one Xvfb reports free
# (-displayfd), so that tests running side by side never share a display;
# everything started here ends with it, and `timeout` keeps a stuck bus from
# holding the test.
set -euo pipefail
lumetra=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
number=$(mktemp)
# The program keeps the exercises' progress in its settings: a folder of the test's
# own, so that the user's settings are neither read nor written.
settings=$(mktemp -d)
export XDG_CONFIG_HOME="$settings"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$number" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$number" "$settings"' EXIT
for _ in $(seq 1 100); do [ -s "$number" ] && break; sleep 0.1; done
[ -s "$number" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$number")"
timeout -k 5 120 dbus-run-session -- /usr/bin/python3 "$here/accessibility_tree.py" "$lumetra"
