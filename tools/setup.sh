#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing. Run as root on a
# fresh machine; on a machine that has them all it does nothing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  nlohmann-json3-dev    # the save file
  libtomlplusplus-dev   # authored content
  libgtest-dev googletest libbenchmark-dev
  python3 librsvg2-bin  # baking videos from the art
  ffmpeg libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev  # video
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev  # the desktop window, text and SVG pictures
  libzstd-dev                                     # rasterised pictures kept on disk between runs
  fonts-dejavu-core                               # the game's typeface (Cyrillic and Latin)
  xvfb xauth                                      # a private X server for the window tests
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
