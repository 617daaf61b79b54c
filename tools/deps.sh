#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Lumetra needs to build, run and test, when missing;
# with package names as arguments, those packages instead (the Windows and browser builds).
set -euo pipefail
needed=("$@")
[ ${#needed[@]} -gt 0 ] || needed=(cmake ninja-build g++ qt6-base-dev fonts-open-sans xvfb xauth imagemagick xdotool
        libqt6svg6 qt6-translations-l10n dbus at-spi2-core python3-pyatspi desktop-file-utils appstream dpkg-dev
        shared-mime-info libglib2.0-bin xdg-utils orca openbox
        libbenchmark-dev lintian qt6-l10n-tools libxcb1-dev fonttools qt6-gtk-platformtheme poppler-utils)
missing=()
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
