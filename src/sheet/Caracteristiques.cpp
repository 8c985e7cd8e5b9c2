#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "records/InfoRace.h"
#include "sheet/EtapesFiche.h"
#include "sheet/FormeAnimale.h"
#include "sheet/NombresFiche.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

namespace sheet {

namespace {

int16_t bonusPVArtificiel(const QString& taille) {
    const std::pair<const char16_t*, int16_t> tailles[] = {{u"Petite", 10},      {u"Moyenne", 20},
                                                           {u"Grande", 30},      {u"Très grande", 40},
                                                           {u"Gigantesque", 60}, {u"Colossale", 80}};
    for (const auto& [nom, bonus] : tailles)
        if (taille == QString::fromUtf16(nom)) return bonus;
    return 0;
}

// The scores of an animal form replace the character's Strength, Dexterity and Constitution.
void formeAnimale(frmFichePerso& f, const QString& race) {
    auto rs = f.app().BaseRegles->openRecordset(
        QStringLiteral("SELECT \"For\", Dex, Con FROM Race WHERE RACE = ?"), {vb::Variant(race)});
    ModeSaut& s = f.Saut;
    auto colonne = [&](int i) {
        if (rs->eof()) vb::raise(3021, QStringLiteral("Aucun enregistrement en cours."));
        return rs->field(i).toInteger();
    };
    s.fait([&] { f.fldnFor().setText(texteFiche(colonne(0) + 10)); });
    s.fait([&] { f.fldnDex().setText(texteFiche(colonne(1) + 10)); });
    s.fait(
        [&] { f.EcartConstitution = vb::roundToInteger(colonne(2) + 10 - nombreFiche(f.fldnCon().Text())); });
    s.fait([&] { f.fldnCon().setText(texteFiche(colonne(2) + 10)); });
    rs->close();
}

void ajouteAuScore(frmFichePerso& f, ui::TextBox& score, int16_t plus) {
    f.Saut.fait([&] { score.setText(texteFiche(nombreFiche(score.Text()) + plus)); });
}

} // namespace

namespace etapes {

void CaracteristiquesDons(frmFichePerso& f) {
    ModeSaut& s = f.Saut;
    rules::ModifDons& m = f.ModifDons;

    // Trap finding's skill bonus; the stacking rule keeps one per target and type.
    for (int r = 1; r < f.vsDon().Rows(); ++r)
        if (f.vsDon().TextMatrix(r, 6) == QStringLiteral("Reconnaissance des subterfuges"))
            s.fait([&] {
                const QString valeur = u'+' + QString::number(m.BonusSubterfuges);
                rules::AjouteBonus(f.Bonus, valeur, QStringLiteral("Bonus Competence"),
                                   QStringLiteral("Fouille"), QStringLiteral("Aptitude"));
                rules::AjouteBonus(f.Bonus, valeur, QStringLiteral("Bonus Competence"),
                                   QStringLiteral("Psychologie"), QStringLiteral("Aptitude"));
            });

    // The armour-class parts are settled before the rage and frenzy change the miscellaneous part.
    ClasseArmurePremierGroupe(f);

    f.EcartConstitution = 0;
    const ui::Grille& g = f.vsCapacitePerso();
    // A form sets the base scores: it goes first, so that what rage and frenzy add is kept whatever the
    // order of the grid.
    for (int r = 1; r < g.Rows() && g.Cols() > 10; ++r)
        if (g.TextMatrix(r, 10) == f.InfoPerso.Nom && g.TextMatrix(r, 7) == cleFormeAnimale())
            s.fait([&] { formeAnimale(f, g.TextMatrix(r, 8)); });
    for (int r = 1; r < g.Rows() && g.Cols() > 10; ++r) {
        if (g.TextMatrix(r, 10) != f.InfoPerso.Nom) continue;
        const QString& cle = g.TextMatrix(r, 7);
        if (cle == QStringLiteral("Rage de barbare")) {
            ajouteAuScore(f, f.fldnFor(), m.BonusRageForceCon);
            ajouteAuScore(f, f.fldnCon(), m.BonusRageForceCon);
            s.fait([&] {
                m.DureeRage = vb::sub16(m.DureeRage, int16_t(vb::intFloor(m.BonusRageForceCon / 2.0)));
            });
            s.fait([&] { m.CADivers = vb::sub16(m.CADivers, m.MalusRageCA); });
            s.fait([&] { m.JSVolonte = vb::add16(m.JSVolonte, m.BonusRageVolonte); });
        } else if (cle == QStringLiteral("Frénésie")) {
            ajouteAuScore(f, f.fldnFor(), m.BonusFrenesie);
            s.fait([&] { m.CADivers = vb::sub16(m.CADivers, 4); });
        }
    }

    auto lignes = f.lignesCarac();
    const int16_t modifs[6] = {m.For, m.Dex, m.Con, m.Int, m.Sag, m.Cha};
    for (int i = 0; i < 6; ++i)
        ajouteAuScore(f, lignes[i].score, modifs[i]);
    for (auto& l : lignes)
        s.fait([&] {
            l.total.setText(texteFiche(nombreFiche(l.score.Text()) + vb::writtenNumber(l.divers1.Text()) +
                                       vb::writtenNumber(l.divers2.Text())));
        });

    // Creatures that lack an ability, in this order (a later one wins).
    const records::InfoRace& race = f.InfoRace;
    const QString tiret = QStringLiteral("-");
    if (f.InfoPerso.Archetype == QStringLiteral("Squelette") ||
        f.InfoPerso.Archetype == QStringLiteral("Zombi")) {
        f.fldnTotalSag().setText(QStringLiteral("10"));
        f.fldnTotalInt().setText(tiret);
        f.fldnTotalCha().setText(QStringLiteral("1"));
    }
    if (race.Type == QStringLiteral("Vermine") || race.Race == QStringLiteral("Lémure"))
        f.fldnTotalInt().setText(tiret);
    if (race.Type == QStringLiteral("Mort-vivant")) f.fldnTotalCon().setText(tiret);
    if (race.Type == QStringLiteral("Créature artificielle") &&
        !records::EstSousType(race, QStringLiteral("Créature artificielle vivante"))) {
        f.fldnTotalCon().setText(tiret);
        s.fait([&] { m.BonusPV = vb::add16(m.BonusPV, bonusPVArtificiel(race.Taille)); });
        if (race.Race == QStringLiteral("Horreur chasseresse") ||
            race.Race.contains(QStringLiteral("Golem"), Qt::CaseInsensitive))
            f.fldnTotalInt().setText(tiret);
    }
    if (records::EstSousType(race, QStringLiteral("Intangible"))) f.fldnTotalFor().setText(tiret);

    for (auto& l : lignes)
        s.fait([&] { l.bonus.setText(QString::number(records::ModifCarac(l.total.Text()))); });

    // Armour that caps the Dexterity bonus below the score's modifier marks the Dexterity boxes.
    rules::InfoObjet& t = f.TotalObjets;
    if (!t.BonusDexMax.isNull()) {
        s.fait([&] { t.BonusDexMax = vb::Variant(t.BonusDexMax.toDouble() + m.BonusDexMax); });
        if (s.si([&] { return records::ModifCarac(f.fldnDex().Text()) > t.BonusDexMax.toDouble(); })) {
            f.fldnDex().setFontItalic(true);
            f.FldnBonusDex().setFontItalic(true);
        }
    }
}

} // namespace etapes

} // namespace sheet
