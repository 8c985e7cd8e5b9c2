#!/usr/bin/env bash
# Remakes docs/fiche.png, the README's picture: the program installed into a scratch prefix, started on a
# virtual display by a user with a fresh home (shipped sample characters, no tip of the day), with the
# sheet of Borin Piedferme open. Usage: scripts/screenshot.sh [OUTPUT.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TAVREK_BUILD_DIR:-$root/build}"
sortie="$(realpath -m "${1:-$root/docs/fiche.png}")"
"$root/scripts/setup.sh" imagemagick
"$root/scripts/build.sh"
scratch="$(mktemp -d /tmp/tavrek-capture.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefixe" >/dev/null
mkdir -p "$scratch/home/.config" "$scratch/run"
chmod 700 "$scratch/run"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' > "$scratch/home/.config/tavrek.conf"

cat > "$scratch/capture.sh" <<'SCRIPT'
#!/usr/bin/env bash
# Runs inside the virtual display: opens the sheet from the character list, then grabs the main window.
set -eu
"$1" & pid=$!
win="$(timeout 60 xdotool search --sync --onlyvisible --name '^Tavrek Gestion de personnages' | head -n 1)"
sleep 1
# Second row of "Accéder à un personnage", laid at its fixed place in the main window.
xdotool mousemove --window "$win" 790 458 click 1
sleep 3
import -window "$win" "$2"
kill "$pid"
SCRIPT
chmod +x "$scratch/capture.sh"
lang=C.UTF-8
locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$' && lang=fr_FR.UTF-8
mkdir -p "$(dirname "$sortie")"
env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" LANG="$lang" LC_ALL="$lang" \
    xvfb-run -a -s "-screen 0 1280x800x24" "$scratch/capture.sh" "$scratch/prefixe/bin/tavrek" "$scratch/fiche.png"
convert "$scratch/fiche.png" -strip -define png:exclude-chunks=date,time "$sortie"
echo "$sortie"
