#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text marked for translation in the sources has a finished English
# translation, and the translation file holds no text the program no longer
# uses: lupdate runs over the sources into a copy of the file, which must then
# hold no unfinished, vanished or obsolete entry.
set -euo pipefail
lupdate=$1 source_dir=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$source_dir/i18n/lumetra_en.ts" "$tmp/lumetra_en.ts"
"$lupdate" -locations none -no-ui-lines -source-language de -target-language en \
  "$source_dir/src" -ts "$tmp/lumetra_en.ts" >"$tmp/lupdate.log" 2>&1 || { cat "$tmp/lupdate.log"; exit 1; }
if grep -q 'warning\|cannot' "$tmp/lupdate.log"; then cat "$tmp/lupdate.log"; exit 1; fi
if grep -nE 'type="(unfinished|vanished|obsolete)"' "$tmp/lumetra_en.ts"; then
  echo "i18n/lumetra_en.ts is not complete: run tools/update-translations.sh and translate the entries above"
  exit 1
fi
grep -c '<message>' "$tmp/lumetra_en.ts" | sed 's/$/ texts, all translated/'
