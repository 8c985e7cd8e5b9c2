#!/usr/bin/env bash
# Installs what is missing, builds, then makes the Debian package tavrek_<version>_<arch>.deb in build/
# and prints its path. Install it, as root or with sudo: apt update, then apt install ./build/tavrek_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TAVREK_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$build"
rm -f tavrek_*.deb
cpack -G DEB >&2
ls "$build"/tavrek_*.deb
