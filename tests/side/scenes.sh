#!/usr/bin/env bash
# Scripted runs of the side scenes: scenes.sh CASE GORSAN RUNS_DIR
set -u
case_name=$1 gorsan=$2 runs=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($case_name): $*"; [ -f "$work/run.log" ] && tail -n 40 "$work/run.log"; exit 1; }

run() {  # run SCENE SECONDS SCRIPT
  "$gorsan" --headless --fixed-dt 0.02 --seed 7 --log "$work/run.log" --save-dir "$work/save" \
    --scene "$1" --seconds "$2" --input "$runs/$3" > "$work/stdout" 2> "$work/stderr" || fail "exit code $?"
}

source "$(dirname "$0")/../support/in-order.sh"
absent() { ! grep -q -F -- "$1" "$work/run.log" || fail "unexpected: $(grep -F -m1 -- "$1" "$work/run.log")"; }

case $case_name in
shooter)
  run WaveShooter 24 shooter.txt
  in_order "$work/run.log" "[WaveShooter] Scene built" "[ShootExampleManager] Wave 1 started" "shot down" \
    "[ShootExampleManager] Wave 2 started" "shot down" "[ShootExampleManager] Wave 3 started" \
    "[ShootExampleManager] Wave 1 started (4 so far"
  absent "[Airplane] Shot down"
  absent "Error"
  ;;
nimbo | tarlek)
  scene=NimboPlatforms
  [ "$case_name" = tarlek ] && scene=TarlekPlatforms
  run "$scene" 33 platforms.txt
  in_order "$work/run.log" "[$scene] Scene built" "[PlatformLevel] On Steps" "[PlatformLevel] On Deck" "[PlatformLevel] On Island" \
    "[PlatformLevel] On Bridge" "[PlatformLevel] On FarDeck" "[PlatformLevel] On Ledge" "[PlatformLevel] On Lift" \
    "[PlatformLevel] Goal reached"
  absent "Fell"
  absent "Error"
  ;;
sprites)
  run SpriteScene 8 sprites.txt
  in_order "$work/run.log" "[SpriteScene] Scene built" "[SpriteHero] Idle" "[SpriteHero] Run" "[SpriteHero] Footstep" \
    "[SpriteHero] Footstep" "[SpriteHero] Jump" "[SpriteHero] Fall" "[SpriteHero] Fire" "[SpriteHero] Shoot" \
    "[SpriteHero] Idle" "[SpriteHero] Fire" "[SpriteHero] Shoot" "[SpriteBalloon] Pop"
  absent "Error"
  absent "Warning"
  ;;
hub)
  run CityHub 28 hub.txt
  in_order "$work/run.log" "[CityHub] Scene built" "[CityManager] Night" "[Chest] Open" "[CityManager] Day" \
    "[CityManager] Race on" "[CityManager] Race off" "[PlayerUiActivator] In the arcade" \
    "[SideScenes] Loading WaveShooter" "[WaveShooter] Scene built" "[ScreenFade] Back to CityHub" \
    "[CityHub] Scene built" "[Vehicle03] Driven" "[Vehicle03] Left"
  absent "Error"
  ;;
harbour)
  run CityHub 14 harbour.txt
  in_order "$work/run.log" "[CityHub] Scene built" "[Teleport] Tarlek to Quay" "[Boat02] Driven"
  absent "Error"
  ;;
*) fail "no such case" ;;
esac
