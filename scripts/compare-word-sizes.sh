#!/usr/bin/env bash
# Runs the word-size dump of build/64 and build/32 and holds the two byte for byte: both
# libraries must give the same bits for the same table of gears, tools and runs.
set -euo pipefail
cd "$(dirname "$0")/.."
for bits in 64 32; do
  "build/$bits/bin/wordsize_dump" "build/$bits/wordsize.dump" >/dev/null
done
if cmp -s build/64/wordsize.dump build/32/wordsize.dump; then
  echo "== word sizes: dumps agree ($(wc -l <build/64/wordsize.dump) values)"
  exit 0
fi
echo "== word sizes: dumps DISAGREE ($(diff build/64/wordsize.dump build/32/wordsize.dump | grep -c '^<' || true) of $(wc -l <build/64/wordsize.dump) lines); first differences (< 64-bit, > 32-bit):"
diff build/64/wordsize.dump build/32/wordsize.dump | head -n 40 || true
exit 1
