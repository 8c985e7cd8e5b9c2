#include "sheet/DonsPlusFixture.h"

#include "platform/ui/Couleurs.h"
#include "skills/GrilleDon.h"

namespace {

using namespace testfiche;
namespace col = skills::coldon;

QString q(const char16_t* t) {
    return QString::fromUtf16(t);
}

class DonsDomaineForme : public DonsPlusFixture {
protected:
    void tousLesDonsDeDomaine() {
        for (const char16_t* d : {u"Esquive instinctive", u"Réflexes surhumains ", u"Tir à bout portant",
                                  u"Emprise sur les Morts-Vivants", u"Vigueur surhumaine",
                                  u"Combat en aveugle", u"Extension de durée", u"Ecriture de parchemins",
                                  u"Domaine sorts", u"Science de l\u2019initiative"})
            don(q(d));
    }
    QStringList avecDomaines(const QStringList& domaines) {
        sheet::frmFichePerso& f = prepare();
        for (int k = 0; k < 4; ++k)
            f.InfoPerso.Domaine(k + 1) = domaines.value(k);
        reconstruit();
        return lignes();
    }
};

TEST_F(DonsDomaineForme, DomainFeatsFollowTheTableOrderOncePerDomainWithExactNames) {
    tousLesDonsDeDomaine();
    const QString esquive = q(u"Esquive instinctive|Domaine(Destin||1|Don de classe");
    const QString initiative = q(u"Science de l\u2019initiative|Domaine(Temps||1|Don de classe");
    const struct {
        QStringList domaines;
        QStringList attendu;
    } cas[] = {
        {{}, {}},
        {{q(u"Guerre"), q(u"Soleil")}, {}},
        // The slot order does not matter, the table's does.
        {{q(u"Temps"), q(u"Destin")}, {esquive, initiative}},
        {{QString(), q(u"Destin"), QString(), q(u"Temps")}, {esquive, initiative}},
        {{q(u"Temps"), q(u"Temps")}, {initiative}},
        {{q(u"temps")}, {}},
        {{q(u"Drows")}, {q(u"Réflexes surhumains |Domaine(Drows||1|Don de classe")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.domaines.join(u',').toStdString());
        EXPECT_EQ(avecDomaines(c.domaines), c.attendu);
    }
}

TEST_F(DonsDomaineForme, DomainRowKeepsTheTableTextAsRuleNameAndIsStyledAsGranted) {
    tousLesDonsDeDomaine();
    avecDomaines({q(u"Drows"), q(u"Nains")});
    const ui::Grille& g = fiche().vsDon();
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, col::NomRegle), q(u"Réflexes surhumains "));
    EXPECT_EQ(g.TextMatrix(1, col::Explication), q(u"Effet de Réflexes surhumains "));
    EXPECT_EQ(g.TextMatrix(1, col::Source), q(u"Manuel"));
    EXPECT_EQ(g.couleurTexte(1, col::Origine), ui::couleur::Vert);
    EXPECT_TRUE(g.gras(1, col::Origine));
    EXPECT_EQ(g.TextMatrix(2, col::Origine), q(u"Domaine(Nains"));
}

TEST_F(DonsDomaineForme, AMissingDomainFeatIsSkippedAndLaterPairsStillCount) {
    don(q(u"Science de l\u2019initiative"));
    EXPECT_EQ(avecDomaines({q(u"Destin"), q(u"Temps")}),
              QStringList{q(u"Science de l\u2019initiative|Domaine(Temps||1|Don de classe")});
}

TEST_F(DonsDomaineForme, FormFeatsKeepExtraordinarySpecialAttacksAndListedKinds) {
    genreListe(q(u"Combat"));
    donDetaille(q(u"Étreinte"), {q(u"Attaque spéciale"), q(u"Ext")});
    donDetaille(q(u"Souffle"), {q(u"Attaque spéciale"), q(u"Sur")});
    donDetaille(q(u"Rage"), {q(u"Attaque spéciale"), q(u"Sur"), q(u"Combat")});
    donDetaille(q(u"Pistage"), {q(u"Générale"), q(u"Ext"), q(u"Divers")});
    donDetaille(q(u"Vigilance"), {q(u"Générale"), q(u"Ext"), q(u"Combat")});
    donDetaille(q(u"Charge"), {QString(), q(u"Ext")});
    donsDeLigne(q(u"Race"), q(u"Ours d'Ombre"),
                {q(u"Étreinte"), QString(), q(u"Souffle"), q(u"Rage"), q(u"Inconnu"), q(u"Pistage"),
                 q(u"Vigilance"), q(u"Charge")});
    sheet::frmFichePerso& f = prepare();
    capacite(f.vsCapacitePerso(), q(u"Kael"), q(u"Transformation animale"), q(u"Ours d'Ombre"));
    reconstruit();
    const QString origine = q(u"|Transformation animale||100|Don de transformation");
    EXPECT_EQ(lignes(),
              (QStringList{q(u"Étreinte") + origine, q(u"Rage") + origine, q(u"Vigilance") + origine}));
    EXPECT_EQ(f.vsDon().couleurTexte(1, col::Origine), ui::couleur::Vert);
    EXPECT_EQ(f.vsDon().TextMatrix(1, col::NomRegle), q(u"Étreinte"));
}

TEST_F(DonsDomaineForme, FormRowsNeedAnActiveFormOfThisCharacterWithARace) {
    genreListe(q(u"Combat"));
    donDetaille(q(u"Vigilance"), {q(u"Générale"), q(u"Ext"), q(u"Combat")});
    donsDeLigne(q(u"Race"), q(u"Loup"), {q(u"Vigilance")});
    donsDeLigne(q(u"Race"), q(u"Vide"), {});
    sheet::frmFichePerso& f = prepare();
    ui::Grille& g = f.vsCapacitePerso();
    capacite(g, q(u"Kaela"), q(u"Transformation animale"), q(u"Loup"));
    capacite(g, q(u"Kael"), q(u"Transformation élémentaire"), q(u"Loup"));
    capacite(g, q(u"Kael"), q(u"Transformation animale"), q(u"Vide"));
    capacite(g, q(u"Kael"), q(u"Transformation animale"), q(u"Sans race"));
    reconstruit();
    EXPECT_EQ(lignes(), QStringList());
    // Two forms each list their feats.
    capacite(g, q(u"Kael"), q(u"Transformation animale"), q(u"Loup"));
    capacite(g, q(u"Kael"), q(u"Transformation animale"), q(u"Loup"));
    reconstruit();
    EXPECT_EQ(lignes().size(), 2);
}

TEST_F(DonsDomaineForme, FormRowsSortBelowLevelsAndDomainRowsAmongLevelOne) {
    tousLesDonsDeDomaine();
    genreListe(q(u"Combat"));
    donDetaille(q(u"Vigilance"), {q(u"Générale"), q(u"Ext"), q(u"Combat")});
    don(q(u"Robustesse"));
    don(q(u"Talent"));
    donsDeLigne(q(u"Race"), q(u"Loup"), {q(u"Vigilance")});
    progressionDons(q(u"Moine"), 1, {q(u"Robustesse")});
    progressionDons(q(u"Moine"), 2, {q(u"Talent")});
    sheet::frmFichePerso& f = construit(Perso().avec({{q(u"Moine"), 2}}, {q(u"Moine"), q(u"Moine")}));
    f.InfoPerso.Domaine(1) = q(u"Elfes");
    capacite(f.vsCapacitePerso(), q(u"Kael"), q(u"Transformation animale"), q(u"Loup"));
    reconstruit();
    EXPECT_EQ(noms(),
              (QStringList{q(u"Robustesse"), q(u"Tir à bout portant"), q(u"Talent"), q(u"Vigilance")}));
}

} // namespace
