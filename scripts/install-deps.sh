#!/usr/bin/env bash
# Installs the Debian packages the calculator needs, in one of three sets:
#   install-deps.sh run      what building and running the program need (./run.sh)
#   install-deps.sh package  the run set, plus what building the Debian package needs
#                            (scripts/package.sh)
#   install-deps.sh test     all of the above, plus the tools of the tests, the fuzz targets
#                            and the package checks (./test.sh); this is the default
# Runs as root, or through sudo when it is not root. Safe to run again.
set -euo pipefail

set_name=${1:-test}

# Building and running: compiler, Qt with its X11 and Wayland platform plugins and its SVG
# image plugin (the build draws the window icon from the launcher's SVG), the libraries
# linked (Xlib and xcb for the program's own X11 requests), the fonts drawn, gio for the
# desktop launcher.
RUN_PACKAGES=(
  build-essential cmake pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins qt6-wayland
  libgl-dev libxkbcommon-dev libx11-dev libxcb1-dev
  libinih-dev libasound2-dev
  fonts-liberation2 fonts-dejavu-core fontconfig libfontconfig-dev
  libglib2.0-bin
)

# The Debian package: dpkg-shlibdeps finds the libraries the program links, through file(1).
PACKAGE_PACKAGES=(dpkg-dev file)

# Testing: unit tests, X11 end-to-end tests (Xvfb, with and without a window manager),
# Wayland end-to-end tests (weston), fuzzing (clang and its sanitizer runtimes), the install
# and package checks, and the comma-decimal locale generated below.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils x11-apps imagemagick openbox
  weston
  locales desktop-file-utils appstream
  clang libclang-rt-14-dev
  lintian
)

case $set_name in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  package) PACKAGES=("${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 [run|package|test]" >&2; exit 2 ;;
esac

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

[ "$set_name" = test ] || exit 0

# A comma-decimal locale for the tests that prove numbers ignore the desktop's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
