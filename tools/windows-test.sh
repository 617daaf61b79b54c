#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build tested under Wine on a virtual display (called by tools/windows.sh --test):
#   bash tools/windows-test.sh BUILD_DIR QT_PREFIX
# 1. The Qt Test programs and the command-line answers, cross-built, through CTest.
# 2. The installer: silent install into a fresh Wine prefix; the installed program starts
#    and shows its window with the start message; a click on "Myopie" moves the far-point
#    marker R; the pictures equal the Linux program's; the uninstaller removes every file.
# 3. The MSI, in another fresh prefix: msiexec /i /qn installs it for the machine, the
#    program starts and draws its pictures, a newer package upgrades it in place and
#    msiexec /x /qn removes every file and key (tests/windows/msi.py).
set -euo pipefail
build="$(realpath "$1")"
qt="$(realpath "$2")"
here="$(cd "$(dirname "$0")/.." && pwd)"
export WINEDEBUG=-all
export WINEARCH=win64
# No prompts to install Wine's .NET and HTML engines: the program needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
# The test programs find Qt's DLLs through WINEPATH and its plugins through qt.conf.
export WINEPATH="Z:${qt}/bin;Z:${runtime};Z:/usr/x86_64-w64-mingw32/lib"
printf '[Paths]\nPrefix=Z:%s\n' "$qt" > "$build/tests/qt.conf"
printf '[Paths]\nPrefix=Z:%s\n' "$qt" > "$build/qt.conf"

# One new Wine prefix, copied fresh for the tests and for the installation.
template="$build/wine-new"
rm -rf "$template" "$build/wine-tests" "$build/wine-install" "$build/wine-msi"
echo "Wine: preparing a new prefix"
WINEPREFIX="$template" xvfb-run -a wineboot --init >/dev/null 2>&1
WINEPREFIX="$template" wineserver -w
cp -a "$template" "$build/wine-tests"
cp -a "$template" "$build/wine-install"
cp -a "$template" "$build/wine-msi"

# The test programs run in a Wine desktop of their own, which activates and focuses
# windows as Windows does (an X server without a window manager does not); one after
# the other, as two programs in one desktop take the activation from each other.
export WINEPREFIX="$build/wine-tests"
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1920x1080 /f >/dev/null
wineserver -w
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir "$build" --output-on-failure -j 1 --timeout 900

export WINEPREFIX="$build/wine-install"
unset WINEPATH
reference="$(mktemp -d)"
if [ -x "$here/build/lumetra" ]; then
  xvfb-run -a -s "-screen 0 1920x1080x24" python3 "$here/tests/steps/drive_window.py" "$reference" "$here/build/lumetra" --lang de
fi
xvfb-run -a -s "-screen 0 1920x1080x24" python3 "$here/tests/windows/installed.py" \
  "$(ls "$build"/Lumetra-*-win64-setup.exe)" "$reference" "$build/windows-shots"

export WINEPREFIX="$build/wine-msi"
xvfb-run -a -s "-screen 0 1920x1080x24" python3 "$here/tests/windows/msi.py" \
  "$(ls "$build"/Lumetra-*-win64.msi)" "$reference" "$build/windows-msi-shots"
