#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the case reader with libFuzzer (Debian's clang) under AddressSanitizer and
# UndefinedBehaviorSanitizer for the given number of seconds (default 60).
#   bash tools/fuzz.sh [seconds]
# Builds in build-fuzz (BUILD_DIR chooses another folder); the inputs it finds are kept in
# its corpus folder, starting from the cases in tests/data and a link to one. A crash, a sanitizer report or
# a case that does not write back as itself stops the run, with the input saved beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: bash tools/fuzz.sh [seconds]" >&2; exit 2; }
bash tools/deps.sh clang libclang-rt-dev cmake ninja-build qt6-base-dev
build=${BUILD_DIR:-build-fuzz}
cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2
corpus="$build/corpus"
mkdir -p "$corpus" "$build/findings"
cp tests/data/*.lumetra tests/fuzz/link-seed.txt "$corpus"/
# The largest file the reader takes, and a little more, so that the size cap is tried.
"$build/case_reader_fuzz" -max_total_time="$seconds" -max_len=70000 -timeout=10 -rss_limit_mb=2048 \
  -dict=tests/fuzz/case.dict -artifact_prefix="$build/findings/" -print_final_stats=1 "$corpus"
