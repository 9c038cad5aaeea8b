#!/usr/bin/env bash
# Installs every Debian package that the build, the tests, the demo and the Windows cross build
# need. Idempotent: it asks apt only for what is missing and updates the lists only then.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qcoro-qt6-dev libpugixml-dev libsqlite3-dev
  qtkeychain-qt6-dev libcpp-httplib-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # fonts bundled as resources
  fonts-open-sans fonts-material-design-icons-iconfont
  # tests: secret service in a private session bus, X server for the demo and screenshots
  dbus dbus-x11 gnome-keyring libsecret-tools xvfb xauth xdotool imagemagick
  # fuzzing
  clang libclang-rt-14-dev
  # Windows cross build and its smoke run
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 nsis zip unzip xz-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "bootstrap: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
