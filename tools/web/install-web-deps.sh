#!/usr/bin/env bash
# What the browser build needs: Debian's emscripten, the header-only libraries, the fonts packed
# with the data and the source packages' index. Packages named as arguments are installed too.
set -euo pipefail
exec "$(dirname "$0")/../install-deps.sh" --web-only "$@"
