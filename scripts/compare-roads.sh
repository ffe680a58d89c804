#!/usr/bin/env bash
# Runs the five road scenarios with build/64 and build/32 in the "C" locale, and with build/64 in
# a decimal-comma locale (de_DE.UTF-8, which scripts/install-packages.sh makes), and holds what
# they wrote byte for byte: every NC file, the printed cells of the result and coordinate sheets,
# the stored job row (without its two time stamps, which tell when the run happened); every entry
# the template binds must be built and resolve when the roads run.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
# The completeness check: the list of bound entries not built yet holds no entry.
unbuilt=$(grep -v -e '^#' -e '^\[' -e '^[[:space:]]*$' workbook/template/entries-not-built.txt || true)
if [ -n "$unbuilt" ]; then
  echo "== roads: entries the template binds and the library does not build: $(echo $unbuilt)"
  status=1
fi
if ! grep -qix 'de_DE\.utf-\?8' <<<"$(locale -a 2>/dev/null || true)"; then
  echo "== roads: no de_DE.UTF-8 locale (bash scripts/install-packages.sh makes it)"
  exit 1
fi
for road in examples/road-*.scenario; do
  name=$(basename "$road" .scenario)
  # Each run: the word size, the folder below build/BITS, the locale.
  for run in "64 roads C" "32 roads C" "64 roads-comma de_DE.UTF-8"; do
    read -r bits folder locale <<<"$run"
    out="build/$bits/$folder/$name"
    rm -rf "$out"
    mkdir -p "$out"
    if ! LC_ALL="$locale" "build/$bits/bin/palvex" run "$road" --out "$out" >"$out.log" 2>&1; then
      echo "== roads: $name FAILED in $bits bits under $locale ($out.log):"
      grep -A3 'FAILED' "$out.log" | head -n 20 || true
      status=1
      continue
    fi
    # Every entry the template binds is built: a road that meets an unresolved one fails.
    if grep -q 'the library has no entry' "$out.log"; then
      echo "== roads: $name in $bits bits met bound entries the library lacks:"
      grep -o 'the library has no entry [A-Za-z0-9_]*' "$out.log" | sort -u
      status=1
    fi
    # The printed cells: every "ADDRESS<tab>value" line of the log.
    grep -P '^[A-Z]+[0-9]+\t' "$out.log" >"$out.cells" || true
    # The stored job row, every column but the two stamps.
    columns=$(sqlite3 -batch "$out/jobs.db" "SELECT group_concat(name, ',') FROM pragma_table_info('ALL_DATA') WHERE name NOT IN ('createdDate', 'updateTime');")
    sqlite3 -batch -header "$out/jobs.db" "SELECT $columns FROM ALL_DATA ORDER BY ID;" >"$out.job"
    # The NC files: every file of the output folders but the databases, the workbook and the charts.
    (cd "$out" && find . -type f ! -name '*.db' ! -name '*.xlsx' ! -path './charts/*' | LC_ALL=C sort) >"$out.files"
  done
  a="build/64/roads/$name"
  for other in "build/32/roads/$name|the two word sizes|32-bit" "build/64/roads-comma/$name|the two locales|de_DE.UTF-8"; do
    IFS='|' read -r b between label <<<"$other"
    [ -f "$a.cells" ] && [ -f "$b.cells" ] || continue
    for part in cells job files; do
      if ! cmp -s "$a.$part" "$b.$part"; then
        echo "== roads: $name: $between' $part DISAGREE; first differences (< 64-bit C, > $label):"
        diff "$a.$part" "$b.$part" | head -n 20 || true
        status=1
      fi
    done
    while read -r f; do
      if ! cmp -s "$a/$f" "$b/$f"; then
        echo "== roads: $name: $f DISAGREES between $between"
        status=1
      fi
    done <"$a.files"
  done
  [ "$status" -eq 0 ] && echo "== roads: $name agrees in both word sizes and both locales ($(wc -l <"$a.cells") cells, $(wc -l <"$a.files") files, $(($(wc -l <"$a.job") - 1)) stored jobs)"
done
exit "$status"
