#!/usr/bin/env bash
# Five minutes of a mission played headless by the bot, timed against the five minutes it plays:
#   five_minutes.sh GORSAN [MISSION]
# The hero cannot die and the mission does not end, so the whole five minutes are fought.
# Reports wall time and the process's own CPU time (the fairer figure on a shared machine).
set -eu
gorsan=$1 mission=${2:-26}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$(cd "$(dirname "$0")/../.." && pwd)/content/data
cp -r "$src" "$work/data"
sed -i 's/^GodMode false$/GodMode true/; s/^MissionEnds true$/MissionEnds false/' "$work/data/Globals.txt"
start=$(date +%s.%N)
/usr/bin/time -f "%U %S" -o "$work/cpu" "$gorsan" --headless --mission "$mission" --autoplay --fixed-dt 0.02 \
  --seed 1 --seconds 300 --data-dir "$work/data" --save-dir "$work/save" --log "$work/run.log" > /dev/null 2>&1
end=$(date +%s.%N)
kills=$(grep -c "ProcessTarget" "$work/run.log" || true)
read -r user sys < "$work/cpu"
awk -v s="$start" -v e="$end" -v u="$user" -v y="$sys" -v k="$kills" -v m="$mission" \
  'BEGIN { w = e - s; c = u + y;
           printf "mission %s: 300 s of play in %.2f s wall (%.0fx real time), %.2f s CPU (%.0fx), %d kills\n",
                  m, w, 300 / w, c, 300 / c, k }'
