#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, play and test the game, with one
# `apt-get update` at most.
#   tools/install-deps.sh [--web | --web-only] [PACKAGE...]
#   --web       also what the browser build needs (Debian's emscripten, the source index for
#               SDL2's and Bullet's source packages); --web-only that alone. Named packages are
#               installed too (the tests add chromium).
set -euo pipefail
desktop=true web=false
while [ $# -gt 0 ]; do
  case $1 in
    --web) web=true ;;
    --web-only) web=true desktop=false ;;
    --*) echo "install-deps.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
packages=(cmake ninja-build libglm-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core "$@")
if $desktop; then
  packages+=(
    g++ pkg-config
    libbullet-dev libsdl2-dev libepoxy-dev libopenal-dev
    libgl1-mesa-dri libegl1 libegl-mesa0 libopenal1
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    # the installed game, the package and the window under a virtual display
    dpkg-dev file desktop-file-utils appstream xvfb
  )
fi
$web && packages+=(emscripten xz-utils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

# apt-get source needs the source index; a fresh machine has only the binary one.
update=false
if $web && ! grep -Eqs '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; then
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm bookworm-updates' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/gorsan-debian-src.sources > /dev/null
  update=true
fi
[ ${#missing[@]} -gt 0 ] && update=true
$update || exit 0
"${sudo_cmd[@]}" apt-get update
[ ${#missing[@]} -eq 0 ] || "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
