#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Die Elvaris-Entwickler

# Runs the formula engine's libFuzzer target for the given number of seconds (default 600).
# Findings land in build/fuzz/funde/. Not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-600}"
./scripts/fuzz-bauen.sh elvaris_formula_fuzz
mkdir -p build/fuzz/korpus build/fuzz/funde
cp -n tests/fuzz/korpus/* build/fuzz/korpus/ 2>/dev/null || true
./build/fuzz/tests/fuzz/elvaris_formula_fuzz build/fuzz/korpus \
  -max_total_time="$sekunden" -timeout=5 -rss_limit_mb=2048 -max_len=512 \
  -artifact_prefix=build/fuzz/funde/ -print_final_stats=1
