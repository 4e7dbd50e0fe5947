#!/usr/bin/env bash
# How long the game takes from launch to its first frame and to the main menu taking input:
#   tools/launch-time.sh GORSAN [RUNS] [BUDGET_MS] [-- GAME_ARGS...]
# Each figure is the median wall time of RUNS launches (default 9) of a run that stops at that
# frame, so it counts the process start, the data, the scenes and the shutdown. Measured headless
# and, when the video driver gives one, with a window drawing every frame. With BUDGET_MS the
# script fails when the headless launch to the menu takes longer. Use a Release build.
set -uo pipefail
gorsan=$1 runs=9 budget=
shift
[ $# -gt 0 ] && [ "$1" != -- ] && { runs=$1; shift; }
[ $# -gt 0 ] && [ "$1" != -- ] && { budget=$1; shift; }
[ $# -gt 0 ] && [ "$1" = -- ] && shift
extra=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# The frame the menu takes input, from the log of one run.
"$gorsan" --headless --frames 2000 --seed 1 --log "$work/find.log" --save-dir "$work/save" "${extra[@]}" \
  > /dev/null 2>&1
frame=$(sed -n 's/^\[MenuPanel\] Menu interactive at frame \([0-9]*\)$/\1/p' "$work/find.log" | head -1)
if [ -z "$frame" ]; then
  echo "FAIL: no \"Menu interactive at frame\" line in 2000 frames"
  tail -n 20 "$work/find.log"
  exit 1
fi

# median_ms FRAMES ARGS...: the median wall time of RUNS runs that stop after FRAMES frames.
median_ms() {
  local frames=$1 i s e
  shift
  for ((i = 0; i < runs; i++)); do
    s=$(date +%s%N)
    "$gorsan" --frames "$frames" --seed 1 --log "$work/run.log" --save-dir "$work/save" "${extra[@]}" "$@" \
      > /dev/null 2>&1 || return 1
    e=$(date +%s%N)
    echo $(((e - s) / 1000000))
  done | sort -n | sed -n "$(((runs + 1) / 2))p"
}

first=$(median_ms 1 --headless) || { echo "FAIL: a headless run did not end cleanly"; exit 1; }
menu=$(median_ms "$frame" --headless) || { echo "FAIL: a headless run did not end cleanly"; exit 1; }
grep -q -F "[MenuPanel] Menu interactive at frame $frame" "$work/run.log" ||
  { echo "FAIL: the timed run did not reach the menu at frame $frame"; exit 1; }
echo "headless: first frame ${first} ms, menu interactive (frame $frame) ${menu} ms (median of $runs)"

if wfirst=$(median_ms 1) && wmenu=$(median_ms "$frame"); then
  echo "window ($SDL_VIDEODRIVER): first frame ${wfirst} ms, menu interactive (frame $frame) ${wmenu} ms"
else
  echo "window ($SDL_VIDEODRIVER): no window here; not measured"
fi

if [ -n "$budget" ] && [ "$menu" -gt "$budget" ]; then
  echo "FAIL: the menu took ${menu} ms, over the budget of ${budget} ms"
  exit 1
fi
