#!/usr/bin/env bash
# The real window under a virtual X display: window.sh GORSAN. Losing the focus pauses the
# mission and frees the pointer, the pointer is captured while playing, F11 and Alt+Enter toggle
# full screen. Skipped (exit 77) where no virtual display can start.
set -u
gorsan=$1
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL (window): $*"; [ -f "$work/run.log" ] && tail -n 30 "$work/run.log"; exit 1; }
skip() { echo "SKIP (window): $*"; exit 77; }

source "$(dirname "$0")/../support/in-order.sh"

command -v Xvfb > /dev/null || skip "Xvfb is not installed (package xvfb)"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.err" &
xvfb=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2> /dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || skip "Xvfb did not start: $(tail -n 2 "$work/xvfb.err")"

# The mission is under way from about 5 s of game time (fixed steps, so always at the same frame).
cat > "$work/in.txt" << 'SCRIPT'
at 5.6
focus lost
at 5.8
focus gained
key down F11
at 5.9
key up F11
at 6.2
key down LeftAlt
key down Return
at 6.3
key up Return
key up LeftAlt
SCRIPT
# The X libraries (D-Bus, the GL driver) keep a few allocations to the end; the game's own leaks
# are checked by every other run.
DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$gorsan" --fixed-dt 0.02 --seed 1 --mission 1 --seconds 6.6 --width 640 --height 360 --input "$work/in.txt" \
  --log "$work/run.log" --save-dir "$work/save" > "$work/stdout" 2> "$work/stderr" ||
  fail "exit code $?: $(tail -n 5 "$work/stderr")"
in_order "$work/run.log" "[MissionManager] StartMission()" "[Window] Pointer captured" \
  "[InputModule] Window lost the focus" "[LevelScript] Game paused" "[Window] Pointer free" \
  "[GameApp] Full screen" "[GameApp] Windowed"
# The major events reach the console; the whole log does not.
grep -q -F "[GameApp] Mission 1 started" "$work/stderr" || fail "no mission line on the console: $(head -5 "$work/stderr")"
! grep -q -F "[UserData] Loaded" "$work/stderr" || fail "the save text reached the console"

# The window opens as the player left it: the saved mode and v-sync, before the first frame; a
# size this display does not offer (the virtual one has only 1280x720) falls back and says so.
mkdir -p "$work/prefs"
printf '{"Window.Mode": "Borderless", "Window.Width": 800, "Window.Height": 450, "Graphics.VSync": 0}\n' \
  > "$work/prefs/preferences.json"
DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$gorsan" --fixed-dt 0.02 --seed 1 --frames 5 --log "$work/run2.log" --save-dir "$work/save2" \
  --config-dir "$work/prefs" > "$work/stdout2" 2> "$work/stderr2" || fail "exit code $?: $(tail -n 5 "$work/stderr2")"
in_order "$work/run2.log" "[PlayerSettings] The display has no 800x450 any more; using 1280x720" \
  "[GameApp] Window Borderless 1280x720" "[Window] Opened 1280x720 borderless" "[StartUpCode] Awake() called."
echo "ok (window)"
