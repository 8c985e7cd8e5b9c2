// The skills grid's racial and template modifiers, the notes box and the totals.
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "rules/Tailles.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "skills/GrilleCompetences.h"
#include "skills/ReglesCompetences.h"

namespace skills {

using sheet::frmFichePerso;
using ui::flex::cpBackColor, ui::flex::cpFontItalic, ui::flex::cpText;
using vb::Variant;

namespace {

// A row counts as usable only when its column-0 back colour equals CouleurUtilisable; both
// modifier passes skip every other row except for the clean-up in SansTotalSansModif.
bool utilisable(frmFichePerso& f, int16_t i) {
    return f.vs_get(i, 0, cpBackColor).toLong() == CouleurUtilisable;
}

bool numerique(const QString& t) {
    return vb::isNumericLocale(t);
}

void Total(frmFichePerso& f, int16_t i) {
    // An italic row with neither its ranks (column 6) nor its column 1 numeric keeps whatever
    // column 9 already holds.
    if (f.vs_get(i, 0, cpFontItalic).toBool() && !numerique(TexteCompetence(f, i, 6)) &&
        !numerique(TexteCompetence(f, i, 1)))
        return;
    // The total sums columns 1, 2, 3, 6, 8 and 7. For example, -2, 2, 4 and 2 in columns 1, 2, 6
    // and 8, with 0 in columns 3 and 7, write 6 in column 9.
    double total = 0;
    for (int16_t c : {1, 2, 3, 6, 8, 7})
        total += vb::writtenNumber(TexteCompetence(f, i, c));
    f.vs_set(i, 9, cpText, Variant(total));
}

// When column 9 holds no total, column 3 is cleared as well, so that row shows no modifier there.
void SansTotalSansModif(frmFichePerso& f, int16_t i) {
    if (TexteCompetence(f, i, 9).isEmpty()) f.vs_set(i, 3, cpText, Variant(QString()));
}

// Text that trims to empty adds nothing; otherwise it is appended to the note in column 5 after a
// space.
void AjouteRemarque(frmFichePerso& f, int16_t i, const Variant& texte) {
    const QString t = texte.textOr().trimmed();
    if (!t.isEmpty()) f.vs_set(i, 5, cpText, Variant(TexteCompetence(f, i, 5) + u' ' + t));
}

} // namespace

void ModificateursRaciaux(frmFichePerso& f, const ReglesCompetences& regles) {
    const ModificateursCompetences& race = regles.race(f.InfoPerso.Race);
    QString forme;
    bool formeActive = false;
    const ui::Grille& actives = f.vsCapacitePerso();
    // Rows are scanned from 1. When several rows name this character and "Transformation animale",
    // the last one's column 8 gives the form whose modifiers apply.
    for (int r = 1; r < actives.Rows(); ++r)
        if (actives.TextMatrix(r, 10) == f.InfoPerso.Nom &&
            actives.TextMatrix(r, 7) == u"Transformation animale") {
            forme = actives.TextMatrix(r, 8);
            formeActive = true;
        }
    const ModificateursCompetences* animal = formeActive ? &regles.race(forme) : nullptr;
    QString notes;
    for (int16_t i = 0; i < LignesCompetences; ++i) {
        if (utilisable(f, i)) {
            const QString nom = TexteCompetence(f, i, 0);
            // Only a row that may match needs the key of its name.
            const bool cherche = !race.vide() || (animal && !animal->vide());
            const QString cle = cherche ? regles.cle(nom, i) : QString();
            const ModificateurCompetence* ligne = race.cherche(cle);
            // Discrétion always gets the size modifier, added to any racial value. A racial 2 with
            // a size modifier of 4 writes 6.
            if (nom == u"Discrétion") {
                const int16_t taille = rules::ModifTailleDiscretion(f.InfoRace.Taille);
                f.vs_set(i, 2, cpText, Variant(ligne ? ligne->modif.valueOr() + taille : double(taille)));
            } else if (ligne) {
                f.vs_set(i, 2, cpText, ligne->modif);
            }
            if (ligne) AjouteRemarque(f, i, ligne->texte);
            // The animal form's modifier is added to what column 2 now holds, so it stacks on top
            // of the racial value.
            if (const ModificateurCompetence* a = animal ? animal->cherche(cle) : nullptr) {
                f.vs_set(i, 2, cpText,
                         Variant(vb::writtenNumber(TexteCompetence(f, i, 2)) + a->modif.valueOr()));
                AjouteRemarque(f, i, a->texte);
            }
            const QString note = TexteCompetence(f, i, 5);
            // Each non-empty note becomes one "name : note" line, and the lines are joined with
            // CRLF into the notes box.
            if (!note.isEmpty()) notes += nom + QStringLiteral(" : ") + note + QStringLiteral("\r\n");
            Total(f, i);
        }
        SansTotalSansModif(f, i);
    }
    f.fldstrCompetence().setText(notes);
}

void ModificateursArchetype(frmFichePerso& f, const ReglesCompetences& regles) {
    const ModificateursCompetences& archetype = regles.archetype(f.InfoPerso.Archetype);
    for (int16_t i = 0; i < LignesCompetences; ++i) {
        // The archetype's value replaces column 2 instead of adding to it, so any racial value
        // written there is overwritten.
        if (!archetype.vide() && utilisable(f, i))
            if (const ModificateurCompetence* ligne =
                    archetype.cherche(regles.cle(TexteCompetence(f, i, 0), i))) {
                f.vs_set(i, 2, cpText, ligne->modif);
                Total(f, i);
            }
        SansTotalSansModif(f, i);
    }
}

} // namespace skills
