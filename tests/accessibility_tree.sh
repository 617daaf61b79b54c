#!/usr/bin/env bash
# Reads Lumetra's accessibility tree over AT-SPI on a virtual display, in a
# D-Bus session of its own. Everything it starts ends with it; `timeout` keeps
# a stuck bus from holding the test.
set -euo pipefail
lumetra=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
exec timeout -k 5 120 xvfb-run -a -s "-screen 0 1920x1080x24" \
  dbus-run-session -- /usr/bin/python3 "$here/accessibility_tree.py" "$lumetra"
