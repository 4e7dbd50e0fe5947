#!/usr/bin/env bash
# A seeded mission played twice by the autoplay bot must play out the same way:
# autoplay-twice.sh GORSAN MISSION SEED SECONDS. Both runs go at once (bounded by --seconds of
# play), one with a bare environment and one with a large one and longer paths, so the program's
# memory is laid out differently; their logs must match line by line (clock times of day aside)
# and their state traces (a hash of every object's place each frame) exactly.
set -u
gorsan=$1 mission=$2 seed=$3 seconds=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: mission $mission, seed $seed: $*"; exit 1; }

run() {
  local name=$1
  shift
  "$@" timeout 600 "$gorsan" --headless --mission "$mission" --autoplay --fixed-dt 0.02 --seed "$seed" \
    --seconds "$seconds" --log "$work/$name.log" --save-dir "$work/save-$name" --state-trace "$work/$name.trace" \
    > "$work/$name.out" 2>&1
}
padding=$(head -c 5000 /dev/zero | tr '\0' x)
run a env -i PATH="$PATH" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work" & a=$!
run b-with-a-much-longer-name env GORSAN_PADDING="$padding" & b=$!
wait $a || fail "first run exit code $?: $(tail -n 5 "$work/a.out")"
wait $b || fail "second run exit code $?: $(tail -n 5 "$work/b-with-a-much-longer-name.out")"
mv "$work/b-with-a-much-longer-name.log" "$work/b.log"
mv "$work/b-with-a-much-longer-name.trace" "$work/b.trace"

grep -q -F "[Autoplay] Playing mission $mission" "$work/a.log" || fail "the bot never played"
# Only wall-clock figures may differ: times of day and dates.
clean() { sed -E 's/[0-9]{4}-[0-9]{2}-[0-9]{2}//g; s/[0-9]{2}:[0-9]{2}:[0-9]{2}([.,][0-9]+)?//g' "$1"; }
clean "$work/a.log" > "$work/a.txt"
clean "$work/b.log" > "$work/b.txt"
cmp -s "$work/a.txt" "$work/b.txt" || fail "the runs part: $(diff "$work/a.txt" "$work/b.txt" | head -n 8)"
cmp -s "$work/a.trace" "$work/b.trace" ||
  fail "the states part at frame $(diff "$work/a.trace" "$work/b.trace" | grep -m1 '^<' | cut -d' ' -f2)"
echo "ok: mission $mission played the same twice ($(wc -l < "$work/a.txt") log lines, $(wc -l < "$work/a.trace") frames, $(grep -c 'ProcessTarget(' "$work/a.txt") kills)"
