#!/usr/bin/env bash
# Installs, on Debian 12 or a like Ubuntu, every package the build, the tests and the demo need.
# Packages already present are left alone; nothing is installed when all of them are there.
set -euo pipefail

packages=(cmake g++ ninja-build qt6-base-dev libqt6sql6-sqlite qt6-serialport-dev qt6-tools-dev qt6-tools-dev-tools
          qt6-l10n-tools qt6-translations-l10n qt6-svg-dev libgl-dev libcurl4-openssl-dev socat xvfb xauth
          python3-pyftpdlib lintian fonts-liberation fonts-noto-cjk imagemagick xdotool ccache clang libclang-rt-14-dev libx11-dev)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
