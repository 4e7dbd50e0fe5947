#!/usr/bin/env bash
# The interface played from launch by input scripts: interface.sh CASE GORSAN SCRIPTS
set -u
case_name=$1 gorsan=$2 scripts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($case_name): $*"; [ -f "$work/run.log" ] && grep -v '^\[Sprites\]' "$work/run.log" | tail -n 40; exit 1; }

source "$(dirname "$0")/../support/in-order.sh"

run() {
  "$gorsan" --headless --fixed-dt 0.02 --seed 1 --log "$work/run.log" --save-dir "$work/save" "$@" \
    > "$work/stdout" 2> "$work/stderr" || fail "exit code $?: $(tail -n 5 "$work/stderr")"
}

case $case_name in
death-and-retry)
  run --seconds 75 --input "$scripts/death-and-retry.txt"
  in_order "$work/run.log" "[InterfaceScript] Scene is : Menu" "[InterfaceScript] StartMenu called." \
    "[InterfaceScript] OnButton received: PlayButton" "[InterfaceScript] EndMenu called." \
    "[InterfaceScript] StartGame called. Mission: 1" "[GamePanel] GamePanelSequence started." \
    "[MissionManager] StartMission()" "[GamePanel] GamePanelSequence ended." \
    "[LevelScript] Game paused" "[LevelScript] Game unpaused" "[Gorsan] Kill()" \
    "[MissionManager] FailMission()" "[InterfaceScript] GameOver called." "GameOverPanelSequence started" \
    "[AdvertisingSample] ShowInterstitial called" "GameOverPanelSequence ended" \
    "[InterfaceScript] OnButton received: RetryButton" "Attempt to retry Level" \
    "[InterfaceScript] Scene is : Level" "[InterfaceScript] StartGame called. Mission: 1" \
    "[GamePanel] GamePanelSequence started."
  ;;
won-mission)
  run --seconds 45 --autoplay --input "$scripts/won-mission.txt"
  in_order "$work/run.log" "[InterfaceScript] StartMenu called." "[InterfaceScript] EndMenu called." \
    "[InterfaceScript] StartGame called. Mission: 1" "[GamePanel] GamePanelSequence started." \
    "[MissionManager] StartMission()" "[MissionManager] ProcessTarget(" \
    "[MissionManager] CompleteMission()" "[InterfaceScript] Results called." \
    "[ResultsPanel] ResultsPanelSequence started" "[ResultsPanel] ResultsPanelSequence ended" \
    "[InterfaceScript] OnButton received: ContinueButton" "Attempt to quit Level" \
    "[InterfaceScript] StartGame called. Mission: 2"
  grep -q "\[LevelScript\] Game paused" "$work/run.log" || fail "no pause"
  ;;
*)
  fail "no such case"
  ;;
esac
! grep -q "^Error" "$work/run.log" || fail "errors in the log: $(grep '^Error' "$work/run.log" | head -3)"
echo "PASS ($case_name)"
