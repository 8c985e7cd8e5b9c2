/*
 * Tests the grid helpers that move feats between a level's history row and the dialog's grids.
 * remplisDons lists the feats held up to a level, vsDerNiveau marks the chosen level's rows, and
 * ExistInDon looks a feat up. ajouteDon and enleveDon move rows between the offered grid vs2 and
 * the held grid vs1, donsDuNiveau counts a level's feats, and ecrisNiveau writes a level back into
 * the history. The fixture gives the history 32 columns and 5 rows and prepares vs1 and vs2. Its
 * don helper writes the k-th feat and choice of a history row, and disponible appends an offered
 * row to vs2 and returns its index.
 */
#include "levelup/DonsNiveau.h"

#include "platform/ui/Grille.h"

#include <gtest/gtest.h>

using namespace levelup;

namespace {

struct Grilles : ::testing::Test {
    ui::Grille histo{QStringLiteral("vsHistoPerso")};
    ui::Grille vs1{QStringLiteral("vs1")};
    ui::Grille vs2{QStringLiteral("vs2")};

    void SetUp() override {
        histo.setCols(32);
        histo.setRows(5);
        prepareGrilles(vs1, vs2);
    }
    void don(int r, int k, const QString& nom, const QString& choix = {}) {
        // Feat k and its choice go in parallel column runs that start at PremierDon and
        // PremierChoix.
        histo.setTextMatrix(r, colniv::PremierDon + k, nom);
        histo.setTextMatrix(r, colniv::PremierChoix + k, choix);
    }
    int disponible(const QString& nom, const QString& choix = {}) {
        // The pre-growth row count is the index of the appended row.
        const int n = vs2.Rows();
        vs2.setRows(n + 1);
        vs2.setTextMatrix(n, col2::Affiche, nomAffiche(nom, choix));
        vs2.setTextMatrix(n, col2::Nom, nom);
        vs2.setTextMatrix(n, col2::Choix, choix);
        return n;
    }
};

} // namespace

TEST_F(Grilles, ListeLesDonsJusquAuNiveauChoisi) {
    // Level 3 reads history rows 1 to 3, so Esquive in row 4 is left out. The empty slots before
    // slot 3 do not stop the scan.
    don(1, 0, QStringLiteral("Vigilance"));
    don(1, 3, QStringLiteral("Arme de prédilection"), QStringLiteral("Épée longue")); // after an empty cell
    don(3, 0, QStringLiteral("Inconnu"));
    don(4, 0, QStringLiteral("Esquive"));
    // Only Vigilance gets a kind and a source from the lookup. A null lookup leaves Inconnu's kind
    // empty.
    remplisDons(vs1, histo, 3, [](const QString& nom) -> std::optional<std::pair<QString, QString>> {
        if (nom == QStringLiteral("Vigilance"))
            return std::pair{QStringLiteral("Général"), QStringLiteral("MdJ")};
        return std::nullopt;
    });
    // Three feats plus the header, ordered by shown text: the weapon feat first, then Inconnu,
    // then Vigilance.
    ASSERT_EQ(vs1.Rows(), 4);
    EXPECT_EQ(vs1.TextMatrix(1, col1::Affiche), QStringLiteral("Arme de prédilection [Épée longue]"));
    EXPECT_EQ(vs1.TextMatrix(2, col1::Affiche), QStringLiteral("Inconnu"));
    EXPECT_EQ(vs1.TextMatrix(2, col1::Genre), QString());
    EXPECT_EQ(vs1.TextMatrix(3, col1::Genre), QStringLiteral("Général"));
    EXPECT_EQ(vs1.TextMatrix(3, col1::Niveau), QStringLiteral("1"));
    // Inconnu, the only level-3 feat, gets one back colour in both checked columns, while the
    // level-1 row keeps another.
    vsDerNiveau(vs1, 3);
    EXPECT_EQ(vs1.Cell(ui::flex::cpBackColor, 2, 0).valueOr(), double(0xFF00));
    EXPECT_EQ(vs1.Cell(ui::flex::cpBackColor, 2, 6).valueOr(), double(0xFF00));
    EXPECT_EQ(vs1.Cell(ui::flex::cpBackColor, 1, 0).valueOr(), double(0xFFFFFF));
}

TEST_F(Grilles, ExistInDonPremiereDerniereEtEnTeteSeule) {
    // An empty grid finds nothing.
    EXPECT_FALSE(ExistInDon(QStringLiteral("Vigilance"), {}, vs1));
    for (const char* n : {"Vigilance", "Attaque en puissance", "Esquive", "endurance"}) {
        const int r = vs1.Rows();
        vs1.setRows(r + 1);
        vs1.setTextMatrix(r, 0, QString::fromUtf8(n));
    }
    const int r = vs1.Rows();
    vs1.setRows(r + 1);
    vs1.setTextMatrix(r, 0, QStringLiteral("Arme de prédilection [Dague]"));
    // After the case-counting sort "endurance" is last and "Arme..." first.
    EXPECT_TRUE(ExistInDon(QStringLiteral("Endurance"), {}, vs1));
    EXPECT_EQ(vs1.TextMatrix(vs1.Rows() - 1, 0), QStringLiteral("endurance"));
    // The choice also matches regardless of case. A row that has a choice is not found without
    // one, or with a different one.
    EXPECT_TRUE(ExistInDon(QStringLiteral("Arme de prédilection"), QStringLiteral("dague"), vs1));
    EXPECT_EQ(vs1.TextMatrix(1, 0), QStringLiteral("Arme de prédilection [Dague]"));
    EXPECT_FALSE(ExistInDon(QStringLiteral("Arme de prédilection"), {}, vs1));
    EXPECT_FALSE(ExistInDon(QStringLiteral("Arme de prédilection"), QStringLiteral("Épée"), vs1));
}

// The dialog's grids show French names over some keys: a lookup by key columns finds them, a lookup by the
// shown name does not.
TEST_F(Grilles, ExistInDonParLesColonnesCles) {
    // This key is misspelled, and affichePropre below replaces only the shown name the function
    // returns non-empty for.
    don(1, 0, QStringLiteral("Couroux terrifiant"));
    don(1, 1, QStringLiteral("Arme de prédilection"), QStringLiteral("Dague"));
    don(2, 0, QStringLiteral("Vigilance"));
    // The lookup returns nothing for every feat, so the rows get no kind or source.
    remplisDons(vs1, histo, 2, [](const QString&) { return std::nullopt; });
    affichePropre(vs1, [](const QString& nom) {
        return nom == QStringLiteral("Couroux terrifiant") ? QStringLiteral("Courroux terrifiant") : QString();
    });
    QStringList affiches;
    for (int r = 1; r < vs1.Rows(); ++r)
        affiches << vs1.TextMatrix(r, col1::Affiche);
    EXPECT_EQ(affiches, (QStringList{QStringLiteral("Arme de prédilection [Dague]"),
                                     QStringLiteral("Courroux terrifiant"), QStringLiteral("Vigilance")}));
    // Looked up through the key columns, the misspelled key is found, here in lower case. Looked
    // up through the default shown column, it is not.
    EXPECT_TRUE(ExistInDon(QStringLiteral("couroux terrifiant"), {}, vs1, col1::Nom, col1::Choix));
    EXPECT_FALSE(ExistInDon(QStringLiteral("Couroux terrifiant"), {}, vs1));
    EXPECT_TRUE(ExistInDon(QStringLiteral("Arme de prédilection"), QStringLiteral("dague"), vs1, col1::Nom, col1::Choix));
    EXPECT_FALSE(ExistInDon(QStringLiteral("Arme de prédilection"), {}, vs1, col1::Nom, col1::Choix));
}

TEST_F(Grilles, AjouterEtEnlever) {
    const int r = disponible(QStringLiteral("Esquive"));
    // An empty result means accepted: the row leaves vs2, leaving only the header, and is added to
    // vs1 at level 2.
    EXPECT_TRUE(ajouteDon(vs1, vs2, r, false, 2).isEmpty());
    EXPECT_EQ(vs2.Rows(), 1);
    ASSERT_EQ(vs1.Rows(), 2);
    EXPECT_EQ(vs1.TextMatrix(1, col1::Niveau), QStringLiteral("2"));
    // Same non-repeatable feat again: silently refused.
    const int r2 = disponible(QStringLiteral("Esquive"));
    EXPECT_TRUE(ajouteDon(vs1, vs2, r2, false, 2).isEmpty());
    EXPECT_EQ(vs1.Rows(), 2);
    // A repeatable feat stays available.
    const int r3 = disponible(QStringLiteral("Robustesse"));
    // A repeatable feat is added to vs1 while its vs2 row stays in place.
    ajouteDon(vs1, vs2, r3, true, 2);
    EXPECT_EQ(vs1.Rows(), 3);
    EXPECT_EQ(vs2.TextMatrix(r3, col2::Nom), QStringLiteral("Robustesse"));
    // A feat of an earlier level cannot be taken back.
    vs1.setTextMatrix(1, col1::Niveau, QStringLiteral("1"));
    // A row held from level 1 cannot be removed at level 2, but a level-2 row can. A row index
    // past the end is refused.
    EXPECT_FALSE(enleveDon(vs1, vs2, 1, 2));
    EXPECT_TRUE(enleveDon(vs1, vs2, 2, 2));
    EXPECT_EQ(vs1.Rows(), 2);
    EXPECT_EQ(vs2.TextMatrix(vs2.Rows() - 1, col2::Nom), QStringLiteral("Robustesse"));
    EXPECT_FALSE(enleveDon(vs1, vs2, 5, 2));
}

TEST_F(Grilles, OnzeDonsRefusesEtOkEcritLeNiveau) {
    // Ten feats at level 2 are accepted, each with a non-empty message meaning a refusal.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(
            ajouteDon(vs1, vs2, disponible(QStringLiteral("Don %1").arg(i), QStringLiteral("c")), false, 2)
                .isEmpty());
    const int r = disponible(QStringLiteral("Onzième"));
    // The eleventh is refused with a message. It stays in vs2 and the level's count stays 10.
    EXPECT_FALSE(ajouteDon(vs1, vs2, r, false, 2).isEmpty());
    EXPECT_EQ(donsDuNiveau(vs1, 2), 10);
    EXPECT_EQ(vs2.TextMatrix(r, col2::Nom), QStringLiteral("Onzième")); // still offered, nothing lost
    // A feat of another level does not count against this level's ten.
    vs1.setTextMatrix(1, col1::Niveau, QStringLiteral("1"));
    EXPECT_TRUE(ajouteDon(vs1, vs2, r, false, 2).isEmpty());

    // An old feat is placed in slot 9 of history row 2 so that overwriting it can be checked.
    don(2, 9, QStringLiteral("Ancien"), QStringLiteral("x"));
    // Writes the ranks text and vs1's level-2 feats into history row 2. "Don 1" to "Don 9" fill
    // slots 0 to 8 and "Onzième" slot 9 with an empty choice, replacing "Ancien". Row 1 is left
    // untouched.
    ecrisNiveau(histo, 2, QStringLiteral("5-2-2|17-4-2|"), vs1);
    EXPECT_EQ(histo.TextMatrix(2, colniv::Rangs), QStringLiteral("5-2-2|17-4-2|"));
    EXPECT_EQ(histo.TextMatrix(2, colniv::PremierDon), QStringLiteral("Don 1"));
    EXPECT_EQ(histo.TextMatrix(2, colniv::PremierChoix), QStringLiteral("c"));
    EXPECT_EQ(histo.TextMatrix(2, colniv::PremierDon + 9), QStringLiteral("Onzième"));
    EXPECT_EQ(histo.TextMatrix(2, colniv::PremierChoix + 9), QString());
    EXPECT_EQ(histo.TextMatrix(1, colniv::PremierDon), QString());
}

TEST_F(Grilles, OkSansDonVideLesColonnes) {
    don(2, 0, QStringLiteral("Esquive"));
    don(2, 4, QStringLiteral("Souplesse"), QStringLiteral("x"));
    // With an empty ranks text and no level-2 feats in vs1, every column from Rangs through 30 in
    // row 2 is cleared.
    ecrisNiveau(histo, 2, QString(), vs1);
    for (int c = colniv::Rangs; c <= 30; ++c)
        EXPECT_EQ(histo.TextMatrix(2, c), QString()) << c;
}
