#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test: the suites, the scenario runs and short fuzz runs of the data-text reader,
# the save readers, the language tables and the input scripts; and the browser build, played in
# headless chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --web chromium
tools/web.sh
jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGORSAN_SANITIZE=ON -DGORSAN_BENCH=OFF > /dev/null
cmake --build build-test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
status=0
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 900 || status=1
if [ -x fuzz/run.sh ]; then
  fuzz/run.sh 20 10 || status=1
fi
exit $status
