/*
 * Draws a random physique for the wizard's physique page from a race's row of the rules table
 * Race. RetrouveRacePhysique reads the dice and base values. TirePhysique turns them into a height
 * in centimetres, a weight in kilograms and, for a creature of modified Intelligence above 2,
 * beauty, a birthday and a pick in each descriptive list. Generer_Click connects the two to the
 * page's controls. Every value comes from one random source in a fixed order of draws, so moving a
 * draw changes which roll feeds which value.
 */
#include "wizard/PhysiqueAleatoire.h"

#include "platform/db/Database.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

#include <algorithm>

namespace wizard {

namespace {

// One die: the draw scaled by the faces, floored, plus one; a draw of 0.5 on 6 faces gives
// floor(3) + 1 = 4.
int de(vb::RandomSource& rnd, double faces) {
    return int(vb::intFloor(rnd.next() * faces)) + 1;
}

// No year is drawn, so February always has 28 days.
int joursDuMois(int mois) {
    switch (mois) {
    case 2:
        return 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

} // namespace

QString TiragePhysique::date() const {
    return QString::number(jour) + QStringLiteral("/") + QString::number(mois);
}

std::optional<RacePhysique> RetrouveRacePhysique(db::Database& BaseRegles, const QString& race) {
    auto rs = BaseRegles.openTable(QStringLiteral("Race"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), {vb::Variant(race)});
    if (rs->noMatch()) return std::nullopt;
    // The dice columns are texts: their leading number counts.
    auto n = [&rs](const char* nom) { return rs->field(QString::fromUtf8(nom)).valueOr(); };
    RacePhysique r;
    r.tailledes = n("tailledes");
    r.taillehomme = n("taillehomme");
    r.taillefemme = n("taillefemme");
    r.poidsdes = n("poidsdes");
    r.poidshomme = n("poidshomme");
    r.poidsfemme = n("poidsfemme");
    rs->close();
    return r;
}

TiragePhysique TirePhysique(vb::RandomSource& rnd, const RacePhysique& race, bool masculin,
                            double intelligenceModifiee,
                            const std::array<int, NombreListesPhysique>& nombreEntrees) {
    TiragePhysique t;
    const double baseTaille = masculin ? race.taillehomme : race.taillefemme;
    const double basePoids = masculin ? race.poidshomme : race.poidsfemme;
    // The same height roll also feeds the weight below. Example: 2d10 rolling 3 and 7 gives 10,
    // and a base of 58 inches gives floor(2.54 × 68) = floor(172.72) = 172 cm.
    const int jet = de(rnd, race.tailledes) + de(rnd, race.tailledes);
    // The smallest races round down to nothing: a character still has a height and a weight, and the page
    // refuses less than 1.
    t.taille = std::max(1, int(vb::intFloor(2.54 * (baseTaille + jet))));
    int facteur;
    if (race.poidsdes == 0)
        facteur = 0;
    else if (race.poidsdes == 1)
        facteur = 1;
    else
        facteur = de(rnd, race.poidsdes) + de(rnd, race.poidsdes);
    // Pounds to kilograms: base 120, roll 10 and weight factor 5 give 120 + 50 = 170 lb, and
    // floor(77.11) = 77 kg.
    t.poids = std::max(1, int(vb::intFloor(0.45359237 * (basePoids + double(jet) * facteur))));

    // Written as a negation so that a NaN Intelligence also skips the details.
    if (!(intelligenceModifiee > 2)) return t;
    t.details = true;
    t.beaute = de(rnd, 6) + de(rnd, 6) + de(rnd, 6);
    t.mois = de(rnd, 12);
    t.jour = de(rnd, joursDuMois(t.mois));
    for (int i = 0; i < NombreListesPhysique; ++i) {
        const int reelles = nombreEntrees[i] - 1; // the empty first entry is never picked
        // Picks 1 to reelles: with 5 entries, floor(4 × draw) + 1 lies in 1 to 4. A list holding
        // at most its empty entry keeps -1.
        if (reelles >= 1) t.choix[i] = int(vb::intFloor(reelles * rnd.next())) + 1;
    }
    return t;
}

bool Generer_Click(shell::Application& app, ControlesPhysique& c) {
    bool ecrit = false;
    // ecrit turns true only when the lambda reaches its end; both refusals below return early and
    // leave it false.
    shell::rapporteErreurs(app, QStringLiteral("Generer_Click"), QStringLiteral("frmAssistant"), [&] {
        const QString race = c.CmbRace.Text();
        if (race.isEmpty()) {
            app.dialogues().MsgBox(QStringLiteral("Saisie de la race du personnage obligatoire"),
                                   ui::mb::Exclamation, app.TitreApplication);
            return;
        }
        const std::optional<RacePhysique> r = RetrouveRacePhysique(*app.BaseRegles, race);
        if (!r) {
            app.dialogues().MsgBox(QStringLiteral("La race ") + race +
                                       QStringLiteral(" est introuvable dans la base des règles."),
                                   ui::mb::Exclamation, app.TitreApplication);
            return;
        }
        std::array<ui::ComboBox*, NombreListesPhysique> listes{&c.CmbCheveux, &c.CmbYeux, &c.CmbDieu,
                                                               &c.CmbTitre, &c.CmbProfil};
        std::array<int, NombreListesPhysique> nombres{};
        for (int i = 0; i < NombreListesPhysique; ++i)
            nombres[i] = listes[i]->ListCount();
        // Any sex text other than exactly "Masculin" draws with the female bases.
        const TiragePhysique t = TirePhysique(app.rnd(), *r, c.CmbSexe.Text() == QStringLiteral("Masculin"),
                                              vb::leadingNumber(c.fldnIntModifie.Text()), nombres);
        c.fldnTaille.setText(QString::number(t.taille));
        c.fldnPoids.setText(QString::number(t.poids));
        if (t.details) {
            c.fldnBeaute.setText(QString::number(t.beaute));
            c.fldstrDate.setText(t.date());
            // A list the draw left at -1 keeps its current selection.
            for (int i = 0; i < NombreListesPhysique; ++i)
                if (t.choix[i] >= 0) listes[i]->setListIndex(t.choix[i]);
        }
        ecrit = true;
    });
    return ecrit;
}

} // namespace wizard
