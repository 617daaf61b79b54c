#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one cross-built Windows program under Wine, as CTest's launcher for the Windows
# build (tools/windows.sh sets WINEPREFIX and WINEPATH). A Qt Test program writes its
# report into a file that is printed afterwards: under Wine its own output to the
# terminal is lost.
set -uo pipefail
exe="$1"
shift
export WINEDEBUG="${WINEDEBUG:--all}"
case "$(basename "$exe")" in
  tst_*)
    report="$(mktemp -d)"
    (cd "$report" && wine "$exe" "$@" -o report.txt,txt)
    rc=$?
    cat "$report/report.txt" 2>/dev/null || echo "no report from $exe"
    rm -rf "$report"
    exit $rc
    ;;
  *)
    exec wine "$exe" "$@"
    ;;
esac
