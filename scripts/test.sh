#!/usr/bin/env bash
# Installs, builds both word sizes, runs every test in each and compares their dumps; then the
# sanitizer build runs the whole suite, the fuzz tests and the example scenario, and any report
# fails the run.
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
echo "== palvex64 with AddressSanitizer and UndefinedBehaviorSanitizer: build"
bash scripts/build.sh asan
export ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== palvex64 with sanitizers: tests"
ctest --test-dir build/asan -j "$(nproc)" --output-on-failure --timeout 600
echo "== palvex64 with sanitizers: the example"
rm -rf build/asan/example
build/asan/bin/palvex run examples/worked-example.scenario --out build/asan/example > build/asan/example.log
tail -n 1 build/asan/example.log
