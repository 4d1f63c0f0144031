#!/usr/bin/env bash
# Installs the Debian packages Klavorin needs to build, run and test; skips what is present.
set -eu
packages=(
    cmake g++ ninja-build pkg-config git
    qt6-base-dev qt6-qpa-plugins libgl-dev
    libqt6sql6-sqlite # kept progress: Qt SQL's SQLite driver
    libfluidsynth-dev fluid-soundfont-gm
    fluidsynth # the program, a floor for the benchmark of MIDI in to sound
    librtmidi-dev jackd2 libjack-jackd2-dev libasound2-dev
    fonts-noto-core fonts-liberation2 libfontconfig-dev
    googletest libgtest-dev libgmock-dev
    xvfb x11-utils imagemagick clang-format
    openbox # a window manager for the tests of window frames (tests/support/with-desktop.sh)
    librsvg2-bin desktop-file-utils appstream file dpkg-dev
    clang libclang-rt-dev
    procps util-linux
    lintian
    xdotool
    libpulse-dev
    weston qt6-wayland # the Wayland tests
    pipewire wireplumber pipewire-pulse pipewire-jack pulseaudio-utils dbus-daemon # the PipeWire tests
    openbox xdotool # tools/exitstart.sh
    qt6-base-private-dev # the tests switch Qt's accessibility on as a screen reader does
    qt6-l10n-tools # lupdate and lrelease: the translations
    qt6-translations-l10n # Qt's own texts (OK, Cancel) in the learner's language
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -ne 0 ] && as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
