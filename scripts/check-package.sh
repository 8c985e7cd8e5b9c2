#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root (dpkg -x, nothing installed on the machine) and
# starts the unpacked program as a user would: own HOME, no settings, on a virtual display. It must show its
# main window, quit from its menu (Fichier, Quitter) with status 0, seed ~/.local/share/tavrek and write
# nothing into the unpacked tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="$("$root/scripts/package.sh" | tail -n 1)"
scratch="$(mktemp -d /tmp/tavrek-paquet.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

dpkg-deb --info "$deb" | grep -q 'Depends:.*libqt6widgets6' || fail "no computed Qt dependency in $deb"
dpkg -x "$deb" "$scratch/racine"
r="$scratch/racine/usr"
for f in bin/tavrek share/tavrek/vesks.db share/tavrek/perso.db share/tavrek/ASTUCE.TXT share/tavrek/back.jpg \
         share/tavrek/d20.bmp share/tavrek/feuille/PersoVierge.docx share/tavrek/feuille/PersoVierge2.docx \
         share/applications/tavrek.desktop share/icons/hicolor/48x48/apps/tavrek.png; do
    [ -s "$r/$f" ] || fail "$f missing from $deb"
done
desktop-file-validate "$r/share/applications/tavrek.desktop" || fail "the menu entry is not valid"
touch "$scratch/repere"

# A runtime folder of its own: the single-copy lock of any other running copy is not this user's.
mkdir -p "$scratch/home" "$scratch/run"
chmod 700 "$scratch/run"
cat > "$scratch/demarre.sh" <<'SCRIPT'
#!/usr/bin/env bash
# Runs inside the virtual display: start, wait for the main window, quit from the menu.
set -u
"$1" & pid=$!
win="$(timeout 60 xdotool search --sync --onlyvisible --name '^Tavrek Gestion de personnages' | head -n 1)"
if [ -z "$win" ]; then kill "$pid"; echo "no main window" >&2; exit 1; fi
xdotool windowfocus --sync "$win" key --clearmodifiers alt+f
sleep 1
xdotool key q
for _ in $(seq 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
if kill -0 "$pid" 2>/dev/null; then kill "$pid"; echo "still running after Quitter" >&2; exit 1; fi
wait "$pid"
SCRIPT
chmod +x "$scratch/demarre.sh"
env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" LANG=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x800x24" "$scratch/demarre.sh" "$r/bin/tavrek" || fail "the unpacked program did not start and quit"

d="$scratch/home/.local/share/tavrek"
for f in vesks.db perso.db errvb.log; do [ -f "$d/$f" ] || fail "$f not seeded in ~/.local/share/tavrek"; done
[ ! -s "$d/errvb.log" ] || fail "errors logged: $(cat "$d/errvb.log")"
changed="$(find "$scratch/racine" -newer "$scratch/repere")"
[ -z "$changed" ] || fail "the program wrote into its installed tree: $changed"
echo "check-package: $deb unpacks and starts"
