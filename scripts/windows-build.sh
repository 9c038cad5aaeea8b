#!/usr/bin/env bash
# Cross-builds the Windows program with the Windows SDK (unpacked into the build folder when
# missing) and assembles it three ways in <build>/package: the portable folder, a zip of it and
# a per-user installer. Each holds brantel_mobile.exe, the app library as data/app.so, the Qt and
# runtime DLLs and plug-ins beside it (qt.conf points Qt there), stripped, and the licence texts.
#
#   BRANTEL_WINDOWS_BUILD_DIR  build folder (default build-windows)
#   BRANTEL_WINDOWS_SDK        the SDK tarball (default ../shared/windows-sdk/ beside the checkout)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/bootstrap.sh"

absolute() { case "$1" in /*) echo "$1" ;; *) echo "$root/$1" ;; esac; }
build="$(absolute "${BRANTEL_WINDOWS_BUILD_DIR:-build-windows}")"
sdk_tarball="$(absolute "${BRANTEL_WINDOWS_SDK:-$root/../shared/windows-sdk/brantel-windows-sdk.tar.xz}")"
sdk="$build/sdk"
app_build="$build/app"
triple=x86_64-w64-mingw32

version_of() { sed -n "s/^set($1 \"\\([^\"]*\\)\")$/\\1/p" "$root/CMakeLists.txt"; }
version="$(version_of BRANTEL_VERSION_NAME).$(version_of BRANTEL_BUILD_NUMBER)"
product="Brantel Mobile Vavuvizud"
package="$build/package"
portable="$package/$product"
zip_file="$package/brantel-mobile-vavuvizud-$version-windows-x64.zip"
installer="$package/brantel-mobile-vavuvizud-$version-windows-x64-installer.exe"

# The SDK: unpacked once; a half-unpacked one (no toolchain file yet) is unpacked again.
if [ ! -f "$sdk/toolchain-mingw64.cmake" ]; then
  [ -f "$sdk_tarball" ] || { echo "windows-build: no Windows SDK at $sdk_tarball" >&2; exit 1; }
  mkdir -p "$build"
  rm -rf "$sdk"
  tar -C "$build" -xJf "$sdk_tarball"
fi

if [ ! -f "$app_build/build.ninja" ]; then
  cmake -S "$root" -B "$app_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$sdk/toolchain-mingw64.cmake" -DCMAKE_PREFIX_PATH="$sdk" >/dev/null
fi
# Only what the program needs: no tests, benchmarks or test server for Windows.
cmake --build "$app_build" --target app brantel_mobile

app_library="$app_build/src/libapp.dll"
program="$app_build/host/windows/brantel_mobile.exe"

# The DLLs a binary imports that the SDK provides (system DLLs are not ours to ship).
sdk_imports() {
  "$triple-objdump" -p "$1" | sed -n 's/^\tDLL Name: //p' | while read -r name; do
    [ -f "$sdk/bin/$name" ] && echo "$name"
  done
  return 0
}

rm -rf "$package"
mkdir -p "$portable/data/plugins" "$portable/licenses"
cp "$program" "$portable/brantel_mobile.exe"
cp "$root/host/windows/package/qt.conf" "$portable/qt.conf"
cp "$app_library" "$portable/data/app.so"
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll tls/qschannelbackend.dll \
  tls/qcertonlybackend.dll imageformats/qico.dll imageformats/qjpeg.dll imageformats/qgif.dll; do
  mkdir -p "$portable/data/plugins/$(dirname "$plugin")"
  cp "$sdk/plugins/$plugin" "$portable/data/plugins/$plugin"
done

# Every SDK DLL that the app library or a plug-in needs, directly or through another one.
pending=("$portable/data/app.so" "$portable"/data/plugins/*/*.dll)
while ((${#pending[@]})); do
  binary="${pending[0]}"
  pending=("${pending[@]:1}")
  for name in $(sdk_imports "$binary"); do
    if [ ! -f "$portable/data/$name" ]; then
      cp "$sdk/bin/$name" "$portable/data/$name"
      pending+=("$portable/data/$name")
    fi
  done
done

find "$portable" -type f \( -name '*.exe' -o -name '*.dll' -o -name '*.so' \) \
  -exec "$triple-strip" --strip-unneeded {} +

cp -r "$sdk/licenses/." "$portable/licenses/"
mkdir -p "$portable/licenses/fonts"
cp "$root/assets/fonts/LICENSE-Apache-2.0.txt" "$root/assets/fonts/README.md" "$portable/licenses/fonts/"

# The shipped files must not name the checkout: the program has to run from any folder.
if grep -rlF "$root" "$portable"; then
  echo "windows-build: the files above contain the path $root" >&2
  exit 1
fi

(cd "$package" && zip -qrX "$zip_file" "$product")

makensis -V2 -DVERSION="$version" -DSOURCE_DIR="$portable" -DOUT_FILE="$installer" \
  "$root/host/windows/package/installer.nsi"

echo "portable folder: $portable"
echo "zip: $zip_file ($(du -k "$zip_file" | cut -f1) KiB)"
echo "installer: $installer ($(du -k "$installer" | cut -f1) KiB)"
