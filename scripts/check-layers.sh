#!/usr/bin/env bash
# Checks that every source file includes only its own layer and lower ones.
#   scripts/check-layers.sh [SOURCE_ROOT]      (default: the repository)
# Library layers, lowest first; a file may include its own folder and any folder before it:
#   runtime host layout geometry profiles charts generation tooldb nc jobstore workbook
# Outside the library: headless/ (our host) may include runtime/ and host/ only, driver/ also
# headless/; the library never includes headless/ or driver/. Tests (any tests/ folder) and the
# benchmarks may include anything: they drive the library through the headless host.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

layers=(runtime host layout geometry profiles charts generation tooldb nc jobstore workbook)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

# The folders a file of FOLDER may include, one per line.
allowed() {
  local folder=$1
  case "$folder" in
    headless) printf '%s\n' runtime host headless ;;
    driver) printf '%s\n' runtime host headless driver ;;
    *)
      local top=${rank[$folder]}
      for ((i = 0; i <= top; i++)); do echo "${layers[$i]}"; done
      ;;
  esac
}

failures=0
for folder in "${layers[@]}" headless driver; do
  [[ -d "$root/$folder" ]] || continue
  mapfile -t ok < <(allowed "$folder")
  while IFS= read -r -d '' file; do
    while IFS=: read -r line target; do
      included=${target%%/*}
      permitted=0
      for o in "${ok[@]}"; do [[ "$included" == "$o" ]] && permitted=1; done
      # Only our own folders are layered; a path of another project is none of our business.
      if [[ $permitted == 0 && ( -n "${rank[$included]+x}" || "$included" == headless || "$included" == driver ) ]]; then
        echo "${file#"$root"/}:$line: $folder/ may not include \"$target\""
        failures=$((failures + 1))
      fi
    done < <(grep -n -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" |
             sed -E 's/^([0-9]+):.*"([^"]+)"$/\1:\2/')
  done < <(find "$root/$folder" -path '*/tests' -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.def' \) -print0)
done

if ((failures > 0)); then
  echo "$failures include(s) against the layer order" >&2
  exit 1
fi
echo "layers: every include runs down the order"
