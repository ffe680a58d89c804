#!/usr/bin/env bash
# Installs, builds both word sizes, runs every test in each and compares their dumps.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh
for bits in 64 32; do
  echo "== palvex$bits: build"
  bash scripts/build.sh "$bits"
  echo "== palvex$bits: tests"
  ctest --test-dir "build/$bits" -j "$(nproc)" --output-on-failure --timeout 600
done
bash scripts/compare-word-sizes.sh
