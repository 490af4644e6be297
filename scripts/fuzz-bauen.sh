#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Die Elvaris-Entwickler

# Builds one libFuzzer target (the first argument) with clang in build/fuzz, installing clang and
# its runtime first when they are missing. Called by the fuzz-*.sh scripts from the root.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'install ok installed'; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang libclang-rt-14-dev
fi
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DELVARIS_FUZZ=ON -DELVARIS_TESTS=OFF -DELVARIS_BENCH=OFF >/dev/null
cmake --build build/fuzz --target "$1"
