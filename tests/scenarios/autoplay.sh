#!/usr/bin/env bash
# One mission won by the autoplay bot, headless: autoplay.sh GORSAN MISSION [SEED]
# The log must hold set-up, start, kills, completion and the save in that order, the saved
# progress must mark the mission completed, and the run must end by itself with the mission.
set -u
gorsan=$1 mission=$2 seed=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/m$mission.log
fail() { echo "FAIL: mission $mission: $*"; [ -f "$log" ] && grep -v "Weapon in hand" "$log" | tail -n 30; exit 1; }

start=$(date +%s)
# --seconds bounds a run that never ends (300 s of play is more than any of these missions).
timeout 600 "$gorsan" --headless --mission "$mission" --autoplay --fixed-dt 0.02 --seed "$seed" --seconds 300 \
  --log "$log" --save-dir "$work/save" > "$work/stdout" 2> "$work/stderr" \
  || fail "exit code $?: $(tail -n 5 "$work/stderr")"
took=$(( $(date +%s) - start ))

source "$(dirname "$0")/../support/in-order.sh"
in_order "$log" "[MissionManager] SetupMission($mission)" "[MissionManager] StartMission()" \
  "[Autoplay] Playing mission $mission" "[MissionManager] ProcessTarget(" \
  "[MissionManager] Mission $mission completed after" "[MissionManager] SaveMissionProgress()" \
  "[UserData] Saved string:"
grep -q "Mission$mission\\\\\":{\\\\\"completed\\\\\":true" "$work/save/settings.json" \
  || fail "the saved progress does not mark mission $mission completed"
! grep -q "^Error:" "$log" || fail "errors in the log: $(grep '^Error:' "$log" | head -3)"
kills=$(grep -c "\[MissionManager\] ProcessTarget(" "$log")
echo "ok: mission $mission won, $kills kills, $(grep -o 'completed after [0-9]* ms' "$log") of play in ${took}s"
