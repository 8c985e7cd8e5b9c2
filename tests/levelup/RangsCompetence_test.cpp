#include "levelup/RangsCompetence.h"

#include "platform/ui/Grille.h"
#include "skills/GrilleDon.h"

#include <gtest/gtest.h>

using namespace levelup;

namespace {
Emplacement emp(int numero, uint32_t couleur, int tenus = 0, int ajoutes = 0) {
    Emplacement e;
    e.numero = numero;
    e.couleur = couleur;
    e.tenus = tenus;
    e.ajoutes = ajoutes;
    return e;
}
} // namespace

TEST(RangsCompetence, LimitesParLigne) {
    struct {
        uint32_t couleur;
        int ligne, attendu;
    } cas[] = {{marque::Classe, 1, 4}, {marque::Autre, 1, 4}, {0, 1, 2}, {marque::Stockee, 1, 2},
               {marque::Classe, 4, 7}, {marque::Autre, 4, 7}, {0, 4, 3}};
    for (const auto& c : cas)
        EXPECT_EQ(rangsMaximum(c.couleur, c.ligne), c.attendu) << c.couleur << " " << c.ligne;
}

TEST(RangsCompetence, PointDoubleAvecAbleLearner) {
    ui::Grille vsDon{QStringLiteral("vsDon")};
    vsDon.setCols(skills::coldon::Nombre);
    vsDon.setRows(2);
    EXPECT_EQ(PointDouble(vsDon), 2);
    vsDon.setRows(3);
    vsDon.setTextMatrix(2, skills::coldon::NomRegle, QStringLiteral("Able learner"));
    EXPECT_EQ(PointDouble(vsDon), 1);
    vsDon.setTextMatrix(2, skills::coldon::NomRegle, QStringLiteral("able learner"));
    EXPECT_EQ(PointDouble(vsDon), 2);
}

// Adds ranks to one slot until refused, as the right arrow does.
static int ajouteJusquauRefus(std::vector<Emplacement>& e, size_t i, int ligne, int aRepartir, int cout) {
    int n = 0;
    while (CanUp(e, i, ligne, aRepartir, cout)) {
        ++e[i].ajoutes;
        ++n;
    }
    return n;
}

TEST(RangsCompetence, QuatrePointsAuPremierNiveau) {
    struct {
        uint32_t couleur;
        int cout, attendu;
    } cas[] = {{marque::Classe, 2, 4}, {0, 2, 2}, {0, 1, 2}, {marque::Autre, 2, 2}, {marque::Autre, 1, 4}};
    for (const auto& c : cas) {
        std::vector<Emplacement> e{emp(5, c.couleur)};
        EXPECT_EQ(ajouteJusquauRefus(e, 0, 1, 4, c.cout), c.attendu) << c.couleur << " " << c.cout;
    }
    // Cross-class with plenty of points stops at the halved limit.
    std::vector<Emplacement> e{emp(5, 0)};
    EXPECT_EQ(ajouteJusquauRefus(e, 0, 1, 40, 2), 2);
    // Two cross-class skills share the four points: one rank each at cost 2, two each at cost 1.
    for (int cout : {2, 1}) {
        std::vector<Emplacement> deux{emp(5, 0), emp(6, 0)};
        const int a = ajouteJusquauRefus(deux, 0, 1, 4, cout);
        const int b = ajouteJusquauRefus(deux, 1, 1, 4, cout);
        EXPECT_EQ(a + b, cout == 1 ? 4 : 2) << cout;
    }
}

TEST(RangsCompetence, RefusDesEmplacementsInutilisesOuInactifs) {
    std::vector<Emplacement> e{emp(0, marque::Classe), emp(3, marque::Classe)};
    e[1].actif = false;
    EXPECT_FALSE(CanUp(e, 0, 1, 10, 2));
    EXPECT_FALSE(CanUp(e, 1, 1, 10, 2));
    EXPECT_FALSE(CanUp(e, 7, 1, 10, 2));
}

TEST(RangsCompetence, PointsNegatifsRefusentLAjout) {
    std::vector<Emplacement> e{emp(5, 0, 0, 2), emp(6, marque::Classe)};
    EXPECT_EQ(2 - pointsDepenses(e, 2), -2);
    EXPECT_FALSE(CanUp(e, 1, 1, 2, 2));
    EXPECT_TRUE(CanUp(e, 1, 1, 5, 2));
}

TEST(RangsCompetence, TexteEtRelecture) {
    std::vector<Emplacement> e{emp(5, marque::Classe, 1, 2), emp(9, 0), emp(17, 0, 0, 2)};
    const QString t = texteRangs(e, 2);
    EXPECT_EQ(t, QStringLiteral("5-2-2|17-4-2|"));
    EXPECT_EQ(texteRangs(e, 1), QStringLiteral("5-2-2|17-2-2|"));
    e[2].couleur = marque::Autre;
    EXPECT_EQ(texteRangs(e, 2), QStringLiteral("5-2-2|17-4-2|"));
    const auto lu = lisRangs(t + QStringLiteral("x-1|3-1|"));
    ASSERT_EQ(lu.size(), 2u);
    EXPECT_EQ(lu[1].numero, 17);
    EXPECT_EQ(lu[1].points, 4);
    EXPECT_EQ(lu[1].rangs, 2);
    EXPECT_TRUE(lisRangs(QString()).empty());
}

TEST(RangsCompetence, NiveauRouvertMontreSesRangs) {
    ui::Grille histo{QStringLiteral("vsHistoPerso")};
    histo.setCols(32);
    histo.setRows(5);
    histo.setTextMatrix(1, 10, QStringLiteral("5-4-4|17-2-1|99-2-2|"));
    histo.setTextMatrix(2, 10, QStringLiteral("5-1-1|"));
    histo.setTextMatrix(3, 10, QStringLiteral("17-4-2|"));
    histo.setTextMatrix(4, 10, QStringLiteral("5-1-1|"));
    std::vector<Emplacement> e{emp(5, marque::Classe), emp(17, 0), emp(0, 0)};
    const int avant = lisNiveaux(e, histo, 3);
    EXPECT_EQ(avant, 4 + 2 + 1); // skill 99 has no slot: its entry is ignored, points included
    EXPECT_EQ(e[0].tenus, 5);
    EXPECT_EQ(e[0].ajoutes, 0);
    EXPECT_EQ(e[1].tenus, 1);
    EXPECT_EQ(e[1].ajoutes, 2);
    EXPECT_EQ(e[2].tenus, 0);
    EXPECT_EQ(texteRangs(e, 2), QStringLiteral("17-4-2|"));
}

TEST(RangsCompetence, FlechesUnRangParPression) {
    // Slot 0 holds 3 ranks from earlier levels; the level's ranks read back already cost more than the
    // points.
    EditionRangs ed({emp(5, marque::Classe, 3, 0), emp(6, 0, 0, 2)}, 4, 3, 2);
    EXPECT_EQ(ed.restant(), -1);
    EXPECT_FALSE(ed.descend(0)); // held ranks stay
    EXPECT_EQ(ed.final(0), 3);
    EXPECT_FALSE(ed.monte(0));  // no points left
    EXPECT_TRUE(ed.descend(1)); // one press, one rank
    EXPECT_EQ(ed.restant(), 1);
    EXPECT_TRUE(ed.monte(0));
    EXPECT_EQ(ed.final(0), 4);
    EXPECT_EQ(ed.restant(), 0);
    EXPECT_EQ(ed.texte(), QStringLiteral("5-1-1|6-2-1|"));
    EXPECT_FALSE(ed.descend(9));
}
