#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DGORSAN_TESTS=OFF -DGORSAN_BENCH=OFF > /dev/null
cmake --build build --target gorsan
exec ./build/gorsan "$@"
