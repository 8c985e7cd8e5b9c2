/*
 * Checks the catalogue window's property tree against a small rules database. The tree opens with
 * bare categories and builds a whole branch on the first click, reading the lists at that time.
 * Adding a node turns its path into a row of category, target, bonus type and value. The tests
 * also cover the weapon-only categories, duplicate rows saved as separate records, removing the
 * upper selected row, display names for misspelt keys, and branches kept across items. The fixture
 * helpers walk the tree by text, clicking each node as the user would, then add or read children.
 */
#include "FixtureCatalogue.h"

#include "catalogue/LignePropriete.h"

#include <algorithm>
#include <optional>

namespace {

// The catalogue over a small rules database with the four lists the tree reads.
class Arbre : public testcatalogue::Catalogue {
protected:
    // The window is opened last, but the lists can still change afterwards, because branches read
    // them when first clicked. The empty-list test relies on this. The data holds edge cases: an
    // empty and a lowercase repeated resistance kind, a feat name with "_", and two school feats
    // differing in their name.
    void SetUp() override {
        Catalogue::SetUp();
        app->BaseRegles = db::Database::create(dossier.filePath(QStringLiteral("vesks.db")));
        testsupport::BasesTest::sql(*app->BaseRegles, QStringLiteral(R"(
CREATE TABLE Dons (Nom VARCHAR(100) COLLATE JET);
CREATE TABLE Competence (nom VARCHAR(50) COLLATE JET);
CREATE TABLE Resistance (nom VARCHAR(50) COLLATE JET);
CREATE TABLE sort (Nom VARCHAR(100) COLLATE JET);
INSERT INTO Dons VALUES ('Vigilance'), ('Ecole renforcée'), ('emplacement de sort supplémentaire'),
  ('Réduction de l''ajustement de niveau_1'), ('Ecole Supérieure');
INSERT INTO Competence VALUES ('Détection'), ('Acrobaties');
INSERT INTO Resistance VALUES ('Magie'), ('Bien'), (''), ('bien');
INSERT INTO sort VALUES ('Boule de feu'), ('Lumière');
)"));
        objetsExemple();
        ouvre();
    }
    // The node reached by its texts from the top, each node on the way clicked as the user would.
    ui::Node* va(const QStringList& chemin) {
        // Starts at the roots and matches siblings by displayed text. It returns null at the first
        // text not found. Clicking each step is what builds the branches below it.
        ui::Node* n = nullptr;
        for (const QString& t : chemin) {
            const auto& freres = n ? n->enfants() : f->Tree1.racines();
            auto it = std::find_if(freres.begin(), freres.end(), [&](ui::Node* x) { return x->Text() == t; });
            if (it == freres.end()) return nullptr;
            n = *it;
            f->Tree1.clicNoeud(n);
        }
        return n;
    }
    // Adds the node at that path; the row added, or none.
    std::optional<catalogue::LignePropriete> ajoute(const QStringList& chemin) {
        // ADD_FAILURE records a missing path but does not stop the test, so the add still runs on
        // whatever node is selected. A row is returned only if the row count grew, and it is read
        // back from the last row.
        const int avant = f->vsPropri.Rows();
        if (!va(chemin)) ADD_FAILURE() << chemin.join(u'\\').toStdString();
        f->btnAjout_Click();
        if (f->vsPropri.Rows() == avant) return std::nullopt;
        return catalogue::litLigne(f->vsPropri, f->vsPropri.Rows() - 1);
    }
    // The node is clicked on the way, so its branch is built before its children are listed. A
    // missing path gives an empty list.
    QStringList enfants(const QStringList& chemin) {
        QStringList r;
        if (ui::Node* n = va(chemin))
            for (ui::Node* e : n->enfants())
                r << e->Text();
        return r;
    }
};

// A count of 23 equal to the root count means no branch exists at opening. Root keys carry a "K1_"
// prefix before the category name.
TEST_F(Arbre, TheWindowOpensWithTwentyThreeBareCategories) {
    ASSERT_EQ(f->Tree1.racines().size(), 23u);
    EXPECT_EQ(f->Tree1.Count(), 23);
    EXPECT_EQ(f->Tree1.racines().front()->Key(), QStringLiteral("K1_Bonus Caracteristique"));
    EXPECT_EQ(f->Tree1.racines().back()->Text(), QStringLiteral("Lancer un sort"));
}

TEST_F(Arbre, EachBranchIsBuiltOnceAndOnlyWhereItsClickAsksForIt) {
    struct Cas {
        QStringList chemin;
        int noeudsAjoutes;
    };
    // The first click builds a whole branch at once: for example, 6 abilities, each with 2
    // children, each with 10, gives 6 + 12 + 120 = 138, and later clicks anywhere below add 0. For
    // "Bonus Don", 5 feats are built and 8 and 10 nodes go under two of them. The 10 is confirmed
    // below for "emplacement de sort supplémentaire", and "Ecole Supérieure" gets none. For
    // resistances, only 2 kinds remain after the empty and repeated ones, each with 30 children.
    const Cas cas[] = {
        {{QStringLiteral("Bonus Caracteristique")}, 6 + 6 * 2 + 6 * 2 * 10},
        {{QStringLiteral("Bonus Caracteristique")}, 0},
        {{QStringLiteral("Bonus Caracteristique"), QStringLiteral("Force")}, 0},
        {{QStringLiteral("Bonus Caracteristique"), QStringLiteral("Force"), QStringLiteral("+Alteration")},
         0},
        {{QStringLiteral("Bonus Competence")}, 2},
        {{QStringLiteral("Bonus Competence"), QStringLiteral("Détection")}, 4 + 4 * 30},
        {{QStringLiteral("Bonus Competence"), QStringLiteral("Détection")}, 0},
        {{QStringLiteral("Lancer un sort")}, 2},
        {{QStringLiteral("Lancer un sort"), QStringLiteral("Lumière")}, 6 + 4 * 5},
        {{QStringLiteral("Bonus Don")}, 5 + 8 + 10 + 0}, // schools below the exact name only
        {{QStringLiteral("Bonus Don"), QStringLiteral("Vigilance")}, 0},
        {{QStringLiteral("Résistance aux dégats")}, 2 + 2 * 30}, // the empty and repeated kinds left out
        {{QStringLiteral("Bonus Dommage")}, 17 + 3 * 30 + 6 + 6 * 7 + 13 * 5},
        {{QStringLiteral("Bonus sorts")}, 9 + 9 * 2},
        {{QStringLiteral("Résistance au son")}, 50},
    };
    // Count() is measured before and after each walk, so each case asserts only the nodes that its
    // own clicks created.
    for (const Cas& c : cas) {
        const int avant = f->Tree1.Count();
        ASSERT_TRUE(va(c.chemin)) << c.chemin.join(u'\\').toStdString();
        EXPECT_EQ(f->Tree1.Count() - avant, c.noeudsAjoutes) << c.chemin.join(u'\\').toStdString();
    }
    EXPECT_EQ(
        enfants({QStringLiteral("Bonus Don"), QStringLiteral("emplacement de sort supplémentaire")}).size(),
        10);
    EXPECT_TRUE(enfants({QStringLiteral("Bonus Don"), QStringLiteral("Ecole Supérieure")}).isEmpty());
    EXPECT_EQ(
        enfants({QStringLiteral("Lancer un sort"), QStringLiteral("Lumière")}),
        (QStringList{QStringLiteral("Charges"), QStringLiteral("Par Jour"), QStringLiteral("Par semaine"),
                     QStringLiteral("Par mois"), QStringLiteral("Illimité"), QStringLiteral("Permanent")}));
    EXPECT_EQ(enfants({QStringLiteral("Bonus Competence"), QStringLiteral("Détection")}).first(),
              QStringLiteral("+Aptitude"));
    // The expected order puts "+Bien" before "+Magie" although "Magie" was inserted first, and the
    // lowercase "bien" does not appear twice.
    EXPECT_EQ(enfants({QStringLiteral("Résistance aux dégats")}),
              (QStringList{QStringLiteral("+Bien"), QStringLiteral("+Magie")}));
}

// The tables are emptied after the window opened, and the categories are still bare, so branches
// read the lists at click time.
TEST_F(Arbre, AnEmptyListLeavesItsCategoryBare) {
    testsupport::BasesTest::sql(*app->BaseRegles,
                                QStringLiteral("DELETE FROM Dons; DELETE FROM Competence;"));
    EXPECT_TRUE(enfants({QStringLiteral("Bonus Don")}).isEmpty());
    EXPECT_TRUE(enfants({QStringLiteral("Bonus Competence")}).isEmpty());
}

TEST_F(Arbre, ANodeGivesTheRowOfItsParts) {
    // A weapon group is set first, because attack and damage bonuses are refused for other groups,
    // as the next test shows.
    f->CmbGroupe.setText(QStringLiteral("Epée longue"));
    struct Cas {
        QStringList chemin;
        catalogue::LignePropriete attendu;
        const char16_t* affiche;
    };
    const auto s = [](const char16_t* t) { return QString::fromUtf16(t); };
    // A leading "+" is dropped from a bonus type ("+Alteration" gives "Alteration"). A bare value
    // gets one ("2d6" gives "+2d6", "3" gives "+3", "x 2" gives "+2"). A leaf such as "Permanent"
    // or a feat option fills the third part and leaves the value empty. The displayed text joins
    // the four parts with spaces, so two empty parts give the three spaces in "Bonus à
    // l'initiative   +3".
    const Cas cas[] = {
        {{s(u"Bonus à l'initiative"), s(u"+3")},
         {s(u"Bonus à l'initiative"), {}, {}, s(u"+3")},
         u"Bonus à l'initiative   +3"},
        {{s(u"Bonus Caracteristique"), s(u"Force"), s(u"+Alteration"), s(u"+2")},
         {s(u"Bonus Caracteristique"), s(u"Force"), s(u"Alteration"), s(u"+2")},
         u"Bonus Caracteristique Force Alteration +2"},
        {{s(u"Bonus Dommage"), s(u"Feu"), s(u"2d6")},
         {s(u"Bonus Dommage"), s(u"Feu"), {}, s(u"+2d6")},
         nullptr},
        {{s(u"Bonus Dommage"), s(u"Sanglante"), s(u"Force"), s(u"-1d6")},
         {s(u"Bonus Dommage"), s(u"Sanglante"), s(u"Force"), s(u"-1d6")},
         nullptr},
        {{s(u"Bonus Dommage"), s(u"Piquant"), s(u"+12")},
         {s(u"Bonus Dommage"), s(u"Piquant"), {}, s(u"+12")},
         nullptr},
        {{s(u"Bonus sorts"), s(u"Troisièmes arcanes"), s(u"x 2")},
         {s(u"Bonus sorts"), s(u"Troisièmes arcanes"), {}, s(u"+2")},
         nullptr},
        {{s(u"Lancer un sort"), s(u"Boule de feu"), s(u"Par Jour"), s(u"3")},
         {s(u"Lancer un sort"), s(u"Boule de feu"), s(u"Par Jour"), s(u"+3")},
         nullptr},
        {{s(u"Lancer un sort"), s(u"Boule de feu"), s(u"Permanent")},
         {s(u"Lancer un sort"), s(u"Boule de feu"), s(u"Permanent"), {}},
         nullptr},
        {{s(u"Bonus Don"), s(u"emplacement de sort supplémentaire"), s(u"0")},
         {s(u"Bonus Don"), s(u"emplacement de sort supplémentaire"), s(u"0"), {}},
         nullptr},
        {{s(u"Bonus Don"), s(u"Ecole renforcée"), s(u"Nécromancie")},
         {s(u"Bonus Don"), s(u"Ecole renforcée"), s(u"Nécromancie"), {}},
         nullptr},
        {{s(u"Résistance aux dégats"), s(u"+Magie"), s(u"+5")},
         {s(u"Résistance aux dégats"), s(u"Magie"), {}, s(u"+5")},
         nullptr},
        {{s(u"Bonus Competence"), s(u"Acrobaties"), s(u"+Circonstances"), s(u"+30")},
         {s(u"Bonus Competence"), s(u"Acrobaties"), s(u"Circonstances"), s(u"+30")},
         nullptr},
        // A feat whose name holds "_" is kept whole.
        {{s(u"Bonus Don"), s(u"Réduction de l'ajustement de niveau_1")},
         {s(u"Bonus Don"), s(u"Réduction de l'ajustement de niveau_1"), {}, {}},
         nullptr},
    };
    for (const Cas& c : cas) {
        const auto l = ajoute(c.chemin);
        const std::string quoi = c.chemin.join(u'\\').toStdString();
        ASSERT_TRUE(l) << quoi;
        EXPECT_EQ(l->categorie, c.attendu.categorie) << quoi;
        EXPECT_EQ(l->cible, c.attendu.cible) << quoi;
        EXPECT_EQ(l->typeBonus, c.attendu.typeBonus) << quoi;
        EXPECT_EQ(l->valeur, c.attendu.valeur) << quoi;
        if (c.affiche) {
            EXPECT_EQ(f->vsPropri.TextMatrix(f->vsPropri.Rows() - 1, 0), QString::fromUtf16(c.affiche))
                << quoi;
        }
    }
    // Any added row marks the item modified and shows the save button.
    EXPECT_TRUE(f->Modifie());
    EXPECT_TRUE(f->btnEnregistrer.Visible());
    // A category alone names no property: nothing is added, whether its branch is built or not.
    const int avant = f->vsPropri.Rows();
    // "Bonus Caracteristique" and "Lancer un sort" were built by the cases above, and "Arc de
    // Puissance" has not been clicked, so built and unbuilt categories are both covered. Root 1 is
    // then selected without a click, so its branch is never built.
    for (const char16_t* categorie : {u"Arc de Puissance", u"Bonus Caracteristique", u"Lancer un sort"})
        EXPECT_FALSE(ajoute({s(categorie)})) << QString::fromUtf16(categorie).toStdString();
    ASSERT_EQ(f->Tree1.racines().at(1)->Text(), s(u"Bonus Classe Armure"));
    f->Tree1.setSelectedItem(f->Tree1.racines().at(1)); // never opened
    f->btnAjout_Click();
    EXPECT_EQ(f->vsPropri.Rows(), avant);
}

TEST_F(Arbre, AttackAndDamageBonusesGoOnlyToWeaponsAndAmmunition) {
    struct Cas {
        const char16_t* groupe;
        bool accepte;
    };
    // Acceptance does not depend on letter case, as "flèches" and "BILLES" show. "Rondache" is
    // accepted while "Targe", "Anneau" and "Cape" are not.
    const Cas cas[] = {{u"Epée longue", true}, {u"Rondache", true}, {u"flèches", true}, {u"Carreaux", true},
                       {u"BILLES", true},      {u"Anneau", false},  {u"Targe", false},  {u"Cape", false}};
    const QStringList attaque{QStringLiteral("Bonus Attaque"), QStringLiteral("+1")};
    const QStringList dommage{QStringLiteral("Bonus Dommage"), QStringLiteral("Feu")};
    const QStringList naturelle{QStringLiteral("Bonus arme naturelle (altération)"),
                                QStringLiteral("Bonus Attaque")};
    // The natural-weapon category is accepted for every group. A refusal leaves no message, since
    // the message list must stay empty.
    for (const Cas& c : cas) {
        f->CmbGroupe.setText(QString::fromUtf16(c.groupe));
        dialogues.messages.clear();
        EXPECT_EQ(ajoute(attaque).has_value(), c.accepte) << QString::fromUtf16(c.groupe).toStdString();
        EXPECT_EQ(ajoute(dommage).has_value(), c.accepte) << QString::fromUtf16(c.groupe).toStdString();
        EXPECT_TRUE(ajoute(naturelle).has_value()) << QString::fromUtf16(c.groupe).toStdString();
        EXPECT_TRUE(dialogues.messages.empty());
    }
}

// The same node added twice gives two rows and then two records. The sample item opens with 2
// rows, so 2 + 2 = 4 records for it after saving.
TEST_F(Arbre, TheSameNodeTwiceGivesTwoRowsSavedAsTwoRecords) {
    const QStringList chemin{QStringLiteral("Bonus à l'initiative"), QStringLiteral("+2")};
    ASSERT_TRUE(ajoute(chemin));
    ASSERT_TRUE(ajoute(chemin));
    ASSERT_TRUE(f->Enregistre());
    EXPECT_EQ(
        compte(QStringLiteral("select * from ObjetsPropriete where nomobjet='Dague de jet' and valeur='+2' "
                              "and propriete_1='Bonus à l''initiative'")),
        2);
    EXPECT_EQ(compte(QStringLiteral("select * from ObjetsPropriete where nomobjet='Dague de jet'")), 4);
}

// Rows 1 and 2 are both selected, and only row 1 goes: the new "+5" row moves up to index 1 while
// row 0 stays. Deselecting that row then leaves nothing selected, so the next remove does nothing.
TEST_F(Arbre, RemoveTakesOutTheUpperSelectedRowOnly) {
    ASSERT_EQ(f->vsPropri.Rows(), 2);
    ajoute({QStringLiteral("Bonus à l'initiative"), QStringLiteral("+5")});
    f->vsPropri.setIsSelected(2, true);
    f->vsPropri.setIsSelected(1, true);
    f->btnEnlever_Click();
    ASSERT_EQ(f->vsPropri.Rows(), 2);
    EXPECT_EQ(f->vsPropri.TextMatrix(0, 0), QStringLiteral("Bonus Caracteristique Force Alteration +2"));
    EXPECT_EQ(f->vsPropri.TextMatrix(1, 0), QStringLiteral("Bonus à l'initiative   +5"));
    // Nothing selected: nothing removed.
    f->vsPropri.setIsSelected(1, false);
    f->btnEnlever_Click();
    EXPECT_EQ(f->vsPropri.Rows(), 2);
    // An add with no node chosen does nothing.
    f->Tree1.setSelectedItem(nullptr);
    f->btnAjout_Click();
    EXPECT_EQ(f->vsPropri.Rows(), 2);
}

// Misspelt categories, targets and bonus types show their French names in the tree and the rows; the branches
// still grow by the keys, which the rows keep in their parts.
TEST_F(Arbre, MisspeltPartsShowTheirFrenchNamesAndKeepTheirKeys) {
    // The display-name tables are created after setup, then the window is opened again so that it
    // reads them. The category with a NULL display name shows its key, and the bonus type with an
    // empty Cible shows up under "Force". The rows keep the keys while the displayed text uses the
    // French names; an empty bonus type shows as two spaces before "+3".
    testsupport::BasesTest::sql(*app->BaseRegles, QStringLiteral(R"(
CREATE TABLE ProprieteCategorie (Nom VARCHAR(50) COLLATE JET, Ordre SMALLINT, NomAffiche VARCHAR(50));
CREATE TABLE ProprieteCible (Categorie VARCHAR(50), Nom VARCHAR(50) COLLATE JET, Ordre SMALLINT,
  NomAffiche VARCHAR(50));
CREATE TABLE ProprieteTypeBonus (Categorie VARCHAR(50), Cible VARCHAR(50), Nom VARCHAR(50) COLLATE JET,
  Ordre SMALLINT, NomAffiche VARCHAR(50));
INSERT INTO ProprieteCategorie VALUES ('Bonus Caracteristique', 1, 'Bonus Caractéristique'),
  ('Bonus Competence', 7, 'Bonus Compétence'), ('Bonus Classe Armure', 2, NULL);
INSERT INTO ProprieteCible VALUES ('Bonus Classe Armure', 'Alteration Armure', 1, 'Altération Armure');
INSERT INTO ProprieteTypeBonus VALUES ('Bonus Caracteristique', '', 'Alteration', 1, 'Altération');
)"));
    ouvre();
    f->CmbGroupe.setText(QStringLiteral("Epée longue"));
    const auto s = [](const char16_t* t) { return QString::fromUtf16(t); };
    EXPECT_EQ(f->Tree1.racines().front()->Text(), s(u"Bonus Caractéristique"));
    EXPECT_EQ(f->Tree1.racines().front()->Key(), s(u"K1_Bonus Caracteristique"));
    struct Cas {
        QStringList chemin;
        catalogue::LignePropriete attendu;
        const char16_t* affiche;
    };
    const Cas cas[] = {
        {{s(u"Bonus Caractéristique"), s(u"Force"), s(u"+Altération"), s(u"+2")},
         {s(u"Bonus Caracteristique"), s(u"Force"), s(u"Alteration"), s(u"+2")},
         u"Bonus Caractéristique Force Altération +2"},
        {{s(u"Bonus Classe Armure"), s(u"Altération Armure"), s(u"+3")},
         {s(u"Bonus Classe Armure"), s(u"Alteration Armure"), {}, s(u"+3")},
         u"Bonus Classe Armure Altération Armure  +3"},
        {{s(u"Bonus Compétence"), s(u"Acrobaties"), s(u"+Circonstances"), s(u"+4")},
         {s(u"Bonus Competence"), s(u"Acrobaties"), s(u"Circonstances"), s(u"+4")},
         u"Bonus Compétence Acrobaties Circonstances +4"},
    };
    for (const Cas& c : cas) {
        const auto l = ajoute(c.chemin);
        const std::string quoi = c.chemin.join(u'\\').toStdString();
        ASSERT_TRUE(l) << quoi;
        EXPECT_EQ(l->categorie, c.attendu.categorie) << quoi;
        EXPECT_EQ(l->cible, c.attendu.cible) << quoi;
        EXPECT_EQ(l->typeBonus, c.attendu.typeBonus) << quoi;
        EXPECT_EQ(l->valeur, c.attendu.valeur) << quoi;
        EXPECT_EQ(f->vsPropri.TextMatrix(f->vsPropri.Rows() - 1, 0), s(c.affiche)) << quoi;
    }
}

// The added row is unsaved, and cancelling brings the rows back to the item's 2 saved ones.
// Choosing another item leaves Count() unchanged, so the branches already built are neither
// dropped nor rebuilt.
TEST_F(Arbre, BranchesStayAcrossItemsAndACancelledEditReloadsTheRows) {
    ajoute({QStringLiteral("Bonus à l'initiative"), QStringLiteral("+5")});
    const int n = f->Tree1.Count();
    EXPECT_EQ(f->vsPropri.Rows(), 3);
    f->AnnuleOuFerme();
    EXPECT_EQ(f->vsPropri.Rows(), 2);
    choisit(QStringLiteral("L'arc"));
    EXPECT_EQ(f->Tree1.Count(), n);
}

} // namespace
