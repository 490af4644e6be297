#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Die Elvaris-Entwickler

# Builds the release preset, runs every benchmark program five times per benchmark and ends
# with one table of the medians, then the start ratios of the program against an empty Qt main
# window (the start benchmark takes its own median of seven starts). Further arguments go to
# every program (for example --benchmark_filter=Oeffnen). The JSON results stay in
# build/release/bench/ergebnisse/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps
cmake --preset release >/dev/null
cmake --build --preset release --target elvaris_benchmarks
ordner=build/release/bench
mkdir -p "$ordner/ergebnisse"
tabelle=$(mktemp)
start=$(mktemp)
trap 'rm -f "$tabelle" "$start"' EXIT
for programm in "$ordner"/elvaris_*bench; do
  name=$(basename "$programm")
  echo "== $name"
  QT_QPA_PLATFORM=offscreen "$programm" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$ordner/ergebnisse/$name.json" --benchmark_out_format=json "$@" |
    tee /dev/stderr | tee -a "$start" | awk -v p="$name" '$1 ~ /_median$/ { sub(/_median$/, "", $1); printf "%-22s %-55s %10s %-3s %10s %s\n", p, $1, $2, $3, $4, $5 }' >>"$tabelle"
done
echo
echo "Mediane (Wandzeit, CPU-Zeit), $(nproc) Kerne, Last: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-22s %-55s %14s %14s\n" Programm Benchmark Zeit CPU
cat "$tabelle"
echo
echo "Start bis zur ersten Aufgabe, CPU-Zeit, Median aus 7 Starts gegen ein leeres Qt-Hauptfenster"
printf "%-14s %12s %12s %10s %10s %10s %10s\n" Datenbank Verhaeltnis Spanne mit_ms leer_ms erster_ms vorher_ms
awk '$1 ~ /^BM_Start\// {
  split($1, teile, "/"); n = teile[2]
  for (i = 2; i <= NF; i++) if (split($i, kv, "=") == 2) w[kv[1]] = kv[2]
  printf "%-14s %12s %12s %10s %10s %10s %10s\n", n, w["Verhaeltnis"], w["Verh_min"] "-" w["Verh_max"], w["mit_ms"], w["leer_ms"], w["erster_ms"], w["vorher_ms"]
}' "$start"
