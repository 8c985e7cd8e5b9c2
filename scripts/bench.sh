#!/usr/bin/env bash
# Installs what is missing, builds, then runs the benchmark program (no window shows: Qt draws off screen).
# Arguments go to the program: --rapide for fewer runs, --seul TEXTE for the figures whose name holds TEXTE.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
QT_QPA_PLATFORM=offscreen exec "${TAVREK_BUILD_DIR:-$root/build}/bin/tavrek_bench" "$@"
