#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays a user's first session with the installed program, on a
# virtual display, with a home of its own (as the user "nobody" when run by root): open a character's sheet,
# export it as a Word document, change and save the character in the editor, quit from the menu. Then checks
# what the session left in ~/.local/share/tavrek and that nothing was written under the prefix.
# The clicks go to the places the windows are laid at.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/session-lib.sh"
build="${TAVREK_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
scratch="$(mktemp -d /tmp/tavrek-installe.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }
chmod 755 "$scratch"
cmake --install "$build" --prefix "$scratch/prefixe" >/dev/null
touch "$scratch/repere"
prepare_session "$scratch" sans-astuce

cat > "$scratch/session.sh" <<'SCRIPT'
#!/usr/bin/env bash
set -eu
source "$SESSION_LIB"
start_program "$1"
click_at 790 428 3        # Aldric, first row of "Accéder à un personnage": his sheet opens
click_at 1157 87          # Export (F3)
click_at 499 254 0.3      # Word
click_at 578 385 5        # Ok
xdotool key Escape; sleep 1                       # the sheet closes
click_at 30 8 0.5; click_at 110 51 2              # Fichier > Gestion des personnages
xdotool mousemove --window "$win" 688 140 click --repeat 3 1; sleep 0.3
xdotool type 14; sleep 0.5                        # Beauté
click_at 334 677 2        # Enregistrer (F5)
xdotool key Escape; sleep 1
quit_program
SCRIPT
chmod 755 "$scratch/session.sh"
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody: "$scratch/home" "$scratch/run"
    export SESSION_USER=nobody
fi
run_session "$scratch" "$scratch/session.sh" "$scratch/prefixe/bin/tavrek" || fail "the session did not end with Quitter"

d="$scratch/home/.local/share/tavrek"
beaute() { sqlite3 "$1" "SELECT Beaute FROM Personnage WHERE Nom || '' = 'Aldric'"; }
[ ! -s "$d/errvb.log" ] || fail "errors logged: $(cat "$d/errvb.log")"
[ "$(head -c 2 "$d/Feuille/Aldric.docx" 2>/dev/null)" = "PK" ] || fail "no Word document in $d/Feuille"
[ "$(beaute "$d/perso.db")" = 14 ] || fail "the change to Aldric was not saved in $d/perso.db"
[ "$(beaute "$scratch/prefixe/share/tavrek/perso.db")" = 11 ] || fail "the shipped characters database changed"
changed="$(find "$scratch/prefixe" -newer "$scratch/repere")"
[ -z "$changed" ] || fail "the program wrote under its prefix: $changed"
echo "check-install: the installed program opened, exported and saved a character as ${SESSION_USER:-$(id -un)}"
