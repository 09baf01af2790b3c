#!/usr/bin/env bash
# Installs every Debian package the calculator needs to build, run and test.
# Runs as root, or through sudo when it is not root. Safe to run again.
set -euo pipefail

# libqt6svg6 holds Qt's SVG icon engine, which draws the window icon; openbox is the window
# manager of the end-to-end tests.
PACKAGES=(
  build-essential cmake pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins
  libgl-dev libxkbcommon-dev libxcb1-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libinih-dev libasound2-dev
  fonts-liberation2 fonts-dejavu-core fontconfig libfontconfig-dev libfreetype-dev
  xvfb xauth xdotool xclip x11-utils x11-apps imagemagick openbox
  locales desktop-file-utils appstream libglib2.0-bin
  clang libclang-rt-14-dev
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale for the tests that prove numbers ignore the desktop's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
