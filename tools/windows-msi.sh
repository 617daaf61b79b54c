#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows Installer package BUILD_DIR/Lumetra-<version>-win64.msi, for central
# installation in schools (group policy, Intune, SCCM, OPSI); called by tools/windows.sh:
#   bash tools/windows-msi.sh BUILD_DIR
# The files are the install tree the NSIS installer takes (cmake --install --strip),
# staged in BUILD_DIR/msi/staging and listed by wixl-heat in BUILD_DIR/msi/files.wxs;
# cmake/windows/lumetra.wxs adds the Start menu entry and the file type of cases.
#
# Linking alone, with a staged tree and a version of one's own (the upgrade test):
#   bash tools/windows-msi.sh --link BUILD_DIR STAGING_DIR VERSION OUT.msi
#
# Versions: the project's four parts a.b.c.d become the package's three as
# a.b.(100*c+d), so 1.0.0.0 -> 1.0.0, 1.2.3.4 -> 1.2.304; every project version
# gets a higher package version than the one before, which the upgrade needs
# (Windows Installer compares three parts: a, b < 256, c < 655, d < 100).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
upgrade_code="8AF6ADA5-AB8B-4030-8920-591B540D2A7E"   # as in cmake/windows/lumetra.wxs

msi_version() {
  local IFS=.
  local -a p
  read -r -a p <<< "$1"
  local a="${p[0]:-0}" b="${p[1]:-0}" c="${p[2]:-0}" d="${p[3]:-0}" n
  for n in "$a" "$b" "$c" "$d"; do
    [[ "$n" =~ ^[0-9]+$ ]] || { echo "version $1: not a.b.c.d" >&2; return 1; }
  done
  if (( ${#p[@]} > 4 || 10#$a > 255 || 10#$b > 255 || 10#$c > 654 || 10#$d > 99 )); then
    echo "version $1: no MSI version (a, b < 256, c < 655, d < 100)" >&2
    return 1
  fi
  echo "$((10#$a)).$((10#$b)).$((10#$c * 100 + 10#$d))"
}

# One ProductCode per version, the same on every build of that version.
product_code() {
  python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
    "$upgrade_code" "$1"
}

link() {   # BUILD_DIR STAGING_DIR VERSION OUT.msi
  local version
  version="$(msi_version "$3")"
  local out
  out="$(realpath "$4")"
  # wixl takes the files' paths relative to the folder it runs in.
  (cd "$2" && wixl -a x64 -D Version="$version" -D Win64=yes -D ProductCode="$(product_code "$version")" \
     -D SourceDir=. -o "$out" "$here/cmake/windows/lumetra.wxs" "$1/msi/files.wxs")
}

if [ "${1:-}" = "--link" ]; then
  [ $# -eq 5 ] || { echo "usage: $0 --link BUILD_DIR STAGING_DIR VERSION OUT.msi" >&2; exit 2; }
  link "$(realpath "$2")" "$(realpath "$3")" "$4" "$5"
  exit 0
fi
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build="$(realpath "$1")"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ -n "$version" ] || { echo "$build: no project version in CMakeCache.txt" >&2; exit 1; }
staging="$build/msi/staging"
rm -rf "$build/msi"
mkdir -p "$build/msi"
cmake --install "$build" --prefix "$staging" --strip >/dev/null
# The ids wixl-heat gives are hashes of the paths: the same tree, the same list.
(cd "$staging" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) |
  wixl-heat --prefix "" --component-group Files --directory-ref INSTALLDIR --var var.SourceDir --win64 \
  > "$build/msi/files.wxs"
link "$build" "$staging" "$version" "$build/Lumetra-$version-win64.msi"
echo "$build/Lumetra-$version-win64.msi: version $(msi_version "$version"), $(grep -c '<File ' "$build/msi/files.wxs") files"
