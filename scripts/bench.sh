#!/usr/bin/env bash
# Builds the release preset, runs every benchmark program five times per benchmark and ends
# with one table of the medians. Further arguments go to every program (for example
# --benchmark_filter=Oeffnen). The JSON results stay in build/release/bench/ergebnisse/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps
cmake --preset release >/dev/null
cmake --build --preset release --target elvaris_benchmarks
ordner=build/release/bench
mkdir -p "$ordner/ergebnisse"
tabelle=$(mktemp)
trap 'rm -f "$tabelle"' EXIT
for programm in "$ordner"/elvaris_*bench; do
  name=$(basename "$programm")
  echo "== $name"
  QT_QPA_PLATFORM=offscreen "$programm" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$ordner/ergebnisse/$name.json" --benchmark_out_format=json "$@" |
    tee /dev/stderr | awk -v p="$name" '$1 ~ /_median$/ { sub(/_median$/, "", $1); printf "%-22s %-55s %10s %-3s %10s %s\n", p, $1, $2, $3, $4, $5 }' >>"$tabelle"
done
echo
echo "Mediane (Wandzeit, CPU-Zeit), $(nproc) Kerne, Last: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-22s %-55s %14s %14s\n" Programm Benchmark Zeit CPU
cat "$tabelle"
