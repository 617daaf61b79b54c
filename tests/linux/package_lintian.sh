#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder, as `cpack -G DEB` there does,
# into a folder of its own, and checks it with lintian, Debian's package checker.
# Any error (E:) or warning (W:) fails; informational (I:) and pedantic (P:)
# tags are shown.
#   package_lintian.sh <cpack> <build folder>
set -euo pipefail
# A user's umask that lets the group write (as on Ubuntu) must not show in the package.
umask 002
cpack=$1
build=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
debs=("$out"/lumetra_*.deb)
echo "lintian $(basename "${debs[0]}"):"
lintian --fail-on error,warning --display-info --pedantic "${debs[0]}"
