#!/usr/bin/env bash
# The hero takes the tank in the TankRange scene and destroys the gun emplacement up the street,
# played by an input script: tank.sh GORSAN INPUT
set -u
gorsan=$1 input=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/run.log
fail() { echo "FAIL: $*"; [ -f "$log" ] && grep -v AudioManager "$log" | tail -n 40; exit 1; }

"$gorsan" --headless --fixed-dt 0.02 --seed 1 --scene TankRange --seconds 15 --input "$input" --log "$log" \
  --save-dir "$work/save" > "$work/stdout" 2> "$work/stderr" || fail "exit code $?: $(tail -n 5 "$work/stderr")"

source "$(dirname "$0")/../support/in-order.sh"

in_order "$log" "[TankRange] Scene built" "[VehicleManager] Initialize()" "[TankRange] Ready: a tank, a turret" \
  "[Vehicle] EnterVehicle(User) Tank_Prefab" "[VehicleDamageEffect] Smoke" "[Vehicle] Kill() Turret_Prefab" \
  "[TankRange] Destroyed Turret for 500" "[Vehicle] ExitVehicle() Tank_Prefab"
[ "$(grep -c -F '[Vehicle] Kill()' "$log")" = 1 ] || fail "something other than the emplacement was destroyed"
! grep -q "^Error:" "$log" || fail "errors in the log: $(grep '^Error:' "$log" | head -3)"
echo "ok"
