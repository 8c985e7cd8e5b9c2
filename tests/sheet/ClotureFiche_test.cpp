#include "platform/vb/Conversions.h"
#include "sheet/FicheFixture.h"

#define EXPECT_TEXTE(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace {

using testfiche::FicheFixture;
using V = vb::Variant;

// The closing steps inside a whole recomputation of Lia (Humain, Guerrier 2, Strength 15).
class ClotureFiche : public FicheFixture {
protected:
    void SetUp() override {
        FicheFixture::SetUp();
        testrecords::BasesRecords::sql(regles(), QStringLiteral(R"(
INSERT INTO Possession VALUES (1, 0, 900);
INSERT INTO Possession VALUES (2, 900, 2000);
INSERT INTO Possession VALUES (3, 2700, 2500);
UPDATE Race SET Ca = 0, Don = 1, Deplacement = 6, Quadripede = 0 WHERE RACE = 'Humain';)"));
        testrecords::BasesRecords::sql(perso(), QStringLiteral(R"(
CREATE TABLE Objets (NomObjet VARCHAR(100) COLLATE JET, CoutTotal DOUBLE, PoidsBase DOUBLE,
  GroupeObjet VARCHAR(50) COLLATE JET, Solidite SMALLINT, Resistance SMALLINT, Charge SMALLINT);
INSERT INTO Objets (NomObjet, CoutTotal, PoidsBase) VALUES ('Torche', 2, 0.5);
INSERT INTO Objets (NomObjet, CoutTotal, PoidsBase) VALUES ('Outre d''eau', 1, 2);
INSERT INTO Equipement (NomObjet, personnage, Type, SurPersonnage, Multiple)
  VALUES ('Torche', 'Lia', 'Divers', 1, 2);
INSERT INTO Equipement (NomObjet, personnage, Type, SurPersonnage, Multiple)
  VALUES ('Outre d''eau', 'Lia', 'Divers', 0, 1);
UPDATE Personnage SET TotalPo = 15 WHERE Nom = 'Lia';)"));
    }
    QString texte(const char* boite, int i = -1) {
        auto* t = dynamic_cast<ui::TextBox*>(i < 0 ? fiche().controle(QString::fromLatin1(boite))
                                                   : fiche().controle(QString::fromLatin1(boite), i));
        return t ? t->Text() : QStringLiteral("<no box>");
    }
};

TEST_F(ClotureFiche, WholeRecomputationFillsTheClosingBoxes) {
    regles().execute(
        QStringLiteral("UPDATE Race SET Resistance_feu = 10, Resistance_degat = 5, Rd_texte = '5/magie', "
                       "Progression_rm = 1 WHERE RACE = 'Humain'"));
    sheet::frmFichePerso& f = ouvre();
    EXPECT_TEXTE(f.fldstrFP().Text(), QStringLiteral("2"));
    EXPECT_TEXTE(f.PrixPNJ_PJ().Caption(), QStringLiteral("Pj : 900\r\nPnj : 2000"));
    // Only the carried torches weigh; both rows count in the wealth.
    EXPECT_TEXTE(f.fldstrEquipement().Text(), QStringLiteral("Possession monétaire : 15 PO\r\n\r\n"
                                                             "1 Outre d'eau  1Po  2kg\r\n"
                                                             "2 Torche  4Po  1kg\r\n"));
    EXPECT_TEXTE(texte("fldnTotal", 0), QStringLiteral("1"));
    EXPECT_TEXTE(texte("fldnTotal", 1), QStringLiteral("20"));
    EXPECT_TEXTE(texte("fldnR", 2), QStringLiteral("10"));
    EXPECT_TEXTE(texte("fldnR", 0), QStringLiteral("0"));
    EXPECT_TEXTE(texte("fldnR", 5), QStringLiteral("2")) << "1 per level at level 2";
    EXPECT_TEXTE(texte("fldnR", 6), QStringLiteral("5"));
    EXPECT_TEXTE(f.fldstrRDegats().Text(), QStringLiteral("5/magie"));
    // A Medium biped of Strength 15 carries 66, 133 and 200 lb (33, 66.5 and 100 kg); a speed of 30 ft
    // (6 squares) drops to 20 ft under a medium or heavy load; running is x4, x3 under a heavy load.
    const char* charge[] = {"33", "66.5", "100"};
    const char* marche[] = {"6", "4", "4"};
    const char* course[] = {"24", "16", "12"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TEXTE(texte("fldnCharge", i),
                     QString::fromLatin1(charge[i]).replace(u'.', vb::decimalSeparator()));
        EXPECT_TEXTE(texte("fldnMarche", i), QString::fromLatin1(marche[i]));
        EXPECT_TEXTE(texte("fldnCourse", i), QString::fromLatin1(course[i]));
    }
}

TEST_F(ClotureFiche, LevelOutsideTheWealthTableKeepsThePreviousCaption) {
    sheet::frmFichePerso& f = ouvre();
    ASSERT_EQ(f.PrixPNJ_PJ().Caption().toStdString(), "Pj : 900\r\nPnj : 2000");
    regles().execute(QStringLiteral("DELETE FROM Possession WHERE Niveau = 2"));
    perso().execute(QStringLiteral("UPDATE Personnage SET TotalPo = 30 WHERE Nom = 'Lia'"));
    ouvre();
    EXPECT_TEXTE(f.PrixPNJ_PJ().Caption(), QStringLiteral("Pj : 900\r\nPnj : 2000"));
    // The rest of the closing steps still ran.
    EXPECT_TEXTE(texte("fldnTotal", 1), QStringLiteral("35"));
}

TEST_F(ClotureFiche, CreatureWithoutStrengthKeepsItsLoadAndGetsItsSpeeds) {
    sheet::frmFichePerso& f = ouvre();
    ASSERT_EQ(texte("fldnCharge", 0).toStdString(), "33");
    // The next recomputation finds no Strength ("-"): the load boxes keep their text, the rest runs.
    f.fldnMarche(0).setText(QString());
    perso().execute(QStringLiteral("UPDATE Personnage SET TotalPo = 40 WHERE Nom = 'Lia'"));
    f.etapeCommencee.connect([&](int etape) {
        if (etape == 45) f.fldnTotalFor().setText(QStringLiteral("-"));
    });
    f.RetrouveFiche();
    EXPECT_TEXTE(texte("fldnCharge", 0), QStringLiteral("33"));
    EXPECT_TEXTE(texte("fldnMarche", 0), QStringLiteral("6"));
    EXPECT_TEXTE(texte("fldnTotal", 1), QStringLiteral("45"));
}

} // namespace
