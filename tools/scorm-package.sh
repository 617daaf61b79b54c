#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a SCORM 1.2 package of the page: its files and an imsmanifest.xml with one SCO
# that launches the page at a task set, made of some kinds of task, with a pass mark in
# right answers of the set's ten.
#
#   bash tools/scorm-package.sh PAGE_DIR OUTPUT.zip [SET [KINDS [PASS_MARK]]]
#
# SET: the task set's number (default 1); KINDS: the kinds' names as a case names them,
# separated by commas (lensPower,farPointDistance,…; default: every kind); PASS_MARK: the
# right answers that pass (default 5, half the set). A learning platform that judges by
# the pass mark itself (Moodle) compares the same numbers as the page does.
set -euo pipefail
page="$1" out="$2" set="${3:-1}" kinds="${4:-}" pass="${5:-5}"
[[ "$set" =~ ^[0-9]+$ ]] || { echo "scorm-package: the set must be a number: $set" >&2; exit 1; }
[[ "$pass" =~ ^([0-9]|10)$ ]] || { echo "scorm-package: the pass mark must be 0 to 10 right answers: $pass" >&2; exit 1; }
[[ "$kinds" =~ ^[A-Za-z,]*$ ]] || { echo "scorm-package: kinds are names separated by commas: $kinds" >&2; exit 1; }
version="$(sed -n 's/^project(Lumetra VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")"

# The launch: the page with the set as a case in its fragment, as a link to a case has it.
case_json="{\"format\":\"lumetra-case\",\"version\":1,\"taskSet\":$set"
if [ -n "$kinds" ]; then
  case_json+=",\"taskKinds\":[\"${kinds//,/\",\"}\"]"
fi
case_json+="}"
fragment="$(printf '%s' "$case_json" | base64 -w0 | tr '+/' '-_' | tr -d '=')"
title="Lumetra: Aufgabenblatt $set"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
files=(lumetra.html lumetra.js lumetra.wasm qtloader.js lumetra.svg lumetra-256.png manifest.webmanifest
       service-worker.js third-party-notices.txt Apache-2.0.txt)
for f in "${files[@]}"; do cp "$page/$f" "$work/$f"; done
{
  cat <<XML
<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<manifest identifier="de.lumetra.Lumetra.set-$set" version="$version"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="lumetra">
    <organization identifier="lumetra">
      <title>$title</title>
      <item identifier="exercises" identifierref="page" isvisible="true" parameters="#case=$fragment">
        <title>$title</title>
        <adlcp:masteryscore>$pass</adlcp:masteryscore>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="page" type="webcontent" adlcp:scormtype="sco" href="lumetra.html">
XML
  for f in "${files[@]}"; do printf '      <file href="%s"/>\n' "$f"; done
  cat <<XML
    </resource>
  </resources>
</manifest>
XML
} > "$work/imsmanifest.xml"
rm -f "$out"
out_abs="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
(cd "$work" && zip -q -X -9 "$out_abs" imsmanifest.xml "${files[@]}")
echo "SCORM package: $out (set $set${kinds:+, kinds $kinds}, pass mark $pass of 10, Lumetra $version)"
