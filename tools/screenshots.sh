#!/usr/bin/env bash
# The menus and the play screens as a player sees them, drawn offscreen:
#   tools/screenshots.sh GORSAN OUT_DIR [GAME_ARGS...]
# Missions 1 and 2 are won by the bot first, so the grid shows badges. Writes title.png,
# mission-select-1..3.png, shop.png, settings-general/video/audio.png, achievements.png, map.png
# and minimap-fight.png; the README's title and grid come from here (docs/images/).
set -euo pipefail
gorsan=$(realpath "$1")
out=$(realpath -m "$2")
shift 2
extra=("$@")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Every frame lasts 0.02 s: frame = seconds * 50.
run() { "$gorsan" --headless --fixed-dt 0.02 --seed 1 --save-dir "$work/save" "${extra[@]}" "$@"; }
shots() { local a=() f; for f in "$@"; do a+=(--screenshot "$f"); done; printf '%s\n' "${a[@]}"; }

for mission in 1 2; do
  run --mission $mission --autoplay --seconds 300 --log "$work/m$mission.log" > /dev/null 2>&1 ||
    { echo "mission $mission was not won: see the log" >&2; tail -n 20 "$work/m$mission.log" >&2; exit 1; }
done

# The menus, each opened by a click on its button once the one before has closed.
cat > "$work/menus.txt" << 'EOF'
at 11.5
click PlayButton
at 15.5
click NextPageButton
at 18.5
click NextPageButton
at 21.5
click MissionSelectBackButton
at 24.0
click ShopButton
at 28.0
click ShopItem14
at 30.0
click ShopBackButton
at 32.0
click SettingsButton
at 35.0
click VideoTabButton
at 37.0
click AudioTabButton
at 39.0
click SettingsBackButton
at 41.0
click AchievementsButton
at 45.0
click AchievementsBackButton
EOF
mapfile -t menu_shots < <(shots 560:"$out/title.png" 760:"$out/mission-select-1.png" \
  910:"$out/mission-select-2.png" 1060:"$out/mission-select-3.png" 1490:"$out/shop.png" \
  1740:"$out/settings-general.png" 1840:"$out/settings-video.png" 1940:"$out/settings-audio.png" \
  2220:"$out/achievements.png")
run --seconds 46 --input "$work/menus.txt" --log "$work/menus.log" "${menu_shots[@]}" > /dev/null

# Mission 3 under the bot: the minimap while it fights the riot police, then the map (M).
cat > "$work/map.txt" << 'EOF'
at 13.0
key down M
at 13.1
key up M
EOF
mapfile -t play_shots < <(shots 500:"$out/minimap-fight.png" 700:"$out/map.png")
run --mission 3 --autoplay --seconds 15 --input "$work/map.txt" --log "$work/map.log" "${play_shots[@]}" > /dev/null
echo "screenshots in $out"
