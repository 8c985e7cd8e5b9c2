// Spells per day, spell points, ranges and caster line on the shipped template.
#include "export/FicheExportTest.h"
#include "platform/ui/Grille.h"

using testsupport::FicheExport;

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

class SortsParJour : public FicheExport {
protected:
    void SetUp() override {
        FicheExport::SetUp();
        f.vsNivSort().setCols(19);
        f.vsNivSort().setRows(1);
        f.vsPortee().setCols(7);
        f.vsPortee().setRows(1);
    }
    // A caster's group of seven rows; `niveaux` gives, per level column, its DC and spells per day.
    void lanceur(const char16_t* nom,
                 std::initializer_list<std::tuple<int, const char16_t*, const char16_t*>> niveaux,
                 const char16_t* points, std::initializer_list<const char16_t*> portee) {
        ui::Grille& g = f.vsNivSort();
        const int j = g.Rows();
        g.setRows(j + 7);
        g.setTextMatrix(j, 0, s(nom));
        for (const auto& [colonne, dd, nb] : niveaux) {
            g.setTextMatrix(j + 2, colonne, s(dd));
            g.setTextMatrix(j + 3, colonne, s(nb));
            g.setTextMatrix(j + 6, colonne, s(nb));
        }
        g.setTextMatrix(j + 3, 18, s(points));
        ui::Grille& p = f.vsPortee();
        const int r = p.Rows();
        p.setRows(r + 1);
        int c = 0;
        for (const char16_t* t : portee)
            p.setTextMatrix(r, c++, s(t));
    }
};

TEST_F(SortsParJour, CastersJoinedLevelByLevel) {
    lanceur(u"Magicien", {{2, u"13", u"2"}, {6, u"16", u"1"}}, u"",
            {u"Magicien", u"5", u"4", u"7", u"15", u"58", u"3"});
    lanceur(u"Prêtre", {{1, u"12", u"4"}, {2, u"15", u"3"}}, u"12",
            {u"Prêtre", u"3", u"3", u"6", u"13", u"52", u"2"});
    f.fldstrMagie().setText(s(u"Spécialiste : Évocation"));
    exports::ecritSortsParJour(f, *d);
    EXPECT_EQ(signet("sortDD1"), s(u"13 / 15"));
    EXPECT_EQ(signet("sortNB1"), s(u"2 / 3"));
    EXPECT_EQ(signet("sortTotal1"), s(u"2 / 3"));
    EXPECT_EQ(signet("sortDD5"), s(u"16"));
    EXPECT_EQ(signet("sortDD0"), s(u"12")); // only the second caster has level 0
    EXPECT_EQ(signet("sortBonus1"), QString());
    EXPECT_EQ(signet("sortNB_PTS_JOUR"), s(u" / 12"));
    EXPECT_EQ(signet("sortNB_PTS_BONUS"), s(u" / "));
    EXPECT_EQ(signet("sortPorteCourte"), s(u"Portée courte : 7 / 6 cases"));
    EXPECT_EQ(signet("sortPorteMoyenne"), s(u"  Portée moyenne : 15 / 13 cases"));
    EXPECT_EQ(signet("sortPorteLongue"), s(u"  Portée longue : 58 / 52 cases"));
    EXPECT_TRUE(d->text().contains(s(u"Niveau de lanceur de sort : 5 / 3   Nombre de sort max : 4 / 3     "
                                     u"Niveau de sort max : 3 / 2\rSpécialiste : Évocation")));
}

TEST_F(SortsParJour, OneCasterHasNoSeparator) {
    lanceur(u"Magicien", {{2, u"13", u"2"}}, u"4", {u"Magicien", u"1", u"2", u"5", u"11", u"44", u"1"});
    exports::ecritSortsParJour(f, *d);
    EXPECT_EQ(signet("sortDD1"), s(u"13"));
    EXPECT_EQ(signet("sortNB_PTS_JOUR"), s(u"4"));
    EXPECT_EQ(signet("sortPorteCourte"), s(u"Portée courte : 5 cases"));
}

TEST_F(SortsParJour, AMagicItemAloneWritesNothing) {
    f.vsNivSort().setRows(2);
    f.vsNivSort().setTextMatrix(1, 0, s(u"Objet magique"));
    exports::ecritSortsParJour(f, *d);
    EXPECT_EQ(signet("sortPorteCourte"), QString());
    EXPECT_EQ(signet("LanceurSort"), QString());
    EXPECT_EQ(signet("sortDD1"), QString());
}

} // namespace
