#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings i18n/lumetra_en.ts up to date with the texts marked in the sources:
# new German texts appear as unfinished, texts no longer used as vanished. Then
# translate them (Qt Linguist, or by hand in the file) and build.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUMETRA_LUPDATE:-$(command -v /usr/lib/qt6/bin/lupdate || command -v lupdate)}
"$lupdate" -locations none -no-ui-lines -source-language de -target-language en src -ts i18n/lumetra_en.ts "$@"
