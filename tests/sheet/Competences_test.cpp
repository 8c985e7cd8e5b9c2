#include "sheet/FicheFixture.h"

#include "platform/ui/Grille.h"
#include "skills/GrilleCompetences.h"

namespace {

using testfiche::FicheFixture;
using V = vb::Variant;
using ui::flex::cpBackColor, ui::flex::cpForeColor;

class Competences : public FicheFixture {
protected:
    void SetUp() override {
        FicheFixture::SetUp();
        regles().execute(QStringLiteral("DELETE FROM Competence"));
        // Running rows in name order: Acrobaties 0, Discrétion 1, Intimidation 2, Natation 3, Saut 4.
        competence(u"Acrobaties", u"Dextérité", u"N", true, 1, 1);
        competence(u"Discrétion", u"Dextérité", u"O", false, 2, 0);
        competence(u"Intimidation", u"Charisme", u"O", false, 3, -1);
        competence(u"Natation", u"Force", u"O", true, 4, 0);
        competence(u"Saut", u"Force", u"O", false, 5, 0, u"Acrobaties");
    }
    void competence(const char16_t* nom, const char16_t* carac, const char16_t* innee, bool penalite, int numero,
                    int guerrier, const char16_t* synergie = nullptr) {
        regles().execute(QStringLiteral("INSERT INTO Competence (nom, carac1, innee, PenaliteArmure, \"n°\", "
                                        "Guerrier, synergie_comp) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {V(nom), V(carac), V(innee), V(penalite), V(int16_t(numero)), V(int16_t(guerrier)),
                          synergie ? V(synergie) : V::null()});
    }
    void rangs(int niv, const QString& texte) {
        perso().execute(QStringLiteral("UPDATE PersonnageProgression SET Competence = ? WHERE nom = 'Lia' AND niv = ?"),
                        {V(texte), V(int16_t(niv))});
    }
    static QString t(sheet::frmFichePerso& f, int i, int c) { return f.vs_get(int16_t(i), int16_t(c)).textOr(); }
};

TEST_F(Competences, RunningRowsMapOntoTheTwoGrids) {
    sheet::frmFichePerso& f = fiche();
    const struct {
        int16_t i, grille, ligne;
    } cas[] = {{0, 0, 0}, {32, 0, 32}, {33, 1, 0}, {60, 1, 27}};
    for (const auto& c : cas) {
        int16_t g = -1, l = -1;
        f.vs_num(c.i, g, l);
        EXPECT_EQ(g, c.grille) << c.i;
        EXPECT_EQ(l, c.ligne) << c.i;
    }
    f.vs_set(33, 4, 0, V(QStringLiteral("x")));
    EXPECT_EQ(f.vsComp(1).TextMatrix(0, 4), QStringLiteral("x"));
    EXPECT_EQ(t(f, 40, 2), QString());
}

TEST_F(Competences, RanksPenaltyColoursAndTotals) {
    rangs(1, QStringLiteral("1-2-2|"));
    rangs(2, QStringLiteral("1-1-1|"));
    sheet::frmFichePerso& f = ouvre();
    f.TotalObjets.PenaliteArmure = 3;
    f.ModifDons.MalusArmure = 0;
    f.InfoRace.Taille = QStringLiteral("Petite");
    f.ListeCompetence();
    EXPECT_EQ(t(f, 0, 0), QStringLiteral("Acrobaties"));
    EXPECT_EQ(t(f, 0, 6), QStringLiteral("3"));
    EXPECT_EQ(t(f, 0, 1), QStringLiteral("-3"));
    EXPECT_EQ(f.vs_get(0, 0, cpForeColor).toLong(), skills::CouleurDerniereClasse);
    const double total = -3 + f.modifCompetence(QStringLiteral("Dextérité")) + 3;
    EXPECT_EQ(f.vs_get(0, 9).valueOr(), total);
    EXPECT_EQ(t(f, 1, 2), QStringLiteral("4")); // Discrétion, Small
    EXPECT_EQ(f.vs_get(2, 0, cpBackColor).toLong(), skills::CouleurFermee);
    EXPECT_EQ(t(f, 2, 9), QString());
    EXPECT_EQ(t(f, 2, 3), QString());
    EXPECT_EQ(t(f, 3, 1), QStringLiteral("-6")); // Natation
    EXPECT_EQ(t(f, 4, 8), QString());            // 3 ranks give no synergy
}

TEST_F(Competences, SynergyThresholds) {
    const struct {
        int rangs;
        QString syn;
    } cas[] = {{4, {}}, {5, QStringLiteral("2")}, {24, QStringLiteral("2")}, {25, QStringLiteral("4")}};
    for (const auto& c : cas) {
        rangs(1, QStringLiteral("1-%1-%1|").arg(c.rangs));
        sheet::frmFichePerso& f = ouvre();
        EXPECT_EQ(t(f, 4, 8), c.syn) << c.rangs;
    }
}

TEST_F(Competences, TrainedOnlySkillHasATotalOnlyWithRanks) {
    sheet::frmFichePerso& f = ouvre();
    EXPECT_EQ(t(f, 0, 9), QString());
    EXPECT_FALSE(t(f, 3, 9).isEmpty());
}

TEST_F(Competences, ACharacterWithoutLevelsLeavesNoSkillOfThePreviousOne) {
    sheet::frmFichePerso& f = ouvre();
    ASSERT_EQ(t(f, 0, 0), QStringLiteral("Acrobaties"));
    f.NomPerso = QStringLiteral("Personne");
    f.ListeCompetence();
    EXPECT_EQ(t(f, 0, 0), QString());
    EXPECT_EQ(t(f, 3, 9), QString());
}

TEST_F(Competences, AClassWithoutASkillColumnIsReported) {
    regles().execute(QStringLiteral("ALTER TABLE Competence DROP COLUMN Guerrier"));
    sheet::frmFichePerso& f = fiche();
    f.NomPerso = QStringLiteral("Lia");
    f.ListeCompetence();
    EXPECT_EQ(dialogues.messages.size(), 1u);
}

// Rows found by name: the extra skills shift the running rows.
int ligneDe(sheet::frmFichePerso& f, const QString& nom) {
    for (int16_t i = 0; i < 61; ++i)
        if (f.vs_get(i, 0).textOr() == nom) return i;
    return -1;
}

TEST_F(Competences, KeyAbilityCasesRacialTemplateAndNotes) {
    competence(u"Concentration", u"Constitution", u"O", false, 6, 0);
    competence(u"Escalade", u"Force", u"O", true, 7, 0);
    regles().execute(QStringLiteral("INSERT INTO RaceCompetence (race, competence, modif, Texte) VALUES "
                                    "('Humain', 'Saut', 2, ' bon sauteur '), ('Humain', 'Natation', 1, NULL)"));
    regles().execute(QStringLiteral("INSERT INTO ArchetypeCompetence (archetype, competence, modif) VALUES "
                                    "('Fantôme', 'Natation', 5)"));
    sheet::frmFichePerso& f = ouvre();
    f.InfoRace.Type = QStringLiteral("Mort-vivant");
    f.InfoRace.RaceForme = QStringLiteral("Chat");
    f.InfoPerso.Archetype = QStringLiteral("Fantôme");
    f.FldnBonusFor().setText(QStringLiteral("+1"));
    f.FldnBonusDex().setText(QStringLiteral("+1"));
    f.FldnBonusCon().setText(QStringLiteral("+3"));
    f.FldnBonusCha().setText(QStringLiteral("-1"));
    f.ListeCompetence();
    const int conc = ligneDe(f, QStringLiteral("Concentration"));
    EXPECT_EQ(t(f, conc, 3), QStringLiteral("-1"));
    EXPECT_EQ(t(f, conc, 4), QStringLiteral("Charisme"));
    const int esc = ligneDe(f, QStringLiteral("Escalade"));
    EXPECT_EQ(t(f, esc, 4), QStringLiteral("Force")); // a Dexterity tie keeps the key ability
    const int saut = ligneDe(f, QStringLiteral("Saut"));
    EXPECT_EQ(t(f, saut, 2), QStringLiteral("2"));
    EXPECT_EQ(t(f, saut, 5), QStringLiteral(" bon sauteur"));
    const int nat = ligneDe(f, QStringLiteral("Natation"));
    EXPECT_EQ(t(f, nat, 2), QStringLiteral("5")); // the template replaces the racial +1
    EXPECT_EQ(f.vs_get(int16_t(nat), 9).valueOr(), 6);
    EXPECT_EQ(f.fldstrCompetence().Text(), QStringLiteral("Saut :  bon sauteur\r\n"));
}

} // namespace
