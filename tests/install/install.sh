#!/usr/bin/env bash
# install.sh CASE BUILD_DIR SOURCE_DIR: the installed game, the package, the desktop files.
set -u
case_name=$1 build=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($case_name): $*"; [ -f "$work/run.log" ] && tail -n 20 "$work/run.log"; exit 1; }
skip() { echo "SKIP ($case_name): $*"; exit 77; }

source "$source/tests/support/in-order.sh"

# run_installed PREFIX: the game from PREFIX/bin, started in another folder with a home of its own,
# so nothing but what was installed can be found.
run_installed() {
  local prefix=$1
  mkdir -p "$work/elsewhere" "$work/home"
  (cd "$work/elsewhere" &&
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME="$work/home" \
      "$prefix/bin/gorsan" --headless --fixed-dt 0.02 --seed 3 --seconds 6 > "$work/stdout" 2> "$work/stderr") ||
    fail "the installed game exit $?: $(tail -n 5 "$work/stderr")"
  cp "$work/home/.local/state/gorsan/gorsan.log" "$work/run.log" 2> /dev/null || fail "no log in the state folder"
  in_order "$work/run.log" "[StartUpCode] Initialize() called." "[LoaderScript] Start called" "[LevelScript] Awake()"
  [ -s "$work/home/.local/share/gorsan/settings.json" ] || fail "no progress in the data folder"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from"
  ! grep -q "^Error" "$work/run.log" || fail "errors: $(grep '^Error' "$work/run.log" | head -3)"
}

expect_files() {  # expect_files ROOT PATH...
  local root=$1
  shift
  for f in "$@"; do [ -s "$root/$f" ] || fail "not installed: $f"; done
}

installed_files=(bin/gorsan share/gorsan/data/Globals.txt share/applications/gorsan.desktop
  share/metainfo/org.gorsan.Gorsan.metainfo.xml share/icons/hicolor/scalable/apps/gorsan.svg
  share/doc/gorsan/LICENSE-code share/doc/gorsan/LICENSE-content)
for size in 256 128 64 48 32; do installed_files+=("share/icons/hicolor/${size}x${size}/apps/gorsan.png"); done

case $case_name in
staged)
  cmake --install "$build" --prefix "$work/stage" > "$work/install.txt" || fail "cmake --install: $(tail -3 "$work/install.txt")"
  expect_files "$work/stage" "${installed_files[@]}"
  run_installed "$work/stage"
  # Moved as a whole, it still finds its data.
  mv "$work/stage" "$work/moved"
  rm -rf "$work/home"
  run_installed "$work/moved"
  ;;
package)
  command -v dpkg-deb > /dev/null || skip "no dpkg-deb here"
  # gzip: the test's package holds a sanitizer build; the release command compresses harder.
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" \
    -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip > "$work/cpack.txt" 2>&1) || fail "cpack: $(tail -5 "$work/cpack.txt")"
  deb=$(ls "$work"/pkg/*.deb 2> /dev/null | head -1)
  [ -n "$deb" ] || fail "no package: $(tail -5 "$work/cpack.txt")"
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libsdl2 libopenal libepoxy libbullet fonts-dejavu-core; do
    grep -q "$lib" <<< "$depends" || fail "the package does not depend on $lib: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section: $(dpkg-deb -f "$deb" Section)"
  dpkg-deb -x "$deb" "$work/root" || fail "the package does not unpack"
  expect_files "$work/root/usr" "${installed_files[@]}"
  # Its dependencies resolve on this system (a dry run: nothing is installed).
  if command -v apt-get > /dev/null; then
    apt-get install -s "$deb" > "$work/apt.txt" 2>&1 || fail "apt would not install it: $(tail -5 "$work/apt.txt")"
  fi
  run_installed "$work/root/usr"
  ;;
desktop-files)
  command -v desktop-file-validate > /dev/null || skip "desktop-file-validate is not installed (desktop-file-utils)"
  command -v appstreamcli > /dev/null || skip "appstreamcli is not installed (appstream)"
  desktop-file-validate "$source/dist/linux/gorsan.desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$build/dist/org.gorsan.Gorsan.metainfo.xml" || fail "appstreamcli validate"
  # The metainfo names the desktop entry that is installed.
  grep -q '<launchable type="desktop-id">gorsan.desktop</launchable>' "$build/dist/org.gorsan.Gorsan.metainfo.xml" ||
    fail "the metainfo does not launch gorsan.desktop"
  ;;
*) fail "unknown case" ;;
esac
echo "ok ($case_name)"
