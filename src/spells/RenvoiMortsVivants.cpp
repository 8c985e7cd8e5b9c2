#include "spells/RenvoiMortsVivants.h"

#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "records/InfoClasse.h"
#include "sheet/LignesCapacites.h"
#include "sheet/frmFichePerso.h"
#include "spells/ConstructionPage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace spells {

namespace {

using M = rules::ModifDons;
using Champ = int16_t M::*;

// The turnings or commands per day of a kind of creature, in their fixed order.
constexpr std::array<Champ, 9> RenvoiCreatures{&M::NbRenvoiVases,
                                               &M::NbRenvoiTerre,
                                               &M::NbRenvoiFeu,
                                               &M::NbRenvoiEau,
                                               &M::NbRenvoiAir,
                                               &M::NbRenvoiReptiles,
                                               &M::NbRenvoiLycanthropes,
                                               &M::NbIntimidationVegetaux,
                                               &M::NbIntimidationAraignees};

enum class Effet { PlusNiveau, PlusUn, PlusDeux, Creatures, AuMoinsCinq };

struct PouvoirDomaine {
    const char16_t* domaine;
    Champ champ;
    Effet effet;
};

// The domains' powers, in the order they apply.
constexpr std::array<PouvoirDomaine, 26> Pouvoirs{{
    {u"Voyage", &M::DureeDomaineVoyage, Effet::PlusNiveau},
    {u"Protection", &M::BonusDomaineProtection, Effet::PlusNiveau},
    {u"Force", &M::BonusDomaineForce, Effet::PlusNiveau},
    {u"Destruction", &M::BonusChatimentDestruction, Effet::PlusNiveau},
    {u"Orques", &M::BonusChatimentOrques, Effet::PlusNiveau},
    {u"Connaissance", &M::NLSDivination, Effet::PlusUn},
    {u"Bien", &M::NLSBien, Effet::PlusUn},
    {u"Artisanat", &M::NLSCreation, Effet::PlusUn},
    {u"Chaos", &M::NLSChaos, Effet::PlusUn},
    {u"Guerison", &M::NLSGuerison, Effet::PlusUn},
    {u"Loi", &M::NLSLoi, Effet::PlusUn},
    {u"Gnomes", &M::NLSIllusion, Effet::PlusUn},
    {u"Tyrannie", &M::DDCoercition, Effet::PlusDeux},
    {u"Illusion", &M::NLSIllusion, Effet::PlusUn},
    {u"Mal", &M::NLSMal, Effet::PlusUn},
    {u"Soleil", &M::NbRenvoiSupreme, Effet::PlusUn},
    // Each element turns its opposite.
    {u"Eau", &M::NbRenvoiFeu, Effet::Creatures},
    {u"Lune", &M::NbRenvoiLycanthropes, Effet::Creatures},
    {u"Air", &M::NbRenvoiTerre, Effet::Creatures},
    {u"Tempête", &M::ResistanceElectricite, Effet::AuMoinsCinq},
    {u"Vases", &M::NbRenvoiVases, Effet::Creatures},
    {u"Feu", &M::NbRenvoiEau, Effet::Creatures},
    {u"Terre", &M::NbRenvoiAir, Effet::Creatures},
    {u"Reptiles", &M::NbRenvoiReptiles, Effet::Creatures},
    {u"Flore", &M::NbIntimidationVegetaux, Effet::Creatures},
    {u"Araignées", &M::NbIntimidationAraignees, Effet::Creatures},
}};

// Every field the page adds to: put back before each build.
constexpr std::array<Champ, 25> ChampsPage{&M::DureeDomaineVoyage,
                                           &M::BonusDomaineProtection,
                                           &M::BonusDomaineForce,
                                           &M::BonusChatimentDestruction,
                                           &M::BonusChatimentOrques,
                                           &M::NLSDivination,
                                           &M::NLSBien,
                                           &M::NLSCreation,
                                           &M::NLSChaos,
                                           &M::NLSGuerison,
                                           &M::NLSLoi,
                                           &M::NLSIllusion,
                                           &M::NLSMal,
                                           &M::DDCoercition,
                                           &M::NbRenvoiSupreme,
                                           &M::ResistanceElectricite,
                                           &M::NbRenvoiVases,
                                           &M::NbRenvoiTerre,
                                           &M::NbRenvoiFeu,
                                           &M::NbRenvoiEau,
                                           &M::NbRenvoiAir,
                                           &M::NbRenvoiReptiles,
                                           &M::NbRenvoiLycanthropes,
                                           &M::NbIntimidationVegetaux,
                                           &M::NbIntimidationAraignees};
constexpr std::array<Champ, 3> ChampsRenvoi{&M::DVMaitriseMortsVivants, &M::NbPouvoirMort,
                                            &M::DesPouvoirMort};

bool egal(const QString& a, const char16_t* b) {
    return a.compare(QString::fromUtf16(b), Qt::CaseInsensitive) == 0;
}

bool egalUn(const QString& a, std::initializer_list<const char16_t*> noms) {
    for (const char16_t* n : noms)
        if (egal(a, n)) return true;
    return false;
}

int16_t nombre(const QString& texte) {
    return vb::roundToInteger(vb::writtenNumber(texte));
}

int16_t charisme(const ConstructionPage& p) {
    return nombre(p.f.FldnBonusCha().Text());
}

// The clerics whose turning the rules take away.
bool pretreSansRenvoi(const ConstructionPage& p, int16_t V) {
    for (const LigneDon& d : p.dons)
        if (d.nom == QStringLiteral("Variante prêtre sans renvoi")) return true;
    for (const LigneDon& d : p.dons)
        if (d.nom == QStringLiteral("Sort drider") && d.parametre == QStringLiteral("Prêtre") && V == 6)
            return true;
    const QString& race = p.f.InfoRace.Race;
    return (V == 10 && race == QStringLiteral("Ghaele")) ||
           (V == 12 && race == QStringLiteral("Archon messager")) ||
           (V == 22 && race == QStringLiteral("Ange solar")) ||
           (V == 14 && race == QStringLiteral("Ange planétar"));
}

void prepareGrille(ui::Grille& g) {
    if (g.Cols() == 12) return;
    const QStringList titres{
        QStringLiteral("1d20 + Mag "), QStringLiteral("0 ou -"),  QStringLiteral("01-03"),
        QStringLiteral("04-06"),       QStringLiteral("07-09"),   QStringLiteral("10-12"),
        QStringLiteral("13-15"),       QStringLiteral("16-18"),   QStringLiteral("19-21"),
        QStringLiteral("22 et +"),     QStringLiteral("Nb/jour"), QStringLiteral("Efficacité")};
    g.setCols(int(titres.size()));
    for (int c = 0; c < titres.size(); ++c) {
        g.setTextMatrix(0, c, titres.at(c));
        g.setColWidth(c, c == 0 ? 1300 : c <= 9 ? 840 : 1200);
    }
}

// The skill cell that raises the turning check. Skills grids without that row (no skills listed yet) read
// as 0 rather than stopping the whole page.
QString celluleCompetence(sheet::frmFichePerso& f) {
    constexpr int Ligne = 17, Colonne = 6;
    if (f.vsComp(0).Rows() == 0 || Ligne >= sheet::NombreLignesCompetences(f)) return QString();
    return sheet::CelluleCompetence(f, Ligne, Colonne);
}

void cachePanneau(sheet::frmFichePerso& f) {
    f.frameVadeRetro().setVisible(false);
    f.FrameSort().setTop(2880);
    f.FrameSort().setHeight(7300);
    f.vsSortClasse(0).setHeight(5000);
    f.vsSortClasse(1).setHeight(5000);
}

} // namespace

int16_t partRenvoi(const ConstructionPage& p, const QString& classe, int16_t V) {
    if (egalUn(classe, {u"Prêtre", u"Prêtre cloîtré"})) return pretreSansRenvoi(p, V) ? int16_t(0) : V;
    if (egalUn(classe, {u"Nécromancien véritable", u"PRÊTRE DE GUERRE", u"Maître de la lumière",
                        u"SERVITEUR RADIEUX DE PÉLOR", u"EXORCISTE CONSACRÉ", u"EMISSAIRE DE MYRKUL",
                        u"YATHRINSHEE", u"Maître des suaires"}))
        return V;
    if (egalUn(classe, {u"CHAMAN", u"CHEVALIER NOIR"})) return std::max<int16_t>(vb::sub16(V, 2), 0);
    if (egal(classe, u"Prêtre déicide")) return V > 1 ? V : int16_t(0);
    if (egal(classe, u"PALADIN")) return std::max<int16_t>(vb::sub16(V, 3), 0);
    return 0;
}

void pouvoirsDomaines(ConstructionPage& p) {
    sheet::frmFichePerso& f = p.f;
    M& m = f.ModifDons;
    // The first build after a recomputation keeps the record as it was; every later one starts from it.
    if (!f.ModifDonsAvantPage) {
        f.ModifDonsAvantPage = m;
    } else {
        for (Champ c : ChampsPage)
            m.*c = (*f.ModifDonsAvantPage).*c;
        for (Champ c : ChampsRenvoi)
            m.*c = (*f.ModifDonsAvantPage).*c;
    }
    const int16_t L = records::NiveauClasse(f.InfoPerso, QStringLiteral("Prêtre"));
    const int16_t cha = charisme(p);
    for (const PouvoirDomaine& d : Pouvoirs) {
        if (!records::EstDomainePerso(f.InfoPerso, QString::fromUtf16(d.domaine))) continue;
        int16_t& v = m.*(d.champ);
        switch (d.effet) {
        case Effet::PlusNiveau:
            v = vb::add16(v, L);
            break;
        case Effet::PlusUn:
            v = vb::add16(v, 1);
            break;
        case Effet::PlusDeux:
            v = vb::add16(v, 2);
            break;
        case Effet::Creatures:
            v = vb::add16(vb::add16(cha, v), 3);
            break;
        case Effet::AuMoinsCinq:
            v = std::max<int16_t>(v, 5);
            break;
        }
    }
}

void panneauRenvoi(ConstructionPage& p) {
    sheet::frmFichePerso& f = p.f;
    M& m = f.ModifDons;
    ui::Grille& g = f.vsVadeRetro();
    prepareGrille(g);
    f.frameVadeRetro().setCaption(QStringLiteral("Renvoi ou intimidation des morts-vivants"));
    f.FrameSort().setCaption(QStringLiteral("Sorts"));
    int16_t& R = p.niveauRepousseur;
    if (R <= 0) {
        cachePanneau(f);
        return;
    }
    const int16_t cha = charisme(p);
    int16_t E = 0;
    for (const LigneDon& d : p.dons) {
        // The domain's free feat is Extra Turning under another name: four more attempts of every kind.
        if (d.nom == QStringLiteral("Emprise sur les Morts-Vivants") ||
            d.nom == QStringLiteral("Renvois supplémentaires")) {
            E = vb::add16(E, 4);
            for (Champ c : RenvoiCreatures)
                if (m.*c != 0) m.*c = vb::add16(m.*c, 4);
        } else if (d.nom == QStringLiteral("Science du renvoi")) {
            R = vb::add16(R, 1);
        } else if (d.nom == QStringLiteral("Renvois suprême supplémentaires")) {
            m.NbRenvoiSupreme = vb::add16(vb::add16(cha, m.NbRenvoiSupreme), 2);
        }
    }
    for (const char16_t* mort : {u"Mort", u"Mort aqueuse"})
        if (records::EstDomainePerso(f.InfoPerso, QString::fromUtf16(mort))) {
            m.NbPouvoirMort = vb::add16(m.NbPouvoirMort, 1);
            m.DesPouvoirMort = records::NiveauClasse(f.InfoPerso, QStringLiteral("Prêtre"));
        }
    if (egalUn(f.InfoPerso.Alignement, {u"Loyal Mauvais", u"Neutre Mauvais", u"Chaotique Mauvais",
                                        u"Loyal Neutre", u"Neutre", u"Chaotique Neutre"})) {
        m.DVMaitriseMortsVivants = vb::add16(m.DVMaitriseMortsVivants, R);
        for (const LigneDon& d : p.dons) {
            if (d.nom == QStringLiteral("Commandant des morts-vivants"))
                m.DVMaitriseMortsVivants = vb::add16(m.DVMaitriseMortsVivants, R);
            else if (d.nom == QStringLiteral("Maître des morts-vivants"))
                m.DVMaitriseMortsVivants = vb::add16(m.DVMaitriseMortsVivants, vb::mul16(3, R));
        }
    }
    R = vb::add16(R, f.TotalObjets.RejetMortsVivantsAccru);

    f.frameVadeRetro().setVisible(true);
    f.frameVadeRetro().setTop(2880);
    f.FrameSort().setTop(3870);
    f.FrameSort().setHeight(6410);
    g.AddItem(QString());
    const double K = vb::writtenNumber(celluleCompetence(f));
    const int16_t test = vb::add16(cha, vb::mul16(2, vb::checked16(int64_t(std::floor((K + 15) / 20)))));
    g.setTextMatrix(1, 0, QStringLiteral("... + ") + QString::number(test));
    for (int j = 1; j <= g.Cols() - 3; ++j)
        g.setTextMatrix(1, j, QString::number(vb::add16(vb::sub16(R, 5), int16_t(j))));
    f.LabNivRepousseur().setCaption(QString::number(R));
    f.LabVadeRetronb().setCaption(QString::number(vb::add16(vb::add16(cha, 3), E)));
    f.LabVadeRetroEfficacite().setCaption(QStringLiteral("2d6 + ") + QString::number(vb::add16(cha, R)));
    g.setTextMatrix(1, 10, f.LabVadeRetronb().Caption());
    g.setTextMatrix(1, 11, f.LabVadeRetroEfficacite().Caption());
    f.vsSortClasse(0).setHeight(4000);
    f.vsSortClasse(1).setHeight(4000);
}

} // namespace spells
