#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root (dpkg -x, nothing installed on the machine) and
# starts the unpacked program as a user would at a first start: own HOME, no settings, on a virtual display.
# It must show its main window, quit from its menu (Fichier, Quitter) with status 0, seed
# ~/.local/share/tavrek and write nothing into the unpacked tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/session-lib.sh"
deb="$("$root/scripts/package.sh" | tail -n 1)"
scratch="$(mktemp -d /tmp/tavrek-paquet.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

[[ "$(dpkg-deb --field "$deb" Depends)" == *libqt6widgets6* ]] || fail "no computed Qt dependency in $deb"
dpkg -x "$deb" "$scratch/racine"
r="$scratch/racine/usr"
for f in bin/tavrek share/tavrek/vesks.db share/tavrek/perso.db share/tavrek/ASTUCE.TXT share/tavrek/back.jpg \
         share/tavrek/d20.bmp share/tavrek/feuille/PersoVierge.docx share/tavrek/feuille/PersoVierge2.docx \
         share/applications/tavrek.desktop share/icons/hicolor/48x48/apps/tavrek.png; do
    [ -s "$r/$f" ] || fail "$f missing from $deb"
done
desktop-file-validate "$r/share/applications/tavrek.desktop" || fail "the menu entry is not valid"
touch "$scratch/repere"

prepare_session "$scratch"
cat > "$scratch/demarre.sh" <<'SCRIPT'
#!/usr/bin/env bash
source "$SESSION_LIB"
start_program "$1" && quit_program
SCRIPT
chmod +x "$scratch/demarre.sh"
run_session "$scratch" "$scratch/demarre.sh" "$r/bin/tavrek" || fail "the unpacked program did not start and quit"

d="$scratch/home/.local/share/tavrek"
for f in vesks.db perso.db errvb.log; do [ -f "$d/$f" ] || fail "$f not seeded in ~/.local/share/tavrek"; done
[ ! -s "$d/errvb.log" ] || fail "errors logged: $(cat "$d/errvb.log")"
changed="$(find "$scratch/racine" -newer "$scratch/repere")"
[ -z "$changed" ] || fail "the program wrote into its installed tree: $changed"
echo "check-package: $deb unpacks and starts"
