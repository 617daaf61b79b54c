#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Lumetra for 64-bit Windows on Debian: the installer
# build-windows/Lumetra-<version>-win64-setup.exe (for one machine), the Windows
# Installer package build-windows/Lumetra-<version>-win64.msi (for central installation,
# tools/windows-msi.sh) and the portable build-windows/Lumetra-<version>-win64.zip.
#
#   bash tools/windows.sh           # build, installer, MSI and zip
#   bash tools/windows.sh --test    # the same, then the tests under Wine on a virtual display
#
# The first run builds a Qt for Windows into ~/.cache/lumetra (about an hour on two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
run_tests=no
[ "${1:-}" = "--test" ] && run_tests=yes

needed=(cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools nsis zip fonts-open-sans fonttools
        qt6-translations-l10n qt6-base-dev wixl msitools)
[ "$run_tests" = yes ] && needed+=(wine wine64 xvfb xauth xdotool xclip imagemagick)
bash tools/deps.sh "${needed[@]}"

qt="$(bash tools/build-qt.sh windows)"
build="${BUILD_DIR:-build-windows}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DLUMETRA_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G NSIS && cpack -G ZIP)
bash tools/windows-msi.sh "$build"
ls -l "$build"/Lumetra-*-win64-setup.exe "$build"/Lumetra-*-win64.msi "$build"/Lumetra-*-win64.zip

[ "$run_tests" = yes ] || exit 0
bash tools/windows-test.sh "$build" "$qt"
