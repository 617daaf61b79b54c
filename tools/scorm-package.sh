#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a SCORM 1.2 package of the page: its files and an imsmanifest.xml with one SCO
# that launches the page at a task set, made of some kinds of task, with a pass mark in
# right answers of the set's ten and what the student may use inside the platform. Needs
# Node.js (Debian's nodejs).
#
#   bash tools/scorm-package.sh PAGE_DIR OUTPUT.zip [SET [KINDS [PASS_MARK [ALLOWED]]]]
#
# SET: the task set's number (default 1); KINDS: the kinds' names as a case names them,
# separated by commas (lensPower,farPointDistance,…; default: every kind); PASS_MARK: the
# right answers that pass (default 5, half the set); ALLOWED: of solutions,keys,retries
# what the platform's students may use (default all three, as outside; "none" for a test).
# The package carries them in its launch data; the page sets the status itself.
set -euo pipefail
page="$1" out="$2" set="${3:-1}" kinds="${4:-}" pass="${5:-5}" allowed="${6:-}"
[[ "$set" =~ ^[0-9]+$ ]] || { echo "scorm-package: the set must be a number: $set" >&2; exit 1; }
[[ "$pass" =~ ^([0-9]|10)$ ]] || { echo "scorm-package: the pass mark must be 0 to 10 right answers: $pass" >&2; exit 1; }
[[ "$kinds" =~ ^[A-Za-z,]*$ ]] || { echo "scorm-package: kinds are names separated by commas: $kinds" >&2; exit 1; }
[[ "$allowed" =~ ^(none|[a-z,]*)$ ]] || { echo "scorm-package: allowed are solutions, keys and retries: $allowed" >&2; exit 1; }
version="$(sed -n 's/^project(Lumetra VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")"

# The package is written by the page's own writer, which its "Als Lernpaket speichern …"
# uses too: one manifest, one list of the page's files.
out_abs="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
rm -f "$out_abs"
node "$(dirname "$0")/../data/web/scorm-package.js" "$page" "$out_abs" "$set" "$kinds" "$pass" "$version" "" "$allowed"
echo "SCORM package: $out (set $set${kinds:+, kinds $kinds}, pass mark $pass of 10, allowed ${allowed:-solutions,keys,retries}, Lumetra $version)"
