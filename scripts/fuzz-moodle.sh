#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Die Elvaris-Entwickler

# Runs the Moodle import's libFuzzer target for the given number of seconds (default 600). The
# corpus starts from the question banks of the exchange tests. Findings land in
# build/fuzz/funde-moodle/. Not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-600}"
./scripts/fuzz-bauen.sh elvaris_moodle_fuzz
mkdir -p build/fuzz/korpus-moodle build/fuzz/funde-moodle
cp -n tests/exchange/daten/*.xml build/fuzz/korpus-moodle/ 2>/dev/null || true
export ASAN_OPTIONS=detect_leaks=0
./build/fuzz/tests/fuzz/elvaris_moodle_fuzz build/fuzz/korpus-moodle \
  -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
  -dict=tests/fuzz/moodle.dict -artifact_prefix=build/fuzz/funde-moodle/ -print_final_stats=1
