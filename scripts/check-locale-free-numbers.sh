#!/usr/bin/env bash
# Checks that no source of the library, the headless host, the driver or the tools reads or writes
# a floating-point number through the C library's locale: strtod, atof, std::stod, sscanf and the
# printf family with a floating conversion follow the locale the host set (a decimal comma reads
# "66.5" as 66). runtime/c_locale_numbers.h holds the conversions to use; std::to_chars is fine as
# it is, std::from_chars is not for doubles (its 32-bit version rounds some texts apart).
#   scripts/check-locale-free-numbers.sh [SOURCE_ROOT]      (default: the repository)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
calls='\b(strto(d|f|ld)|atof|sto(d|f|ld))[[:space:]]*\('
formats='(printf|scanf)[[:space:]]*\(.*"[^"]*%[-+ #0-9.*lL]*[fFeEgGaA]'
hits=$(grep -rnE --include='*.cpp' --include='*.h' -e "$calls" -e "$formats" . |
       grep -vE '^\./(build[^/]*|benchmarks)/|/tests/|^\./runtime/c_locale_numbers\.cpp:' || true)
if [ -n "$hits" ]; then
  echo "$hits"
  echo "$(wc -l <<<"$hits") number conversion(s) through the C library's locale; use runtime/c_locale_numbers.h"
  exit 1
fi
echo "no number conversion through the C library's locale"
