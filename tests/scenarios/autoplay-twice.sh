#!/usr/bin/env bash
# A seeded mission played twice by the autoplay bot must play out the same way:
# autoplay-twice.sh GORSAN MISSION SEED SECONDS. Both runs go at once (bounded by --seconds of
# play); their logs must match line by line, clock times of day aside.
set -u
gorsan=$1 mission=$2 seed=$3 seconds=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: mission $mission, seed $seed: $*"; exit 1; }

run() {
  timeout 600 "$gorsan" --headless --mission "$mission" --autoplay --fixed-dt 0.02 --seed "$seed" \
    --seconds "$seconds" --log "$work/$1.log" --save-dir "$work/save-$1" > "$work/$1.out" 2>&1
}
run a & a=$!
run b & b=$!
wait $a || fail "first run exit code $?: $(tail -n 5 "$work/a.out")"
wait $b || fail "second run exit code $?: $(tail -n 5 "$work/b.out")"

grep -q -F "[Autoplay] Playing mission $mission" "$work/a.log" || fail "the bot never played"
# Only wall-clock figures may differ: times of day and dates.
clean() { sed -E 's/[0-9]{4}-[0-9]{2}-[0-9]{2}//g; s/[0-9]{2}:[0-9]{2}:[0-9]{2}([.,][0-9]+)?//g' "$1"; }
clean "$work/a.log" > "$work/a.txt"
clean "$work/b.log" > "$work/b.txt"
cmp -s "$work/a.txt" "$work/b.txt" || fail "the runs part: $(diff "$work/a.txt" "$work/b.txt" | head -n 8)"
echo "ok: mission $mission played the same twice ($(wc -l < "$work/a.txt") log lines, $(grep -c 'ProcessTarget(' "$work/a.txt") kills)"
