#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a Qt for another platform once per machine from Debian's own qt6-base source
# and prints its install prefix:
#
#   bash tools/build-qt.sh windows     # Qt for 64-bit Windows, MinGW-w64, shared
#   bash tools/build-qt.sh wasm        # Qt for WebAssembly, Emscripten, static
#   bash tools/build-qt.sh windows --check   # prints the prefix if it is built, else fails
#
# The prefix lies in ${XDG_CACHE_HOME:-$HOME/.cache}/lumetra/, named after the platform and a
# key made from the recipe below (source version, configure options, patch), so a changed
# recipe builds anew and an unchanged one is reused. The first build takes about an hour on
# two cores. Debian's native Qt of the same version serves as the host Qt (moc, rcc, uic).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
target="${1:-}"
mode="${2:-build}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/lumetra"
qt_version="6.4.2+dfsg-10"

common_args=(-qt-host-path /usr -release -nomake examples -nomake tests -no-dbus
  -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent)

case "$target" in
  windows)
    recipe_args=("${common_args[@]}" -xplatform win32-g++ -shared -no-pkg-config -no-opengl -no-icu
      -no-direct2d -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -qt-doubleconversion
      -no-libjpeg -no-feature-vulkan -no-feature-tabletevent -no-feature-zstd)
    toolchain_src="$here/../cmake/toolchain-mingw64.cmake"
    ;;
  wasm)
    # The page is downloaded and compiled at every first visit: Qt compiled for size, without
    # the parts the program never reaches (modules, widgets, image formats, text formats).
    recipe_args=("${common_args[@]}" -platform wasm-emscripten -static -optimize-size -no-feature-zstd
      -no-feature-testlib -no-feature-printsupport
      -no-feature-mimetype-database -no-feature-islamiccivilcalendar -no-feature-jalalicalendar
      -no-feature-jpeg -no-feature-gif -no-feature-ico -no-feature-movie -no-feature-imageformat_ppm
      -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
      -no-feature-sessionmanager -no-feature-systemtrayicon -no-feature-tabletevent -no-feature-vulkan
      -no-feature-style-stylesheet -no-feature-graphicsview -no-feature-calendarwidget
      -no-feature-datetimeedit -no-feature-dial -no-feature-lcdnumber -no-feature-mdiarea
      -no-feature-columnview -no-feature-undoview -no-feature-splashscreen -no-feature-wizard
      -no-feature-fontdialog -no-feature-colordialog -no-feature-errormessage -no-feature-inputdialog
      -no-feature-progressdialog -no-feature-fontcombobox -no-feature-keysequenceedit
      -no-feature-toolbox -no-feature-syntaxhighlighter)
    toolchain_src=""
    ;;
  *)
    echo "usage: $0 windows|wasm [--check]" >&2
    exit 2
    ;;
esac

# Without Direct2D, Qt 6.4.2's Windows printing and platform plugin still take the DirectWrite
# font engine that lives in the Direct2D code: they must ask for both.
patch_windows() {
  sed -i 's/^#if QT_CONFIG(directwrite)$/#if QT_CONFIG(directwrite) \&\& QT_CONFIG(direct2d)/' \
    src/printsupport/platform/windows/qprintengine_win.cpp
  sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
    src/plugins/platforms/windows/qwindowsintegration.cpp
}
# The page's window sets its text in the program's own fonts; of the three fonts Qt builds into
# a page it keeps its default font (Bitstream Vera Sans, 65 kB) and leaves out DejaVu Sans and
# DejaVu Sans Mono (1.1 MB), which the program never asks for.
patch_wasm() {
  sed -i -e '/DejaVuSans\.ttf"$/d' -e '/DejaVuSansMono\.ttf"$/d' src/plugins/platforms/wasm/CMakeLists.txt
  sed -i -e '/":\/fonts\/DejaVuSans\.ttf"/d' -e '/":\/fonts\/DejaVuSansMono\.ttf"/d' \
    src/plugins/platforms/wasm/qwasmfontdatabase.cpp
}

toolchain_text=""
# The key follows what the toolchain file sets, not its comments.
[ -n "$toolchain_src" ] && toolchain_text="$(grep -v -e "^#" -e "^$" "$toolchain_src")"
key="$( { echo "$qt_version"; printf '%s\n' "${recipe_args[@]}"; declare -f "patch_$target"; \
          echo "$toolchain_text"; } | sha256sum | cut -c1-12)"
prefix="$cache/qt-$target-$key"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
if [ "$mode" = "--check" ]; then
  echo "no Qt for $target in $prefix" >&2
  exit 1
fi

log() { echo "build-qt: $*" >&2; }

# Packages: the host Qt and its tools, the cross compiler of the target.
needed=(cmake ninja-build g++ dpkg-dev qt6-base-dev qt6-base-dev-tools xz-utils)
case "$target" in
  windows) needed+=(g++-mingw-w64-x86-64-posix mingw-w64-tools) ;;
  wasm) needed+=(emscripten nodejs) ;;
esac
bash "$here/deps.sh" "${needed[@]}" >&2

# Debian's source with Debian's patches (security fixes among them), through a private list of
# source archives, so that the system's apt configuration stays as it is.
work="$cache/work-$target-$key"
rm -rf "$work"
mkdir -p "$work/apt/lists/partial"
cat > "$work/apt/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
log "fetching qt6-base $qt_version source"
apt-get "${apt_opts[@]}" update -qq >&2
(cd "$work" && apt-get "${apt_opts[@]}" source --only-source "qt6-base=$qt_version" >&2)
src="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)"
(cd "$src" && "patch_$target")

build="$work/build"
mkdir -p "$build"
configure_tail=(-- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
case "$target" in
  windows)
    # Qt's own toolchain file later chain-loads this one: it lies beside the Qt it built.
    mkdir -p "$prefix"
    cp "$toolchain_src" "$prefix/toolchain-mingw64.cmake"
    configure_tail+=(-DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain-mingw64.cmake")
    ;;
  wasm)
    # Qt looks for an Emscripten SDK: a folder of links to Debian's Emscripten serves.
    emsdk="$cache/emsdk"
    mkdir -p "$emsdk/root"
    echo "EMSCRIPTEN_ROOT = 'root'" > "$emsdk/.emscripten"
    for t in emcc em++ emar emranlib emcmake emconfigure emmake em-config emnm; do
      [ -e "/usr/bin/$t" ] && ln -sfn "/usr/bin/$t" "$emsdk/root/$t"
    done
    ln -sfn /usr/share/emscripten/cmake "$emsdk/root/cmake"
    export EMSDK="$emsdk"
    export NODE_PATH=/usr/share/nodejs
    # Debian's Emscripten under Debian's Python: a python3 found earlier on PATH (a
    # version manager's shim) costs about a second for every compiler call.
    [ -x /usr/bin/python3 ] && export EMSDK_PYTHON=/usr/bin/python3
    configure_tail+=(-DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
    ;;
esac

log "configuring (log: $build/configure.log)"
(cd "$build" && "$src/configure" -prefix "$prefix" "${recipe_args[@]}" "${configure_tail[@]}") \
  > "$build/configure.log" 2>&1 || { tail -40 "$build/configure.log" >&2; exit 1; }
log "building with $(nproc) jobs (log: $build/build.log)"
cmake --build "$build" --parallel "$(nproc)" > "$build/build.log" 2>&1 \
  || { grep -m5 -B2 -A10 -E 'error|FAILED' "$build/build.log" >&2; exit 1; }
cmake --install "$build" > "$build/install.log" 2>&1
if [ "$target" = windows ]; then
  # Stripped DLLs: the same code, a smaller package.
  find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
fi
touch "$prefix/.complete"
rm -rf "$work"
log "done"
echo "$prefix"
