#!/usr/bin/env bash
# The one list of what the program needs from Debian. Safe to run again: it installs only
# what is missing. Needs root (or sudo) the first time.
set -euo pipefail
packages=(
  cmake g++ ninja-build ccache pkg-config clang-format
  # the linker the build uses where it is installed (faster than the default one)
  lld
  # the fuzz targets (fuzz/) build with clang 16 and its libFuzzer runtime
  clang-16 libclang-rt-16-dev
  qt6-base-dev qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin
  libzip-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  # the web site test loads the published pages in a headless browser
  chromium
  # the printing test reads the PDF's text back (pdftotext)
  poppler-utils
  # the package tests check the zips they write with a standard unzip (unzip -t)
  unzip
  # the dialog placement test shows windows on a virtual display under a framing window manager
  xvfb openbox
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
