#!/usr/bin/env bash
# The hero at the wheel in the quiet Drive scene, played by an input script: drive.sh GORSAN INPUT
set -u
gorsan=$1 input=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/run.log
fail() { echo "FAIL: $*"; [ -f "$log" ] && grep -v AudioManager "$log" | tail -n 40; exit 1; }

"$gorsan" --headless --fixed-dt 0.02 --seed 1 --scene DriveQuiet --seconds 42 --input "$input" --log "$log" \
  --save-dir "$work/save" > "$work/stdout" 2> "$work/stderr" || fail "exit code $?: $(tail -n 5 "$work/stderr")"

source "$(dirname "$0")/../support/in-order.sh"

in_order "$log" "[Drive] Scene built" "[VehicleManager] Initialize()" "[Drive] Ready: 0 traffic cars" \
  "[Vehicle] EnterVehicle(User) TrafficSportsCar_Prefab" \
  "[Drive] Corner 1" "[Drive] Corner 2" "[Drive] Corner 3" "[Drive] Corner 4" "[Drive] Lap 1 of the block" \
  "[Car] Drift at" "[Vehicle] Crash into Building" \
  "[Vehicle] ExitVehicle() TrafficSportsCar_Prefab" \
  "[VehicleDamageEffect] Smoke" "[VehicleDamageEffect] Fire" \
  "[Vehicle] Kill() TrafficSportsCar_Prefab" "[Drive] Destroyed TrafficSportsCar for 300"
# The wreck burns down by itself: the shooting stops before the fire has done its work.
[ "$(grep -c -F '[Vehicle] Kill()' "$log")" = 1 ] || fail "the car was destroyed more than once"
! grep -q "^Error:" "$log" || fail "errors in the log: $(grep '^Error:' "$log" | head -3)"
echo "ok"
