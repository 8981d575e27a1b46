#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# LibreOffice Writer and the poppler tools read the saved report and printed PDFs, and
# LibreOffice Calc a block copied from the direct data editor, in the tests labelled
# "client"; Xvfb and xclip let a test read the pictures as another program on a real X
# display sees them, and xdotool lets one press keys in the program started there. Qt's
# translations give the toolkit's own texts (the buttons of message boxes and dialogs)
# in the user's language. clang with its fuzzer and sanitizer libraries
# (libclang-rt-dev) builds the fuzz targets of the readers, which the tests run a few
# seconds each.
set -euo pipefail
packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core libreoffice-writer-nogui libreoffice-calc-nogui
          poppler-utils xvfb xauth xclip xdotool libxcb1-dev qt6-translations-l10n clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
