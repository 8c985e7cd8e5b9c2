#include "tools/frmExperience.h"

#include "platform/db/Database.h"
#include "shell/Fenetres.h"
#include "shell/Systeme.h"
#include "shell/frmMain.h"
#include "support/Decimales.h"
#include "tools/OutilsFixture.h"

#include <gtest/gtest.h>
#include <tuple>

using testsupport::BasesTest;
using testsupport::decimal;
using tools::frmExperience;
using namespace Qt::StringLiterals;

namespace {

// T = 100 x level x rating, so a level-3 character is worth 900 at rating 3 and a level-5 one 500 at
// rating 1. The table has no fp4 column, no row above level 10, and an empty fp5 at level 4.
class Experience : public outilstest::Outils {
protected:
    void SetUp() override {
        Outils::SetUp();
        app->BaseRegles = db::Database::create(b.chemin(QStringLiteral("vesks.db")));
        BasesTest::sql(*app->BaseRegles, QStringLiteral(R"(
CREATE TABLE Race (RACE VARCHAR(50) COLLATE JET NOT NULL, AdjNiv SMALLINT);
CREATE UNIQUE INDEX "Race__PrimaryKey" ON Race(RACE);
CREATE TABLE Archetype (Archetype VARCHAR(50) COLLATE JET NOT NULL, AdjNiv SMALLINT);
CREATE UNIQUE INDEX "Archetype__PrimaryKey" ON Archetype(Archetype);
CREATE TABLE experience (niveau SMALLINT NOT NULL, fp1 INTEGER, fp2 INTEGER, fp3 INTEGER, fp5 INTEGER,
  fp125 INTEGER);
CREATE UNIQUE INDEX "experience__PrimaryKey" ON experience(niveau);
INSERT INTO Race VALUES ('Humain', 0), ('Drow', 2), ('Vide', NULL);
INSERT INTO Archetype VALUES ('Céleste', 1);
)"));
        for (int n = 3; n <= 10; ++n)
            BasesTest::sql(*app->BaseRegles,
                           QStringLiteral("INSERT INTO experience VALUES (%1, %2, %3, %4, %5, %6)")
                               .arg(n)
                               .arg(100 * n)
                               .arg(200 * n)
                               .arg(300 * n)
                               .arg(n == 4 ? QStringLiteral("NULL") : QString::number(500 * n))
                               .arg(12500 * n));
        app->BasePerso = db::Database::create(b.chemin(QStringLiteral("perso.db")));
        BasesTest::sql(*app->BasePerso, QStringLiteral(R"(
CREATE TABLE Personnage (Nom VARCHAR(50) COLLATE JET, RACE VARCHAR(50) COLLATE JET, Niv_1 SMALLINT,
  Niv_2 SMALLINT, Niv_3 SMALLINT, Niv_4 SMALLINT, Niv_5 SMALLINT, Niv_6 SMALLINT, Niv_7 SMALLINT, Niv_8 SMALLINT,
  MalusXP SMALLINT, Archetype VARCHAR(50) COLLATE JET, TotalXP INTEGER, exclu BOOLEAN);
CREATE UNIQUE INDEX "Personnage__PrimaryKey" ON Personnage(Nom);
CREATE TABLE PersonnageDons (Nom VARCHAR(50) COLLATE JET, Classe VARCHAR(50) COLLATE JET, Niveau SMALLINT,
  dons VARCHAR(100) COLLATE JET, Libelle VARCHAR(100) COLLATE JET, niv SMALLINT);
)"));
    }

    void perso(const QString& nom, const QString& race, int niv1, int niv2, const QString& archetype,
               const QString& totalXP, const QString& exclu = QStringLiteral("0")) {
        BasesTest::sql(
            *app->BasePerso,
            QStringLiteral("INSERT INTO Personnage (Nom, RACE, Niv_1, Niv_2, Archetype, TotalXP, exclu) "
                           "VALUES ('%1', %2, %3, %4, %5, %6, %7)")
                .arg(nom, race, QString::number(niv1), QString::number(niv2), archetype, totalXP, exclu));
    }
    void groupe() {
        perso(QStringLiteral("Anne"), QStringLiteral("'Humain'"), 3, 0, QStringLiteral("NULL"),
              QStringLiteral("3000"));
        perso(QStringLiteral("Bruno"), QStringLiteral("'Humain'"), 2, 1, QStringLiteral("NULL"),
              QStringLiteral("NULL"));
        perso(QStringLiteral("Claire"), QStringLiteral("NULL"), 3, 0, QStringLiteral("NULL"),
              QStringLiteral("4000"));
    }
    int32_t totalXP(const QString& nom) {
        auto rs = app->BasePerso->openRecordset(
            QStringLiteral("SELECT TotalXP FROM Personnage WHERE Nom = ?"), {vb::Variant(nom)});
        return rs->field(0).isNull() ? -1 : rs->field(0).toLong();
    }
    std::unique_ptr<frmExperience> ouvre() {
        auto f = std::make_unique<frmExperience>(*app);
        f->Form_Load();
        for (int r = 1; r < f->vspersonnage.Rows(); ++r)
            f->vspersonnage.setIsSelected(r, false);
        return f;
    }
    static QStringList colonne(const frmExperience& f, int c) {
        QStringList r;
        for (int i = 1; i < f.vspersonnage.Rows(); ++i)
            r << f.vspersonnage.TextMatrix(i, c);
        return r;
    }
    static void selectionne(frmExperience& f, std::initializer_list<int> lignes) {
        for (int r = 1; r < f.vspersonnage.Rows(); ++r)
            f.vspersonnage.setIsSelected(r, false);
        for (int r : lignes)
            f.vspersonnage.setIsSelected(r, true);
    }
};

TEST_F(Experience, FillingComputesLevelsExperienceAndWarnings) {
    groupe();
    perso(QStringLiteral("Drow"), QStringLiteral("'Drow'"), 3, 2, QStringLiteral("'Céleste'"),
          QStringLiteral("100"));
    for (const char16_t* don :
         {u"Réduction de l''ajustement de niveau_1", u"Réduction de l''ajustement de niveau_1",
          u"réduction de l''ajustement de niveau_1", u"Vigilance"})
        BasesTest::sql(*app->BasePerso,
                       QStringLiteral("INSERT INTO PersonnageDons (Nom, dons) VALUES ('drow', '") +
                           QString::fromUtf16(don) + QStringLiteral("')"));
    perso(QStringLiteral("Caché"), QStringLiteral("'Humain'"), 5, 0, QStringLiteral("NULL"),
          QStringLiteral("0"), QStringLiteral("-1"));
    perso(QStringLiteral("Néant"), QStringLiteral("'Vide'"), 0, 0, QStringLiteral("'Inconnu'"),
          QStringLiteral("0"), QStringLiteral("NULL"));
    auto f = ouvre();
    EXPECT_EQ(colonne(*f, frmExperience::ColNom),
              (QStringList{u"Anne"_s, u"Bruno"_s, u"Claire"_s, u"Drow"_s, u"Néant"_s}));
    EXPECT_EQ(colonne(*f, frmExperience::ColNiv), (QStringList{u"3"_s, u"3"_s, u"3"_s, u"5"_s, u"0"_s}));
    // Drow: 5 + 2 (race) + 1 (template) - 2 (the feat in its exact spelling only).
    EXPECT_EQ(colonne(*f, frmExperience::ColNGE), (QStringList{u"3"_s, u"3"_s, u"3"_s, u"6"_s, u"0"_s}));
    // Raised to the effective level's experience when below it or empty.
    EXPECT_EQ(colonne(*f, frmExperience::ColExperience),
              (QStringList{u"3000"_s, u"3000"_s, u"4000"_s, u"15000"_s, u"0"_s}));
    EXPECT_EQ(colonne(*f, frmExperience::ColNiveauSuivant),
              (QStringList{u"6000"_s, u"6000"_s, u"6000"_s, u"21000"_s, u"0"_s}));
    EXPECT_EQ(colonne(*f, frmExperience::ColGain), QStringList(5, QString()));
    EXPECT_EQ(colonne(*f, frmExperience::ColPart), QStringList(5, u"1"_s));
    EXPECT_EQ(
        f->fldstrExperience.Text(),
        u"Néant devrait être au niveau 1, les calculs d'XP avec le FP des monstres seront faux. \r\n"_s);
    EXPECT_EQ(f->vspersonnage.TextMatrix(0, 5), u"Gain d'XP"_s);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Experience, AnEmptyListKeepsTheHeadingRowOnly) {
    auto f = ouvre();
    EXPECT_EQ(f->vspersonnage.Rows(), 1);
    EXPECT_EQ(f->vspersonnage.Cols(), 7);
}

TEST_F(Experience, SharesIdeaPercentageAndSave) {
    groupe();
    auto f = ouvre();
    selectionne(*f, {1, 2, 3});
    f->vspersonnage.setTextMatrix(3, frmExperience::ColPart, decimal(u"0.5"_s)); // an NPC's share
    f->fldnFP.setText(u"3"_s);
    f->btnAdd_Click();
    EXPECT_EQ(colonne(*f, frmExperience::ColGain), (QStringList{u"360"_s, u"360"_s, u"180"_s}));
    f->fldnIdee.setText(u"10"_s);
    f->btnAdd_Click();
    EXPECT_EQ(colonne(*f, frmExperience::ColGain), (QStringList{u"324"_s, u"324"_s, u"162"_s}));
    EXPECT_TRUE(messages().isEmpty());

    // Meanwhile another window raised Claire's experience: the gain goes onto the stored value.
    BasesTest::sql(*app->BasePerso, u"UPDATE Personnage SET TotalXP = 5000 WHERE Nom = 'Claire'"_s);
    f->btnEnregistrer_Click();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(totalXP(u"Anne"_s), 3324);
    EXPECT_EQ(totalXP(u"Bruno"_s), 3324); // empty: from the effective level's experience
    EXPECT_EQ(totalXP(u"Claire"_s), 5162);
    EXPECT_EQ(colonne(*f, frmExperience::ColExperience), (QStringList{u"3324"_s, u"3324"_s, u"5162"_s}));
    EXPECT_EQ(colonne(*f, frmExperience::ColGain), QStringList(3, QString()));
    EXPECT_EQ(f->fldnTotalIdee.Caption(), u"90"_s); // 36 + 36 + 18
    EXPECT_EQ(f->fldstrExperience.Text(), u"Anne : 324 XP\tBruno : 324 XP\tClaire : 162 XP\t"_s);

    // A second save has no gain: it writes nothing and adds nothing.
    BasesTest::sql(*app->BasePerso, u"UPDATE Personnage SET TotalXP = 7000 WHERE Nom = 'Anne'"_s);
    f->btnEnregistrer_Click();
    EXPECT_EQ(totalXP(u"Anne"_s), 7000);
    EXPECT_EQ(f->fldnTotalIdee.Caption(), u"90"_s);
}

// The help text keeps its "0.5" under a decimal comma, and a share typed as it says is half a share.
TEST_F(Experience, TheHelpTextsShareReadsAsItIsWrittenUnderADecimalComma) {
    testsupport::SeparatorGuard comma(QLatin1Char(','));
    groupe();
    auto f = ouvre();
    EXPECT_EQ(f->Label1.Caption(),
              u"Sélectionner les personnages (ctrl+click) puis saisir le FP de la rencontre et enfin cliquer sur "
              u"ajouter. Enregistrer pour valider. Part vaut 1 pour un PJ et 0.5 pour un PNJ."_s);
    selectionne(*f, {1, 2, 3});
    f->vspersonnage.setTextMatrix(3, frmExperience::ColPart, u"0.5"_s);
    f->fldnFP.setText(u"3"_s);
    f->btnAdd_Click();
    EXPECT_EQ(colonne(*f, frmExperience::ColGain), (QStringList{u"360"_s, u"360"_s, u"180"_s}));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Experience, RoundingOfGainsAndRating) {
    perso(u"Eve"_s, u"NULL"_s, 5, 0, u"NULL"_s, u"NULL"_s);
    perso(u"Max"_s, u"NULL"_s, 1, 0, u"NULL"_s, u"NULL"_s);
    auto f = ouvre();
    struct Cas {
        QString fp, idee;
        int ligne;
        QString fpEcrit, gain;
    } cas[] = {
        {u"1"_s, u"7"_s, 1, u"1"_s, u"464"_s},       // Int(500 x 0.93) is 464 in double precision
        {u"2.5"_s, u"0"_s, 1, u"2"_s, u"1000"_s},    // half to even: fp2
        {decimal(u"1.5"_s), decimal(u"0.0"_s), 1, u"2"_s, u"1000"_s}, // the system's separator, read whole
        {u"3"_s, decimal(u"12.5"_s), 1, u"3"_s, u"1312"_s},          // Int(1500 x 0.875)
        {u"300"_s, u"0"_s, 1, u"125"_s, u"62500"_s}, // capped at 125
        {u" 1 "_s, u"100"_s, 1, u"1"_s, u"0"_s},     // 100 % is accepted here and keeps nothing
        {u"1"_s, u"0"_s, 2, u"1"_s, u"300"_s},       // effective level 1 reads the level-3 row
    };
    for (const Cas& c : cas) {
        selectionne(*f, {c.ligne});
        f->fldnFP.setText(c.fp);
        f->fldnIdee.setText(c.idee);
        f->btnAdd_Click();
        EXPECT_TRUE(messages().isEmpty()) << c.fp.toStdString();
        EXPECT_EQ(f->fldnFP.Text(), c.fpEcrit);
        EXPECT_EQ(f->vspersonnage.TextMatrix(c.ligne, frmExperience::ColGain), c.gain) << c.fp.toStdString();
    }
}

TEST_F(Experience, AddAgainKeepsTheOtherRowsGains) {
    groupe();
    auto f = ouvre();
    f->fldnFP.setText(u"1"_s);
    selectionne(*f, {1});
    f->btnAdd_Click();
    f->fldnFP.setText(u"2"_s);
    selectionne(*f, {2});
    f->btnAdd_Click();
    EXPECT_EQ(colonne(*f, frmExperience::ColGain), (QStringList{u"300"_s, u"600"_s, QString()}));
    f->btnEnregistrer_Click();
    EXPECT_EQ(totalXP(u"Anne"_s), 3300);
    EXPECT_EQ(totalXP(u"Bruno"_s), 3600);
    EXPECT_EQ(totalXP(u"Claire"_s), 4000);
}

TEST_F(Experience, RefusedAddChangesNothing) {
    groupe();
    perso(u"Haut"_s, u"NULL"_s, 11, 0, u"NULL"_s, u"NULL"_s);  // no level-11 row
    perso(u"Quatre"_s, u"NULL"_s, 4, 0, u"NULL"_s, u"NULL"_s); // fp5 empty at level 4
    const QString pourcentage = u"Le % des XP d'idée doit être un réél supérieur à 0 et inférieur à 100"_s;
    const QString fp = u"Le FP doit être un réél strictement supérieur à 0"_s;
    struct Cas {
        QString idee, fp;
        std::vector<int> lignes;
        QString part; // Part of the first selected row
        QString message;
    } cas[] = {
        {u"-1"_s, u"1"_s, {1}, u"1"_s, pourcentage},
        {u"100.5"_s, u"1"_s, {1}, u"1"_s, pourcentage},
        {u"0"_s, u"0"_s, {1}, u"1"_s, fp},
        // Typed texts are read whole: what is not a number is refused, never cut or taken as 0.
        {u"0"_s, u"FP"_s, {1}, u"1"_s, u"Le FP doit être un nombre : « FP » n'en est pas un"_s},
        {u"0"_s, u"12abc"_s, {1}, u"1"_s, u"Le FP doit être un nombre : « 12abc » n'en est pas un"_s},
        {u"0"_s, u"1e400"_s, {1}, u"1"_s, u"Le FP doit être un nombre : « 1e400 » n'en est pas un"_s},
        {u"0"_s, u"3,5,"_s, {1}, u"1"_s, u"Le FP doit être un nombre : « 3,5, » n'en est pas un"_s},
        {u"abc"_s, u"1"_s, {1}, u"1"_s, u"Le % d'XP idée doit être un nombre : « abc » n'en est pas un"_s},
        {u"0"_s, u"1"_s, {1, 2}, u"1/2"_s, u"La part de Anne doit être un nombre : « 1/2 » n'en est pas un"_s},
        {u"0"_s, u"1"_s, {}, u"1"_s, u"Il faut au moins un personnage de sélectionné"_s},
        {u"0"_s, u"0.5"_s, {1}, u"1"_s, u"Le FP arrondi à l'entier le plus proche doit valoir au moins 1"_s},
        {u"0"_s, u"4"_s, {1}, u"1"_s, u"La table d'expérience n'a pas de colonne pour un FP de 4"_s},
        {u"0"_s,
         u"1"_s,
         {1},
         u"0"_s,
         u"Les parts des personnages sélectionnés ne peuvent être négatives et "
         u"leur somme doit être strictement supérieure à 0"_s},
        {u"0"_s,
         u"1"_s,
         {1, 2, 3},
         u"-1"_s,
         u"Les parts des personnages sélectionnés ne peuvent être négatives et "
         u"leur somme doit être strictement supérieure à 0"_s},
        {u"0"_s, u"1"_s, {1, 4}, u"1"_s, u"La table d'expérience n'a pas de ligne pour le niveau 11"_s},
        {u"0"_s,
         u"5"_s,
         {1, 5},
         u"1"_s,
         u"La table d'expérience ne donne pas d'XP au niveau 4 pour un FP de 5"_s},
    };
    for (const Cas& c : cas) {
        auto f = ouvre();
        f->vspersonnage.setTextMatrix(2, frmExperience::ColGain, u"17"_s);
        f->fldnIdee.setText(c.idee);
        f->fldnFP.setText(c.fp);
        selectionne(*f, {});
        for (int r : c.lignes)
            f->vspersonnage.setIsSelected(r, true);
        if (!c.lignes.empty())
            f->vspersonnage.setTextMatrix(c.lignes.front(), frmExperience::ColPart, c.part);
        outilstest::EspionFocus focus(*f);
        f->btnAdd_Click();
        EXPECT_EQ(messages(), QStringList{c.message}) << c.idee.toStdString() << " " << c.fp.toStdString();
        // The percentage and rating messages put the focus back into their field.
        const QString champ = c.message == pourcentage || c.message.startsWith(u"Le % d'XP"_s) ? u"fldnIdee"_s
                              : c.message.startsWith(u"Le FP"_s) || c.message.contains(u"colonne"_s)
                                  ? u"fldnFP"_s
                                  : QString();
        EXPECT_EQ(focus.controles, champ.isEmpty() ? QStringList() : QStringList{champ})
            << c.message.toStdString();
        EXPECT_EQ(dialogues.messages.size(), 0u);
        EXPECT_EQ(colonne(*f, frmExperience::ColGain),
                  (QStringList{QString(), u"17"_s, QString(), QString(), QString()}));
        EXPECT_EQ(f->fldnFP.Text(), c.fp);
    }
}

TEST_F(Experience, RefusedSaveWritesNothing) {
    groupe();
    {
        auto f = ouvre();
        f->vspersonnage.setTextMatrix(1, frmExperience::ColGain, u"100"_s);
        f->fldnIdee.setText(u"100"_s); // the idea share would divide by zero
        f->btnEnregistrer_Click();
        EXPECT_EQ(messages(),
                  QStringList{u"Le % des XP d'idée doit être un réél supérieur à 0 et inférieur à 100"_s});
        EXPECT_EQ(totalXP(u"Anne"_s), 3000);
        EXPECT_EQ(f->vspersonnage.TextMatrix(1, frmExperience::ColGain), u"100"_s);
        // Without a gain there is no idea share to work out: a correction is saved.
        f->vspersonnage.setTextMatrix(1, frmExperience::ColGain, QString());
        f->vspersonnage.setTextMatrix(1, frmExperience::ColExperience, u"3100"_s);
        f->btnEnregistrer_Click();
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(totalXP(u"Anne"_s), 3100);
    }
    {
        auto f = ouvre();
        f->vspersonnage.setTextMatrix(1, frmExperience::ColGain, u"100"_s);
        f->vspersonnage.setTextMatrix(3, frmExperience::ColGain, u"100"_s);
        BasesTest::sql(*app->BasePerso, u"DELETE FROM Personnage WHERE Nom = 'Claire'"_s);
        f->btnEnregistrer_Click();
        EXPECT_EQ(
            messages(),
            QStringList{
                u"Le personnage Claire n'est plus dans la base de personnages : rien n'a été enregistré."_s});
        EXPECT_EQ(totalXP(u"Anne"_s), 3100); // the row before it is not written either
        EXPECT_TRUE(f->fldstrExperience.Text().isEmpty());
    }
    for (const auto& [colonne, texte, message] :
         {std::tuple{frmExperience::ColGain, u"12abc"_s,
                     u"Le gain d'XP de Bruno doit être un nombre : « 12abc » n'en est pas un"_s},
          std::tuple{frmExperience::ColExperience, u"1e400"_s,
                     u"L'expérience de Bruno doit être un nombre : « 1e400 » n'en est pas un"_s}}) {
        auto f = ouvre();
        f->vspersonnage.setTextMatrix(1, frmExperience::ColGain, u"100"_s);
        f->vspersonnage.setTextMatrix(2, colonne, texte);
        f->btnEnregistrer_Click();
        EXPECT_EQ(messages(), QStringList{message});
        EXPECT_EQ(totalXP(u"Anne"_s), 3100);
        EXPECT_EQ(totalXP(u"Bruno"_s), -1);
    }
    {
        auto f = ouvre();
        f->vspersonnage.setTextMatrix(1, frmExperience::ColGain, u"2147481000"_s);
        f->vspersonnage.setTextMatrix(2, frmExperience::ColGain, u"5"_s);
        f->btnEnregistrer_Click();
        EXPECT_EQ(messages(),
                  QStringList{u"L'expérience de Anne dépasserait la limite de 2147483647 XP : rien n'a été "
                              u"enregistré."_s});
        EXPECT_EQ(totalXP(u"Bruno"_s), -1);
    }
}

TEST_F(Experience, SaveWritesCorrectionsAndReportsLevelPassages) {
    groupe();
    auto f = ouvre();
    f->vspersonnage.setTextMatrix(2, frmExperience::ColExperience, u"5900"_s); // a correction, no gain
    f->vspersonnage.setTextMatrix(3, frmExperience::ColGain, u"2500"_s);
    BasesTest::sql(*app->BasePerso, u"UPDATE Personnage SET TotalXP = 3500 WHERE Nom = 'Anne'"_s);
    f->btnEnregistrer_Click();
    EXPECT_EQ(totalXP(u"Anne"_s), 3500); // no gain, no correction: left as another window wrote it
    EXPECT_EQ(totalXP(u"Bruno"_s), 5900);
    EXPECT_EQ(totalXP(u"Claire"_s), 6500);
    EXPECT_EQ(f->fldnTotalIdee.Caption(), u"0"_s);
    EXPECT_EQ(f->fldstrExperience.Text(), u"Claire : 2500 XP\tPassage de Claire au niveau 4\t"_s);
    f->btnEnregistrer_Click(); // the passage comes again while the window stays open
    EXPECT_EQ(f->fldstrExperience.Text(),
              u"Claire : 2500 XP\tPassage de Claire au niveau 4\tPassage de Claire au niveau 4\t"_s);
    EXPECT_EQ(totalXP(u"Bruno"_s), 5900);
}

TEST_F(Experience, OnlyGainExperienceAndPartCellsAreEditable) {
    groupe();
    auto f = ouvre();
    struct Cas {
        int ligne, colonne;
        bool annule;
        bool message;
    } cas[] = {{1, 0, true, false}, {1, 1, true, true},   {1, 2, true, true},  {1, 3, false, false},
               {1, 4, true, true},  {1, 5, false, false}, {2, 6, false, false}};
    for (const Cas& c : cas) {
        bool annule = false;
        f->vspersonnage_BeforeEdit(c.ligne, c.colonne, annule);
        EXPECT_EQ(annule, c.annule) << c.colonne;
        EXPECT_EQ(messages(),
                  c.message ? QStringList{u"Vous ne pouvez pas changer cette céllule"_s} : QStringList())
            << c.colonne;
    }
    // Through the grid's own edit: a refused edit leaves the cell as it was.
    EXPECT_FALSE(f->vspersonnage.commenceEdition(1, 2));
    messages();
    ASSERT_TRUE(f->vspersonnage.commenceEdition(1, 5));
    f->vspersonnage.termineEdition(u"12"_s);
    EXPECT_EQ(f->vspersonnage.TextMatrix(1, 5), u"12"_s);
}

TEST_F(Experience, LayoutFollowsTheWindowHeight) {
    auto f = ouvre();
    f->Height = 8800;
    f->Resize();
    EXPECT_EQ(f->vspersonnage.Height(), 4800);
    EXPECT_EQ(f->fldstrExperience.Height(), 3200);
    EXPECT_EQ(f->fldstrExperience.Top(), 5000);
    EXPECT_EQ(f->btnEnregistrer.Top(), 7800);
    EXPECT_EQ(f->BtnFermer.Top(), 7800);
    f->Height = 700; // too low: left alone
    f->Resize();
    EXPECT_EQ(f->vspersonnage.Height(), 4800);
    f->Form_MouseDown(1, 2, 150, 3000);
    EXPECT_EQ(messages(), QStringList{u"shift 2\tx 150\ty 3000"_s});
}

TEST_F(Experience, SwitchingTheCharactersDatabaseClosesTheWindow) {
    groupe();
    shell::Fenetres fenetres;
    shell::SystemeEnregistre systeme;
    fenetres.enregistre(u"frmExperience"_s, [this] { return std::make_unique<frmExperience>(*app); });
    shell::frmMain principale(*app, fenetres, systeme, QString());
    fenetres.charge(u"frmExperience"_s);
    BasesTest autre;
    autre.creePersoAncien(u"autre.db"_s);
    const QString chemin = autre.perso->name();
    autre.perso.reset();
    // The switch upgrades the new file, which needs the rules tables the upgrade reads.
    BasesTest regles;
    regles.creeRegles();
    app->BaseRegles = std::move(regles.regles);
    app->CheminIni = config.filePath(u"tavrek.ini"_s);
    principale.OuvreBase(chemin);
    ASSERT_EQ(app->CheminBasePerso, chemin) << messages().join(u' ').toStdString();
    EXPECT_EQ(fenetres.trouve(u"frmExperience"_s), nullptr);
}

} // namespace
