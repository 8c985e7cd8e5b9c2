/*
 * Checks how the character sheet builds its two skill grids from the rules database and the
 * character's progression. The fixture seeds five skills. Each test then changes the rule tables,
 * the levels or the sheet's own fields, and calls ListeCompetence, either directly or through
 * calcule. Cells are read by a running row from 0 to 60, which vs_num splits across the two grids.
 * The checks cover ranks, armour penalty, key ability, size, racial, form and template modifiers,
 * synergies, typed bonuses, class colours, notes, grid layout and the description window that
 * opens when a row is selected.
 */
#include "sheet/FicheFixture.h"

#include "platform/ui/Grille.h"
#include "rules/Bonus.h"
#include "support/Decimales.h"

#include "skills/GrilleCompetences.h"
#include <QFile>
#include <string_view>

namespace {

using testfiche::FicheFixture;
using V = vb::Variant;
using ui::flex::cpBackColor, ui::flex::cpForeColor;

// Fixture that owns the skill rows the tests rely on and the helpers that fill the rule tables,
// set Lia's levels and read cells. The tests read the columns as follows: 0 name, 1 armour
// penalty, 2 size, racial or template modifier, 3 ability modifier, 4 ability name, 5 note, 6
// ranks, 7 typed bonus, 8 synergy and 9 total.
class Competences : public FicheFixture {
protected:
    void SetUp() override {
        FicheFixture::SetUp();
        // The table is emptied first so that only the five skills below, plus those a test adds,
        // exist; the running rows and the alphabetical order depend on this.
        regles().execute(QStringLiteral("DELETE FROM Competence"));
        // Running rows in name order: Acrobaties 0, Discrétion 1, Intimidation 2, Natation 3, Saut 4.
        competence(u"Acrobaties", u"Dextérité", u"N", true, 1, 1);
        competence(u"Discrétion", u"Dextérité", u"O", false, 2, 0);
        competence(u"Intimidation", u"Charisme", u"O", false, 3, -1);
        competence(u"Natation", u"Force", u"O", true, 4, 0);
        // Saut draws its skill synergy from Acrobaties, so ranks in Acrobaties show in Saut's
        // column 8.
        competence(u"Saut", u"Force", u"O", false, 5, 0, u"Acrobaties");
    }
    // Inserts one skill row. The number is written to the "n°" column, which is the number the
    // rank strings refer to. Guerrier is that class's column, and a missing synergy is stored as
    // NULL.
    void competence(const char16_t* nom, const char16_t* carac, const char16_t* innee, bool penalite,
                    int numero, int guerrier, const char16_t* synergie = nullptr) {
        // Both numbers go in as 16-bit integers, matching the SMALLINT class columns the tests add
        // later.
        regles().execute(QStringLiteral("INSERT INTO Competence (nom, carac1, innee, PenaliteArmure, \"n°\", "
                                        "Guerrier, synergie_comp) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {V(nom), V(carac), V(innee), V(penalite), V(int16_t(numero)), V(int16_t(guerrier)),
                          synergie ? V(synergie) : V::null()});
    }
    // Sets Lia's rank text for one existing level. Entries have the form "number-count-count|",
    // for example "1-2-2|" for skill number 1 (Acrobaties). The rank column sums the levels, so 2
    // at level 1 plus 1 at level 2 shows 3.
    void rangs(int niv, const QString& texte) {
        perso().execute(
            QStringLiteral("UPDATE PersonnageProgression SET Competence = ? WHERE nom = 'Lia' AND niv = ?"),
            {V(texte), V(int16_t(niv))});
    }
    // Reads the text of a cell by running row and column; the tests compare an unset cell with an
    // empty QString.
    static QString t(sheet::frmFichePerso& f, int i, int c) {
        return f.vs_get(int16_t(i), int16_t(c)).textOr();
    }
    // Each skill's running row in its indexalpha, as the shipped table holds it.
    void numeroteAlpha() {
        // Counts the names that sort strictly before each name, so the first name gets 0. Two
        // equal names would share a value.
        regles().execute(QStringLiteral("UPDATE Competence SET indexalpha = (SELECT count(*) FROM Competence "
                                        "c WHERE c.nom < Competence.nom)"));
    }
    // The skills of Lia computed directly from a sheet set by hand: Guerrier of the last level, a Medium
    // human, no ability modifier unless `prepare` says otherwise.
    sheet::frmFichePerso& calcule(const std::function<void(sheet::frmFichePerso&)>& prepare = {}) {
        // Every field the skill computation reads is reset here, so a loop iteration never
        // inherits the previous case's race, bonuses or ability modifiers.
        sheet::frmFichePerso& f = fiche();
        f.NomPerso = QStringLiteral("Lia");
        f.InfoPerso = records::InfoPerso{};
        f.InfoPerso.Nom = QStringLiteral("Lia");
        f.InfoPerso.Race = QStringLiteral("Humain");
        f.InfoPerso.DerniereClasse = QStringLiteral("Guerrier");
        f.InfoRace = records::InfoRace{};
        f.InfoRace.Race = QStringLiteral("Humain");
        f.InfoRace.Type = QStringLiteral("Humanoïde");
        f.InfoRace.Taille = QStringLiteral("Moyenne");
        f.ModifDons = rules::ModifDons{};
        f.TotalObjets = rules::InfoObjet{};
        f.Bonus = rules::nouvelleListeBonus();
        // All six ability fields read "+0", so a total is ranks plus modifiers unless a case
        // changes one of them.
        for (ui::TextBox* b : {&f.FldnBonusFor(), &f.FldnBonusDex(), &f.FldnBonusCon(), &f.FldnBonusInt(),
                               &f.FldnBonusSag(), &f.FldnBonusCha()})
            b->setText(QStringLiteral("+0"));
        // The feat grid is left with a single row; don then appends each feat after it.
        f.vsDon().setRows(1);
        // prepare runs after the defaults so that it can override them, and before ListeCompetence
        // so that its changes count.
        if (prepare) prepare(f);
        f.ListeCompetence();
        // Google Test builds the streamed text only when the expectation fails, so front() is read
        // only when a message exists.
        EXPECT_TRUE(dialogues.messages.empty()) << dialogues.messages.front().texte.toStdString();
        return f;
    }
    // Adds one more level to Lia at niv with the given class. A class named here makes that
    // class's column in Competence count for the colours.
    void niveau(int niv, const QString& classe) {
        perso().execute(
            QStringLiteral(
                "INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe) VALUES ('Lia', ?, 1, ?)"),
            {V(int16_t(niv)), V(classe)});
    }
    // Appends a feat by writing its name in column 6 of a new last row, the column the skill code
    // reads feat names from.
    static void don(sheet::frmFichePerso& f, const QString& nom) {
        ui::Grille& g = f.vsDon();
        g.setRows(g.Rows() + 1);
        g.setTextMatrix(g.Rows() - 1, 6, nom);
    }
};

// Rows found by name: the extra skills shift the running rows.
int ligneDe(sheet::frmFichePerso& f, const QString& nom) {
    // Scans all 61 running rows (33 plus 28). An empty name matches the first blank row, and -1
    // means the name was not found.
    for (int16_t i = 0; i < 61; ++i)
        if (f.vs_get(i, 0).textOr() == nom) return i;
    return -1;
}

// Checks the split of the running rows: 0 to 32 go to grid 0 on the same row, and 33 to 60 go to
// grid 1 on row i - 33, so 60 lands on row 27.
TEST_F(Competences, RunningRowsMapOntoTheTwoGrids) {
    sheet::frmFichePerso& f = fiche();
    const struct { int16_t i, grille, ligne; } cas[] = {{0, 0, 0}, {32, 0, 32}, {33, 1, 0}, {60, 1, 27}};
    for (const auto& c : cas) {
        int16_t g = -1, l = -1;
        f.vs_num(c.i, g, l);
        EXPECT_EQ(g, c.grille) << c.i;
        EXPECT_EQ(l, c.ligne) << c.i;
    }
    // Writing through running row 33 must land on grid 1, row 0. Row 40 is then read to show that
    // the write touched no other cell.
    f.vs_set(33, 4, 0, V(QStringLiteral("x")));
    EXPECT_EQ(f.vsComp(1).TextMatrix(0, 4), QStringLiteral("x"));
    EXPECT_EQ(t(f, 40, 2), QString());
}

TEST_F(Competences, RanksPenaltyColoursAndTotals) {
    // Acrobaties (number 1) gets 2 ranks at level 1 and 1 at level 2, which gives 3 in column 6.
    rangs(1, QStringLiteral("1-2-2|"));
    rangs(2, QStringLiteral("1-1-1|"));
    sheet::frmFichePerso& f = ouvre();
    // With 3 from items and 0 from feats, the penalty shown on penalty skills is -3.
    f.TotalObjets.PenaliteArmure = 3;
    f.ModifDons.MalusArmure = 0;
    // Petite (Small) is what gives Discrétion its +4 in column 2, checked below.
    f.InfoRace.Taille = QStringLiteral("Petite");
    f.ListeCompetence();
    EXPECT_EQ(t(f, 0, 0), QStringLiteral("Acrobaties"));
    EXPECT_EQ(t(f, 0, 6), QStringLiteral("3"));
    EXPECT_EQ(t(f, 0, 1), QStringLiteral("-3"));
    EXPECT_EQ(f.vs_get(0, 0, cpForeColor).toLong(), skills::CouleurDerniereClasse);
    // The total adds the penalty, the Dexterity modifier and the ranks: -3 + Dex + 3.
    const double total = -3 + f.modifCompetence(QStringLiteral("Dextérité")) + 3;
    EXPECT_EQ(f.vs_get(0, 9).valueOr(), total);
    EXPECT_EQ(t(f, 1, 2), QStringLiteral("4")); // Discrétion, Small
    // Intimidation is -1 for Guerrier, so its row is grey and gets neither a total nor an ability
    // modifier.
    EXPECT_EQ(f.vs_get(2, 0, cpBackColor).toLong(), skills::CouleurFermee);
    EXPECT_EQ(t(f, 2, 9), QString());
    EXPECT_EQ(t(f, 2, 3), QString());
    // Natation takes the penalty twice: 3 gives -6.
    EXPECT_EQ(t(f, 3, 1), QStringLiteral("-6")); // Natation
    EXPECT_EQ(t(f, 4, 8), QString());            // 3 ranks give no synergy
}

TEST_F(Competences, SynergyThresholds) {
    const struct {
        int rangs;
        QString syn;
    } cas[] = {{4, {}}, {5, QStringLiteral("2")}, {24, QStringLiteral("2")}, {25, QStringLiteral("4")}};
    for (const auto& c : cas) {
        // Acrobaties gets the same count at level 1. Saut's synergy is empty under 5 ranks, 2 from
        // 5 to 24, and 4 from 25 on.
        rangs(1, QStringLiteral("1-%1-%1|").arg(c.rangs));
        sheet::frmFichePerso& f = ouvre();
        EXPECT_EQ(t(f, 4, 8), c.syn) << c.rangs;
    }
}

TEST_F(Competences, TrainedOnlySkillHasATotalOnlyWithRanks) {
    // Acrobaties is trained-only and has no ranks here, so it has no total. Natation is open
    // untrained and always gets one.
    sheet::frmFichePerso& f = ouvre();
    EXPECT_EQ(t(f, 0, 9), QString());
    EXPECT_FALSE(t(f, 3, 9).isEmpty());
}

TEST_F(Competences, ACharacterWithoutLevelsLeavesNoSkillOfThePreviousOne) {
    sheet::frmFichePerso& f = ouvre();
    ASSERT_EQ(t(f, 0, 0), QStringLiteral("Acrobaties"));
    // A name with no progression rows must clear what the previous character left, and not keep
    // the old values.
    f.NomPerso = QStringLiteral("Personne");
    f.ListeCompetence();
    EXPECT_EQ(t(f, 0, 0), QString());
    EXPECT_EQ(t(f, 3, 9), QString());
}

TEST_F(Competences, AClassWithoutASkillColumnIsReported) {
    // Without the last class's column the computation fails. The message is shown once, the
    // function name goes to erreurs.log, and the grid stays empty.
    regles().execute(QStringLiteral("ALTER TABLE Competence DROP COLUMN Guerrier"));
    sheet::frmFichePerso& f = fiche();
    f.NomPerso = QStringLiteral("Lia");
    f.ListeCompetence();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_TRUE(dialogues.messages[0].texte.contains(QStringLiteral("3265")))
        << dialogues.messages[0].texte.toStdString();
    QFile log(config.filePath(QStringLiteral("erreurs.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("ListeCompetence")));
    // The rows stay cleared: no skill is shown half-computed.
    EXPECT_EQ(t(f, 0, 0), QString());
}

TEST_F(Competences, KeyAbilityCasesRacialTemplateAndNotes) {
    // Concentration is tested under an undead creature type. Escalade takes the penalty and is a
    // Dexterity candidate for some races or forms.
    competence(u"Concentration", u"Constitution", u"O", false, 6, 0);
    competence(u"Escalade", u"Force", u"O", true, 7, 0);
    // The racial text carries spaces on both sides. Column 5 keeps the leading space but drops the
    // trailing one.
    regles().execute(
        QStringLiteral("INSERT INTO RaceCompetence (race, competence, modif, Texte) VALUES "
                       "('Humain', 'Saut', 2, ' bon sauteur '), ('Humain', 'Natation', 1, NULL)"));
    regles().execute(QStringLiteral("INSERT INTO ArchetypeCompetence (archetype, competence, modif) VALUES "
                                    "('Fantôme', 'Natation', 5)"));
    sheet::frmFichePerso& f = ouvre();
    // Mort-vivant (undead) switches Concentration from Constitution to Charisme, so its modifier
    // is Cha's -1. RaceForme Chat makes Escalade a Dexterity candidate.
    f.InfoRace.Type = QStringLiteral("Mort-vivant");
    f.InfoRace.RaceForme = QStringLiteral("Chat");
    f.InfoPerso.Archetype = QStringLiteral("Fantôme");
    // Strength and Dexterity are both +1 here, which makes the Escalade case a tie.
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
    // The total is the template's 5 plus Strength's +1, with no ranks and no penalty counted.
    EXPECT_EQ(f.vs_get(int16_t(nat), 9).valueOr(), 6);
    // Only Saut's racial row has text. The box joins "name : " with the note and ends each entry
    // with CR LF, which is why two spaces appear.
    EXPECT_EQ(f.fldstrCompetence().Text(), QStringLiteral("Saut :  bon sauteur\r\n"));
}

using ui::flex::cpFontItalic;

TEST_F(Competences, ClassColoursFollowEveryClassAndTheLastLevel) {
    // A second class column. The fixture's levels are Guerrier, and level 3 is added as Magicien.
    regles().execute(QStringLiteral("ALTER TABLE Competence ADD COLUMN Magicien SMALLINT"));
    competence(u"Bluff", u"Charisme", u"O", false, 6, 1);
    const struct {
        const char16_t* nom;
        vb::Variant magicien;
        // The values read 1 for a class skill, 0 for open and -1 for closed. A row goes grey only
        // when every class Lia has marks it -1, as Bluff (1, -1) and Natation (0, -1) show.
        int32_t siGuerrier, siMagicien; // name colour with the last level in each class; -1 a grey row
    } cas[] = {
        {u"Acrobaties", V(int16_t(0)), skills::CouleurDerniereClasse, skills::CouleurClasse},
        {u"Discrétion", V(int16_t(1)), skills::CouleurClasse, skills::CouleurDerniereClasse},
        {u"Bluff", V(int16_t(-1)), skills::CouleurDerniereClasse, skills::CouleurClasse},
        {u"Intimidation", V(int16_t(-1)), -1, -1},
        {u"Natation", V(int16_t(-1)), 0, 0},
        {u"Saut", V::null(), 0, 0},
    };
    // Magicien is written per skill. A NULL for Saut counts as open.
    for (const auto& c : cas)
        regles().execute(QStringLiteral("UPDATE Competence SET Magicien = ? WHERE nom = ?"),
                         {c.magicien, V(c.nom)});
    niveau(3, QStringLiteral("Magicien"));
    for (bool guerrier : {true, false}) {
        const QString derniere = guerrier ? QStringLiteral("Guerrier") : QStringLiteral("Magicien");
        // The last class decides which colour a class skill gets: CouleurDerniereClasse for the
        // last level's class and CouleurClasse for another class held.
        sheet::frmFichePerso& f = calcule([&](sheet::frmFichePerso& f) {
            f.InfoPerso.DerniereClasse = derniere;
            f.FldnBonusCha().setText(QStringLiteral("+2"));
        });
        for (const auto& c : cas) {
            const int i = ligneDe(f, QString::fromUtf16(c.nom));
            const int32_t attendu = guerrier ? c.siGuerrier : c.siMagicien;
            const auto trace = QString::fromUtf16(c.nom).toStdString() + " / " + derniere.toStdString();
            // A non-class skill keeps foreground 0, which max(attendu, 0) gives for both the 0 and
            // the -1 cases.
            EXPECT_EQ(f.vs_get(int16_t(i), 0, cpForeColor).toLong(), std::max(attendu, 0)) << trace;
            EXPECT_EQ(f.vs_get(int16_t(i), 0, cpBackColor).toLong(),
                      attendu < 0 ? skills::CouleurFermee : skills::CouleurUtilisable)
                << trace;
            // Every filled column follows the name's background. Columns 4 and 5 are left out of
            // the check.
            for (int16_t col : {1, 2, 3, 6, 7, 8, 9})
                EXPECT_EQ(f.vs_get(int16_t(i), col, cpBackColor).toLong(),
                          f.vs_get(int16_t(i), 0, cpBackColor).toLong())
                    << trace << " col " << col;
        }
        // A grey row gets neither the ability modifier nor a total; an open one gets both.
        EXPECT_EQ(t(f, ligneDe(f, QStringLiteral("Intimidation")), 3), QString());
        EXPECT_EQ(t(f, ligneDe(f, QStringLiteral("Intimidation")), 9), QString());
        // Bluff is open with no ranks, so both its ability modifier and its total are Charisme's
        // +2.
        EXPECT_EQ(t(f, ligneDe(f, QStringLiteral("Bluff")), 3), QStringLiteral("2"));
        EXPECT_EQ(t(f, ligneDe(f, QStringLiteral("Bluff")), 9), QStringLiteral("2"));
    }
}

TEST_F(Competences, AMonsterLevelTakesTheClassSkillsOfTheRace) {
    // A race row with no modifier makes Saut a class skill of the Minotaur's monster levels.
    regles().execute(
        QStringLiteral("INSERT INTO RaceCompetence (race, competence) VALUES ('Minotaure', 'Saut')"));
    // Level 3 is a creature-type level, and its class name has no column in Competence.
    niveau(3, QStringLiteral("Humanoïde monstrueux"));
    const struct {
        const char16_t* derniere;
        int32_t saut;
    } cas[] = {{u"Humanoïde monstrueux", skills::CouleurDerniereClasse},
               {u"Guerrier", skills::CouleurClasse}};
    for (const auto& c : cas) {
        // The creature type reads the race of the race record, not the character's own race field.
        sheet::frmFichePerso& f = calcule([&](sheet::frmFichePerso& f) {
            // When the monster level is also the last level, Saut gets CouleurDerniereClasse. With
            // Guerrier last it gets CouleurClasse.
            f.InfoPerso.DerniereClasse = QString::fromUtf16(c.derniere);
            f.InfoRace.Race = QStringLiteral("Minotaure");
        });
        EXPECT_EQ(f.vs_get(int16_t(ligneDe(f, QStringLiteral("Saut"))), 0, cpForeColor).toLong(), c.saut);
        EXPECT_EQ(f.vs_get(int16_t(ligneDe(f, QStringLiteral("Natation"))), 0, cpForeColor).toLong(), 0);
        // The creature type has no column of its own, and needs none: Intimidation is open through it.
        EXPECT_EQ(f.vs_get(int16_t(ligneDe(f, QStringLiteral("Intimidation"))), 0, cpBackColor).toLong(),
                  skills::CouleurUtilisable);
    }
}

TEST_F(Competences, DexterityReplacesTheKeyAbilityOnlyWhenGreater) {
    // Escalade is added beside Natation and Saut, the other two skills whose key ability Dexterity
    // can replace.
    competence(u"Escalade", u"Force", u"O", true, 6, 0);
    const struct {
        const char16_t *competence, *race, *forme, *dex;
        const char16_t *carac, *modif;
    } cas[] = {
        {u"Escalade", u"Chat", u"", u"+3", u"Dextérité", u"3"},
        {u"Escalade", u"Humain", u"Chat", u"+3", u"Dextérité", u"3"},
        {u"Escalade", u"Chat", u"Humain", u"+3", u"Force", u"1"}, // the form's race counts
        {u"Escalade", u"Grand SERPENT de mer", u"", u"+3", u"Dextérité", u"3"},
        {u"Escalade", u"Chat", u"", u"+1", u"Force", u"1"}, // a tie keeps the key ability
        {u"Escalade", u"chat", u"", u"+3", u"Force", u"1"},
        {u"Natation", u"Rat sanguinaire", u"", u"+2", u"Dextérité", u"2"},
        {u"Natation", u"Chat", u"", u"+2", u"Force", u"1"},
        {u"Saut", u"Brixashulty", u"", u"+2", u"Dextérité", u"2"},
        {u"Saut", u"Humain", u"", u"+2", u"Force", u"1"},
    };
    // Strength is +1 throughout, so Dexterity wins only at +2 or more. At +1 the tie keeps
    // Strength and its 1.
    for (const auto& c : cas) {
        sheet::frmFichePerso& f = calcule([&](sheet::frmFichePerso& f) {
            f.InfoRace.Race = QString::fromUtf16(c.race);
            f.InfoRace.RaceForme = QString::fromUtf16(c.forme);
            f.FldnBonusFor().setText(QStringLiteral("+1"));
            f.FldnBonusDex().setText(QString::fromUtf16(c.dex));
        });
        const int i = ligneDe(f, QString::fromUtf16(c.competence));
        const auto trace =
            QString::fromUtf16(c.competence).toStdString() + " / " + QString::fromUtf16(c.race).toStdString();
        EXPECT_EQ(t(f, i, 4), QString::fromUtf16(c.carac)) << trace;
        EXPECT_EQ(t(f, i, 3), QString::fromUtf16(c.modif)) << trace;
    }
}

// Each case sets the item penalty, the feats' reduction and the race. Acrobaties shows the sum and
// Natation shows twice the sum.
TEST_F(Competences, ArmourCheckPenalty) {
    const struct {
        int16_t objets, dons;
        const char16_t* race;
        const char16_t *acrobaties, *natation;
    } cas[] = {
        {3, 0, u"Humain", u"-3", u"-6"},  {3, 0, u"Géant des tempêtes", u"-3", u"0"},
        {3, -1, u"Humain", u"-2", u"-4"}, {3, -3, u"Humain", u"", u""},
        {3, -5, u"Humain", u"", u""},     {0, 0, u"Humain", u"", u""},
    };
    for (const auto& c : cas) {
        sheet::frmFichePerso& f = calcule([&](sheet::frmFichePerso& f) {
            f.TotalObjets.PenaliteArmure = c.objets;
            f.ModifDons.MalusArmure = c.dons;
            f.InfoRace.Race = QString::fromUtf16(c.race);
        });
        const auto trace = std::to_string(c.objets) + " " + std::to_string(c.dons);
        EXPECT_EQ(t(f, 0, 1), QString::fromUtf16(c.acrobaties)) << trace;
        EXPECT_EQ(t(f, 3, 1), QString::fromUtf16(c.natation)) << trace;
        EXPECT_EQ(t(f, 1, 1), QString()) << trace; // Discrétion takes no penalty
    }
}

TEST_F(Competences, HidingTakesTheSizeModifierAndTheRacialOne) {
    const struct {
        const char16_t* taille;
        // The racial modifier is added to the size modifier: Small +4 and racial 2 give 6, and
        // Large -4 and racial 2 give -2.
        int racial; // -99: no racial row
        const char16_t* attendu;
    } cas[] = {{u"Petite", -99, u"4"},
               {u"Grande", -99, u"-4"},
               {u"Petite", 2, u"6"},
               {u"Moyenne", -99, u"0"},
               {u"Grande", 2, u"-2"}};
    for (const auto& c : cas) {
        // The racial rows are cleared for each case, so a row from an earlier case never adds to
        // this one.
        regles().execute(QStringLiteral("DELETE FROM RaceCompetence"));
        if (c.racial != -99)
            regles().execute(QStringLiteral("INSERT INTO RaceCompetence (race, competence, modif) VALUES "
                                            "('Humain', 'Discrétion', ?)"),
                             {V(int16_t(c.racial))});
        sheet::frmFichePerso& f =
            calcule([&](sheet::frmFichePerso& f) { f.InfoRace.Taille = QString::fromUtf16(c.taille); });
        EXPECT_EQ(t(f, 1, 2), QString::fromUtf16(c.attendu)) << QString::fromUtf16(c.taille).toStdString();
        // Discrétion has no ranks and its ability modifier is +0, so the total equals column 2.
        EXPECT_EQ(t(f, 1, 9), QString::fromUtf16(c.attendu)) << QString::fromUtf16(c.taille).toStdString();
    }
}

TEST_F(Competences, RacialFormAndTemplateModifiers) {
    // Racial texts without a leading space gain one, and trailing spaces are dropped: 'nage bien'
    // reads " nage bien" and ' ours ' reads " ours".
    regles().execute(
        QStringLiteral("INSERT INTO RaceCompetence (race, competence, modif, Texte) VALUES "
                       "('Humain', 'Saut', 2, NULL), ('Humain', 'Natation', 1, 'nage bien'), "
                       "('Ours brun', 'Saut', 4, ' ours '), ('Ours brun', 'Natation', 3, NULL)"));
    regles().execute(QStringLiteral(
        "INSERT INTO ArchetypeCompetence (archetype, competence, modif) VALUES ('Fantôme', 'Natation', 5)"));
    const struct {
        bool forme;
        const char16_t* archetype;
        const char16_t *saut, *natation, *notes;
    } cas[] = {
        {false, u"", u"2", u"1", u"Natation :  nage bien\r\n"},
        {true, u"", u"6", u"4", u"Natation :  nage bien\r\nSaut :  ours\r\n"},
        {false, u"Fantôme", u"2", u"5", u"Natation :  nage bien\r\n"},
        {true, u"Fantôme", u"6", u"5", u"Natation :  nage bien\r\nSaut :  ours\r\n"},
    };
    for (const auto& c : cas) {
        sheet::frmFichePerso& f = calcule([&](sheet::frmFichePerso& f) {
            // The Fantôme template sets Natation to 5 in place of 1 or 4, in either form.
            f.InfoPerso.Archetype = QString::fromUtf16(c.archetype);
            // The ability grid is cut to one row, so a form is present only when capacite adds the
            // Transformation animale row.
            f.vsCapacitePerso().setRows(1);
            // In bear form, the bear's rows add to the human ones: Saut 2 + 4 = 6 and Natation 1 +
            // 3 = 4. The Ours brun Saut text joins the notes.
            if (c.forme)
                capacite(f.vsCapacitePerso(), QStringLiteral("Lia"), QStringLiteral("Transformation animale"),
                         QStringLiteral("Ours brun"));
        });
        const auto trace = std::to_string(c.forme) + " " + QString::fromUtf16(c.archetype).toStdString();
        EXPECT_EQ(t(f, 4, 2), QString::fromUtf16(c.saut)) << trace;
        EXPECT_EQ(t(f, 3, 2), QString::fromUtf16(c.natation)) << trace;
        EXPECT_EQ(f.vs_get(3, 9).valueOr(), QString::fromUtf16(c.natation).toDouble()) << trace;
        EXPECT_EQ(f.fldstrCompetence().Text(), QString::fromUtf16(c.notes)) << trace;
    }
}

// The skills' rules are kept between builds: every kind of write to the rules must show at the next build.
TEST_F(Competences, EachBuildSeesTheSkillRulesAsTheyAreNow) {
    // Returns Natation's column 2 and column 4 as "modifier/ability", so each step below checks
    // one change.
    const auto natation = [this] {
        sheet::frmFichePerso& f = calcule();
        return t(f, 3, 2) + u'/' + t(f, 3, 4);
    };
    ASSERT_EQ(natation(), QStringLiteral("/Force"));
    // Through the program's own connection.
    regles().execute(QStringLiteral("UPDATE Competence SET carac1 = 'Constitution' WHERE nom = 'Natation'"));
    EXPECT_EQ(natation(), QStringLiteral("/Constitution"));
    // Through another connection to the file.
    db::Database::open(regles().name())
        ->execute(QStringLiteral("INSERT INTO RaceCompetence (race, competence, modif) "
                                 "VALUES ('Humain', 'Natation', 2)"));
    EXPECT_EQ(natation(), QStringLiteral("2/Constitution"));
    db::Database::open(regles().name())
        ->execute(QStringLiteral("UPDATE Competence SET Guerrier = -1 WHERE nom = 'Saut'"));
    EXPECT_EQ(calcule().vs_get(4, 0, cpBackColor).toLong(), skills::CouleurFermee);
    // A change read inside a transaction that is then undone.
    {
        db::Transaction annulee(regles());
        regles().execute(QStringLiteral("UPDATE RaceCompetence SET modif = 7 WHERE competence = 'Natation'"));
        EXPECT_EQ(natation(), QStringLiteral("7/Constitution"));
    }
    // Leaving the block drops the transaction without committing it, so the 7 disappears and the
    // earlier 2 returns.
    EXPECT_EQ(natation(), QStringLiteral("2/Constitution"));
    // A new skill shifts the running rows; a new class column is read for a character of that class.
    competence(u"Bluff", u"Charisme", u"O", false, 6, 1);
    // The new class column is added through addField. The Moine level makes Intimidation a Moine
    // class skill, so it opens with CouleurClasse because Guerrier stays the last class.
    regles().addField(QStringLiteral("Competence"), {QStringLiteral("Moine"), db::FieldType::Integer});
    regles().execute(QStringLiteral("UPDATE Competence SET Moine = 1 WHERE nom = 'Intimidation'"));
    niveau(3, QStringLiteral("Moine"));
    sheet::frmFichePerso& f = calcule();
    EXPECT_EQ(t(f, 1, 0), QStringLiteral("Bluff"));
    EXPECT_EQ(t(f, 4, 2) + u'/' + t(f, 4, 4), QStringLiteral("2/Constitution"));
    EXPECT_EQ(f.vs_get(3, 0, cpBackColor).toLong(), skills::CouleurUtilisable); // Intimidation
    EXPECT_EQ(f.vs_get(3, 0, cpForeColor).toLong(), skills::CouleurClasse);
}

TEST_F(Competences, ATrainedOnlySkillShowsATotalOnlyWithRanksOrAPenalty) {
    const struct {
        const char16_t* rangs;
        int16_t penalite;
        const char16_t *total, *carac;
    } cas[] = {
        {u"", 0, u"", u""}, {u"1-1-1|", 0, u"3", u"2"}, {u"", 1, u"1", u"2"}, {u"1-1-1|", 1, u"2", u"2"}};
    for (const auto& c : cas) {
        rangs(1, QString::fromUtf16(c.rangs));
        sheet::frmFichePerso& f = calcule([&](sheet::frmFichePerso& f) {
            f.TotalObjets.PenaliteArmure = c.penalite;
            f.FldnBonusDex().setText(QStringLiteral("+2"));
        });
        const auto trace = QString::fromUtf16(c.rangs).toStdString() + " " + std::to_string(c.penalite);
        // Trained-only skills are written in italics in every case, whatever the total.
        EXPECT_TRUE(f.vs_get(0, 0, cpFontItalic).toBool());
        EXPECT_EQ(t(f, 0, 9), QString::fromUtf16(c.total)) << trace;
        EXPECT_EQ(t(f, 0, 3), QString::fromUtf16(c.carac)) << trace;
        // Discrétion may be used untrained: its total is its ability modifier.
        EXPECT_FALSE(f.vs_get(1, 0, cpFontItalic).toBool());
        EXPECT_EQ(t(f, 1, 9), QStringLiteral("2")) << trace;
    }
}

TEST_F(Competences, SynergiesFromTwoSkillsAndFromFeatsAddUp) {
    // Bluff is given number 6 so that the rank string can name it.
    competence(u"Bluff", u"Charisme", u"O", false, 6, 0);
    // Skill names in synergie_comp match without regard to case ('acrobaties'). Of the feat
    // entries, only feats the character has count: Absent, the entry without a comma and the one
    // without a name add nothing.
    regles().execute(QStringLiteral("UPDATE Competence SET synergie_comp = 'acrobaties;Bluff', "
                                    "synergie_don = 'Gymnaste +2,2;Sans virgule;,3;Esquive,1;Absent,7' "
                                    "WHERE nom = 'Saut'"));
    // Acrobaties (1) and Bluff (6) get 5 ranks each, so each gives a +2 synergy to Saut.
    rangs(1, QStringLiteral("1-5-5|6-5-5|"));
    sheet::frmFichePerso& f = calcule([&](sheet::frmFichePerso& f) {
        // The Gymnaste feat gives BonusGymnaste's 3 instead of the 2 stored in the rule. Esquive
        // gives its stored 1.
        f.ModifDons.BonusGymnaste = 3;
        don(f, QStringLiteral("Gymnaste +2"));
        don(f, QStringLiteral("Esquive"));
    });
    const int saut = ligneDe(f, QStringLiteral("Saut"));
    EXPECT_EQ(t(f, saut, 8), QStringLiteral("8")); // 2 + 2 from the skills, 3 + 1 from the feats
    EXPECT_EQ(t(f, saut, 9), QStringLiteral("8"));
}

// A feat's synergy is stored in the rules as "feat,bonus": the bonus reads with "." as its point whatever the
// system's separator, so a further comma ends it ("Esquive,2,3" gives 2) on a French desktop as elsewhere.
TEST_F(Competences, AFeatSynergyBonusReadsAsTheRulesStoreIt) {
    const struct {
        const char16_t *synergie, *bonus;
    } cas[] = {
        {u"Esquive,2,3", u"2"},
        {u"Esquive,2.5", u"2.5"},
        {u"Esquive,+3,5 (esquive)", u"3"},
        {u"Esquive,-1,5;Absent,4", u"-1"},
        {u"Esquive,1;Esquive,2,7", u"3"},
    };
    for (QChar separateur : {QLatin1Char(','), QLatin1Char('.')}) {
        // The system decimal separator is forced for the scope of the guard, and each case is
        // checked under both ',' and '.'.
        testsupport::SeparatorGuard guard(separateur);
        for (const auto& c : cas) {
            regles().execute(QStringLiteral("UPDATE Competence SET synergie_comp = NULL, synergie_don = ? "
                                            "WHERE nom = 'Saut'"),
                             {V(QString::fromUtf16(c.synergie))});
            sheet::frmFichePerso& f =
                calcule([&](sheet::frmFichePerso& f) { don(f, QStringLiteral("Esquive")); });
            const int saut = ligneDe(f, QStringLiteral("Saut"));
            const QString trace = QString::fromUtf16(c.synergie) + QStringLiteral(" under ") + separateur;
            // The expected value is formatted with the current separator, so "2.5" is compared in
            // the form the sheet displays it.
            EXPECT_EQ(t(f, saut, 8), testsupport::decimal(QString::fromUtf16(c.bonus)))
                << trace.toStdString();
            EXPECT_EQ(t(f, saut, 9), t(f, saut, 8)) << trace.toStdString();
        }
    }
}

TEST_F(Competences, ConditionalSynergiesWriteNotes) {
    // All nine skills share number 20. They get distinct numbers only once numeroteAlpha and the
    // update below have run.
    for (const char16_t* nom :
         {u"Survie", u"Connaissances (nature)", u"Fouille", u"Estimation", u"Artisanat 1", u"Artisanat 2",
          u"Artisanat 3", u"Art de la magie", u"Utilisation Objets magiques"})
        competence(nom, u"Sagesse", u"O", false, 20, 0);
    numeroteAlpha();
    // Running rows: Acrobaties 0, Art de la magie 1, Artisanat 1 to 3 at 2 to 4, Connaissances (nature) 5 …
    const auto numero = [&](const char16_t* nom) {
        auto rs =
            regles().openRecordset(QStringLiteral("SELECT \"n°\" FROM Competence WHERE nom = ?"), {V(nom)});
        return rs->field(0).textOr();
    };
    // Each skill now has number indexalpha + 100, so the rank string can name each of the skills
    // added above on its own.
    regles().execute(QStringLiteral("UPDATE Competence SET \"n°\" = indexalpha + 100"));
    // Connaissances (nature) and Fouille get 5 ranks, Artisanat 1 gets 25 and Art de la magie gets
    // 4, matching the 5 and 25 thresholds of the synergies.
    rangs(1, QStringLiteral("%1-5-5|%2-5-5|%3-25-25|%4-4-4|")
                 .arg(numero(u"Connaissances (nature)"), numero(u"Fouille"), numero(u"Artisanat 1"),
                      numero(u"Art de la magie")));
    sheet::frmFichePerso& f =
        calcule([](sheet::frmFichePerso& f) { f.InfoPerso.Artisanat(1) = QStringLiteral("Forge"); });
    const QString survie = QStringLiteral(
        " +2 dans un environnement naturel à la surface (collines, déserts, forêts, marécages, milieu "
        "aquatique, montagnes et plaines). +2 pour trouver ou suivre une piste.");
    EXPECT_EQ(t(f, ligneDe(f, QStringLiteral("Survie")), 5), survie);
    ASSERT_EQ(ligneDe(f, QStringLiteral("Forge")), 2);
    ASSERT_EQ(ligneDe(f, QStringLiteral("Connaissances (nature)")), 5);
    // The note reads the fixed rows 2 to 5, so the skill after the three crafts counts too.
    const QString estimation =
        QStringLiteral(" +4 sur les tests liés aux objets produits par Forge. +2 sur les tests "
                       "liés aux objets produits par Connaissances (nature).");
    EXPECT_EQ(t(f, ligneDe(f, QStringLiteral("Estimation")), 5), estimation);
    // 4 ranks in Art de la magie give no note.
    EXPECT_EQ(t(f, ligneDe(f, QStringLiteral("Utilisation Objets magiques")), 5), QString());
    // Only rows with a note enter the box, each as "name : " plus the note and CR LF.
    EXPECT_EQ(f.fldstrCompetence().Text(), QStringLiteral("Estimation : ") + estimation +
                                               QStringLiteral("\r\nSurvie : ") + survie +
                                               QStringLiteral("\r\n"));
}

TEST_F(Competences, FeatNotesAndTheNotesBox) {
    competence(u"Détection", u"Sagesse", u"O", false, 6, 0);
    competence(u"Artisanat 1", u"Intelligence", u"O", false, 7, 0);
    // The Forge racial row is matched by the craft's text. The Discrétion row has a NULL modifier
    // but its text is still used.
    regles().execute(
        QStringLiteral("INSERT INTO RaceCompetence (race, competence, modif, Texte) VALUES "
                       "('Humain', 'Forge', 1, 'doué'), ('Humain', 'Discrétion', NULL, 'discret')"));
    sheet::frmFichePerso& f = calcule([](sheet::frmFichePerso& f) {
        f.InfoPerso.Artisanat(1) = QStringLiteral("Forge");
        // Découvrir la vérité and Forestier add feat notes. Forestier adds to both Détection and
        // Discrétion, and a feat note comes before the racial text.
        don(f, QStringLiteral("Découvrir la vérité"));
        don(f, QStringLiteral("Forestier"));
    });
    const QString detection =
        QStringLiteral("+4 (aptitude) aux tests opposés à la compétence déguisement.+2 dans une forêt.");
    EXPECT_EQ(t(f, 1, 0), QStringLiteral("Forge"));
    EXPECT_EQ(f.fldstrCompetence().Text(), QStringLiteral("Forge : ") + QStringLiteral(" doué\r\n") +
                                               QStringLiteral("Détection : ") + detection +
                                               QStringLiteral("\r\n") +
                                               QStringLiteral("Discrétion : +2 dans une forêt. discret\r\n"));
}

TEST_F(Competences, TypedBonusesFillTheItemColumn) {
    competence(u"Artisanat 1", u"Intelligence", u"O", false, 7, 0);
    sheet::frmFichePerso& f = calcule([](sheet::frmFichePerso& f) {
        f.InfoPerso.Artisanat(1) = QStringLiteral("Forge");
        // Only bonuses of type "Bonus Competence" reach column 7. The saving-throw bonus naming
        // Natation is ignored, as the empty cell on row 4 shows.
        rules::AjouteBonus(f.Bonus, QStringLiteral("+2"), QStringLiteral("Bonus Competence"),
                           QStringLiteral("Saut"), QStringLiteral("Moral"));
        // The craft is named by its slot "Artisanat 1" even though its row shows Forge.
        rules::AjouteBonus(f.Bonus, QStringLiteral("+3"), QStringLiteral("Bonus Competence"),
                           QStringLiteral("Artisanat 1"), QStringLiteral("Aptitude"));
        rules::AjouteBonus(f.Bonus, QStringLiteral("+1"), QStringLiteral("Bonus Competence"),
                           QStringLiteral("Intimidation"), QStringLiteral("Moral"));
        rules::AjouteBonus(f.Bonus, QStringLiteral("+4"), QStringLiteral("Bonus Jet Sauvegarde"),
                           QStringLiteral("Natation"), QStringLiteral("Moral"));
    });
    // Row 5 follows from Artisanat 1 sorting in at row 1 and moving the later skills down by one.
    EXPECT_EQ(t(f, 5, 0), QStringLiteral("Saut"));
    EXPECT_EQ(t(f, 5, 7), QStringLiteral("2"));
    EXPECT_EQ(t(f, 5, 9), QStringLiteral("2"));
    EXPECT_EQ(t(f, 1, 7), QStringLiteral("3")); // the craft row, by its slot
    EXPECT_EQ(t(f, 3, 7), QStringLiteral("1")); // a grey row takes it too, and shows no total
    EXPECT_EQ(t(f, 3, 9), QString());
    EXPECT_EQ(t(f, 4, 7), QString());
}

TEST_F(Competences, ACharacterWithoutLevelsClearsTheWholeGrid) {
    regles().execute(QStringLiteral(
        "INSERT INTO RaceCompetence (race, competence, modif, Texte) VALUES ('Humain', 'Saut', 1, 'x')"));
    // The racial text makes the notes box non-empty first, so clearing it below is a real change.
    sheet::frmFichePerso& f = calcule();
    ASSERT_FALSE(f.fldstrCompetence().Text().isEmpty());
    f.NomPerso = QStringLiteral("Personne");
    f.ListeCompetence();
    for (int16_t i = 0; i < 61; ++i)
        for (int16_t c = 0; c < 10; ++c)
            EXPECT_EQ(f.vs_get(i, c).textOr(), QString()) << i << " " << c;
    // Intimidation, grey before, gets CouleurUtilisable back when the grid is cleared.
    EXPECT_EQ(f.vs_get(2, 0, cpBackColor).toLong(), skills::CouleurUtilisable);
    EXPECT_EQ(f.fldstrCompetence().Text(), QString());
}

// A stand-in for the skill description window: the skill it was asked to show, and whether modally.
class FausseDescriptionCompetence : public shell::Fenetre {
public:
    // Registered under the name the sheet asks for, so loading that window yields this class and
    // the test can catch its show request.
    FausseDescriptionCompetence() : shell::Fenetre(QStringLiteral("frmDescriptifCompetence")) {}
};

TEST_F(Competences, SelectingARowOpensTheSkillsDescription) {
    competence(u"Artisanat 1", u"Intelligence", u"O", false, 6, 0);
    competence(u"Artisanat 2", u"Intelligence", u"O", false, 7, 0);
    competence(u"Profession 1", u"Sagesse", u"O", false, 8, 0);
    QString nom;
    std::vector<std::pair<QString, bool>> affichages;
    // The factory, the NomCompetence setter and the load signal together record the name the sheet
    // passed and whether it asked for a modal window.
    fenetres.enregistre(QStringLiteral("frmDescriptifCompetence"),
                        [] { return std::make_unique<FausseDescriptionCompetence>(); });
    fenetres.enregistreVariable(QStringLiteral("frmDescriptifCompetence"), QStringLiteral("NomCompetence"),
                                [&](const V& v) { nom = v.textOr(); });
    fenetres.chargee.connect([&](shell::Fenetre& w) {
        if (dynamic_cast<FausseDescriptionCompetence*>(&w))
            w.showRequested.connect([&](bool modal) { affichages.emplace_back(nom, modal); });
    });
    sheet::frmFichePerso& f = calcule([](sheet::frmFichePerso& f) {
        f.InfoPerso.Artisanat(1) = QStringLiteral("Forge");
        // Profession 1 also reads Forge. ligneDe returns the first Forge row, which is the craft,
        // since Artisanat sorts before Profession.
        f.InfoPerso.Profession(2) = QStringLiteral("Marin");
        f.InfoPerso.Profession(1) = QStringLiteral("Forge");
    });
    ASSERT_TRUE(affichages.empty());
    // Grid 1 holds no skill with so few rows, so a name is written into its row 0 by hand.
    f.vsComp(1).setTextMatrix(0, 0, QStringLiteral("Natation"));
    // A ctrl- or shift-click keeps rows above the clicked one selected: the clicked one is shown.
    enum Clic { Simple, Ctrl, Maj };
    const struct {
        int grille;
        QString affiche, attendu;
        Clic clic = Simple;
        QString avant = {}; // the row clicked first, for a ctrl- or shift-click
    } cas[] = {
        {0, QStringLiteral("Forge"), QStringLiteral("Artisanat 1")}, // a craft's text, a profession's too
        {0, QString(), QStringLiteral("Artisanat 1")},               // the empty craft slot
        {0, QStringLiteral("Saut"), QStringLiteral("Saut")},
        {1, QStringLiteral("Natation"), QStringLiteral("Natation")},
        {0, QStringLiteral("Saut"), QStringLiteral("Saut"), Ctrl, QStringLiteral("Discrétion")},
        {0, QStringLiteral("Saut"), QStringLiteral("Saut"), Maj, QStringLiteral("Discrétion")},
    };
    // Clears the selection on both grids, so each case starts with no row selected.
    const auto deselectionne = [&f] {
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < f.vsComp(g).Rows(); ++r)
                f.vsComp(g).setIsSelected(r, false);
    };
    for (const auto& c : cas) {
        deselectionne();
        affichages.clear();
        // Grid 1 cases always click row 0, the row written above.
        const int r = c.grille == 0 ? ligneDe(f, c.affiche) : 0;
        ASSERT_GE(r, 0);
        if (c.clic == Simple) {
            f.vsComp(c.grille).Select(r, 0);
        } else {
            // What the grid's view hands over for such a click: the rows now selected, and the clicked one.
            const int avant = ligneDe(f, c.avant);
            ASSERT_GE(avant, 0);
            ASSERT_LT(avant, r) << "the row clicked first stands above";
            f.vsComp(c.grille).Select(avant, 0);
            // The first click's own window is discarded, so only the ctrl- or shift-click is
            // checked.
            affichages.clear();
            std::vector<int> lignes{avant, r};
            if (c.clic == Maj)
                for (int l = avant + 1; l < r; ++l)
                    lignes.push_back(l);
            f.vsComp(c.grille).lignesUtilisateur(lignes, r);
        }
        ASSERT_FALSE(affichages.empty()) << c.affiche.toStdString() << ", click " << c.clic;
        EXPECT_EQ(affichages.back().first, c.attendu) << c.affiche.toStdString() << ", click " << c.clic;
        // The description window is always requested as modal.
        EXPECT_TRUE(affichages.back().second);
    }
    // Without a selected row nothing opens.
    deselectionne();
    affichages.clear();
    // Both grids are given a selection change with nothing selected.
    skills::vsComp_SelChange(f, 0);
    skills::vsComp_SelChange(f, 1);
    EXPECT_TRUE(affichages.empty());
}

TEST_F(Competences, TheGridsFollowTheirDesign) {
    sheet::frmFichePerso& f = fiche();
    for (int g = 0; g < 2; ++g) {
        const ui::Grille& grille = f.vsComp(g);
        // 33 + 28 = 61, the number of running rows that vs_num maps.
        EXPECT_EQ(grille.Rows(), g == 0 ? 33 : 28);
        EXPECT_EQ(grille.Cols(), 10);
        EXPECT_EQ(grille.FixedRows(), 0);
        EXPECT_EQ(grille.SelectionMode, ui::flex::SelectionListBox);
        EXPECT_TRUE(grille.ExtendLastCol);
        // The widths are runs of 50, 5, 5, 5, 8, 2, 5, 5, 5 and 5 blanks.
        EXPECT_EQ(grille.FormatString().split(u'|').size(), 10);
        // Widths are compared through largeurTexte, so the check does not depend on font metrics.
        EXPECT_EQ(grille.ColWidth(0), ui::Grille::largeurTexte(QString(50, u' ')));
        EXPECT_EQ(grille.ColWidth(4), ui::Grille::largeurTexte(QString(8, u' ')));
        EXPECT_EQ(grille.ColWidth(5), ui::Grille::largeurTexte(QString(2, u' ')));
        EXPECT_EQ(grille.ColWidth(9), ui::Grille::largeurTexte(QString(5, u' ')));
        EXPECT_EQ(grille.TextMatrix(0, 0), QString());
    }
}

TEST_F(Competences, FeatBonusesThatFollowAClassLevel) {
    // Only the feat entries give Saut its synergy here. Bonus d'équitation +2 stores 3.
    regles().execute(
        QStringLiteral("UPDATE Competence SET synergie_comp = NULL, synergie_don = ? WHERE nom = 'Saut'"),
        {V(QStringLiteral("Bonus d'équitation +2,3;Amélioration des compétences,1"))});
    const struct {
        const char16_t* classe;
        int16_t niveau;
        const char16_t* syn;
    } cas[] = {
        {u"Preux cavalier", 0, u"3"},  {u"Preux cavalier", 1, u"2"},  {u"Preux cavalier", 3, u"2"},
        {u"Preux cavalier", 4, u"4"},  {u"Preux cavalier", 6, u"4"},  {u"Preux cavalier", 7, u"6"},
        {u"Preux cavalier", 10, u"8"}, {u"Preux cavalier", 11, u"3"}, {u"Maître de l'esprit", 5, u"5"},
    };
    for (const auto& c : cas) {
        sheet::frmFichePerso& f = calcule([&](sheet::frmFichePerso& f) {
            // The class goes into slot 1 with its level, alongside the fixture's levels.
            f.InfoPerso.Classe(1) = QString::fromUtf16(c.classe);
            f.InfoPerso.Niveau(1) = c.niveau;
            don(f, QStringLiteral("Bonus d'équitation +2"));
            // Only the mind master also takes Amélioration des compétences.
            if (c.classe == std::u16string_view(u"Maître de l'esprit"))
                don(f, QStringLiteral("Amélioration des compétences"));
        });
        // The riding bonus follows the knight's level, 3 for no level or past 10; the mind master's adds
        // half its level (2 for 5) to the riding entry's 3.
        EXPECT_EQ(t(f, ligneDe(f, QStringLiteral("Saut")), 8), QString::fromUtf16(c.syn))
            << QString::fromUtf16(c.classe).toStdString() << " " << c.niveau;
    }
}

} // namespace
