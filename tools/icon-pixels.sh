#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes data/icons/lumetra-icon.rgba, the window icon as plain pixels: the pictures
# lumetra-16/32/64/128.png one after the other, 8-bit RGBA, not premultiplied. The
# program takes them in place at start, without an image reader. Run it after the
# icon pictures change; a test checks that the two agree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh imagemagick
out=data/icons/lumetra-icon.rgba
: > "$out"
for size in 16 32 64 128; do
  convert "data/icons/lumetra-$size.png" -depth 8 "rgba:-" >> "$out"
done
echo "$out: $(stat -c %s "$out") bytes"
