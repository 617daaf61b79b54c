#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page renders without a warning from groff, and names every option
# that `lumetra --help` lists.
#   manual_page.sh <lumetra.1> <lumetra>
set -euo pipefail
page=$1
program=$2
warnings=$(groff -wall -man -Tutf8 "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "groff warns about $page:"
  echo "$warnings"
  exit 1
fi
text=$(groff -man -Tutf8 -P-cbou "$page")
options=$("$program" --help | grep -E '^[[:space:]]+-' | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || { echo "lumetra --help lists no options"; exit 1; }
missing=0
for option in $options; do
  if ! grep -qF -- "$option" <<<"$text"; then
    echo "the manual page does not name $option"
    missing=1
  fi
done
exit $missing
