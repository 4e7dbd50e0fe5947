#!/usr/bin/env bash
# The hero played in the sandbox (a tap of Jump with the jetpack on his back is a short hop
# on the jets) by an input script: hero.sh GORSAN INPUT
set -u
gorsan=$1 input=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/run.log
fail() { echo "FAIL: $*"; [ -f "$log" ] && tail -n 40 "$log"; exit 1; }

"$gorsan" --headless --fixed-dt 0.02 --seed 1 --scene Sandbox --seconds 13 --input "$input" --log "$log" \
  --save-dir "$work/save" > "$work/stdout" 2> "$work/stderr" || fail "exit code $?: $(tail -n 5 "$work/stderr")"

source "$(dirname "$0")/../support/in-order.sh"

in_order "$log" "[Sandbox] Scene built" "[Gorsan] InitializeSpecific() weapon DesertEagle, 4 slots" \
  "[Jetpack] Initialize()" "[Sandbox] Ready: 4 weapons" \
  "[Jetpack] Thrust on" "[Jetpack] Thrust off" "[Gorsan] Land" \
  "[Gorsan] Weapon in hand: Remington" "[Gorsan] Weapon in hand: AK47" \
  "[SandboxTarget] Target1 down" \
  "[Explosive] UseExplosive(Grenade) ammo 9" \
  "[Jetpack] Thrust on" "[Jetpack] Thrust off" "[Gorsan] Land" \
  "[Gorsan] EnterBulletTime()" "[Gorsan] ExitBulletTime()"
! grep -q "^Error:" "$log" || fail "errors in the log: $(grep '^Error:' "$log" | head -3)"
echo "ok"
