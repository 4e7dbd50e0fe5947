#!/usr/bin/env bash
# Builds the libFuzzer target of the data text reader with clang and runs it for a bounded time.
#   fuzz/run.sh [SECONDS]        (default 30; FUZZ_BUILD_DIR overrides the build folder)
# Exits non-zero when the fuzzer finds a crash, a sanitizer report, a failed property or a hang.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
seconds=${1:-30}
out=${FUZZ_BUILD_DIR:-$root/build-fuzz}
mkdir -p "$out/corpus" "$out/artifacts"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -fno-omit-frame-pointer -I"$root" \
  "$here/FuzzTextLoader.cpp" "$root/game/data/DicEntry.cpp" "$root/game/data/TextLoader.cpp" \
  "$root/engine/core/Log.cpp" "$root/engine/core/PrintableText.cpp" -o "$out/fuzz_textloader"

# New inputs go to the build folder's corpus; the seeds in fuzz/corpus stay as they are.
"$out/fuzz_textloader" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -dict="$here/datatext.dict" -artifact_prefix="$out/artifacts/" \
  "$out/corpus" "$here/corpus"
