#!/usr/bin/env bash
# The five road scenarios are one road: outside their "family" block (and the family's name in
# the first comment line and in the stored job's comment) every line must be the same.
set -euo pipefail
cd "$(dirname "$0")/.."
common() {
  sed -e '/^# --- family: begin/,/^# --- family: end/d' -e '1s/ ([^)]*)//' -e 's/^\(set 保管ジョブ!C9\) .* の道のり$/\1 FAMILY の道のり/' "$1"
}
first=examples/road-fanuc-meldas.scenario
status=0
for road in examples/road-*.scenario; do
  if ! diff <(common "$first") <(common "$road") >/dev/null; then
    echo "== roads: $road differs from $first outside its family block:"
    diff <(common "$first") <(common "$road") | head -n 20 || true
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "== roads: the five road scenarios agree outside their family blocks"
exit "$status"
