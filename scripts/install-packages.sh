#!/usr/bin/env bash
# Installs what building and testing palvex needs on Debian: both word sizes, and clang with its
# sanitizer and libFuzzer runtimes for the checking build, and a decimal-comma locale.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
need=(cmake make g++ g++-multilib binutils googletest libgtest-dev libgmock-dev libbenchmark-dev
      libsqlite3-dev libxlsxwriter-dev libsqlite3-dev:i386 libxlsxwriter-dev:i386 zlib1g-dev zlib1g-dev:i386
      sqlite3 unzip python3 python3-openpyxl clang libclang-rt-14-dev locales)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then $SUDO dpkg --add-architecture i386; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
# A decimal-comma locale, so that the tests can show that numbers read and print alike under any
# locale the host runs in.
comma_locale=de_DE.UTF-8
has_comma_locale() { grep -qix 'de_DE\.utf-\?8' <<<"$(locale -a 2>/dev/null || true)"; }
if ! has_comma_locale; then
  if grep -q "^# *$comma_locale UTF-8" /etc/locale.gen 2>/dev/null; then
    $SUDO sed -i "s/^# *\($comma_locale UTF-8\)/\1/" /etc/locale.gen
  elif ! grep -q "^$comma_locale UTF-8" /etc/locale.gen 2>/dev/null; then
    echo "$comma_locale UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen >/dev/null
  has_comma_locale || { echo "install-packages: the locale $comma_locale could not be made" >&2; exit 1; }
fi
