#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, play and test the game.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libbullet-dev libsdl2-dev libepoxy-dev libopenal-dev libglm-dev nlohmann-json3-dev libstb-dev
  fonts-dejavu-core libgl1-mesa-dri libegl1 libegl-mesa0 libopenal1
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # the installed game, the package and the window under a virtual display
  dpkg-dev file desktop-file-utils appstream xvfb
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
