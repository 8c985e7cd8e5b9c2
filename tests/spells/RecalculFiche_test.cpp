// The spells page within the sheet's recomputation.
#include "spells/FixtureSorts.h"

namespace {

using testsorts::Sorts;

class Recalcul : public Sorts {
protected:
    void SetUp() override {
        Sorts::SetUp();
        // Lia's fighter levels cast with Intelligence here.
        regles().execute(
            QStringLiteral("UPDATE Classe SET EstLanceurSort = -1, CaracSort_Bonus = 'Intelligence', "
                           "CaracSort_Niv = 'Intelligence', CaracSort_DD = 'Intelligence', "
                           "ListeSort = 'Ens/Mag' WHERE Classe = 'Guerrier'"));
        regles().execute(QStringLiteral("UPDATE ClasseProgression SET s_n_0 = 2 WHERE classe = 'Guerrier'"));
    }
};

TEST_F(Recalcul, TheMagicPageIsOfferedOnlyWithABlock) {
    bonus(0, {1});
    sheet::frmFichePerso& f = ouvre();
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(f.vsNivSort().Rows(), 8);
    EXPECT_EQ(f.ClasseSortAffichee, QStringLiteral("Guerrier"));
    EXPECT_TRUE(f.SSTab1().TabEnabled(3));

    regles().execute(QStringLiteral("UPDATE Classe SET EstLanceurSort = 0 WHERE Classe = 'Guerrier'"));
    f.SSTab1().setTab(3);
    f.RetrouveFiche();
    EXPECT_EQ(f.vsNivSort().Rows(), 1);
    EXPECT_FALSE(f.SSTab1().TabEnabled(3));
    EXPECT_EQ(f.SSTab1().Tab(), 0);
}

TEST_F(Recalcul, AMissingBonusRowClosesTheSheetAndEndsTheRecomputation) {
    std::vector<int> etapes;
    sheet::frmFichePerso& f = fiche();
    f.etapeCommencee.connect([&](int n) { etapes.push_back(n); });
    ouvre();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("Le bonus de caracteristique n'est pas parametré"));
    EXPECT_FALSE(ouverte());
    EXPECT_EQ(etapes.back(), 25) << "no step runs on the closed sheet";
    fenetres.ramasse();
}

TEST_F(Recalcul, AClassBoxUnknownToTheRulesStopsTheBuildWithAReport) {
    bonus(0, {1});
    sheet::frmFichePerso& f = ouvre();
    f.fldstrClasse(1).setText(QStringLiteral("Inconnue"));
    f.fldniv(1).setText(QStringLiteral("1"));
    f.rempNbSort(QStringLiteral("Guerrier"));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
    EXPECT_EQ(f.vsNivSort().Rows(), 8) << "the page stays as far as it got";
    EXPECT_TRUE(ouverte());
}

} // namespace
