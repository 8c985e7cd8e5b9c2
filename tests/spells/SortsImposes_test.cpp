// The imposed-spells check: known imposed spells pair with known spells of the class's list.
#include "spells/FixtureSortsConnus.h"

#include "spells/SortsImposes.h"

namespace {

using testsorts::SortsConnus;

// Class under test; the same name is the list column that listeAnge writes for every spell, so the
// two strings must match for those spells to count as this class's list.
const QString Ange = QStringLiteral("Sorcier Angélique");
// Tail of each failure message; when the checked class has imposed spells, the per-level list of
// them follows it.
const QString Suite =
    QStringLiteral(", or pour obtenir un sort connus en plus\r\nle personnage doit avoir un sort imposé "
                   "libre dans la liste de sort suivant \r\n\r\n");

class Imposes : public SortsConnus {
protected:
    void SetUp() override {
        SortsConnus::SetUp();
        // Nine columns and only the header row, so tient appends the known spells from row 1
        // downward.
        connus.setCols(9);
        connus.setRows(1);
    }
    // Spells of the class's list, the first ones imposed at their level.
    void listeAnge(std::initializer_list<std::pair<const char16_t*, int>> sorts) {
        for (const auto& [nom, niveau] : sorts)
            sort(QString::fromUtf16(nom), {}, {}, {{u"Sorcier Angélique", niveau}});
    }
    // Appends one known spell, its name in column 0 and its level as text in column 2; the cases
    // show this text sets the level the check counts the spell at.
    void tient(const QString& nom, const QString& niveau) {
        const int r = connus.Rows();
        connus.setRows(r + 1);
        connus.setTextMatrix(r, 0, nom);
        connus.setTextMatrix(r, 2, niveau);
    }
    // An empty string means the check passes; otherwise the result is the message to show.
    QString verifie(int n) { return spells::VerifSortConnusPlus(regles(), connus, Ange, int16_t(n)); }
    ui::Grille connus{QStringLiteral("vsSortClasse"), 0};
};

TEST_F(Imposes, PairingCases) {
    listeAnge({{u"Imp0", 0},
               {u"Imp1", 1},
               {u"Imp2", 2},
               {u"Imp3", 3},
               {u"Imp4", 4},
               {u"Lis1", 1},
               {u"Lis2", 2},
               {u"Lis3", 3}});
    // One imposed spell for each level from 0 to 4; Lis1 to Lis3 stay plain list spells that can
    // pair with them.
    for (auto [n, s] : {std::pair{0, u"Imp0"}, {1, u"Imp1"}, {2, u"Imp2"}, {3, u"Imp3"}, {4, u"Imp4"}})
        impose(Ange, n, QString::fromUtf16(s));
    const QString liste =
        QStringLiteral("Sort de Niv 0\r\n      Imp0\r\nSort de Niv 1\r\n      Imp1\r\nSort de Niv 2\r\n"
                       "      Imp2\r\nSort de Niv 3\r\n      Imp3\r\nSort de Niv 4\r\n      Imp4\r\n");
    const QString aucun = QStringLiteral("Le personnage n'a aucun sort imposé") + Suite + liste;
    // Message for when n, the highest level left with a free imposed spell, is below the level
    // asked for.
    auto auPlus = [&](int n) {
        return QStringLiteral("Le niveau de sort le plus elevé disponible est ") + QString::number(n) +
               Suite + liste;
    };
    struct Cas {
        const char* nom;
        std::vector<std::pair<const char16_t*, const char16_t*>> tenus;
        int n;
        QString attendu;
    };
    // Worked case: with Imp2, Imp4 and Lis3 known, Lis3 pairs with Imp4 (level 3 is at or below 4)
    // and leaves Imp2 free. So level 2 passes, and level 3 fails naming 2 as the highest level
    // available.
    const Cas cas[] = {
        {"nothing known", {}, 0, aucun},
        {"imposed 1 and 3 paired with list 1 and 2",
         {{u"Imp3", u"3"}, {u"Lis2", u"2"}, {u"Imp1", u"1"}, {u"Lis1", u"1"}},
         1,
         aucun},
        {"imposed 2 free beside imposed 4 paired with list 3, level 2",
         {{u"Imp2", u"2"}, {u"Imp4", u"4"}, {u"Lis3", u"3"}},
         2,
         QString()},
        {"imposed 2 free beside imposed 4 paired with list 3, level 3",
         {{u"Imp2", u"2"}, {u"Imp4", u"4"}, {u"Lis3", u"3"}},
         3,
         auPlus(2)},
        {"a free imposed spell of level 0 for level 0", {{u"Imp0", u"0"}}, 0, QString()},
        {"a list spell known at another level is not collected",
         {{u"Imp2", u"2"}, {u"Lis3", u"1"}},
         2,
         QString()},
        {"an imposed spell known at another level is not collected",
         {{u"Imp2", u"2"}, {u"Imp1", u"2"}},
         3,
         auPlus(2)},
        {"a list spell pairs with an imposed one of its level or higher only",
         {{u"Lis2", u"2"}, {u"Imp1", u"1"}},
         1,
         QString()},
        {"names compare without regard to case", {{u"imp2", u"2"}, {u"LIS1", u"1"}}, 1, aucun},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Drops the previous case's rows, so each case holds only its own known spells.
        connus.setRows(1);
        for (const auto& [nom, niveau] : c.tenus)
            tient(QString::fromUtf16(nom), QString::fromUtf16(niveau));
        EXPECT_EQ(verifie(c.n), c.attendu);
    }
}

TEST_F(Imposes, AClassWithoutImposedSpellsLandsOnTheNextClass) {
    listeAnge({{u"Lis1", 1}});
    tient(QStringLiteral("Lis1"), QStringLiteral("1"));
    EXPECT_EQ(verifie(0), QString()) << "no row at or after the class: always passes";
    // With an imposed spell on another class only, the check for Ange fails at levels 0, 1 and 5
    // alike, with no per-level list after the tail.
    impose(QStringLiteral("Zélote"), 1, QStringLiteral("Lis1"));
    for (int n : {0, 1, 5})
        EXPECT_EQ(verifie(n), QStringLiteral("Le personnage n'a aucun sort imposé") + Suite);
}

// Ange has no list spells here, so an imposed spell alone does not make it fail; a class name that
// keys no list passes as well.
TEST_F(Imposes, AClassWithoutSpellsAlwaysPasses) {
    impose(Ange, 1, QStringLiteral("Imp1"));
    EXPECT_EQ(verifie(1), QString());
    EXPECT_EQ(spells::VerifSortConnusPlus(regles(), connus, QStringLiteral("Pas une liste"), 1), QString());
}

} // namespace
