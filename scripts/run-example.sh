#!/usr/bin/env bash
# Installs, builds the 64-bit library and runs the bundled example job into out/example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh
bash scripts/build.sh 64
build/64/bin/palvex run examples/worked-example.scenario --out out/example
