#!/usr/bin/env bash
# The interface played from launch by input scripts: interface.sh CASE GORSAN SCRIPTS [KEPT]
# The two progression cases share the user folder KEPT: the gamepad run is a restart of the
# keyboard run's save.
set -u
case_name=$1 gorsan=$2 scripts=$3 kept=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save=$work/save
case $case_name in progression-*) save=${kept:-$work}/save ;; esac
fail() { echo "FAIL ($case_name): $*"; [ -f "$work/run.log" ] && grep -v '^\[Sprites\]' "$work/run.log" | tail -n 40; exit 1; }

source "$(dirname "$0")/../support/in-order.sh"

# The grid after a restart: mission 1 shows its win badge (a tick, or the trophy for the target
# score), mission 2 is open without a record.
grid_after_restart() {
  grep -Eq "\[MissionSelectPanel\] Mission1 completed: true .* badges: .*(Check|Trophy)" "$work/run.log" ||
    fail "mission 1 shows no win badge after $1: $(grep -o 'Mission1 completed.*' "$work/run.log" | head -1)"
  ! grep -q "\[MissionSelectPanel\] Mission2 completed" "$work/run.log" || fail "mission 2 has a record after $1"
  grep -q "UnlockedMissions 2" "$save/settings.json" || fail "mission 2 is not unlocked after $1"
}

run() {
  "$gorsan" --headless --fixed-dt 0.02 --seed 1 --log "$work/run.log" --save-dir "$save" "$@" \
    > "$work/stdout" 2> "$work/stderr" || fail "exit code $?: $(tail -n 5 "$work/stderr")"
}

case $case_name in
death-and-retry)
  run --seconds 100 --input "$scripts/death-and-retry.txt"
  in_order "$work/run.log" "[InterfaceScript] Scene is : Menu" "[InterfaceScript] StartMenu called." \
    "[InterfaceScript] OnButton received: PlayButton" "[InterfaceScript] EndMenu called." \
    "[InterfaceScript] StartGame called. Mission: 1" "[GamePanel] GamePanelSequence started." \
    "[MissionManager] StartMission()" "[GamePanel] GamePanelSequence ended." \
    "[MissionManager] ProcessTarget(EnemySuit" \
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
progression-keyboard)
  # Keyboard only, from a fresh save.
  rm -rf "$save"
  run --seconds 86 --autoplay --input "$scripts/progression-keyboard.txt"
  in_order "$work/run.log" "[MenuPanel] MenuPanelSequence started" "[MenuPanel] MenuPanelSequence ended" \
    "[InterfaceScript] Selected: PlayButton" "[CheatManager] Cheats ENABLED!" "[Cheats] C - Give 100000 cash" \
    "[InterfaceScript] OnButton received: ShopButton" "ShopPanelSequence done!" \
    "[InterfaceScript] OnButton received: ShopItem14" "[InterfaceScript] OnButton received: BuyButton" \
    "[ShopItems] Bought: ShopItem14." "[InterfaceScript] OnButton received: ShopBackButton" \
    "[InterfaceScript] OnButton received: SettingsButton" "MusicVolume received:4" \
    "[InterfaceScript] OnButton received: ControlsButton" "[ControlsPanel] Waiting for a key for Jump" \
    "[ControlsPanel] Jump Key: J" "[InterfaceScript] OnButton received: ControlsBackButton" \
    "[InterfaceScript] OnButton received: SettingsBackButton" \
    "[InterfaceScript] OnButton received: PlayButton" "[InterfaceScript] StartGame called. Mission: 1" \
    "[Gorsan] AddWeapon(AK47)" "[ShopItems] Set up: ShopItem14" "[MissionManager] StartMission()" \
    "[MissionManager] CompleteMission()" \
    "[ResultsPanel] ResultsPanelSequence ended" "[InterfaceScript] OnButton received: QuitButton" \
    "[InterfaceScript] Scene is : Menu" "[InterfaceScript] OnButton received: PlayButton" \
    "MissionSelectPanelSequence started on page: 1" "MissionSelectPanelSequence done!" \
    "[InterfaceScript] OnButton received: NextPageButton" "MissionSelectPanelSequence started on page: 2" \
    "[InterfaceScript] OnButton received: MissionSelectBackButton" "[InterfaceScript] Quit application."
  grep -q "UnlockedMissions 2" "$work/run.log" || fail "mission 2 was not unlocked"
  ! grep -q "\[CheatManager\] K - " "$work/run.log" || fail "the mission was won by the cheat key"
  jumps=$(grep -c "^\[Gorsan\] Jump" "$work/run.log")
  [ "$jumps" = 1 ] || fail "$jumps jumps in the mission: Space (Jump's old key) and J (its new one) give one"
  # The music and the new key are preferences, apart from the progress.
  grep -q 'MusicVolume 0.4' "$save/preferences.json" || fail "the music volume is not in the preferences"
  grep -q '"Jump|keys|None|J|' "$save/preferences.json" || fail "the new Jump key is not in the preferences"
  ! grep -q 'MusicVolume' "$save/settings.json" || fail "the music volume is still saved with the progress"
  ! grep -q "OnButton received: \(ContinueButton\|BrandingButton\)" "$work/run.log" || fail "a button pressed by mistake"
  ;;
progression-gamepad)
  # Gamepad only, a restart on the keyboard run's user folder.
  [ -n "$kept" ] && [ -f "$save/settings.json" ] || fail "no save of the keyboard run in ${kept:-(none)}"
  run --seconds 89 --autoplay --input "$scripts/progression-gamepad.txt"
  in_order "$work/run.log" "[InterfaceScript] At least one joystick found!" "[MenuPanel] MenuPanelSequence started" \
    "[InterfaceScript] OnButton received: MenuSkipButton" "[InterfaceScript] OnButton received: PlayButton" \
    "MissionSelectPanelSequence started on page: 1" \
    "[MissionSelectPanel] Mission1 completed: true totalScore: " \
    "MissionSelectPanelSequence done!" "[InterfaceScript] Selected: 2" \
    "[InterfaceScript] OnButton received: NextPageButton" "MissionSelectPanelSequence started on page: 2" \
    "[InterfaceScript] OnButton received: MissionSelectBackButton" "[InterfaceScript] OnButton received: ShopButton" \
    "[InterfaceScript] OnButton received: ShopItem1" "[ShopItems] Bought: ShopItem1." \
    "[InterfaceScript] OnButton received: ShopBackButton" "[InterfaceScript] OnButton received: SettingsButton" \
    "MusicVolume received:2" "[InterfaceScript] OnButton received: ControlsButton" \
    "Jump J/-/JoystickButton0" "[ControlsPanel] Waiting for a pad button for Jump" \
    "[ControlsPanel] Jump Pad: JoystickButton4" "[InterfaceScript] OnButton received: ControlsBackButton" \
    "[InterfaceScript] OnButton received: SettingsBackButton" "[InterfaceScript] OnButton received: PlayButton" \
    "MissionSelectPanelSequence done!" "[InterfaceScript] OnButton received: 1" \
    "[InterfaceScript] StartGame called. Mission: 1" "[Gorsan] AddWeapon(AK47)" "[Jetpack] Initialize()" \
    "[ShopItems] Set up: ShopItem1" "[MissionManager] Mission 1 completed after" \
    "[ResultsPanel] ResultsPanelSequence ended" "[InterfaceScript] OnButton received: QuitButton" \
    "[InterfaceScript] Scene is : Menu"
  grid_after_restart "the keyboard run's win"
  grep -q 'MusicVolume 0.2' "$save/preferences.json" || fail "the music volume is not in the preferences"
  grep -q '"Jump|keys|None|J|None|JoystickButton4|' "$save/preferences.json" ||
    fail "Jump is not on J and LB: $(grep -o '"Jump|[^"]*"' "$save/preferences.json")"
  ! grep -q "^Error" "$work/run.log" || fail "errors in the log: $(grep '^Error' "$work/run.log" | head -3)"

  # A second restart, the pad again: the grid as the gamepad run's win left it.
  run --seconds 17 --input "$scripts/progression-restart.txt"
  in_order "$work/run.log" "[InterfaceScript] OnButton received: PlayButton" \
    "MissionSelectPanelSequence started on page: 1" "[MissionSelectPanel] Mission1 completed: true totalScore: " \
    "MissionSelectPanelSequence done!" "[InterfaceScript] Selected: 2"
  grid_after_restart "the gamepad run's win"
  ;;
*)
  fail "no such case"
  ;;
esac
! grep -q "^Error" "$work/run.log" || fail "errors in the log: $(grep '^Error' "$work/run.log" | head -3)"
echo "PASS ($case_name)"
