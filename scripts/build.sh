#!/usr/bin/env bash
# Configures and builds one word size: scripts/build.sh 64|32
set -euo pipefail
cd "$(dirname "$0")/.."
bits="${1:-64}"
args=(-S . -B "build/$bits" -DCMAKE_BUILD_TYPE=Release)
if [ "$bits" = 32 ]; then args+=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-m32.cmake); fi
cmake "${args[@]}" >/dev/null
cmake --build "build/$bits" -j "$(nproc)"
