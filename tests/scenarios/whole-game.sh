#!/usr/bin/env bash
# The game played from launch by the autoplay bot, headless: whole-game.sh GORSAN WON
# The bot goes through the title, the shop and the mission select by the buttons and plays the
# missions in order, up to mission WON (30: the whole game). Two runs go at once with the same
# seed, one with a bare environment and one with a large one: each must win missions 1 to WON in
# order, end by itself from the title, write its report, and both must end with the same saved
# progress (the report's progress hash).
set -u
gorsan=$1 won=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: whole game: $*"; for r in "$work"/*.report; do [ -f "$r" ] && cat "$r"; done; exit 1; }

run() {
  local name=$1
  shift
  # --seconds bounds a run that never ends; the missions and menus of the whole game take less.
  "$@" timeout 1500 "$gorsan" --headless --autoplay --fixed-dt 0.02 --seed 1 --seconds 6000 \
    --last-mission "$won" --log "$work/$name.log" --save-dir "$work/save-$name" --report "$work/$name.report" > "$work/$name.out" 2>&1
}
start=$(date +%s)
run a env -i PATH="$PATH" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME="$work" & a=$!
run b env GORSAN_PADDING="$(head -c 5000 /dev/zero | tr '\0' x)" & b=$!
wait $a || fail "first run exit code $?: $(tail -n 5 "$work/a.out")"
wait $b || fail "second run exit code $?: $(tail -n 5 "$work/b.out")"
took=$(( $(date +%s) - start ))

source "$(dirname "$0")/../support/in-order.sh"
log=$work/a.log
in_order "$log" "[Autoplay] Click MenuSkipButton" "[Autoplay] Click PlayButton" \
  "[InterfaceScript] StartGame called. Mission: 1" "[MissionManager] Mission 1 completed after" \
  "[Autoplay] Click ContinueButton" "[InterfaceScript] StartGame called. Mission: 2"
# Missions 1 to WON, each won (after at most two retries) before the next one starts.
steps=()
for m in $(seq 1 "$won"); do steps+=("[InterfaceScript] StartGame called. Mission: $m" "[MissionManager] Mission $m completed after"); done
in_order "$log" "${steps[@]}"
# The run ends by itself: at the end game, or when the bot gives up on a mission it keeps losing.
grep -q -E "\[Autoplay\] Click (EndGameBackButton|QuitButton)" "$log" || fail "the run did not end by the menus"
grep -q -F "[Autoplay] Click QuitApplicationButton" "$log" || fail "the bot did not quit from the title"
! grep -q -F "[InterfaceScript] StartGame called. Mission: $((won + 1))" "$log" || fail "the game went on past mission $won"
! grep -q "^Error:" "$log" || fail "errors in the log: $(grep '^Error:' "$log" | head -3)"

report=$work/a.report
for m in $(seq 1 "$won"); do
  grep -q -E "^ +$m  won " "$report" || fail "the report does not show mission $m won"
done
hash_a=$(sed -n 's/^progress hash: //p' "$work/a.report")
hash_b=$(sed -n 's/^progress hash: //p' "$work/b.report")
[ -n "$hash_a" ] && [ "$hash_a" != 0000000000000000 ] || fail "no progress hash in the report"
[ "$hash_a" = "$hash_b" ] || fail "the same seed ended with different progress: $hash_a and $hash_b"
grep -q "Mission${won}\\\\\":{\\\\\"completed\\\\\":true" "$work/save-a/settings.json" \
  || fail "the saved progress does not mark mission $won completed"
echo "ok: whole game from launch, missions 1-$won won, progress $hash_a, both runs in ${took}s"
grep -E "^(won |the run ended|game time [0-9])" "$report"
