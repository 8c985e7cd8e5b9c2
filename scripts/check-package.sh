#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root (dpkg -x, nothing installed on the machine) and
# starts the unpacked program as a user would at a first start: own HOME, no settings, on a virtual display.
# The package must carry Debian's documents (copyright with both licences, changelog, manual page),
# recommend xdg-utils and hold a program bound at load time. The program must show its main window, quit
# from its menu (Fichier, Quitter) with status 0, seed ~/.local/share/tavrek and write nothing into the
# unpacked tree.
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
# Bound at load time (full RELRO), as Debian's hardening asks.
readelf -d "$r/bin/tavrek" | grep -q "FLAGS.*BIND_NOW" || fail "bin/tavrek is not linked with -z now"
[[ ", $(dpkg-deb --field "$deb" Recommends)," == *", xdg-utils,"* ]] || fail "$deb does not recommend xdg-utils"

# Debian's documents: both licences in the machine-readable copyright file, the changelog, the manual page.
doc="$r/share/doc/tavrek"
paragraphe() { awk -v debut="$1" 'BEGIN { RS = "" } index($0, debut) == 1 { print; exit }' "$doc/copyright"; }
format="Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
[ "$(head -n 1 "$doc/copyright")" = "$format" ] || fail "the copyright file is not in the machine-readable format"
grep -qx "License: GPL-3.0+" <<<"$(paragraphe $'Files: *\n')" || fail "the copyright file puts * under no GPL-3.0+"
grep -q "/usr/share/common-licenses/GPL-3\.$" <<<"$(paragraphe $'License: GPL-3.0+\n')" ||
    fail "the copyright file's GPL-3.0+ does not name /usr/share/common-licenses/GPL-3"
awk 'BEGIN { RS = "" }
     /(^|\n)Files:.*usr\/share\/tavrek\/vesks\.db/ && /\nLicense: OGL-1\.0a(\n|$)/ { n++ }
     END { exit !n }' "$doc/copyright" || fail "the copyright file puts the rules database under no OGL-1.0a"
diff <(paragraphe $'License: OGL-1.0a\n' | sed -e 1d -e 's/^ //' -e 's/^\.$//') \
     <(sed -n '/^OPEN GAME LICENSE/,$p' "$root/OGL.txt" | sed 's/[[:space:]]*$//') >/dev/null ||
    fail "the copyright file's OGL-1.0a paragraph is not the whole text of OGL.txt"
# gzip -9n: no file name (flags 00), no time stamp, the best compression (extra flags 02).
sans_horodatage() { [ "$(od -An -tx1 -j3 -N6 "$1" | tr -d ' ')" = 000000000002 ]; }
sans_horodatage "$doc/changelog.gz" || fail "changelog.gz is not compressed with gzip -9n"
zcat "$doc/changelog.gz" > "$scratch/changelog"
for champ in Version Maintainer; do
    [ "$(dpkg-parsechangelog -l "$scratch/changelog" -S $champ)" = "$(dpkg-deb --field "$deb" $champ)" ] ||
        fail "the changelog's last entry does not give the package's $champ"
done
page="$r/share/man/man6/tavrek.6.gz"
sans_horodatage "$page" || fail "the manual page is missing or not compressed with gzip -9n"
zcat "$page" | groff -K utf8 -man -Tutf8 -P-cbou -ww > "$scratch/page.txt" 2> "$scratch/page.err" ||
    fail "the manual page does not render"
[ ! -s "$scratch/page.err" ] || fail "the manual page renders with warnings: $(cat "$scratch/page.err")"
for titre in NOM SYNOPSIS DESCRIPTION FICHIERS ENVIRONNEMENT; do
    grep -qx "$titre" "$scratch/page.txt" || fail "the manual page has no $titre section"
done
grep -q "tavrek \[BASE_PERSONNAGES\]" "$scratch/page.txt" ||
    fail "the manual page's synopsis has no database argument"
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
