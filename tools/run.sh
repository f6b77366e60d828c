#!/usr/bin/env bash
# Installs what is missing, builds the game and opens its window. Arguments go to the game
# (--headless for the command driver on standard input, --script FILE to drive the window).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" >/dev/null
exec build/default/corvane "$@"
