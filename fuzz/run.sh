#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time:
#   textloader  the data text reader                      (SECONDS, default 30)
#   save        the store, the "Save" text, mission progress and saved bindings (SECONDS_EACH)
#   texts       language tables and input scripts          (SECONDS_EACH)
#   fuzz/run.sh [SECONDS [SECONDS_EACH]]   (SECONDS_EACH default 10; FUZZ_BUILD_DIR overrides the
#                                           build folder; FUZZ_SEED the mutation seed)
# The seed is fixed by default so a run from a clean folder walks the same inputs every time: a
# test run fails on the code, never on the luck of the draw. Hunt with other seeds by hand.
# Exits non-zero when a fuzzer finds a crash, a sanitizer report, a failed property or a hang.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
seconds=${1:-30}
each=${2:-10}
seed=${FUZZ_SEED:-1}
out=${FUZZ_BUILD_DIR:-$root/build-fuzz}
mkdir -p "$out/artifacts"

flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer -I"$root")
datatext=("$root/game/data/DicEntry.cpp" "$root/game/data/TextLoader.cpp")
log=("$root/engine/core/Log.cpp" "$root/engine/core/PrintableText.cpp")

# The targets build side by side; each waits for its own compiler.
clang++ "${flags[@]}" "$here/FuzzTextLoader.cpp" "${datatext[@]}" "${log[@]}" -o "$out/fuzz_textloader" &
b1=$!
clang++ "${flags[@]}" -DGORSAN_GLOBALS_PATH="\"$root/content/data/Globals.txt\"" "$here/FuzzSaveLoader.cpp" \
  "${datatext[@]}" "${log[@]}" "$root/game/data/SavedKeys.cpp" "$root/game/missions/SavedMissionProgress.cpp" \
  "$root/engine/core/FileRead.cpp" "$root/engine/resources/SettingsStore.cpp" \
  "$root/engine/resources/FolderLock.cpp" "$root/engine/resources/KeptCopies.cpp" "$root/engine/core/UserFolders.cpp" \
  "$root/engine/input/InputMap.cpp" "$root/engine/input/KeyCode.cpp" "$root/engine/input/InputEvent.cpp" \
  "$root/game/data/GameBindings.cpp" -o "$out/fuzz_save" &
b2=$!
clang++ "${flags[@]}" "$here/FuzzTextInputs.cpp" "${log[@]}" "$root/game/services/LanguageTable.cpp" \
  "$root/engine/input/ScriptedInput.cpp" "$root/engine/input/InputEvent.cpp" "$root/engine/input/KeyCode.cpp" \
  -o "$out/fuzz_texts" &
b3=$!
wait $b1 && wait $b2 && wait $b3

# run NAME SECONDS SEED_FOLDER [libFuzzer flags...]: new inputs go to the build folder's corpus;
# the seeds in the repository stay as they are.
run() {
  local name=$1 time=$2 seeds=$3
  shift 3
  mkdir -p "$out/corpus-$name"
  echo "== fuzz_$name for ${time}s"
  "$out/fuzz_$name" -max_total_time="$time" -timeout=2 -rss_limit_mb=2048 -print_final_stats=1 -seed="$seed" \
    -artifact_prefix="$out/artifacts/$name-" "$@" "$out/corpus-$name" "$seeds"
}
status=0
textloader() { run textloader "$seconds" "$here/corpus" -max_len=4096 -dict="$here/datatext.dict"; }
if [ "$(nproc)" -ge 2 ]; then
  # Two lanes: the data text reader on one core, the other two after each other on another, so
  # each fuzzer still has a whole core for its time.
  textloader > "$out/textloader.out" 2>&1 &
  lane=$!
else
  textloader || status=1
fi
run save "$each" "$here/corpus-save" -max_len=8192 -dict="$here/save.dict" || status=1
run texts "$each" "$here/corpus-texts" -max_len=4096 || status=1
if [ -n "${lane:-}" ]; then
  wait "$lane" || status=1
  cat "$out/textloader.out"
fi
exit $status
