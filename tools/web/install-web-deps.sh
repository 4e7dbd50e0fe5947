#!/usr/bin/env bash
# What the browser build needs beyond the desktop one: Debian's emscripten, the header-only
# libraries, the fonts packed with the data, and the source packages' index (deb-src). Packages
# named as arguments are installed too (the tests add chromium).
set -euo pipefail
packages=(emscripten cmake ninja-build libglm-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core xz-utils "$@")
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# apt-get source needs the source index; a fresh machine has only the binary one.
sources=/etc/apt/sources.list.d/gorsan-debian-src.sources
update=false
if ! grep -Eqs '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; then
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm bookworm-updates' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${sudo_cmd[@]}" tee "$sources" > /dev/null
  update=true
fi
if [ ${#missing[@]} -gt 0 ] || $update; then
  "${sudo_cmd[@]}" apt-get update
fi
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
