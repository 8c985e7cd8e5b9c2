#include "sheet/LignesCapacitesCodees.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "records/InfoClasse.h"
#include "records/InfoRace.h"
#include "records/ProprietesSorts.h"
#include "rules/Tailles.h"
#include "sheet/LignesCapacites.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

#include <utility>

namespace sheet::lignes {

namespace {

using C = RegleLigne::Carac;

QString n(int v) {
    return QString::number(v);
}

int16_t niveau(frmFichePerso& f, const char16_t* classe) {
    return records::NiveauClasse(f.InfoPerso, QString::fromUtf16(classe));
}

// A mark repeated once per row of the feats grid that holds the feat.
QString marques(frmFichePerso& f, const char16_t* don, const std::function<QString()>& marque) {
    QString t;
    for (int k = NombreDon(f, QString::fromUtf16(don)); k > 0; --k)
        t += marque();
    return t;
}

// The ranks of a running row of the skills grids, read leniently (a leading number, else 0).
double rangs(frmFichePerso& f, int ligne) {
    return vb::writtenNumber(CelluleCompetence(f, ligne, 6));
}

// 0 up to 4 ranks, 2 from 5 to 24, 4 from 25 to 44.
double bonusRangs(double rangs) {
    return 2 * vb::intFloor((15 + rangs) / 20);
}

// The size's grapple modifier and the quadruped's 4, common to the trip, bull-rush and overrun lines.
int16_t taille(frmFichePerso& f) {
    return rules::ModifTailleLutte(f.InfoRace.Taille);
}
int16_t quadrupede(frmFichePerso& f) {
    return f.InfoRace.Quadripede != 0 ? 4 : 0;
}

// A melee manoeuvre resisted with the better of Strength and Dexterity.
QString resisteAvecMeilleure(frmFichePerso& f, int16_t bonus) {
    const double F = NombreCarac(f, C::For), D = NombreCarac(f, C::Dex);
    const int16_t M = vb::roundToInteger(D > F ? D : F);
    const int16_t base = vb::add16(bonus, taille(f));
    const int16_t defense =
        vb::add16(vb::add16(vb::add16(base, M), f.ModifDons.BonusStabilite), quadrupede(f));
    return vb::numberToText(F + base) + QStringLiteral(" (+") + n(defense);
}

QString chatimentTexte(frmFichePerso& f, int16_t degats) {
    return TexteCarac(f, C::Cha) + QStringLiteral(" au toucher et +") + n(degats);
}

} // namespace

bool formePrise(frmFichePerso& f) {
    return !f.InfoRace.RaceForme.isEmpty();
}

QString forme(frmFichePerso& f) {
    return f.InfoRace.RaceForme;
}

// From the twentieth monk level the fall has no limit, whatever the steps add up to.
QString chuteRalentie(frmFichePerso& f) {
    const rules::ModifDons& m = f.ModifDons;
    if (m.ChuteRalentieSansLimite != 0) return QStringLiteral("sans limite de hauteur");
    return QStringLiteral("de ") + n(m.ChuteRalentie) + QStringLiteral(" mètres");
}

QString efficaciteElementaire(frmFichePerso& f) {
    return f.InfoPerso.EnergieSorcier(1) + QStringLiteral(") : +") + n(f.ModifDons.EfficaciteElementaire);
}

QString dureePouvoirLame(frmFichePerso& f) {
    return vb::numberToText(NombreCarac(f, C::Cha) + niveau(f, u"Lame étincelante d'héronéus"));
}

QString incantationSournoise(frmFichePerso& f) {
    QString t = n(f.ModifDons.BonusIncantationDissimulee) + QStringLiteral(" aux DD des sorts");
    const int dons = NombreDon(f, QStringLiteral("Incantation dissimulée vaincre la RM")) +
                     NombreDon(f, QStringLiteral("Incantation dissimulée +2 pour vaincre la RM"));
    if (dons == 1)
        t += QStringLiteral(" et bonus de +2 pour vaincre la RM");
    else if (dons == 2)
        t += QStringLiteral(" et vaincre automatiquement la RM");
    return t;
}

QString chatimentKiai(frmFichePerso& f) {
    return TexteCarac(f, C::Cha) + QStringLiteral(" au toucher et +") + TexteCarac(f, C::Cha);
}

QString contactDouloureux(frmFichePerso& f) {
    return n(niveau(f, u"Ravageur implacable")) + QStringLiteral(", ") + n(f.ModifDons.NbContactDouloureux);
}

QString auraTerreur(frmFichePerso& f) {
    const int16_t nb = f.ModifDons.NbAuraTerreur;
    return n(nb) + QStringLiteral(" fois par jour, sur ") + n(vb::mul16(nb, 3));
}

QString coutPX(frmFichePerso& f) {
    const int16_t b = f.ModifDons.BonusVirtuelArme;
    return n(vb::mul16(vb::mul16(b, b), 40));
}

QString danseTournante(frmFichePerso& f) {
    return marques(f, u"Danse sans fatigue", [] { return QStringLiteral(" (sans fatigue)"); }) +
           QStringLiteral(": ") + n(f.ModifDons.NbDanseTournante);
}

QString ddProtection(frmFichePerso& f) {
    shell::Application& a = f.app();
    if (!a.BaseRegles) vb::raise(vb::err::ObjectRequired);
    return n(vb::add16(records::CaracSortDD(*a.BaseRegles, f, QStringLiteral("Magicien")), 18));
}

QString crocEnJambe(frmFichePerso& f) {
    return resisteAvecMeilleure(f, f.ModifDons.BonusCrocEnJambeDefense);
}

QString crocEnJambeDistance(frmFichePerso& f) {
    return vb::numberToText(NombreCarac(f, C::Dex) +
                            vb::add16(f.ModifDons.BonusCrocEnJambeDistance, taille(f)));
}

QString bousculade(frmFichePerso& f) {
    // Only Strength resists a bull rush.
    const double F = NombreCarac(f, C::For);
    const int16_t base = vb::add16(f.ModifDons.BonusBousculadeDefense, taille(f));
    const int16_t defense = vb::add16(base, f.ModifDons.BonusStabilite);
    return vb::numberToText(F + base) + QStringLiteral(" (+") + vb::numberToText(F + defense + quadrupede(f));
}

QString renversement(frmFichePerso& f) {
    return resisteAvecMeilleure(f, f.ModifDons.BonusRenversementDefense);
}

QString impositionDivinite(frmFichePerso& f) {
    return vb::numberToText(NombreCarac(f, C::Cha) * f.ModifDons.ImpositionMainsDivinite);
}

QString effetRage(frmFichePerso& f) {
    const rules::ModifDons& m = f.ModifDons;
    return n(m.BonusRageForceCon) + QStringLiteral("  Constitution : +") + n(m.BonusRageForceCon) +
           QStringLiteral("  Volonté : +") + n(m.BonusRageVolonte) + QStringLiteral("  CA : -") +
           n(m.MalusRageCA);
}

QString nombreChantVirtuose(frmFichePerso& f) {
    return n(niveau(f, u"Virtuose itinérant"));
}

QString ddChantQueteur(frmFichePerso& f) {
    // The rows before the first Performance row, then the Performance rows, and the scan stops after them
    // once a positive value was found. The bound is tested first so that the scan always ends.
    static const QString representation = QStringLiteral("Représentation (");
    const int derniere = NombreLignesCompetences(f) - 1;
    int16_t meilleure = 0;
    for (int i = 0; i <= derniere; ++i) {
        const bool estRepresentation = vb::instr(CelluleCompetence(f, i, 0), representation, false) > 0;
        if (!estRepresentation && meilleure != 0) break;
        if (!estRepresentation) continue;
        const QString& rg = CelluleCompetence(f, i, 6);
        if (vb::isNumericLocale(rg)) {
            const double v = vb::toNumberLocale(rg);
            if (v > meilleure) meilleure = vb::roundToInteger(v);
        }
    }
    return n(vb::add16(10, meilleure));
}

QString savoirBardique(frmFichePerso& f) {
    return vb::numberToText(NombreCarac(f, C::Int) + bonusRangs(rangs(f, 12)) +
                            f.ModifDons.BonusSavoirBardique);
}

QString ennemisJures(frmFichePerso& f) {
    using M = rules::ModifDons;
    // The monstrous humanoids stand between the humans and the dwarves, as the line has always shown them.
    static const std::pair<const char16_t*, int16_t M::*> ennemis[] = {
        {u"Aberration ", &M::EnnemiJureAberration},
        {u"Animal +", &M::EnnemiJureAnimal},
        {u"Créature artificielle +", &M::EnnemiJureCreatureArtificielle},
        {u"Créature magique +", &M::EnnemiJureCreatureMagique},
        {u"Dragon +", &M::EnnemiJureDragon},
        {u"Élémentaire +", &M::EnnemiJureElementaire},
        {u"Extérieur (Air) +", &M::EnnemiJureExterieurAir},
        {u"Extérieur (Bien) +", &M::EnnemiJureExterieurBien},
        {u"Extérieur (Chaos) +", &M::EnnemiJureExterieurChaos},
        {u"Extérieur (Eau) +", &M::EnnemiJureExterieurEau},
        {u"Extérieur (Feu) +", &M::EnnemiJureExterieurFeu},
        {u"Extérieur (Loi) +", &M::EnnemiJureExterieurLoi},
        {u"Extérieur (Mal) +", &M::EnnemiJureExterieurMal},
        {u"Extérieur (Natif) +", &M::EnnemiJureExterieurNatif},
        {u"Extérieur (Terre) +", &M::EnnemiJureExterieurTerre},
        {u"Fée +", &M::EnnemiJureFee},
        {u"Géant +", &M::EnnemiJureGeant},
        {u"Humanoïde (aquatique) +", &M::EnnemiJureHumanoideAquatique},
        {u"Humanoïde (elfe) +", &M::EnnemiJureHumanoideElfe},
        {u"Humanoïde (gnoll) +", &M::EnnemiJureHumanoideGnoll},
        {u"Humanoïde (gnome) +", &M::EnnemiJureHumanoideGnome},
        {u"Humanoïde (gobelinoïde) +", &M::EnnemiJureHumanoideGoblinoide},
        {u"Humanoïde (halfelin) +", &M::EnnemiJureHumanoideHalfelin},
        {u"Humanoïde (humain) +", &M::EnnemiJureHumanoideHumain},
        {u"Humanoïde monstrueux +", &M::EnnemiJureHumanoideMonstrueux},
        {u"Humanoïde (nain) +", &M::EnnemiJureHumanoideNain},
        {u"Humanoïde (orque) +", &M::EnnemiJureHumanoideOrque},
        {u"Humanoïde (reptilien) +", &M::EnnemiJureHumanoideReptilien},
        {u"Mort - vivant +", &M::EnnemiJureMortVivant},
        {u"Plante +", &M::EnnemiJurePlante},
        {u"Vase +", &M::EnnemiJureVase},
        {u"Vermine +", &M::EnnemiJureVermine},
    };
    QString t;
    for (const auto& [libelle, champ] : ennemis)
        if (f.ModifDons.*champ != 0) t += QString::fromUtf16(libelle) + n(f.ModifDons.*champ) + u' ';
    return t;
}

QString empathieSauvage(frmFichePerso& f) {
    return vb::numberToText(NombreCarac(f, C::Cha) + f.ModifDons.BonusEmpathieSauvage +
                            bonusRangs(rangs(f, 28)));
}

void compagnonsSupplementaires(frmFichePerso& f, const RegleLigne& r) {
    const int nombre = f.ModifDons.NbCompagnonsSupplementaires;
    for (int k = 1; k <= nombre; ++k)
        AjouteLigne(f, r, [&] {
            const int16_t niv = vb::sub16(niveau(f, u"Maître des bêtes"), vb::mul16(3, vb::checked16(k)));
            return n(vb::add16(vb::checked16(k), 1)) + QStringLiteral(" : ") + n(niv);
        });
}

QString escarmouche(frmFichePerso& f) {
    const int16_t des = f.ModifDons.DesEscarmouche;
    return n(des) + QStringLiteral("d6") + marques(f, u"Improved skirmish", [&] {
               return QStringLiteral(" (+") + n(vb::add16(des, 2)) +
                      QStringLiteral("d6 si déplacement de 6m)");
           });
}

QString caEscarmouche(frmFichePerso& f) {
    const int16_t ca = f.ModifDons.BonusCAEscarmouche;
    return n(ca) + marques(f, u"Improved skirmish", [&] {
               return QStringLiteral(" (+") + n(vb::add16(ca, 2)) + QStringLiteral(" si déplacement de 6m)");
           });
}

QString pouvoirCharisme(frmFichePerso& f) {
    return f.ModifDons.TexteDetectionMagie + QStringLiteral(": ") + TexteCarac(f, C::Cha);
}

QString sournois(frmFichePerso& f) {
    return n(f.ModifDons.DesAttaqueSournoise) + QStringLiteral("d6") +
           marques(f, u"Coup sacré", [] { return QStringLiteral(" (d8 contre les mauvais)"); });
}

QString chatimentsBienMal(frmFichePerso& f) {
    return n(vb::add16(f.ModifDons.NbChatimentBien, f.ModifDons.NbChatimentMal));
}

QString chatimentBien(frmFichePerso& f) {
    const rules::ModifDons& m = f.ModifDons;
    return chatimentTexte(
        f, vb::mul16(vb::add16(m.BonusCharge, m.BonusChatimentBien), vb::add16(m.BonusChatimentSupreme, 1)));
}

QString chatimentMal(frmFichePerso& f) {
    const rules::ModifDons& m = f.ModifDons;
    return chatimentTexte(f, vb::mul16(m.BonusCharge, vb::add16(m.BonusChatimentSupreme, 1))) +
           QStringLiteral(" aux dégâts") + marques(f, u"Variante paladin sans destrier", [&] {
               return QStringLiteral(" (+") +
                      n(vb::mul16(m.BonusCharge, vb::add16(m.BonusChatimentSupreme, 3))) +
                      QStringLiteral(" en charge)");
           });
}

QString impositionMains(frmFichePerso& f) {
    const double pv = records::EstSousType(f.InfoRace, QStringLiteral("Guardinal"))
                          ? vb::writtenNumber(f.fldnPointDeVie().Text())
                          : 0;
    return vb::numberToText(NombreCarac(f, C::Cha) * f.ModifDons.ImpositionMains + pv +
                            vb::mul16(3, niveau(f, u"Mystique céleste")));
}

} // namespace sheet::lignes
