// The weapons and skills tables on documents built from the shipped templates.
#include "export/FicheExportTest.h"
#include "export/ModeleWord.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "word/DocxTest.h"

#include <vector>

using namespace testsupport;

namespace {

class TablesFiche : public FicheExport {
protected:
    // Reads the text of each cell in one row, from column 1 up to that row's own cell count, so a
    // row with fewer cells gives a shorter list.
    QStringList ligneTable(int table, int ligne) {
        word::Table t = d->table(table);
        QStringList l;
        for (int c = 1; c <= t.row(ligne).cellCount(); ++c)
            l << t.cell(ligne, c).range().text();
        return l;
    }

    // An attack row: name, size, type, remarks, bonus, damage bonus, critical, dice, extra damage, range
    // increment, group code, reach.
    void attaque(const char* nom, const char* taille, const char* type, const char* bonusDegats,
                 const char* increment, const char* code, const char* allonge, const char* genre = "1") {
        // The last argument goes to column 10, and its default "1" marks an attack. Rows where
        // column 10 holds "0" or "2" (the armour and the shield in the test below) get no line in
        // the weapons table.
        ligneEquip({{0, nom},
                    {2, taille},
                    {3, type},
                    {4, "remarque"},
                    {5, "+7/+2"},
                    {7, bonusDegats},
                    {8, "19-20/x2"},
                    {9, "1d8"},
                    {10, genre},
                    {11, "1d6 feu"},
                    {16, increment},
                    {21, code},
                    {22, allonge}});
    }
};

// Five rows means the heading plus the four attacks; the armour and shield rows are skipped. The
// second column shows the range increment when there is one ("30"); otherwise it shows the reach
// in brackets ("(2)"). Size and type are cut to their initials, and the damage bonus is appended
// to the dice unless it is 0: "1d8+3", "1d8-1", "1d8".
TEST_F(TablesFiche, WeaponsTableOneRowPerAttackInGridOrder) {
    for (bool court : {false, true}) {
        SCOPED_TRACE(court);
        ouvreModele(court);
        f.vsEquip().setRows(1);
        attaque("Épée longue", "Moyenne", "Tranchant", "3", "0", "1", "2");
        ligneEquip({{0, "Chemise de mailles"}, {10, "0"}, {12, "2"}});
        attaque("Dague", "Petite", "Perforant", "-1", "", "-2", "1,5");
        attaque("Arc long", "", "", "0", "120", "3", "");
        attaque("Fronde", "P", "C", "2", "30", "-1", "");
        ligneEquip({{0, "Bouclier"}, {10, "2"}});
        exports::ecritArmes(f, *d);
        word::Table t = d->table(exports::TableArmes);
        ASSERT_EQ(t.rowCount(), 5);
        using L = QStringList;
        const QString r = QStringLiteral("remarque"), b = QStringLiteral("+7/+2"),
                      c = QStringLiteral("19-20/x2"), x = QStringLiteral("1d6 feu");
        EXPECT_EQ(ligneTable(exports::TableArmes, 2),
                  (L{QStringLiteral("Épée longue"), QStringLiteral("(2)"), QStringLiteral("T"),
                     QStringLiteral("M"), r, b, QStringLiteral("1d8+3"), c, x}));
        // "1,5" keeps its fraction where the comma is the system's separator; elsewhere the comma ends it.
        const QString allonge =
            vb::decimalSeparator() == u',' ? QStringLiteral("(1,5)") : QStringLiteral("(1)");
        EXPECT_EQ(ligneTable(exports::TableArmes, 3),
                  (L{QStringLiteral("Dague"), allonge, QStringLiteral("P"), QStringLiteral("P"),
                     r, b, QStringLiteral("1d8-1"), c, x}));
        EXPECT_EQ(ligneTable(exports::TableArmes, 4),
                  (L{QStringLiteral("Arc long"), QStringLiteral("12"), QString(), QString(), r, b,
                     QStringLiteral("1d8"), c, x}));
        EXPECT_EQ(ligneTable(exports::TableArmes, 5).mid(0, 2),
                  (L{QStringLiteral("Fronde"), QStringLiteral("30")}));
        d->saveAs(chemin("armes.docx"));
        pugi::xml_document xml;
        ASSERT_TRUE(litXml(chemin("armes.docx"), xml));
        // Returns whether the run holding the given text has the given property in its run
        // properties.
        const auto police = [&](const char* nom, const char* propriete) {
            return bool(runDeTexte(xml, QString::fromUtf8(nom)).child("w:rPr").child(propriete));
        };
        // The group code decides the style of the name: codes 1 and -1 give bold, -2 gives italic,
        // and 3 gives neither. The reach cell "(2)" stays plain.
        EXPECT_TRUE(police("Épée longue", "w:b"));
        EXPECT_FALSE(police("Épée longue", "w:i"));
        EXPECT_TRUE(police("Dague", "w:i"));
        EXPECT_FALSE(police("Dague", "w:b"));
        EXPECT_FALSE(police("Arc long", "w:b"));
        EXPECT_FALSE(police("Arc long", "w:i"));
        EXPECT_TRUE(police("Fronde", "w:b"));
        EXPECT_FALSE(police("(2)", "w:b"));
    }
}

TEST_F(TablesFiche, WithoutAttacksOnlyTheHeadingRowRemains) {
    const QStringList titres = ligneTable(exports::TableArmes, 1);
    ligneEquip({{0, "Chemise de mailles"}, {10, "0"}});
    exports::ecritArmes(f, *d);
    word::Table t = d->table(exports::TableArmes);
    EXPECT_EQ(t.rowCount(), 1);
    EXPECT_EQ(ligneTable(exports::TableArmes, 1), titres);
    // Makes sure the heading has text, so that the equality check above actually compares
    // something.
    EXPECT_FALSE(titres.join(QString()).isEmpty());
}

TEST_F(TablesFiche, AWeaponsRowWithoutANumberFails) {
    // Columns 10 and 7 are read as numbers, so an empty cell in either one makes the writer throw.
    for (int colonne : {10, 7}) {
        SCOPED_TRACE(colonne);
        ouvreModele(true);
        f.vsEquip().setRows(1);
        attaque("Épée longue", "Moyenne", "Tranchant", "3", "0", "1", "2");
        f.vsEquip().setTextMatrix(1, colonne, QString());
        EXPECT_THROW(exports::ecritArmes(f, *d), vb::Error);
    }
}

// The skills list as two grids of 33 and 28 rows; the rows not given have no total.
class CompetencesFiche : public TablesFiche {
protected:
    struct Competence {
        int ligne;
        const char *nom, *total, *rangs = "", *carac = "Dextérité", *modif = "2";
    };

    void liste(std::initializer_list<Competence> competences) {
        f.vsComp(0).setCols(10);
        f.vsComp(0).setRows(33);
        f.vsComp(1).setCols(10);
        f.vsComp(1).setRows(28);
        for (const Competence& c : competences) {
            ui::Grille& g = c.ligne < 33 ? f.vsComp(0) : f.vsComp(1);
            const int r = c.ligne < 33 ? c.ligne : c.ligne - 33;
            g.setTextMatrix(r, 0, QString::fromUtf8(c.nom));
            g.setTextMatrix(r, 1, QStringLiteral("-%1").arg(c.ligne));
            g.setTextMatrix(r, 2, QStringLiteral("r%1").arg(c.ligne));
            g.setTextMatrix(r, 3, QString::fromLatin1(c.modif));
            g.setTextMatrix(r, 4, QString::fromUtf8(c.carac));
            g.setTextMatrix(r, 6, QString::fromLatin1(c.rangs));
            g.setTextMatrix(r, 7, QStringLiteral("o%1").arg(c.ligne));
            g.setTextMatrix(r, 8, QStringLiteral("s%1").arg(c.ligne));
            g.setTextMatrix(r, 9, QString::fromLatin1(c.total));
        }
        f.FldnBonusCha().setText(QStringLiteral("2"));
    }

    // The names in the table's rows after its heading, the last (empty) row included.
    QStringList noms() {
        QStringList l;
        word::Table t = d->table(exports::TableCompetences);
        for (int r = 2; r <= t.rowCount(); ++r)
            l << t.cell(r, 1).range().text();
        return l;
    }
};

// Skills with an empty total are not listed. The table's column order follows grid columns 0, 1, 4
// with 3, 2, 7, 6, 8 and 9. The ability is cut to three letters followed by two spaces and the
// modifier, as in "Dex  2". The performance skills danse (2) and luth (2) collapse into one "Les
// autres" row, placed after orgue (5). Chant (6) and orgue keep their own rows.
TEST_F(CompetencesFiche, SkillsWithATotalInListOrder) {
    liste({{0, "Acrobaties", "7", "5"},
           {1, "Art de la magie", ""},
           {2, "Artisanat_2", "1"},
           {3, "Artisanat (forge)", "4", "3", "Intelligence", ""},
           {4, "Artisanat", "1"},
           {20, "Profession_1", "0", "", "Sagesse", "0"},
           {31, "Représentation (chant)", "6", "4", "Charisme"},
           {32, "Représentation (danse)", "2", "", "Charisme"},
           {33, "Représentation (luth)", "2", "", "Charisme"},
           {34, "Représentation (orgue)", "5", "3", "Charisme"},
           {35, "Saut", "3"},
           {60, "Vol", "1"}});
    exports::ecritCompetences(f, *d);
    EXPECT_EQ(noms(), (QStringList{QStringLiteral("Acrobaties"), QStringLiteral("Artisanat (forge)"),
                                   QStringLiteral("Profession_1"), QStringLiteral("Représentation (chant)"),
                                   QStringLiteral("Représentation (orgue)"),
                                   QStringLiteral("Représentation (Les autres)"), QStringLiteral("Saut"),
                                   QStringLiteral("Vol"), QString()}));
    using L = QStringList;
    EXPECT_EQ(
        ligneTable(exports::TableCompetences, 2),
        (L{QStringLiteral("Acrobaties"), QStringLiteral("-0"), QStringLiteral("Dex  2"), QStringLiteral("r0"),
           QStringLiteral("o0"), QStringLiteral("5"), QStringLiteral("s0"), QStringLiteral("7")}));
    // An empty modifier still leaves the two spaces after the ability, giving "Int  ".
    EXPECT_EQ(ligneTable(exports::TableCompetences, 3)[2], QStringLiteral("Int  "));
    // The summary takes the cells of the last folded row.
    EXPECT_EQ(ligneTable(exports::TableCompetences, 7),
              (L{QStringLiteral("Représentation (Les autres)"), QStringLiteral("-33"),
                 QStringLiteral("Cha  2"), QStringLiteral("r33"), QStringLiteral("o33"), QString(),
                 QStringLiteral("s33"), QStringLiteral("2")}));
    // Row 10 is the table's last, empty row, after the heading and eight skills.
    EXPECT_EQ(ligneTable(exports::TableCompetences, 10).join(QString()), QString());
}

TEST_F(CompetencesFiche, PerformanceBlocksFoldAllOrNothing) {
    struct Cas {
        const char *chant, *danse;
        QStringList attendus;
    };
    const QString chant = QStringLiteral("Représentation (chant)"),
                  danse = QStringLiteral("Représentation (danse)"),
                  autres = QStringLiteral("Représentation (Les autres)");
    // Chant at 6 and danse at 5 are both listed by name. When both are at 2, they collapse into a
    // single "Les autres" row.
    const Cas cas[] = {{"6", "5", {chant, danse, QString()}}, {"2", "2", {autres, QString()}}};
    for (const Cas& c : cas) {
        ouvreModele(true);
        liste({{40, "Représentation (chant)", c.chant}, {41, "Représentation (danse)", c.danse}});
        exports::ecritCompetences(f, *d);
        EXPECT_EQ(noms(), c.attendus);
    }
}

// The names are searched without regard to case, accented capitals included.
TEST_F(CompetencesFiche, NamesAreMatchedWithoutRegardToCase) {
    // "ARTISANAT_3" is dropped just as "Artisanat_2" is. The capitalised chant and the lower-case
    // danse are both recognised as performance and fold into one summary row.
    liste({{5, "ARTISANAT_3", "2"}, {6, "REPRÉSENTATION (CHANT)", "2"}, {7, "représentation (danse)", "2"}});
    exports::ecritCompetences(f, *d);
    EXPECT_EQ(noms(), (QStringList{QStringLiteral("Représentation (Les autres)"), QString()}));
}

TEST_F(CompetencesFiche, NoSkillLeavesTheTemplatesRows) {
    liste({});
    exports::ecritCompetences(f, *d);
    // With no skill at all, the table keeps its two rows: the heading and one empty row.
    EXPECT_EQ(d->table(exports::TableCompetences).rowCount(), 2);
    EXPECT_EQ(noms(), QStringList{QString()});
}

} // namespace
