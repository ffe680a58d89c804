#!/usr/bin/env bash
# Installs, builds the 64-bit library and the driver (nothing else: no tests, fuzz targets or
# benchmarks) and runs the bundled example job into out/example, then the five roads (one job
# from the menu to the NC files, one controller family each) into out/road-fanuc-meldas,
# out/road-kashifuji, out/road-osp, out/road-siemens, out/road-heidenhain. Each run starts from an
# empty folder; its steps, messages and printed cells go to out/NAME.log.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh
cmake -S . -B build/64 -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/64 -j "$(nproc)" --target palvex_driver
mkdir -p out
for scenario in examples/worked-example.scenario examples/road-*.scenario; do
  name=$(basename "$scenario" .scenario)
  [ "$name" = worked-example ] && name=example
  rm -rf "out/$name"
  if ! build/64/bin/palvex run "$scenario" --out "out/$name" >"out/$name.log"; then
    grep -A3 'FAILED' "out/$name.log" | head -n 20 || true
    echo "$name: $(tail -n 1 "out/$name.log") (steps in out/$name.log)"
    exit 1
  fi
  echo "$name: $(tail -n 1 "out/$name.log") (steps in out/$name.log)"
done
