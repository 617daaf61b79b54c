#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Lumetra as a web page into build-web/ (lumetra.html, lumetra.js, lumetra.wasm,
# qtloader.js, the icon): a folder that any static web server serves; beside it the page
# as a SCORM 1.2 package for a learning platform, Lumetra-<version>-scorm12.zip.
#
#   bash tools/web.sh            # build the page
#   bash tools/web.sh --serve    # build it and serve it on 127.0.0.1:8080
#   bash tools/web.sh --test     # build it and drive it in headless Chromium, then in Firefox ESR
#                                # and WebKitGTK (Safari's engine) under Xvfb
#   bash tools/web.sh --bench    # build it and a bare page of the same Qt, and time nine cold loads
#                                # of each to the start message, in turns, step by step, with
#                                # Lumetra's ratio to the bare page (--mbit M: through a network
#                                # of M Mbit/s; --bench N: N loads of each)
#
# The first run builds a Qt for WebAssembly into ~/.cache/lumetra (about an hour on two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-build}"

needed=(cmake ninja-build emscripten nodejs fonts-open-sans fonttools qt6-translations-l10n qt6-base-dev brotli)
case "$mode" in
  --test) needed+=(chromium xvfb xauth xdotool xclip g++ qt6-base-dev unzip libxml2-utils
                  firefox-esr webkit2gtk-driver locales libgl1-mesa-dri) ;;
  --bench) needed+=(chromium) ;;
esac
# npm comes with Debian's npm package, or with a Node.js that brings its own.
[ "$mode" = build ] || [ "$mode" = --serve ] || command -v npm >/dev/null || needed+=(npm)
bash tools/deps.sh "${needed[@]}"

qt="$(bash tools/build-qt.sh wasm)"
export EMSDK="${XDG_CACHE_HOME:-$HOME/.cache}/lumetra/emsdk"
# Debian's Emscripten under Debian's Python (a shim earlier on PATH costs a second a call).
[ -x /usr/bin/python3 ] && export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs
build="${BUILD_DIR:-build-web}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
targets=(lumetra_page)
# The bench compares Lumetra's start with a bare page of the same Qt.
[ "$mode" = --bench ] && targets+=(bare_page_html)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
page="$build"
wasm="$page/lumetra.wasm"
echo "Page: $page/lumetra.html"
# The page as a SCORM 1.2 package for a school's learning platform: task set 1 of every kind,
# passed with half of it right (tools/scorm-package.sh makes one of another set).
version="$(sed -n 's/^project(Lumetra VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
bash tools/scorm-package.sh "$page" "$page/Lumetra-$version-scorm12.zip"
printf 'lumetra.wasm: %s bytes, gzip -9: %s bytes, brotli: %s bytes\n' "$(stat -c %s "$wasm")" \
  "$(gzip -9 -c "$wasm" | wc -c)" "$(command -v brotli >/dev/null && brotli -c -q 11 "$wasm" | wc -c || echo '?')"

case "$mode" in
  --serve)
    echo "Serving on http://127.0.0.1:8080/lumetra.html (Ctrl+C ends)"
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$page"
    ;;
  --test|--bench)
    (cd tests/web && npm ci --no-audit --no-fund --silent)
    ;;
esac
case "$mode" in
  --test)
    # The Linux program, driven through the same steps, gives the reference pictures.
    linux="${LINUX_BUILD_DIR:-build}"
    if [ ! -x "$linux/lumetra" ]; then
      cmake -S . -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
      cmake --build "$linux" -j "$(nproc)" --target lumetra
    fi
    reference="$(mktemp -d)"
    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/steps/drive_window.py "$reference" "$linux/lumetra" --lang de
    # The situations that the page then opens as links, clicked in the Linux program.
    LUMETRA_STEPS=tests/steps/links.json xvfb-run -a -s "-screen 0 1920x1080x24" \
      python3 tests/steps/drive_window.py "$reference" "$linux/lumetra" --lang de
    node tests/web/drive.mjs "$page" "$reference"
    # Firefox ESR and WebKitGTK through the same steps and checks, their screens beside Chromium's.
    xvfb-run -a -s "-screen 0 1920x1080x24" node tests/web/engines.mjs "$page" "$reference"
    ;;
  --bench)
    runs=9
    [[ "${2:-}" =~ ^[0-9]+$ ]] && { runs="$2"; shift; }
    node tests/web/drive.mjs "$page" "" --bench "$runs" "${@:2}"
    ;;
esac
