#!/usr/bin/env bash
# Builds the browser version (WebGL2 and WebAssembly) into build-web/site/: gorsan.js,
# gorsan.wasm, gorsan.data and index.html, for any static file server
# (python3 -m http.server -d build-web/site). Installs what is missing, including Debian's
# emscripten; SDL2 and Bullet are built from Debian's own source packages with emcmake, once.
# GORSAN_WEB_BUILD names another build folder, GORSAN_WEB_JOBS the number of parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${GORSAN_WEB_BUILD:-$root/build-web}
mkdir -p "$out"
out=$(cd "$out" && pwd)
jobs=${GORSAN_WEB_JOBS:-$(nproc)}

# The versions of Debian 12; a build folder made from other sources is built again.
sdl_version=2.26.5+dfsg-1
bullet_version=3.24+dfsg-2

tools/web/install-web-deps.sh

# The package's cache of system libraries, where this build may write its lock.
export EM_CACHE=$out/emcache
if [ ! -f "$EM_CACHE/.copied" ]; then
  rm -rf "$EM_CACHE"
  cp -a /usr/share/emscripten/cache "$EM_CACHE"
  touch "$EM_CACHE/.copied"
fi
# The optimiser looks for acorn among Debian's node modules.
export NODE_PATH=/usr/share/nodejs

prefix=$out/deps/prefix
src=$out/deps/src
stamp=$out/deps/built-$sdl_version-$bullet_version
if [ ! -f "$stamp" ]; then
  rm -rf "$out/deps"
  mkdir -p "$src"
  (cd "$src" && apt-get source --download-only "libsdl2=$sdl_version" "bullet=$bullet_version" > download.log 2>&1) || {
    cat "$src/download.log" >&2
    echo "web.sh: cannot download the SDL2 and Bullet source packages" >&2
    exit 1
  }
  tar -xf "$src"/libsdl2_*.orig.tar.* -C "$src"
  tar -xf "$src"/bullet_*.orig.tar.* -C "$src"
  sdl_src=$(find "$src" -maxdepth 1 -type d -name 'SDL2-*' | head -n 1)
  bullet_src=$(find "$src" -maxdepth 1 -type d -name 'bullet3-*' | head -n 1)
  echo "web.sh: building SDL2 and Bullet for the browser (once)"
  build_sdl2() {
    emcmake cmake -S "$sdl_src" -B "$out/deps/build-sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF &&
    cmake --build "$out/deps/build-sdl2" -j "$jobs" &&
    cmake --install "$out/deps/build-sdl2"
  } > "$out/deps/sdl2.log" 2>&1
  build_bullet() {
    emcmake cmake -S "$bullet_src" -B "$out/deps/build-bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF \
      -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF \
      -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF &&
    cmake --build "$out/deps/build-bullet" -j "$jobs" &&
    cmake --install "$out/deps/build-bullet"
  } > "$out/deps/bullet.log" 2>&1
  # Side by side: SDL2's configure is minutes of checks one at a time, with cores to spare.
  build_sdl2 & sdl2_job=$!
  build_bullet & bullet_job=$!
  sdl2_ok=0 bullet_ok=0
  wait "$sdl2_job" || sdl2_ok=$?
  wait "$bullet_job" || bullet_ok=$?
  for lib in sdl2 bullet; do
    ok=${lib}_ok
    [ "${!ok}" -eq 0 ] || { tail -n 30 "$out/deps/$lib.log" >&2; echo "web.sh: building $lib failed (log: $out/deps/$lib.log)" >&2; exit 1; }
  done
  touch "$stamp"
fi

emcmake cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGORSAN_TESTS=OFF -DGORSAN_BENCH=OFF \
  -DGORSAN_WEB_PREFIX="$prefix" -DGORSAN_WEB_SITE="$out/site" > /dev/null
cmake --build "$out/game" -j "$jobs" --target gorsan
for f in gorsan.js gorsan.wasm gorsan.data index.html; do
  [ -f "$out/site/$f" ] || { echo "web.sh: $out/site/$f was not made" >&2; exit 1; }
done
echo "web.sh: the page is in $out/site (serve it: python3 -m http.server -d $out/site)"
