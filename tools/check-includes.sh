#!/usr/bin/env bash
# Checks that the game's folders include each other only downwards:
#   data < services < camera < combat, characters < vehicles < missions < interface < startup
# with side (the arcade scenes) on the engine alone and ads beside camera, and the engine below
# them all. Prints every include that points up and exits non-zero when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
# The level of each folder; a folder may include its own level and any lower one.
declare -A level=([data]=0 [services]=1 [camera]=2 [combat]=3 [characters]=3 [vehicles]=4 [missions]=5
                  [interface]=6 [ads]=2 [side]=0 [startup]=7)
status=0
for dir in game/*/; do
  from=$(basename "$dir")
  [ -n "${level[$from]+x}" ] || { echo "game/$from: no level in tools/check-includes.sh"; status=1; continue; }
  while IFS=: read -r file line text; do
    to=$(sed -E 's|.*#include "game/([a-z]+)/.*|\1|' <<<"$text")
    [ "$to" = "$from" ] && continue
    ok=1
    if [ "$from" = side ] || [ "$from" = data ]; then ok=0      # nothing of the game but itself
    elif [ -z "${level[$to]+x}" ] || [ "${level[$to]}" -gt "${level[$from]}" ]; then ok=0
    fi
    if [ $ok = 0 ]; then echo "$file:$line: game/$from includes game/$to"; status=1; fi
  done < <(grep -rnE '#include "game/[a-z]+/' "$dir" --include=*.h --include=*.cpp || true)
done
# The engine holds no game data: nothing of the game, the content or the app.
while IFS=: read -r file line text; do
  echo "$file:$line: the engine includes $(sed -E 's|.*#include "([a-z]+)/.*|\1|' <<<"$text")"; status=1
done < <(grep -rnE '#include "(game|content|app)/' engine --include=*.h --include=*.cpp || true)
[ $status = 0 ] && echo "include graph: every game folder includes only itself and those below it; the engine none of them"
exit $status
