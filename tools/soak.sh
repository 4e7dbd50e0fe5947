#!/usr/bin/env bash
# The soak: the autoplay bot plays the whole game three times in a row in one process, built with
# the sanitizers (the test build), headless with a fixed seed and time step:
#   tools/soak.sh [GORSAN] [GAMES]      (default build-test/gorsan, 3 games)
# The report (printed, and kept as soak-report.txt here) ends with the live heap at the first
# game-minute and at the last, and their ratio; the run fails on any sanitizer report, or when
# the heap grew past 1.3x of the first game-minute.
set -u
gorsan=${1:-build-test/gorsan}
games=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$gorsan" --headless --autoplay --games "$games" --fixed-dt 0.02 --seed 1 --seconds 1000000 \
  --log "$work/soak.log" --save-dir "$work/save" --report soak-report.txt > "$work/out" 2> "$work/err"
code=$?
cat soak-report.txt 2>/dev/null
if [ $code -ne 0 ] || grep -q -E "Sanitizer|runtime error" "$work/err"; then
  echo "FAIL: exit code $code"
  grep -m 20 -E "Sanitizer|runtime error|SUMMARY" "$work/err"
  exit 1
fi
growth=$(sed -n 's/.*MB (\([0-9.]*\)x).*/\1/p' soak-report.txt)
[ -n "$growth" ] || { echo "FAIL: no memory line in the report"; exit 1; }
awk -v g="$growth" 'BEGIN { exit !(g <= 1.3) }' || { echo "FAIL: the heap grew ${growth}x"; exit 1; }
echo "ok: $games games, no sanitizer report, heap growth ${growth}x"
