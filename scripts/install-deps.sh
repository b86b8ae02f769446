#!/usr/bin/env bash
# Installs everything that building, running and testing Orvane need on Debian 12. Idempotent.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-pdf-dev libqscintilla2-qt6-dev
  libpugixml-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcups2-dev
  xvfb xauth xdotool x11-apps php-cli php-ast poppler-utils librsvg2-bin libxml2-utils python3
  libreoffice-draw-nogui libreoffice-writer-nogui cups printer-driver-cups-pdf
  fonts-dejavu-core fonts-wqy-microhei
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root: run $0 as root, or install sudo." >&2; exit 1; }
    SUDO="sudo"
  fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
