#!/usr/bin/env bash
# The aircraft in their scenes, played headless: air.sh GORSAN flight INPUT | air.sh GORSAN airstrike
#   flight: the hero takes the helicopter from the base's helipad over the city and gets out again;
#   airstrike: an AI jet takes off from the base, levels out and bombs the hero on the quay.
set -u
gorsan=$1 run=$2 input=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/run.log
fail() { echo "FAIL: $run: $*"; [ -f "$log" ] && grep -v AudioManager "$log" | tail -n 40; exit 1; }

source "$(dirname "$0")/../support/in-order.sh"
case $run in
  flight)
    "$gorsan" --headless --fixed-dt 0.02 --seed 1 --scene Flight --seconds 32 --input "$input" --log "$log" \
      --save-dir "$work/save" > "$work/stdout" 2> "$work/stderr" || fail "exit code $?: $(tail -n 5 "$work/stderr")"
    in_order "$log" "[Air] Scene built: Flight" "[VehicleManager] Initialize()" "[Air] Ready" \
      "[Air] On foot at" "[Vehicle] EnterVehicle(User) Helicopter_Prefab" "[Air] Flying at" \
      "[Vehicle] ExitVehicle() Helicopter_Prefab" "[Air] On foot at"
    # Well above the rooftops, west of the city's middle street: it crossed town.
    grep -F "[Air] Flying at" "$log" | awk -F'[ ,]+' '$4 < -60 && $7 >= 60 { found = 1 } END { exit !found }' \
      || fail "never flew high over the west of the city"
    ! grep -qF "The hero is dead" "$log" || fail "the hero died"
    ;;
  airstrike)
    "$gorsan" --headless --fixed-dt 0.02 --seed 1 --scene AirStrike --seconds 40 --log "$log" \
      --save-dir "$work/save" > "$work/stdout" 2> "$work/stderr" || fail "exit code $?: $(tail -n 5 "$work/stderr")"
    in_order "$log" "[Air] Scene built: AirStrike" "[Air] Ready" "[F22AIController] Level at" \
      "[F22AIController] Attack run from" "[F22AIController] Bomb 1 of the run" "[F22AIController] Bomb 2 of the run" \
      "[F22AIController] Bomb 3 of the run" "[F22AIController] Bomb 4 of the run" \
      "[F22AIController] Run over: all bombs dropped" "[F22AIController] Attack run from"
    # Each bomb leaves the jet over the ground near where the hero stood.
    grep -F "[F22AIController] Bomb " "$log" | awk '{ if ($(NF-4) + 0 > 40) bad = 1 } END { exit bad }' \
      || fail "a bomb fell more than 40 m from the hero"
    ;;
  *) fail "unknown run" ;;
esac
! grep -q "^Error:" "$log" || fail "errors in the log: $(grep '^Error:' "$log" | head -3)"
echo "ok"
