#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build (warnings are errors
# here, so a warning fails the run), the content check, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

echo "== art"
python3 tools/make_art.py --check
python3 -m unittest discover -s tools -p 'test_*.py'

for preset in default sanitize; do
  echo "== $preset build"
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j"$jobs"
done
