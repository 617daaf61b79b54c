#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a system whose installed Open Sans is another version than
# the program's own: copies of the installed faces with another font revision, under a
# font configuration that knows only them and DejaVu.
#   other_open_sans.sh FONT_DIR PROGRAM [ARGUMENTS]
set -euo pipefail
fonts=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts"
for face in Regular Bold BoldItalic; do
  python3 - "$fonts/OpenSans-$face.ttf" "$work/fonts/OpenSans-$face.ttf" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
tables = struct.unpack(">H", data[4:6])[0]
for i in range(tables):
    tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
    if tag == b"head":
        data[offset + 4:offset + 8] = struct.pack(">I", 0x00630000)  # font revision 99.0
        break
else:
    sys.exit(f"{sys.argv[1]}: no head table")
open(sys.argv[2], "wb").write(data)
PY
done
cat > "$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
FONTCONFIG_FILE="$work/fonts.conf" "$@"
