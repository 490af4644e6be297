#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Die Elvaris-Entwickler

# Runs the RTF reader's and writer's libFuzzer target for the given number of seconds
# (default 600). First it reads the large inputs once each (one paragraph of 40 KB, a text of
# 1 MB without blanks), then it fuzzes the corpus. Findings land in build/fuzz/funde-rtf/.
# Not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-600}"
./scripts/fuzz-bauen.sh elvaris_rtf_fuzz
mkdir -p build/fuzz/korpus-rtf build/fuzz/funde-rtf build/fuzz/rtf-gross
cp -n tests/fuzz/korpus-rtf/* build/fuzz/korpus-rtf/ 2>/dev/null || true

# The inputs that froze the window: read once each, with their time.
python3 - <<'PY'
absatz = "{\\rtf1\\ansi\\f0\\fs24 "
n = 0
while len(absatz) < 40 * 1024:
    absatz += ["Strom durch den Leiter ", "{\\b Widerstand} ", "Spannungsf\\'e4lle "][n % 3]
    n += 1
open("build/fuzz/rtf-gross/absatz-40k.rtf", "w").write(absatz + "\\par}")
open("build/fuzz/rtf-gross/ohne-leerzeichen-1m.rtf", "w").write("{\\rtf1 " + "x" * (1 << 20) + "}")
open("build/fuzz/rtf-gross/ohne-leerzeichen-1m.txt", "w").write("x" * (1 << 20))
PY
export ASAN_OPTIONS=detect_leaks=0
./build/fuzz/tests/fuzz/elvaris_rtf_fuzz build/fuzz/rtf-gross/* -timeout=20 -rss_limit_mb=4096 2>&1 |
  grep -E "Running|Executed|ERROR|Rundreise" || true

./build/fuzz/tests/fuzz/elvaris_rtf_fuzz build/fuzz/korpus-rtf \
  -max_total_time="$sekunden" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
  -artifact_prefix=build/fuzz/funde-rtf/ -print_final_stats=1
