// The skills grid's racial and template modifiers, the notes box and the totals.
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "rules/Tailles.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "skills/GrilleCompetences.h"

namespace skills {

using sheet::frmFichePerso;
using ui::flex::cpBackColor, ui::flex::cpFontItalic, ui::flex::cpText;
using vb::Variant;

namespace {

bool utilisable(frmFichePerso& f, int16_t i) {
    return f.vs_get(i, 0, cpBackColor).toLong() == CouleurUtilisable;
}

bool numerique(const QString& t) {
    return vb::isNumericLocale(t);
}

void Total(frmFichePerso& f, int16_t i) {
    if (f.vs_get(i, 0, cpFontItalic).toBool() && !numerique(f.vs_get(i, 6).textOr()) &&
        !numerique(f.vs_get(i, 1).textOr()))
        return;
    double total = 0;
    for (int16_t c : {1, 2, 3, 6, 8, 7})
        total += vb::leadingNumber(f.vs_get(i, c).textOr());
    f.vs_set(i, 9, cpText, Variant(total));
}

void SansTotalSansModif(frmFichePerso& f, int16_t i) {
    if (f.vs_get(i, 9).textOr().isEmpty()) f.vs_set(i, 3, cpText, Variant(QString()));
}

void AjouteRemarque(frmFichePerso& f, int16_t i, const Variant& texte) {
    const QString t = texte.textOr().trimmed();
    if (!t.isEmpty()) f.vs_set(i, 5, cpText, Variant(f.vs_get(i, 5).textOr() + u' ' + t));
}

} // namespace

void ModificateursRaciaux(frmFichePerso& f) {
    auto rc = f.app().BaseRegles->openTable(QStringLiteral("RaceCompetence"));
    rc->setIndex(QStringLiteral("index"));
    QString forme;
    bool formeActive = false;
    const ui::Grille& actives = f.vsCapacitePerso();
    for (int r = 1; r < actives.Rows(); ++r)
        if (actives.TextMatrix(r, 10) == f.InfoPerso.Nom && actives.TextMatrix(r, 7) == u"Transformation animale") {
            forme = actives.TextMatrix(r, 8);
            formeActive = true;
        }
    QString notes;
    for (int16_t i = 0; i < LignesCompetences; ++i) {
        if (utilisable(f, i)) {
            const QString nom = f.vs_get(i, 0).textOr();
            rc->seek(QStringLiteral("="), {Variant(f.InfoPerso.Race), Variant(nom)});
            const bool trouve = !rc->noMatch();
            if (nom == u"Discrétion") {
                const int16_t taille = rules::ModifTailleDiscretion(f.InfoRace.Taille);
                const double m = trouve ? rc->field(QStringLiteral("modif")).valueOr() + taille : taille;
                f.vs_set(i, 2, cpText, Variant(m));
            } else if (trouve) {
                f.vs_set(i, 2, cpText, rc->field(QStringLiteral("modif")));
            }
            if (trouve) AjouteRemarque(f, i, rc->field(QStringLiteral("Texte")));
            if (formeActive) {
                rc->seek(QStringLiteral("="), {Variant(forme), Variant(nom)});
                if (!rc->noMatch()) {
                    f.vs_set(i, 2, cpText,
                             Variant(vb::leadingNumber(f.vs_get(i, 2).textOr()) +
                                     rc->field(QStringLiteral("modif")).valueOr()));
                    AjouteRemarque(f, i, rc->field(QStringLiteral("Texte")));
                }
            }
            const QString note = f.vs_get(i, 5).textOr();
            if (!note.isEmpty()) notes += nom + QStringLiteral(" : ") + note + QStringLiteral("\r\n");
            Total(f, i);
        }
        SansTotalSansModif(f, i);
    }
    rc->close();
    f.fldstrCompetence().setText(notes);
}

void ModificateursArchetype(frmFichePerso& f) {
    auto ac = f.app().BaseRegles->openTable(QStringLiteral("ArchetypeCompetence"));
    ac->setIndex(QStringLiteral("index"));
    for (int16_t i = 0; i < LignesCompetences; ++i) {
        if (utilisable(f, i)) {
            ac->seek(QStringLiteral("="), {Variant(f.InfoPerso.Archetype), f.vs_get(i, 0)});
            if (!ac->noMatch()) {
                f.vs_set(i, 2, cpText, ac->field(QStringLiteral("modif")));
                Total(f, i);
            }
        }
        SansTotalSansModif(f, i);
    }
    ac->close();
}

} // namespace skills
