#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "${TAVREK_BUILD_DIR:-$root/build}"
# The whole suite twice: under the C locale, whatever the caller's, then on a French desktop (decimal comma,
# for Qt and the C library alike). Both runs always run; either failing fails the script.
status=0
echo "== under the C locale"
LC_ALL=C QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" || status=1
echo "== again under fr_FR.UTF-8"
LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" ||
    status=1

# --- Debian package step: the .deb is made, unpacked into a scratch root and its program started ---
"$root/scripts/check-package.sh"
# --- end of the Debian package step ---
exit $status
