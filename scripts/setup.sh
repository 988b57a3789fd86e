#!/bin/sh
# Installs the Debian packages Trufflo builds with (clang and its sanitizer runtimes for
# scripts/sanitize.sh); does nothing when they are all there.
set -eu
PACKAGES="cmake ninja-build g++ pkg-config libbox2d-dev libsdl2-dev libsdl2-image-dev \
libsdl2-ttf-dev libsdl2-mixer-dev libsqlite3-dev nlohmann-json3-dev libspdlog-dev libcli11-dev \
libgtest-dev libgmock-dev libimgui-dev libbenchmark-dev fonts-dejavu-core fontconfig librsvg2-common gettext \
clang libclang-rt-dev"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
