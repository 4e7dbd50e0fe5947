#!/usr/bin/env bash
# Installs what is missing, builds the game for release and makes the Debian package
# (build-package/gorsan_<version>_<arch>.deb). Install it with: sudo apt install ./build-package/gorsan_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DGORSAN_TESTS=OFF -DGORSAN_BENCH=OFF > /dev/null
cmake --build build-package
(cd build-package && cpack -G DEB)
ls build-package/gorsan_*.deb
