#!/usr/bin/env bash
# Installs what building and testing palvex needs on Debian: both word sizes, and clang with its
# sanitizer and libFuzzer runtimes for the checking build.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
need=(cmake make g++ g++-multilib binutils googletest libgtest-dev libgmock-dev libbenchmark-dev
      libsqlite3-dev libxlsxwriter-dev libsqlite3-dev:i386 libxlsxwriter-dev:i386 zlib1g-dev zlib1g-dev:i386
      sqlite3 unzip python3 python3-openpyxl clang libclang-rt-14-dev)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then $SUDO dpkg --add-architecture i386; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
