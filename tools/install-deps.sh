#!/usr/bin/env bash
# Installs the Debian packages Klavorin needs to build, run and test; skips what is present.
set -eu
packages=(
    cmake g++ ninja-build pkg-config git
    qt6-base-dev libgl-dev
    libfluidsynth-dev fluid-soundfont-gm
    librtmidi-dev jackd2 libjack-jackd2-dev
    fonts-noto-core fonts-liberation2
    googletest libgtest-dev libgmock-dev
    xvfb x11-utils imagemagick clang-format
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo -E apt-get install -y -qq --no-install-recommends "${missing[@]}"
