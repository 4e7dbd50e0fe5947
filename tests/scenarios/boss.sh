#!/usr/bin/env bash
# A boss mission won by the autoplay bot, headless: boss.sh GORSAN MISSION BOSS
# The boss sleeps until the hero reaches his arena, then fights his stages to the last; the log
# must show that in order, and the mission won and saved.
set -u
gorsan=$1 mission=$2 boss=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/m$mission.log
fail() { echo "FAIL: mission $mission: $*"; [ -f "$log" ] && grep -v "Weapon in hand" "$log" | tail -n 40; exit 1; }

start=$(date +%s)
timeout 600 "$gorsan" --headless --mission "$mission" --autoplay --fixed-dt 0.02 --seed 1 --seconds 300 \
  --log "$log" --save-dir "$work/save" > "$work/stdout" 2> "$work/stderr" \
  || fail "exit code $?: $(tail -n 5 "$work/stderr")"
took=$(( $(date +%s) - start ))

source "$(dirname "$0")/../support/in-order.sh"
in_order "$log" "[MissionManager] SetupMission($mission)" "[MissionManager] StartMission()" \
  "[Autoplay] Playing mission $mission" "[Autoplay] Engaging $boss (asleep)" \
  "[BossActivationTrigger] BossTrigger activated:" "[BossAIInput] SetState: Move" \
  "[BossAIInput] SetState: Attack" "[BossAIInput] Stage 2" "[BossAIInput] Stage 3" \
  "[Boss] $boss is dead" "[MissionManager] ProcessTarget($boss," \
  "[MissionManager] Mission $mission completed after" "[MissionManager] SaveMissionProgress()"
# The console names the mission that was won, not the one the save moved on to.
cat "$work/stdout" "$work/stderr" | grep -q -F "[GameApp] Mission $mission complete" || fail "no console line for the win"
! grep -q "^Error:" "$log" || fail "errors in the log: $(grep '^Error:' "$log" | head -3)"
states=$(grep -c "\[BossAIInput\] SetState:" "$log")
echo "ok: mission $mission: $boss beaten through 3 stages ($states state changes), $(grep -o 'completed after [0-9]* ms' "$log") of play in ${took}s"
