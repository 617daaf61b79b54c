#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen reader Orca speaks while a student goes through Lumetra by keys:
# on a virtual display of its own (the number Xvfb reports free), with a window
# manager, in a D-Bus session of its own with its accessibility bus. Orca's speech
# is read from its debug log. Everything started here ends with it.
set -euo pipefail
lumetra=$(realpath "$1")
transcript=${2:-}
here=$(dirname "$(realpath "$0")")
number=$(mktemp)
home=$(mktemp -d)
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$number" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; [ -n "${KEEP_ORCA_LOG:-}" ] && cp "$home"/orca.log* /tmp/; rm -rf "$number" "$home"' EXIT
for _ in $(seq 1 100); do [ -s "$number" ] && break; sleep 0.1; done
[ -s "$number" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$number")"
timeout -k 5 420 dbus-run-session -- /usr/bin/python3 "$here/orca_speech.py" "$lumetra" "$home" $transcript
