// Storing the known spells, removing them, and the events of the two spell grids.
#include "spells/FixtureSortsConnus.h"

#include "platform/ui/Couleurs.h"

namespace {

using testsorts::SortsConnus;

QStringList liste(std::initializer_list<const char16_t*> l) {
    QStringList r;
    for (const char16_t* t : l)
        r << QString::fromUtf16(t);
    return r;
}

class Connus : public SortsConnus {
protected:
    void SetUp() override {
        SortsConnus::SetUp();
        magicien();
    }
    // A known-spells row written by hand, as a command leaves it before storing.
    void rangee(const QString& nom, const QString& niveau, const QString& classe) {
        ui::Grille& g = f().vsSortClasse(0);
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, 0, nom);
        g.setTextMatrix(r, 2, niveau);
        g.setTextMatrix(r, 5, classe);
    }
};

TEST_F(Connus, StoringRewritesTheShownClassFromTheGrid) {
    connu(QStringLiteral("Magicien"), QStringLiteral("Boule de feu"), QStringLiteral("3"));
    construit(QStringLiteral("Magicien"));
    const QString long60 = QString(60, u'x');
    rangee(QStringLiteral("Invisibilité"), QStringLiteral("1"), QStringLiteral("Magicien"));
    rangee(QStringLiteral("Invisibilité"), QStringLiteral("2"), QStringLiteral("Magicien")); // later row wins
    rangee(long60, QStringLiteral("4"), QStringLiteral("Magicien"));
    rangee(QStringLiteral("Charme-personne"), QStringLiteral("  "), QStringLiteral("Magicien"));
    rangee(QStringLiteral("   "), QStringLiteral("1"), QStringLiteral("Magicien"));
    rangee(QStringLiteral("Soins légers"), QStringLiteral("1"), QStringLiteral("Prêtre")); // another class
    rangee(QStringLiteral("Projectile magique"), QStringLiteral("1"),
           QStringLiteral("Baguette")); // an item's spell
    f().EnregSort();
    EXPECT_EQ(stockes(),
              QStringList({QStringLiteral("Magicien/<Null>/1"), QStringLiteral("Magicien/Boule de feu/3"),
                           QStringLiteral("Magicien/Charme-personne/<Null>"),
                           QStringLiteral("Magicien/Invisibilité/2"),
                           QStringLiteral("Magicien/") + QString(50, u'x') + QStringLiteral("/4")}));
}

// Storing used to delete every row of the character and write back only what the grid showed.
TEST_F(Connus, RowsThePageCouldNotShowSurviveAnAddAndARemove) {
    parJour(QStringLiteral("Ensorceleur"), 4, {5, 3});
    connu(QStringLiteral("Magicien"), QStringLiteral("Boule de feu"), QStringLiteral("3"));
    connu(QStringLiteral("Magicien"), QStringLiteral("Sort d'un ancien livre"),
          QStringLiteral("2")); // not in sort
    connu(QStringLiteral("Fée"), QStringLiteral("Charme-personne"),
          QStringLiteral("1")); // not a caster class
    connu(QStringLiteral("Ensorceleur"), QStringLiteral("Invisibilité"), QStringLiteral("2"));
    const QStringList autres{QStringLiteral("Ensorceleur/Invisibilité/2"),
                             QStringLiteral("Fée/Charme-personne/1"),
                             QStringLiteral("Magicien/Sort d'un ancien livre/2")};
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(ligne(0, QStringLiteral("Sort d'un ancien livre")), -1);

    selectionne(1, {QStringLiteral("Invisibilité")});
    f().btnAjoutSort().Click();
    QStringList attendus = QStringList(autres) << QStringLiteral("Magicien/Boule de feu/3")
                                               << QStringLiteral("Magicien/Invisibilité/2");
    attendus.sort();
    EXPECT_EQ(stockes(), attendus);
    // Every row selected: the red row of the other class stays.
    for (int r = 1; r < f().vsSortClasse(0).Rows(); ++r)
        f().vsSortClasse(0).setIsSelected(r, true);
    f().btnEnlevSort().Click();
    EXPECT_EQ(noms(0), liste({u"Charme-personne", u"Invisibilité"}));
    EXPECT_EQ(stockes(), autres);
}

TEST_F(Connus, RemovingMovesTheSelectedSpellsOfTheShownClassBack) {
    connu(QStringLiteral("Magicien"), QStringLiteral("Boule de feu"), QStringLiteral("3"));
    connu(QStringLiteral("Magicien"), QStringLiteral("Charme des flammes"), QStringLiteral("2"));
    connu(QStringLiteral("Prêtre"), QStringLiteral("Soins légers"), QStringLiteral("1"));
    construit(QStringLiteral("Magicien"));
    ui::Grille& liste0 = f().vsSortClasse(1);
    const int avant = liste0.Rows();

    // A red row of another class moves nothing and stores nothing.
    selectionne(0, {QStringLiteral("Soins légers")});
    perso().execute(QStringLiteral("DELETE FROM SortPersonnage WHERE NomSort = 'Boule de feu'"));
    f().btnEnlevSort().Click();
    EXPECT_EQ(liste0.Rows(), avant);
    EXPECT_EQ(stockes(), liste({u"Magicien/Charme des flammes/2", u"Prêtre/Soins légers/1"}))
        << "not stored again";

    selectionne(0, {QStringLiteral("Soins légers"), QStringLiteral("Charme des flammes"),
                    QStringLiteral("Boule de feu")});
    f().btnEnlevSort().Click();
    EXPECT_EQ(noms(0), liste({u"Soins légers"}));
    EXPECT_EQ(stockes(), liste({u"Prêtre/Soins légers/1"}));
    const int r = ligne(1, QStringLiteral("Charme des flammes"));
    ASSERT_GE(r, 1);
    EXPECT_EQ(liste0.TextMatrix(r, 1), QStringLiteral("Feu 2"));
    EXPECT_EQ(liste0.TextMatrix(r, 2), QStringLiteral("2"));
    EXPECT_EQ(liste0.TextMatrix(r, 5), QStringLiteral("Magicien"));
    EXPECT_EQ(liste0.couleurTexte(r, 2), ui::couleur::Vert) << "the colour moves, the bold face does not";
    EXPECT_FALSE(liste0.gras(r, 2));
    for (int k = 2; k < liste0.Rows(); ++k)
        EXPECT_LE(liste0.valeur(k - 1, 2), liste0.valeur(k, 2)) << "sorted by level";

    // Added back at once, it is stored again under its class.
    selectionne(1, {QStringLiteral("Charme des flammes")});
    f().btnAjoutSort().Click();
    EXPECT_EQ(stockes(), liste({u"Magicien/Charme des flammes/2", u"Prêtre/Soins légers/1"}));
}

TEST_F(Connus, OnlyTheHelpCellOpensWithAButton) {
    construit(QStringLiteral("Magicien"));
    struct Cas {
        int index, ligne, colonne;
        bool annule;
    };
    for (const Cas& c : {Cas{0, 1, 3, false}, Cas{1, 2, 3, false}, Cas{1, 1, 0, true}, Cas{0, 0, 3, true},
                         Cas{1, 1, 2, true}}) {
        bool annule = false;
        f().vsSortClasse_BeforeEdit(c.index, c.ligne, c.colonne, annule);
        EXPECT_EQ(annule, c.annule) << c.index << "," << c.ligne << "," << c.colonne;
        EXPECT_EQ(f().vsSortClasse(c.index).ComboList, c.annule ? QString() : QStringLiteral("..."));
    }
}

TEST_F(Connus, TheDescriptionOpensOnTheClampedRow) {
    connu(QStringLiteral("Magicien"), QStringLiteral("Boule de feu"), QStringLiteral("3"));
    construit(QStringLiteral("Magicien"));
    ui::Grille& liste1 = f().vsSortClasse(1);
    const int dernier = liste1.Rows() - 1;
    ASSERT_GE(dernier, 2);
    struct Cas {
        const char* nom;
        int ligne, colonne;
        bool bouton;
        int attendue; // 0: nothing opens
    };
    const Cas cas[] = {
        {"button on a row", 2, 3, true, 2},           {"button below row 1", 0, 3, true, dernier},
        {"button past the end", 99, 3, true, 1},      {"button off the help column", 2, 1, true, 0},
        {"double-click in the name", 2, 0, false, 2}, {"double-click in the help column", 2, 3, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        descriptionsOuvertes = 0;
        variablesDescription.clear();
        if (c.bouton) {
            f().vsSortClasse_CellButtonClick(1, c.ligne, c.colonne);
        } else {
            liste1.Select(c.ligne, c.colonne);
            f().vsSortClasse_DblClick(1);
        }
        EXPECT_EQ(descriptionsOuvertes, c.attendue ? 1 : 0);
        if (!c.attendue) continue;
        EXPECT_EQ(variablesDescription[QStringLiteral("m_Row")].toInteger(), c.attendue);
        EXPECT_EQ(variablesDescription[QStringLiteral("m_Index")].toInteger(), 1);
        EXPECT_EQ(variablesDescription[QStringLiteral("m_classe")].toInteger(), 5);
        EXPECT_EQ(variablesDescription[QStringLiteral("m_niveau")].toInteger(), 2);
        EXPECT_EQ(variablesDescription[QStringLiteral("m_Objet")].toInteger(), 4);
        EXPECT_EQ(variablesDescription[QStringLiteral("m_Col_DD")].toInteger(), 8);
        EXPECT_EQ(variablesDescription[QStringLiteral("m_vsSort")].textOr(), QStringLiteral("vsSortClasse"));
    }
    // A grid without data rows opens nothing.
    f().vsSortClasse(0).setRows(1);
    descriptionsOuvertes = 0;
    f().vsSortClasse_CellButtonClick(0, 0, 3);
    EXPECT_EQ(descriptionsOuvertes, 0);
}

TEST_F(Connus, ArrowKeysAddAndRemove) {
    connu(QStringLiteral("Magicien"), QStringLiteral("Boule de feu"), QStringLiteral("3"));
    construit(QStringLiteral("Magicien"));
    struct Cas {
        const char* nom;
        int index, touche, maj, colonne;
        const char16_t* connus;
    };
    const Cas cas[] = {
        {"right arrow in the class list", 1, 39, 0, 0, u"Boule de feu"},
        {"left arrow with shift", 1, 37, 1, 0, u"Boule de feu"},
        {"left arrow in the help column", 1, 37, 0, 3, u"Boule de feu"},
        {"left arrow in the class list adds", 1, 37, 0, 0, u"Boule de feu|Invisibilité"},
        {"left arrow in the known spells", 0, 37, 0, 0, u"Boule de feu|Invisibilité"},
        {"right arrow in the known spells removes", 0, 39, 0, 0, u"Boule de feu"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ui::Grille& g = f().vsSortClasse(c.index);
        const int r = ligne(c.index, QStringLiteral("Invisibilité"));
        if (r >= 1) {
            g.Select(r, c.colonne);
            selectionne(c.index, {QStringLiteral("Invisibilité")});
        }
        int touche = c.touche;
        f().vsSortClasse_KeyDown(c.index, touche, c.maj);
        EXPECT_EQ(touche, c.touche) << "the key goes on to the grid";
        EXPECT_EQ(noms(0).join(u'|'), QString::fromUtf16(c.connus));
    }
}

} // namespace

namespace {

TEST_F(Connus, ABuildLeavesNoSpellSelectedForTheArrows) {
    for (const char16_t* n : {u"Invisibilité", u"Boule de feu", u"Charme-personne"})
        connu(QStringLiteral("Magicien"), QString::fromUtf16(n), QStringLiteral("1"));
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(f().vsSortClasse(0).SelectedRows(), 0);
    EXPECT_EQ(f().vsSortClasse(1).SelectedRows(), 0);
    f().btnEnlevSort().Click();
    EXPECT_EQ(noms(0).size(), 3);
}

} // namespace
