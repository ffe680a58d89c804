#!/usr/bin/env bash
# Checks that every source file includes only its own layer and lower ones.
#   scripts/check-layers.sh [SOURCE_ROOT]      (default: the repository)
# Library layers, lowest first; a file may include its own folder and any folder before it:
#   runtime host layout geometry profiles charts generation tooldb nc jobstore workbook
# The headless host (headless/) is layered the same way, over runtime/ and host/ only:
#   platform cells charts workbook forms databases xlsx
# each a sub-folder of headless/; the files at the top of headless/ (the application, the
# session, the template loader, the test host) may include any of them. driver/ may include
# runtime/, host/ and headless/; tools/ the library, headless/ and the tests' fixtures (the
# word-size dump prints what the tests' tables hold). The library never includes headless/,
# driver/ or tools/; nothing includes driver/ or tools/ from outside them. A folder of sources
# at the top of the tree that is none of these (nor tests/, benchmarks/, scripts/) is reported.
# Tests (any tests/ folder) and the benchmarks may include anything: they drive the library
# through the headless host; no file but a test's or a tool's includes a test's header.
# An include is checked where the compiler finds it: written with <...> from the root, written
# with "..." beside the including file first (so "../" climbs from there), then from the root.
# A line inside a block comment or a raw string is no directive, as for the compiler.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
root=${root%/}

library=(runtime host layout geometry profiles charts generation tooldb nc jobstore workbook)
headless=(platform cells charts workbook forms databases xlsx)

# The layers a file of LAYER may include, one per line.
allowed() {
  local layer=$1 i
  case "$layer" in
    headless/*)
      printf '%s\n' runtime host
      for i in "${headless[@]}"; do
        echo "headless/$i"
        [[ "headless/$i" == "$layer" ]] && return
      done
      ;;
    headless) printf '%s\n' runtime host "${headless[@]/#/headless/}" headless ;;
    driver) printf '%s\n' runtime host "${headless[@]/#/headless/}" headless driver ;;
    tools) printf '%s\n' "${library[@]}" "${headless[@]/#/headless/}" headless tests tools ;;
    *)
      for i in "${library[@]}"; do
        echo "$i"
        [[ "$i" == "$layer" ]] && return
      done
      ;;
  esac
}

# The layer of a path relative to the root, in REPLY: a library folder, headless/<sub-folder>,
# headless (its top), driver, tools, "tests" for a test's file, "?" for a folder of headless/ in
# no layer, and nothing for a path that is not ours. (No subshells: this runs for every include.)
layer_of() {
  local path=$1 first rest second
  REPLY=
  if [[ "/$path/" == */tests/* ]]; then REPLY=tests; return; fi
  first=${path%%/*}
  [[ "$first" == "$path" ]] && return  # a file at the root: not in a layer
  rest=${path#*/}
  case "$first" in
    headless)
      second=${rest%%/*}
      if [[ "$second" == "$rest" ]]; then
        REPLY=headless
      elif [[ " ${headless[*]} " == *" $second "* ]]; then
        REPLY="headless/$second"
      else
        REPLY="?"
      fi
      ;;
    driver | tools) REPLY=$first ;;
    *) if [[ " ${library[*]} " == *" $first "* ]]; then REPLY=$first; fi ;;
  esac
}

# The path with "." and ".." taken out, in REPLY; empty when it climbs out of the root.
normalize() {
  local IFS=/ part
  local -a out=()
  REPLY=
  for part in $1; do
    case "$part" in
      "" | .) ;;
      ..) ((${#out[@]} > 0)) || return 0; unset 'out[${#out[@]}-1]' ;;
      *) out+=("$part") ;;
    esac
  done
  REPLY="${out[*]}"
}

include_lines=$(cat <<'AWK'
# Prints "LINE<tab>OPEN<tab>TARGET" for every include directive that the compiler sees: a line
# inside a block comment or a raw string is text, not a directive.
function code(s,    out, i, c, two, j, d) {
  out = ""
  while (s != "") {
    if (inBlock) {
      i = index(s, "*/"); if (!i) return out
      s = substr(s, i + 2); inBlock = 0; out = out " "; continue
    }
    if (inRaw) {
      i = index(s, rawEnd); if (!i) return out
      s = substr(s, i + length(rawEnd)); inRaw = 0; out = out "\"\""; continue
    }
    if (s !~ /\/[*\/]|R"|["']/) return out s
    c = substr(s, 1, 1); two = substr(s, 1, 2)
    if (two == "//") return out
    if (two == "/*") { inBlock = 1; s = substr(s, 3); continue }
    if (two == "R\"" && substr(out, length(out), 1) !~ /[A-Za-z0-9_]/) {
      d = substr(s, 3); j = index(d, "(")
      if (j) { rawEnd = ")" substr(d, 1, j - 1) "\""; inRaw = 1; s = substr(d, j + 1); continue }
    }
    if (c == "\"" || c == "'") {
      # An ordinary literal ends on the line at its unescaped closing quote.
      for (j = 2; j <= length(s); j++) {
        d = substr(s, j, 1)
        if (d == "\\") { j++; continue }
        if (d == c) break
      }
      out = out substr(s, 1, j); s = substr(s, j + 1); continue
    }
    out = out c; s = substr(s, 2)
  }
  return out
}
{
  wasOutside = !inBlock && !inRaw
  line = (wasOutside && $0 !~ /\/\*|R"/) ? $0 : code($0)
  if (wasOutside && match(line, /^[ \t]*#[ \t]*include[ \t]*("[^"]+"|<[^>]+>)/)) {
    d = substr(line, RSTART, RLENGTH); sub(/^[^"<]*/, "", d)
    print NR "\t" substr(d, 1, 1) "\t" substr(d, 2, length(d) - 2)
  }
}
AWK
)

declare -A permitted_cache
failures=0
report() {
  echo "$1"
  failures=$((failures + 1))
}

folders=()
for folder in "${library[@]}" headless driver tools; do
  [[ -d "$root/$folder" ]] && folders+=("$root/$folder")
done

# A folder at the top of the tree that holds sources in no layer would be passed over by
# everything below, and so would every include of it: it is reported. The tests, the benchmarks
# and the scripts' fixtures are no layer; what git ignores (the build trees) is not ours.
unlayered_known=" ${library[*]} headless driver tools tests benchmarks scripts "
for dir in "$root"/*/; do
  name=${dir%/}
  name=${name##*/}
  [[ "$unlayered_known" == *" $name "* ]] && continue
  git -C "$root" check-ignore -q "$dir" 2>/dev/null && continue
  if [[ -n "$(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.def' \) -print -quit)" ]]; then
    report "$name/: a folder of sources in no layer of the order"
  fi
done

declare -A unplaced
while IFS= read -r -d '' file; do
  rel=${file#"$root"/}
  layer_of "$rel"
  layer=$REPLY
  [[ -z "$layer" ]] && continue
  if [[ "$layer" == "?" ]]; then
    folder=${rel#headless/}
    folder=headless/${folder%%/*}
    [[ -n "${unplaced[$folder]+x}" ]] || report "$folder/: a folder of headless/ in no layer of the order"
    unplaced[$folder]=1
    continue
  fi
  if [[ -z "${permitted_cache[$layer]+x}" ]]; then
    permitted_cache[$layer]=" $(allowed "$layer" | tr '\n' ' ') "
  fi
  ok=${permitted_cache[$layer]}
  dir=${rel%/*}
  while IFS=$'\t' read -r line open target; do
    if [[ "$open" == '"' && ( -f "$root/$dir/$target" || "/$target" == */./* || "/$target" == */../* ) ]]; then
      normalize "$dir/$target"
    else
      normalize "$target"
    fi
    resolved=$REPLY
    [[ -z "$resolved" ]] && continue  # outside the tree: another project's
    layer_of "$resolved"
    included=$REPLY
    [[ -z "$included" ]] && continue  # only our own folders are layered
    [[ "$ok" == *" $included "* ]] && continue
    if [[ "$open" == '"' ]]; then shown="\"$target\""; else shown="<$target>"; fi
    [[ "$resolved" != "$target" ]] && shown="$shown ($resolved)"
    report "$rel:$line: $layer/ may not include $shown"
  done < <(awk "$include_lines" "$file")
done < <(((${#folders[@]} > 0)) &&
         find "${folders[@]}" -path '*/tests' -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.def' \) -print0 |
         sort -z)

if ((failures > 0)); then
  echo "$failures include(s) against the layer order" >&2
  exit 1
fi
echo "layers: every include runs down the order"
