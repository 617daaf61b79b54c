#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Case files on a Linux desktop, as a file manager sees them once Lumetra is
# installed: the build is installed into a folder of its own (DESTDIR, prefix
# /usr) and the MIME database is built from the installed files alone. Then
# - a file named *.lumetra (any case of the letters) is application/x-lumetra-case,
#   shown with the case icon, which is installed; other names keep their types;
# - the desktop entry passes desktop-file-validate and is the default program for
#   the type, for GLib's file managers and for xdg-mime;
# - opening a case as a double click does (gio open) starts the installed lumetra
#   with exactly that file, a name with spaces and umlauts included.
#   desktop_registration.sh <build folder> <tests/data/case-v1.lumetra>
set -euo pipefail
build=$(realpath "$1")
case_file=$(realpath "$2")
root=$(mktemp -d)
lumetra_pid=
cleanup() {
  [ -n "$lumetra_pid" ] && kill "$lumetra_pid" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
failed=0
passed=0
check() {  # check <what> <command...>
  local what=$1
  shift
  if "$@"; then
    echo "PASS: $what"
    passed=$((passed + 1))
  else
    echo "FAIL: $what"
    failed=$((failed + 1))
  fi
}

DESTDIR="$root/install" cmake --install "$build" --prefix /usr >"$root/install.log" 2>&1 ||
  { cat "$root/install.log"; exit 1; }
share="$root/install/usr/share"
update-mime-database "$share/mime"
update-desktop-database "$share/applications"
# Only the installed files and the system's own types count: no settings of the
# one who runs the test.
export XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$root/home/.local/share"
export XDG_CONFIG_HOME="$root/home/.config" XDG_CONFIG_DIRS="$root/etc/xdg" HOME="$root/home"
export XDG_CURRENT_DESKTOP=X-Generic PATH="$root/install/usr/bin:$PATH"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS"

content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
is_type() {  # is_type <file> <type>
  local got
  got=$(content_type "$1")
  [ "$got" = "$2" ] || { echo "  $(basename "$1"): $got, not $2"; return 1; }
}
mkdir -p "$root/Fälle"
while read -r name type; do
  cp "$case_file" "$root/Fälle/${name//_/ }"
  check "${name//_/ } is $type" is_type "$root/Fälle/${name//_/ }" "$type"
done <<'ROWS'
Myopie_korrigiert.lumetra      application/x-lumetra-case
KLASSE_9B.LUMETRA              application/x-lumetra-case
Fall.Lumetra                   application/x-lumetra-case
fall.lumetra.json              application/json
fall.json                      application/json
ROWS
opened="$root/Fälle/Myopie korrigiert.lumetra"

icon_first() {
  local icons
  icons=$(gio info -a standard::icon "$opened" | sed -n 's/^ *standard::icon: //p')
  [ "${icons%%,*}" = application-x-lumetra-case ] || { echo "  icons: $icons"; return 1; }
}
check "a case is shown with the icon application-x-lumetra-case" icon_first
icons_installed() {
  local hicolor="$share/icons/hicolor" size
  [ -s "$hicolor/scalable/mimetypes/application-x-lumetra-case.svg" ] || return 1
  for size in 16 32 48 64 128 256; do
    [ "$(identify -format %wx%h "$hicolor/${size}x${size}/mimetypes/application-x-lumetra-case.png")" = "${size}x${size}" ] ||
      { echo "  no ${size}x${size} case icon"; return 1; }
  done
}
check "the case icon is installed in the hicolor theme, SVG and every PNG size" icons_installed
described() {
  grep -qF '<comment>Lumetra case</comment>' "$share/mime/application/x-lumetra-case.xml" &&
    grep -qF '<comment xml:lang="de">Lumetra-Fall</comment>' "$share/mime/application/x-lumetra-case.xml"
}
check 'the type is described as "Lumetra case", in German "Lumetra-Fall"' described

check "the installed desktop entry passes desktop-file-validate" \
  desktop-file-validate "$share/applications/de.lumetra.Lumetra.desktop"
gio_default() {
  local got
  got=$(gio mime application/x-lumetra-case | head -n 1)
  [[ "$got" == *": de.lumetra.Lumetra.desktop" ]] || { echo "  gio mime: $got"; return 1; }
}
check "GLib opens the type with de.lumetra.Lumetra.desktop" gio_default
xdg_default() {
  local got
  got=$(xdg-mime query default application/x-lumetra-case)
  [ "$got" = de.lumetra.Lumetra.desktop ] || { echo "  xdg-mime: '$got'"; return 1; }
}
check "xdg-mime opens the type with de.lumetra.Lumetra.desktop" xdg_default

# The double click: the file manager runs the desktop entry's Exec line with the
# file. The program that comes up is found by its window (on the test's own
# virtual display), and its command line read from its process.
opened_by_gio() {
  gio open "$opened" >"$root/gio.log" 2>&1 || { cat "$root/gio.log"; return 1; }
  local win
  win=$(timeout 60 xdotool search --sync --onlyvisible --class lumetra | head -n 1) || { echo "  no window"; return 1; }
  lumetra_pid=$(xdotool getwindowpid "$win")
  local exe arguments expected
  exe=$(readlink "/proc/$lumetra_pid/exe")
  arguments=$(tr '\0' '\n' <"/proc/$lumetra_pid/cmdline" | tail -n +2)
  expected=$opened
  [ "$exe" = "$root/install/usr/bin/lumetra" ] || { echo "  the program: $exe"; return 1; }
  [ "$arguments" = "$expected" ] || { echo "  its arguments: $arguments"; return 1; }
}
check "opening the case starts the installed lumetra with that file" opened_by_gio

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
