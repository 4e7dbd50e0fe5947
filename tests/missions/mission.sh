#!/usr/bin/env bash
# Missions started from the command line: mission.sh CASE GORSAN
set -u
case_name=$1 gorsan=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($case_name): $*"; [ -f "$work/run.log" ] && tail -n 30 "$work/run.log"; exit 1; }

source "$(dirname "$0")/../support/in-order.sh"

run() {
  "$gorsan" --headless --fixed-dt 0.02 --seed 1 --log "$work/run.log" --save-dir "$work/save" "$@" \
    > "$work/stdout" 2> "$work/stderr"
}

case $case_name in
start)
  run --mission 2 --seconds 6 || fail "exit code $?"
  in_order "$work/run.log" "[LevelScript] Awake()" "[MissionManager] SetupMission(2)" \
    "[MissionManager] InitalizeManagers()" "[MissionManager] BuildUser() at location:" \
    "[MissionManager] SetupDestructibles()" "[MissionManager] SetupUnits()" \
    "[MissionManager] SetupTraffic()" "[MissionManager] StartMission()"
  ! grep -q "^Error" "$work/run.log" || fail "errors in the log: $(grep '^Error' "$work/run.log" | head -3)"
  ;;
unknown)
  run --mission 99 --seconds 6
  code=$?
  [ "$code" = 1 ] || fail "exit code $code, expected 1"
  grep -q '"Mission99"' "$work/stderr" || fail "the error does not name the mission: $(cat "$work/stderr")"
  ;;
bad-number)
  run --mission zero --seconds 1
  [ $? = 2 ] || fail "a bad number must be refused"
  ;;
*)
  fail "no such case"
  ;;
esac
echo "PASS ($case_name)"
