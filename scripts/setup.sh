#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, and those named as arguments.
# Quick when they are present.
set -euo pipefail
# poppler-utils gives pdftotext, with which the printing test reads back the PDF it printed.
# dpkg-dev and file let CPack compute the package's dependencies; desktop-file-utils checks its menu entry;
# xdotool drives the packaged program's start; groff-base renders its manual page.
pkgs=(build-essential cmake ninja-build ccache pkg-config
      qt6-base-dev libqt6printsupport6 libsqlite3-dev sqlite3 libzip-dev libpugixml-dev libgtest-dev libgmock-dev
      qt6-translations-l10n xvfb xauth poppler-utils locales
      dpkg-dev file desktop-file-utils xdotool groff-base "$@")
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -q
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# The tests run a second time on a French desktop: the C library needs its fr_FR.UTF-8 locale.
locales_presentes="$(locale -a 2>/dev/null || true)"
if ! grep -qix 'fr_FR\.utf-\?8' <<<"$locales_presentes"; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    if grep -q '^# *fr_FR\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        $SUDO sed -i 's/^# *\(fr_FR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    elif ! grep -q '^fr_FR\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'fr_FR.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    $SUDO locale-gen
fi
