#!/usr/bin/env bash
# Start-up scenarios of the real program: startup.sh CASE GORSAN DATA_DIR
set -u
case_name=$1 gorsan=$2 data=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($case_name): $*"; [ -f "$work/run.log" ] && tail -n 30 "$work/run.log"; exit 1; }

run() {  # run LOG SAVE_DIR [ARGS...]
  local log=$1 save=$2
  shift 2
  "$gorsan" --headless --fixed-dt 0.02 --seed 7 --log "$log" --save-dir "$save" "$@" \
    > "$work/stdout" 2> "$work/stderr"
}

# What a save folder holds, to the byte and the modification time (the lock files hold the
# running copy's id and are not saved data).
snapshot() {
  ls -l --time-style=+%s.%N "$1" | grep -v '\.lock$'
  find "$1" -type f ! -name '*.lock' -exec sha256sum {} + | sort
}

source "$(dirname "$0")/../support/in-order.sh"

case $case_name in
order)
  # The shipped data has no loading screen: the level and its menu follow start-up at once.
  run "$work/run.log" "$work/save" --seconds 10 || fail "exit code $?"
  in_order "$work/run.log" "[StartUpCode] Awake() called." "[StartUpCode] Initialize() called." \
    "[Scripts] Initialize()" "[LoaderScript] Awake called" "[LoaderScript] Start called" \
    "[LevelScript] Awake()" "[MenuPanel] Menu interactive at frame"
  ! grep -q -F "[LoaderScript] LoadLevelSequence started" "$work/run.log" || fail "the loading screen ran"
  ;;
preloader)
  # With the loading screen turned on, its bar runs before the level (4 s of fades).
  mkdir -p "$work/data"
  cp -r "$data"/. "$work/data/"
  sed -i 's/^Preloader false$/Preloader true/' "$work/data/Globals.txt"
  grep -q '^Preloader true$' "$work/data/Globals.txt" || fail "could not turn the loading screen on"
  run "$work/run.log" "$work/save" --seconds 10 --data-dir "$work/data" || fail "exit code $?"
  in_order "$work/run.log" "[LoaderScript] Start called" "[LoaderScript] LoadLevelSequence started" \
    "[LoaderScript] WaitForLevelStreamed...." "[LoaderScript] LoadLevel..." "[LevelScript] Awake()"
  ;;
scene-game | scene-loading)
  scene=Game
  [ "$case_name" = scene-loading ] && scene=Loading
  run "$work/run.log" "$work/save" --seconds 10 --scene "$scene" || fail "exit code $?"
  in_order "$work/run.log" "Switching to StartUp scene!" "[StartUpCode] Awake() called." \
    "[Scripts] Initialize()" "[LoaderScript] Start called" "[LevelScript] Awake()"
  ;;
bad-globals)
  mkdir -p "$work/data"
  cp -r "$data"/. "$work/data/"
  # An unclosed list on line 3.
  printf '// broken\nVersionNumber 1.0.0\nSaveList [VersionNumber, SFX\n' > "$work/data/Globals.txt"
  run "$work/run.log" "$work/save" --seconds 2 --data-dir "$work/data"
  code=$?
  [ $code -ne 0 ] || fail "a broken globals text must stop the program"
  grep -q "Globals.txt:3:" "$work/stderr" || fail "no file:line in: $(cat "$work/stderr")"
  grep -q "Did not read" "$work/stderr" || fail "no reader message in: $(cat "$work/stderr")"
  [ ! -e "$work/save" ] || [ -z "$(ls -A "$work/save")" ] || fail "saved data was touched"
  ;;
deterministic)
  run "$work/a.log" "$work/save-a" --seconds 8 || fail "first run exit"
  run "$work/b.log" "$work/save-b" --seconds 8 || fail "second run exit"
  cmp -s "$work/a.log" "$work/b.log" || fail "logs differ: $(diff "$work/a.log" "$work/b.log" | head)"
  ;;
saves)
  run "$work/run.log" "$work/save" --frames 5 || fail "first start exit"
  grep -q -F "[UserData] Loading: failed." "$work/run.log" || fail "first start did not report no save"
  [ -s "$work/save/settings.json" ] || fail "no save written at once"
  run "$work/run.log" "$work/save" --frames 5 || fail "second start exit"
  grep -q -F "[UserData] Loaded: " "$work/run.log" || fail "second start did not load the save"
  echo '{ "Save": "VersionNumber 1.0.0\r\nCash [#' > "$work/save/settings.json"
  rm -f "$work/save/settings.json.bak"
  run "$work/run.log" "$work/save" --seconds 6 || fail "a corrupt save stopped the game"
  grep -q "corrupt" "$work/run.log" || fail "the corrupt store was not reported"
  grep -q -F "[LevelScript] Awake()" "$work/run.log" || fail "the game did not start"
  ;;
record-replay)
  # A run at real frame times with scripted input, recorded, then replayed headless.
  printf 'at 0.3\nkey down Space\nat 0.4\nkey up Space\nat 0.5\ntext "hello"\n' > "$work/in.txt"
  "$gorsan" --headless --seconds 6 --seed 5 --input "$work/in.txt" --record "$work/rec.txt" \
    --log "$work/a.log" --save-dir "$work/save-a" > /dev/null 2>&1 || fail "recording run exit"
  "$gorsan" --replay "$work/rec.txt" --log "$work/b.log" --save-dir "$work/save-b" \
    > /dev/null 2>&1 || fail "replay exit"
  grep -q -F "[LevelScript] Awake()" "$work/a.log" || fail "the recorded run did not reach the game"
  cmp -s "$work/a.log" "$work/b.log" || fail "replay log differs: $(diff "$work/a.log" "$work/b.log" | head)"
  ;;
screenshot-missed)
  # Asked for a frame the run never reaches: the run fails and says so.
  run "$work/run.log" "$work/save" --seconds 1 --screenshot 500:"$work/late.png"
  code=$?
  [ $code -ne 0 ] || fail "a run without its screenshot exited 0"
  grep -q "1 of 1 requested screenshots were not written" "$work/stderr" || fail "not said: $(cat "$work/stderr")"
  [ ! -e "$work/late.png" ] || fail "the screenshot exists"
  ;;
log-on-crash)
  # Real frame times, so the run lasts; the log must fill while it runs, and survive a kill.
  "$gorsan" --headless --seconds 60 --seed 7 --log "$work/run.log" --save-dir "$work/save" \
    > /dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 200); do
    grep -q -F "[LevelScript] Awake()" "$work/run.log" 2> /dev/null && break
    sleep 0.1
  done
  kill -KILL $pid 2> /dev/null
  wait $pid 2> /dev/null
  grep -q -F "[LevelScript] Awake()" "$work/run.log" || fail "the log was empty while the game ran"
  [ -z "$(tail -c 1 "$work/run.log")" ] || fail "the last line was cut"
  ;;
unreadable-save)
  # A save with progress.
  run "$work/run.log" "$work/save" --frames 5 || fail "first start exit"
  sed -i 's/Cash 0\\r/Cash 777\\r/' "$work/save/settings.json"
  grep -q 'Cash 777' "$work/save/settings.json" || fail "could not give the save progress"
  run "$work/run.log" "$work/save" --frames 5 || fail "second start exit"
  grep -q -F "Cash 777" "$work/run.log" || fail "the progress did not load"
  # Made unreadable. Root reads anything, so as root the game runs without the two file-override
  # rights; without setpriv a folder in place of the store stands in (it holds for root too).
  drop=()
  if [ "$(id -u)" = 0 ]; then
    if setpriv --bounding-set -dac_override,-dac_read_search true 2> /dev/null; then
      drop=(setpriv --bounding-set -dac_override,-dac_read_search)
    else
      echo "root without setpriv: a folder in place of the store stands for an unreadable one"
    fi
  fi
  if [ "$(id -u)" != 0 ] || [ ${#drop[@]} -gt 0 ]; then
    chmod 000 "$work/save/settings.json"
    why="cannot be read (Permission denied); this run will not save"
  else
    mv "$work/save/settings.json" "$work/store.json"
    mkdir "$work/save/settings.json"
    cp "$work/store.json" "$work/save/settings.json/store.json"
    why="cannot be read (is a folder, not a file); this run will not save"
  fi
  before=$(snapshot "$work/save")
  "${drop[@]}" "$gorsan" --headless --fixed-dt 0.02 --seed 7 --log "$work/run.log" --save-dir "$work/save" \
    --seconds 6 > "$work/stdout" 2> "$work/stderr" || fail "an unreadable save stopped the game"
  grep -q -F "$why" "$work/run.log" || fail "the log does not say why: $(grep -i settingsstore "$work/run.log" | head -3)"
  grep -q -F "[UserData] Progress will not be saved this run" "$work/run.log" || fail "the run did not say it will not save"
  grep -q -F "[LevelScript] Awake()" "$work/run.log" || fail "the game did not start"
  after=$(snapshot "$work/save")
  [ "$before" = "$after" ] || fail "the save folder changed: $(diff <(echo "$before") <(echo "$after"))"
  ;;
two-instances)
  run "$work/first.log" "$work/save" --frames 5 || fail "first start exit"
  # The first copy plays in real time; the second starts while it runs.
  "$gorsan" --headless --seconds 20 --seed 7 --log "$work/a.log" --save-dir "$work/save" > /dev/null 2>&1 &
  first=$!
  for _ in $(seq 1 200); do
    grep -q -F "[LevelScript] Awake()" "$work/a.log" 2> /dev/null && break
    sleep 0.1
  done
  grep -q -F "[LevelScript] Awake()" "$work/a.log" || { kill $first; fail "the first copy did not start"; }
  run "$work/b.log" "$work/save" --frames 50
  code=$?
  kill -TERM $first 2> /dev/null
  wait $first 2> /dev/null
  [ $code -eq 0 ] || fail "the second copy exit $code"
  grep -q -F "is in use by another copy of the game (process $first); this run will not save" "$work/b.log" ||
    fail "the second copy did not say so: $(grep -i settingsstore "$work/b.log" | head -3)"
  # The save stays valid: it loads cleanly, and no temporary file is left behind.
  run "$work/c.log" "$work/save" --frames 5 || fail "third start exit"
  grep -q -F "[UserData] Loaded: " "$work/c.log" || fail "the save did not load"
  ! grep -q -E "corrupt|does not read|not found in loaded text" "$work/c.log" || fail "the save was damaged"
  [ -z "$(find "$work/save" -name '*.tmp*')" ] || fail "temporary files left: $(ls "$work/save")"
  ;;
*) fail "unknown case" ;;
esac
echo "ok ($case_name)"
