#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Until the desktop platform exists the
# game runs on the headless platform and reads driver commands on standard input.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" >/dev/null
exec build/default/corvane "$@"
