#!/usr/bin/env bash
# Remakes docs/fiche.png, the README's picture: the program installed into a scratch prefix, started on a
# virtual display by a user with a fresh home (shipped sample characters, no tip of the day), with the
# sheet of Borin Piedferme open. Usage: scripts/screenshot.sh [OUTPUT.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/session-lib.sh"
build="${TAVREK_BUILD_DIR:-$root/build}"
sortie="$(realpath -m "${1:-$root/docs/fiche.png}")"
"$root/scripts/setup.sh" imagemagick
"$root/scripts/build.sh"
scratch="$(mktemp -d /tmp/tavrek-capture.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefixe" >/dev/null
prepare_session "$scratch" sans-astuce
cat > "$scratch/capture.sh" <<'SCRIPT'
#!/usr/bin/env bash
# In the display: opens the sheet from the character list, then grabs the main window.
set -eu
source "$SESSION_LIB"
start_program "$1"
click_at 790 458 3        # Borin Piedferme, second row of "Accéder à un personnage"
import -window "$win" "$2"
kill "$pid"
SCRIPT
chmod +x "$scratch/capture.sh"
# French figures (decimal commas) when the machine has the locale; grep reads the whole list (no -q), so
# that pipefail never sees locale cut short.
if locale -a 2>/dev/null | grep -i '^fr_FR\.utf-\?8$' >/dev/null; then export SESSION_LANG=fr_FR.UTF-8; fi
mkdir -p "$(dirname "$sortie")"
run_session "$scratch" "$scratch/capture.sh" "$scratch/prefixe/bin/tavrek" "$scratch/fiche.png"
convert "$scratch/fiche.png" -strip -define png:exclude-chunks=date,time "$sortie"
echo "$sortie"
