#!/usr/bin/env bash
# Looks for second copies of the process's one set-up and reset lists and of the registration of
# classes by name. Prints each place that looks like one and exits non-zero when there is one:
#   - a file that calls three or more of the lines of the reset lists (ResetEngineState,
#     ResetGameState) is copying (part of) a reset list;
#   - a file that makes two or more kinds of engine module itself, anywhere but SetUpWorld, copies
#     the set-up list (a test may plug in the one module it tests);
#   - a table of creators by name anywhere but TypeRegistry copies the registration helper.
set -euo pipefail
cd "$(dirname "$0")/.."
lists=(engine/world/EngineState.cpp game/startup/ProcessState.cpp)
status=0
# A module made by hand: make_unique<XModule>, new XModule or a local XModule.
modules='(make_unique<|new |^\s+)(Input|Physics|Animation|UI|Audio|Render)Module[ >(;]'
patterns=$(mktemp)
trap 'rm -f "$patterns"' EXIT
grep -hoE '^\s+[A-Za-z:]+::(Reset|InitState|Unload|ResetManagers)\(' "${lists[@]}" | sed -E 's/^\s+//' | sort -u > "$patterns"
while read -r f; do
  n=$( (grep -oF -f "$patterns" "$f" || true) | sort -u | wc -l)
  if [ "$n" -ge 3 ]; then echo "$f: $n lines of the reset lists"; status=1; fi
done < <(git ls-files '*.cpp' '*.h' | grep -vxF -e "${lists[0]}" -e "${lists[1]}")
while read -r f; do
  n=$( (grep -oE "$modules" "$f" || true) | sed -E 's/.*(Input|Physics|Animation|UI|Audio|Render)Module.*/\1/' | sort -u | wc -l)
  if [ "$n" -ge 2 ]; then echo "$f: makes $n kinds of engine module itself"; status=1; fi
done < <(git ls-files '*.cpp' '*.h' | grep -vxF -e engine/world/WorldSetup.cpp)
while IFS= read -r hit; do echo "$hit: a table of creators by name outside TypeRegistry"; status=1; done < <(
  git grep -nE 'map<std::string(_view)?, *std::function<[^>]*\*\(\)>|std::function<void\*\(\)>' -- '*.cpp' '*.h' \
    ':!game/data/TypeRegistry.h' || true)
[ $status = 0 ] && echo "one set-up list, one reset list, one registry of classes by name"
exit $status
