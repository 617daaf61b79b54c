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
    # Now and then Wine ends at once, before the program ran, when it starts its
    # server anew: a program that left no report is started once more.
    for attempt in 1 2; do
      (cd "$report" && wine "$exe" "$@" -o report.txt,txt)
      rc=$?
      [ -s "$report/report.txt" ] && break
      [ "$attempt" = 1 ] && echo "no report from $exe (exit $rc): starting it once more" && sleep 2
    done
    cat "$report/report.txt" 2>/dev/null || echo "no report from $exe"
    rm -rf "$report"
    exit $rc
    ;;
  *)
    exec wine "$exe" "$@"
    ;;
esac
