#!/usr/bin/env bash
# Installs the Debian packages the game, its tests, its benchmarks and its fuzz targets need.
# Idempotent: quiet and quick when everything is already present. Xvfb and xwd are for the test
# that captures the game's real window; file, desktop-file-utils and appstream for the package
# test (CPack finds the programs by file; the others validate the desktop entry and metainfo).
# With --tools it also installs what the content generators in tools/ need (ffmpeg for
# tools/make_logo_movie.py, oggenc for tools/sounds/make_sounds.py).
set -euo pipefail

PACKAGES=(
  build-essential clang cmake ninja-build ccache pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  libbox2d-dev nlohmann-json3-dev libzip-dev zipcmp zipmerge ziptool
  libcurl4-openssl-dev libstb-dev libfmt-dev openssl libssl-dev liblitehtml-dev libgumbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libtweeny-dev
  fonts-wqy-microhei fonts-tlwg-loma-ttf
  libclang-rt-14-dev
  xvfb x11-apps
  file desktop-file-utils appstream
)
if [ "${1:-}" = "--tools" ]; then
  PACKAGES+=(ffmpeg vorbis-tools)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
