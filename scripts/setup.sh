#!/usr/bin/env bash
# Installs everything the program needs to build, test and run on Debian 12.
# Idempotent: a second run installs nothing new.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-svg-dev qcoro-qt6-dev
  libgl1-mesa-dev libxkbcommon-dev
  libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fontconfig
  python3
  xvfb openbox dbus dbus-x11 at-spi2-core libxtst-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The machine image may bring its own Node.js (with npm inside); Debian's is the fall-back.
command -v node >/dev/null 2>&1 || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Open-licensed assets that are fetched from the npm registry rather than committed.
if [ -f scripts/fetch-assets.sh ]; then
  bash scripts/fetch-assets.sh
fi
