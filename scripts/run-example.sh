#!/usr/bin/env bash
# Installs, builds the 64-bit library and runs the bundled example job into out/example, then
# the five roads (one job from the menu to the NC files, one controller family each) into
# out/road-fanuc-meldas, out/road-kashifuji, out/road-osp, out/road-siemens, out/road-heidenhain.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh
bash scripts/build.sh 64
build/64/bin/palvex run examples/worked-example.scenario --out out/example
for road in examples/road-*.scenario; do
  name=$(basename "$road" .scenario)
  rm -rf "out/$name"
  if ! build/64/bin/palvex run "$road" --out "out/$name" >"out/$name.log"; then
    grep -A3 'FAILED' "out/$name.log" | head -n 20 || true
    echo "$name: $(tail -n 1 "out/$name.log") (steps in out/$name.log)"
    exit 1
  fi
  echo "$name: $(tail -n 1 "out/$name.log") (steps in out/$name.log)"
done
