#!/usr/bin/env bash
# Configures and builds one tree: scripts/build.sh 64|32|asan
#   asan: 64-bit with AddressSanitizer and UndefinedBehaviorSanitizer (clang, for libFuzzer too)
set -euo pipefail
cd "$(dirname "$0")/.."
bits="${1:-64}"
args=(-S . -B "build/$bits" -DCMAKE_BUILD_TYPE=Release)
if [ "$bits" = 32 ]; then args+=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-m32.cmake); fi
if [ "$bits" = asan ]; then
  # -O1 keeps the build short and the reports exact; -g1 gives them file and line.
  export CC=clang CXX=clang++
  args=(-S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" -DPALVEX_SANITIZE=ON)
fi
cmake "${args[@]}" >/dev/null
cmake --build "build/$bits" -j "$(nproc)"
