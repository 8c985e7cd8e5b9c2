// Feats, languages, equipment, background and recovery on the shipped template.
#include "export/FicheExportTest.h"
#include "export/SectionDons.h"
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "shell/NomsAffiches.h"
#include "support/BasesTest.h"

using testsupport::FicheExport;

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

struct LigneDon {
    const char16_t *nom, *origine, *choix, *nomRegles, *genre, *etiquette;
    bool cachee = false;
};

class SectionDons : public FicheExport {
protected:
    std::unique_ptr<db::Database> regles, perso;

    void SetUp() override {
        FicheExport::SetUp();
        regles = db::Database::create(chemin("regles.db"));
        testsupport::BasesTest::sql(*regles, s(uR"(
CREATE TABLE Dons (Nom VARCHAR(255) COLLATE JET, supplementaire BOOLEAN, Explication LONGTEXT COLLATE JET);
CREATE UNIQUE INDEX "Dons__nom" ON Dons(Nom);
INSERT INTO Dons VALUES ('Science du critique', 0, 'Zone de critique doublée.'),
  ('Arme de prédilection', 0, '+1 à l''attaque.'), ('Don bonus', -1, NULL), ('Vigilance', 0, NULL);
CREATE TABLE Dongenre (Nom VARCHAR(50) COLLATE JET);
INSERT INTO Dongenre VALUES ('Général'), ('Guerrier');
)"));
        perso = db::Database::create(chemin("perso.db"));
        testsupport::BasesTest::sql(*perso, s(uR"(
CREATE TABLE Personnage (Nom VARCHAR(50) COLLATE JET, BackGround LONGTEXT COLLATE JET,
  Histoire LONGTEXT COLLATE JET);
INSERT INTO Personnage VALUES ('L''Ombre', 'Né dans les ruelles.', 'Voleur repenti.'), ('Vide', '', NULL);
)"));
        f.vsDon().setCols(15);
    }

    // A written text as the document holds it: each line break is a paragraph mark, and the bookmark ends
    // before the last one, which the document text shows.
    void attendSignet(const char* nom, const QString& attendu) {
        QString paragraphes = attendu;
        paragraphes.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
        if (!paragraphes.isEmpty()) {
            EXPECT_TRUE(d->text().contains(paragraphes)) << nom;
        }
        if (paragraphes.endsWith(QLatin1Char('\r'))) paragraphes.chop(1);
        // The bookmark's own text leaves out empty paragraphs; the document text above keeps them.
        paragraphes.replace(QStringLiteral("\r\r"), QStringLiteral("\r"));
        EXPECT_EQ(signet(nom).toStdString(), paragraphes.toStdString()) << nom;
    }

    void dons(std::initializer_list<LigneDon> lignes) {
        ui::Grille& g = f.vsDon();
        g.setRows(1);
        for (const LigneDon& l : lignes) {
            const int r = g.Rows();
            g.setRows(r + 1);
            const std::pair<int, const char16_t*> cellules[] = {
                {0, l.nom}, {1, l.origine}, {4, l.choix}, {6, l.nomRegles}, {8, l.genre}, {14, l.etiquette}};
            for (const auto& [c, t] : cellules)
                g.setTextMatrix(r, c, s(t));
            g.setRowHidden(r, l.cachee);
        }
    }
};

TEST_F(SectionDons, FeatsSplitByKindCountedWhenIdenticalAndSorted) {
    dons({
        {u"Vision nocturne", u"Elfe", u"", u"", u"", u"Don de race"},
        {u"Science du critique", u"Guerrier 4", u"", u"Science du critique", u"Guerrier", u"Don de classe"},
        {u"Arme de prédilection [épée]", u"", u"épée", u"Arme de prédilection", u"Général",
         u"Don sélectionné"},
        {u"Arme de prédilection [épée]", u"", u"épée", u"Arme de prédilection", u"Général",
         u"Don sélectionné"},
        {u"Arme de prédilection [épée]", u"", u"épée", u"Arme de prédilection", u"Général",
         u"Don sélectionné"},
        {u"Arme de prédilection [arc]", u"", u"arc", u"Arme de prédilection", u"Général", u"Don sélectionné"},
        {u"Don bonus", u"Guerrier 1", u"", u"Don bonus", u"Général", u"Don de classe"},
        {u"Don bonus", u"Guerrier 2", u"x", u"Don bonus", u"Général", u"Don de classe"},
        {u"Caché", u"", u"", u"", u"Général", u"Don sélectionné", true},
        {u"Attaque sournoise", u"Roublard 1", u"", u"", u"", u"Don de classe"},
        {u"Sang elfique", u"Elfe", u"", u"", u"Général", u"Don de race"},
        {u"Perception des ombres", u"", u"", u"", u"", u"Don d'archétype"},
        {u"Forme animale", u"", u"", u"", u"", u"Don de transformation"},
        {u"Esquive", u"Anneau de vif", u"", u"", u"", u"Don d'objet"},
        {u" Talent ", u"", u"", u"", u"", u"Don sélectionné"},
    });
    exports::ecritDons(f, *d, *regles);
    // The flagged feat without a choice is left out; the same feat with a choice is listed.
    attendSignet("don02", s(u"Arme de prédilection [arc]\r\n"
                            u"Arme de prédilection [épée] x3\r\n"
                            u"Don bonus (Guerrier 2)\r\n"
                            u"Esquive (Anneau de vif)\r\n"
                            u"Forme animale\r\n"
                            u"Sang elfique (Elfe)\r\n"
                            u"Science du critique (Guerrier 4)\r\n"));
    attendSignet("don01",
                 s(u"Perception des ombres\r\nVision nocturne\r\n\r\nTalent\r\nAttaque sournoise\r\n"));
    // The sheet keeps the sorted order.
    EXPECT_EQ(f.vsDon().TextMatrix(1, 0), s(u" Talent "));
}

// The origins keep the class keys the rules parse; the document names each class as the sheet shows it.
TEST_F(SectionDons, FeatOriginsNameTheClassInFrench) {
    testsupport::BasesTest::sql(*regles, s(uR"(
CREATE TABLE Classe (Classe VARCHAR(50) COLLATE JET NOT NULL, NomAffiche VARCHAR(50) COLLATE JET);
INSERT INTO Classe VALUES ('Rodeur', 'Rôdeur'), ('Duskblade', 'Lame crépusculaire'), ('Guerrier', NULL);
INSERT INTO Dons VALUES ('Endurance', 0, NULL), ('Pistage', 0, NULL);
)"));
    f.vsDon().setColLibelles(1, shell::LibellesClasses(*regles));
    dons({
        {u"Endurance", u"Rodeur  3", u"", u"Endurance", u"Général", u"Don de classe"},
        {u"Pistage", u"Rodeur  1", u"", u"Pistage", u"Général", u"Don de classe"},
        {u"Science du critique", u"Duskblade  4", u"", u"Science du critique", u"Guerrier", u"Don de classe"},
        {u"Vigilance", u"Guerrier  1", u"", u"Vigilance", u"Général", u"Don de classe"},
    });
    exports::ecritDons(f, *d, *regles);
    attendSignet("don02", s(u"Endurance (Rôdeur  3)\r\n"
                            u"Pistage (Rôdeur  1)\r\n"
                            u"Science du critique (Lame crépusculaire  4)\r\n"
                            u"Vigilance (Guerrier  1)\r\n"));
    EXPECT_EQ(f.vsDon().TextMatrix(1, 1), s(u"Rodeur  3")) << "the grid keeps the key";
}

TEST_F(SectionDons, Don01HasTheBreakOnlyWithBothTraitsAndAbilities) {
    const struct {
        bool trait, capacite;
        const char16_t* attendu;
    } cas[] = {
        {true, false, u"Vision nocturne\r\n"}, {false, true, u"Attaque sournoise\r\n"}, {false, false, u""}};
    for (const auto& c : cas) {
        ouvreModele(false);
        f.vsDon().setRows(1);
        if (c.trait) dons({{u"Vision nocturne", u"Elfe", u"", u"", u"", u"Don de race"}});
        if (c.capacite) dons({{u"Attaque sournoise", u"Roublard 1", u"", u"", u"", u"Don de classe"}});
        exports::ecritDons(f, *d, *regles);
        attendSignet("don01", s(c.attendu));
    }
}

TEST_F(SectionDons, LanguagesEquipmentAndWeight) {
    f.InfoPerso.LangueConnue = s(u"Commun, Elfe");
    f.InfoPerso.Alphabet = s(u"Espruar");
    f.fldstrEquipement().setText(s(u"Épée longue 15Po 2kg"));
    f.fldnTotal(0).setText(s(u"33,5"));
    f.fldnTotal(1).setText(s(u"90"));
    exports::ecritLanguesEquipement(f, *d);
    EXPECT_EQ(signet("Langues"), s(u"Commun, Elfe"));
    EXPECT_EQ(signet("Alphabet"), s(u"Espruar"));
    attendSignet("EquipementListe", s(u"Épée longue 15Po 2kg\r\nTotal : 90Po  "));
    EXPECT_EQ(signet("PoidsTotal"), s(u"33,5 kg"));
}

TEST_F(SectionDons, BackgroundAndHistoryByTheDialogsTicks) {
    const struct {
        const char16_t* nom;
        bool background, histoire;
        const char16_t *attenduBackground, *attenduHistoire;
    } cas[] = {{u"L'Ombre", true, true, u"Né dans les ruelles.", u"Voleur repenti."},
               {u"L'Ombre", true, false, u"Né dans les ruelles.", u""},
               {u"L'Ombre", false, true, u"", u"Voleur repenti."},
               {u"L'Ombre", false, false, u"", u""},
               {u"Vide", true, true, u"", u""}};
    for (const auto& c : cas) {
        ouvreModele(false);
        f.fldstrnom().setText(s(c.nom));
        exports::ecritHistorique(f, *d, perso.get(), {c.background, c.histoire});
        EXPECT_EQ(signet("Background"), s(c.attenduBackground));
        EXPECT_EQ(signet("Histoire"), s(c.attenduHistoire));
    }
}

TEST_F(SectionDons, RecoveryIsTheWholePartOfLevelTimesRate) {
    const struct {
        int16_t niveau;
        double pvNuit, pvJour, carNuit, carJour;
        const char16_t* attendus[4];
    } cas[] = {{5, 1.5, 3, 2, 4, {u"7", u"15", u"2", u"4"}}, {1, 1, 2, 1, 2, {u"1", u"2", u"1", u"2"}}};
    for (const auto& c : cas) {
        ouvreModele(false);
        records::InfoPerso& p = f.InfoPerso;
        p.NiveauTotal = c.niveau;
        p.RecuperReduitePV = c.pvNuit;
        p.RecuperCompletPV = c.pvJour;
        p.RecuperReduiteCar = c.carNuit;
        p.RecuperCompletCar = c.carJour;
        exports::ecritRecuperation(f, *d);
        EXPECT_EQ(signet("RecuperReduitePv"), s(c.attendus[0]));
        EXPECT_EQ(signet("RecuperCompletPV"), s(c.attendus[1]));
        EXPECT_EQ(signet("RecuperReduiteCar"), s(c.attendus[2]));
        EXPECT_EQ(signet("RecuperCompletCar"), s(c.attendus[3]));
    }
}

TEST_F(SectionDons, DescriptionsAscendingUnderTheirHeadingEachFeatOnce) {
    dons({
        {u"Science du critique", u"Guerrier 4", u"", u"Science du critique", u"Guerrier", u"Don de classe"},
        {u"Vigilance", u"", u"", u"Vigilance", u"Général", u"Don sélectionné"},
        {u"Arme de prédilection", u"", u"épée", u"Arme de prédilection", u"Général", u"Don sélectionné"},
        {u"Arme de prédilection", u"", u"arc", u"Arme de prédilection", u"Général", u"Don sélectionné"},
        {u"Arme de prédilection", u"", u"hache", u"Arme de prédilection", u"Général", u"Don sélectionné"},
        {u"Don bonus", u"Guerrier 1", u"", u"Don bonus", u"Général", u"Don de classe"},
        {u"Inconnu", u"", u"x", u"Inconnu", u"Général", u"Don sélectionné"},
        {u"Caché", u"", u"x", u"Vigilance", u"Général", u"Don sélectionné", true},
        {u"Vision nocturne", u"Elfe", u"", u"", u"", u"Don de race"},
    });
    exports::ecritDescriptionDons(f, *d, *regles);
    const QString attendu = s(u"Description des dons et capacités\r"
                              u"Arme de prédilection x3\r+1 à l'attaque.\r"
                              u"Science du critique\rZone de critique doublée.\r"
                              u"Vigilance\r");
    EXPECT_TRUE(d->text().contains(attendu)) << d->text().toStdString();
    EXPECT_EQ(f.vsDon().TextMatrix(1, 0), s(u"Vision nocturne"));
}

TEST_F(SectionDons, NoFeatToDescribeLeavesTheHeadingAlone) {
    dons({{u"Vision nocturne", u"Elfe", u"", u"", u"", u"Don de race"}});
    exports::ecritDescriptionDons(f, *d, *regles);
    EXPECT_TRUE(d->text().contains(s(u"Description des dons et capacités\r")));
    EXPECT_FALSE(d->text().contains(s(u"Vision nocturne")));
}

} // namespace
