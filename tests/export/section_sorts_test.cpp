// Known spells, spell descriptions and the daily spell list on the shipped template.
#include "export/FicheExportTest.h"
#include "export/SectionSorts.h"
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "support/BasesTest.h"
#include "word/DocxTest.h"

#include <array>
#include <functional>
#include <vector>

using testsupport::FicheExport;

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A known spell: name, level, use frequency, class.
struct Connu {
    const char16_t *nom, *niveau, *frequence, *classe;
};

class SectionSorts : public FicheExport {
protected:
    std::unique_ptr<db::Database> regles, perso;

    void SetUp() override {
        FicheExport::SetUp();
        regles = db::Database::create(chemin("regles.db"));
        testsupport::BasesTest::sql(*regles, s(uR"(
CREATE TABLE Classe (Classe VARCHAR(50) COLLATE JET, CaracSort_Bonus VARCHAR(50) COLLATE JET,
  CaracSort_Niv VARCHAR(50) COLLATE JET, CaracSort_DD VARCHAR(50) COLLATE JET);
CREATE UNIQUE INDEX "Classe__PrimaryKey" ON Classe(Classe);
INSERT INTO Classe (Classe, CaracSort_DD) VALUES ('Magicien', 'Intelligence'), ('Prêtre', 'Sagesse'),
  ('Guerrier', NULL);
CREATE TABLE sort (Nom VARCHAR(100) COLLATE JET, Ecole VARCHAR(100) COLLATE JET, Source VARCHAR(50) COLLATE JET,
  "Classe/Niveau" VARCHAR(255) COLLATE JET, Composantes VARCHAR(255) COLLATE JET,
  "Temps d’incantation" VARCHAR(255) COLLATE JET, "Portée" VARCHAR(255) COLLATE JET,
  Cible VARCHAR(255) COLLATE JET, effet VARCHAR(255) COLLATE JET, "Zone d'effet" VARCHAR(255) COLLATE JET,
  "durée" VARCHAR(255) COLLATE JET, "Jet de sauvegarde" VARCHAR(255) COLLATE JET,
  "Résistance à la magie" VARCHAR(255) COLLATE JET, Explication LONGTEXT COLLATE JET);
CREATE UNIQUE INDEX "sort__PrimaryKey" ON sort(Nom);
INSERT INTO sort VALUES
  ('Lumière', 'Evocation [lumière]', 'Manuel du joueur', 'Ens/Mag 0, Prê 0', 'V, G', '1 action simple',
   'Contact', 'objet touché', NULL, NULL, '10 min/niveau', 'Aucun', 'Non',
   'L''objet brille.' || char(13) || char(10) || 'Comme une torche.'),
  ('Détection de la magie', 'Divination', NULL, 'Ens/Mag 0', NULL, NULL, 'Moyenne (30 m)', NULL, NULL, NULL,
   NULL, NULL, NULL, 'Révèle les auras.'),
  ('Sphère résiliente d''Otiluke', 'Evocation [force]', NULL, 'Ens/Mag 4', '', NULL, 'courte (7,5 m)', NULL,
   ' ', '', NULL, NULL, NULL, NULL),
  ('Flou', NULL, NULL, 'Ens/Mag 2', NULL, NULL, 'Contact', NULL, NULL, NULL, '1 min/niveau', NULL, NULL,
   'Contours flous.'),
  ('Boule de feu', 'Evocation [feu]', NULL, 'Ens/Mag 3, Feu 3', NULL, NULL, 'Longue (130 m)', NULL, NULL,
   NULL, 'Instantanée', NULL, NULL, NULL),
  ('Sort épique', 'Universel', NULL, 'Ens/Mag 12', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
)"));
        perso = db::Database::create(chemin("perso.db"));
        testsupport::BasesTest::sql(*perso, s(uR"(
CREATE TABLE SortListe (NomPerso VARCHAR(255) COLLATE JET, NomSort VARCHAR(255) COLLATE JET);
INSERT INTO SortListe VALUES ('L''Ombre', 'Sphère résiliente d''Otiluke'), ('L''Ombre', 'Flou'),
  ('Autre', 'Lumière');
)"));
        f.vsSortClasse(0).setCols(6);
        f.vsSortListe(1).setCols(8);
        f.vsNivSort().setCols(19);
        f.vsNivSort().setRows(8);
        f.FldnBonusInt().setText(s(u"+3"));
        f.FldnBonusSag().setText(s(u"-1"));
    }

    void connus(std::initializer_list<Connu> sorts) {
        ui::Grille& g = f.vsSortClasse(0);
        g.setRows(1);
        for (const Connu& c : sorts) {
            const int r = g.Rows();
            g.setRows(r + 1);
            g.setTextMatrix(r, 0, s(c.nom));
            g.setTextMatrix(r, 2, s(c.niveau));
            g.setTextMatrix(r, 4, s(c.frequence));
            g.setTextMatrix(r, 5, s(c.classe));
        }
    }

    // The table the export added, found by the text of its title row.
    word::Table tableDeTitre(const char16_t* titre) {
        for (int n = 1; n <= d->tableCount(); ++n)
            if (d->table(n).cell(1, 1).range().text() == s(titre)) return d->table(n);
        ADD_FAILURE() << "no table " << QString::fromUtf16(titre).toStdString();
        return d->table(1);
    }

    static std::vector<QStringList> lignes(const word::Table& t) {
        std::vector<QStringList> l;
        for (int r = 1; r <= t.rowCount(); ++r) {
            QStringList cellules;
            for (int c = 1; c <= t.row(r).cellCount(); ++c)
                cellules << t.cell(r, c).range().text();
            l.push_back(cellules);
        }
        return l;
    }

    static void attendLignes(const word::Table& t, const std::vector<QStringList>& attendu) {
        const std::vector<QStringList> l = lignes(t);
        ASSERT_EQ(l.size(), attendu.size());
        for (size_t i = 0; i < l.size(); ++i)
            EXPECT_EQ(l[i].join(QLatin1Char('|')).toStdString(),
                      attendu[i].join(QLatin1Char('|')).toStdString())
                << "row " << i + 1;
    }

    pugi::xml_document sauveEtLit() {
        d->save();
        pugi::xml_document xml;
        EXPECT_TRUE(testsupport::litXml(d->path(), xml));
        return xml;
    }

    // The spell page for one class, as the sheet's rebuild leaves it: the class name, then per row its
    // name (or heading), DC, range, duration, frequency and metamagic.
    std::function<void(const QString&)> pageSorts(std::vector<QString>* appels) {
        return [this, appels](const QString& classe) {
            appels->push_back(classe);
            f.ModifDons.DDEvocation = int16_t(f.ModifDons.DDEvocation + 2); // as each rebuild does
            ui::Grille& g = f.vsSortListe(1);
            g.setRows(1);
            std::vector<std::array<const char16_t*, 6>> rangees;
            if (classe.compare(s(u"Magicien"), Qt::CaseInsensitive) == 0)
                rangees = {{u"Magicien", u"", u"", u"", u"", u""},
                           {u"Niveau 0", u"", u"", u"", u"", u""},
                           {u"Lumière", u"13", u"Contact", u"10 min/niv", u"", u""},
                           {u"Sort n°2", u"", u"", u"", u"", u""},
                           {u"Niveau 1", u"", u"", u"", u"", u""},
                           {u"Projectile magique", u"", u"Moyenne", u"Instantanée", u"", u"Extension"},
                           {u"Domaine n°1", u"", u"", u"", u"", u""}};
            else if (classe == s(u"Mage de bataille"))
                rangees = {{u"Mage de bataille", u"", u"", u"", u"", u""},
                           {u"Niveau 1", u"", u"", u"", u"", u""},
                           {u"Sort n°1", u"", u"", u"", u"", u""}};
            else if (classe == s(u"Mage"))
                rangees = {{u"Mage", u"", u"", u"", u"", u""},
                           {u"Niveau 0", u"", u"", u"", u"", u""},
                           {u"Lumière dansante", u"", u"Moyenne", u"1 min", u" 3/jour ", u""}};
            for (const auto& l : rangees) {
                const int r = g.Rows();
                g.setRows(r + 1);
                const int colonnes[] = {0, 2, 4, 5, 6, 7};
                for (int i = 0; i < 6; ++i)
                    g.setTextMatrix(r, colonnes[i], s(l[size_t(i)]));
            }
        };
    }
};

TEST_F(SectionSorts, KnownSpellsGroupedByLevelAsTextWithMarkersRangesAndDCs) {
    f.InfoPerso.EcoleSpecialisation = s(u"evocation");
    f.InfoPerso.Domaine(2) = s(u"Feu");
    f.ModifDons.DDEvocation = 1;
    connus({{u"Boule de feu", u"3", u"", u"Magicien"},
            {u"Lumière", u"0", u"", u"Magicien"},
            {u"Sort épique", u"12", u"", u"Magicien"},
            {u"Flou", u"2", u"", u"Magicien"},
            {u"Détection de la magie", u"0", u"3/jour", u"Guerrier"},
            {u"Inconnu", u"2", u"", u"Magicien"},
            {u"Lumière", u"0", u"", u"Prêtre"}});
    d->options().defaultBorderLineWidth = 6;
    exports::ecritSortsConnus(f, *d, *regles);
    const QString entete = QStringLiteral("\rNiveau %1\r");
    attendLignes(tableDeTitre(u"Liste des sorts connus"),
                 {{s(u"Liste des sorts connus")},
                  {entete.arg(0)},
                  // Evocation is the specialist school: 10 + 3 (Int) + 0 + 1 (feat) = 14.
                  {s(u"*E* Lumière (Magicien)"), s(u"10 min/niveau"), s(u"Contact"), s(u"14")},
                  // A class without a DC ability.
                  {s(u"Détection de la magie    ** 3/jour ** (Guerrier)"), {}, s(u"Moyenne"), s(u"--")},
                  // A DC ability whose modifier is -1 is a real one: 10 - 1 (Sag) + 0 + 1 (feat).
                  {s(u"*E* Lumière (Prêtre)"), s(u"10 min/niveau"), s(u"Contact"), s(u"10")},
                  // Sorted as text, "12" comes before "2"; its DC takes its value.
                  {entete.arg(12)},
                  {s(u"Sort épique (Magicien)"), {}, {}, s(u"25")},
                  {entete.arg(2)},
                  // The spell the rules do not hold leaves no row.
                  {s(u"Flou (Magicien)"), s(u"1 min/niveau"), s(u"Contact"), s(u"15")},
                  {entete.arg(3)},
                  {s(u"*E&D* Boule de feu (Magicien)"), s(u"Instantanée"), s(u"Longue"), s(u"17")},
                  {{}, {}, {}, {}}});
    // The descriptions read the grid as the table left it.
    EXPECT_EQ(f.vsSortClasse(0).TextMatrix(1, 0), s(u"Lumière"));
    EXPECT_EQ(f.vsSortClasse(0).TextMatrix(7, 0), s(u"Boule de feu"));
    EXPECT_EQ(d->options().defaultBorderLineWidth, 2);

    const pugi::xml_document xml = sauveEtLit();
    const pugi::xml_node titre = testsupport::runDeTexte(xml, s(u"Liste des sorts connus"));
    EXPECT_STREQ(titre.child("w:rPr").child("w:sz").attribute("w:val").value(), "34");
    EXPECT_TRUE(titre.child("w:rPr").child("w:b"));
    const pugi::xml_node table = titre.parent().parent().parent().parent();
    ASSERT_STREQ(table.name(), "w:tbl");
    std::vector<std::string> largeurs;
    for (pugi::xml_node c : table.child("w:tblGrid").children("w:gridCol"))
        largeurs.push_back(c.attribute("w:w").value());
    EXPECT_EQ(largeurs, (std::vector<std::string>{"4800", "3940", "2140", "480"}));
    // Wider than the page's text: centred, so that it stays on the page.
    EXPECT_STREQ(table.child("w:tblPr").child("w:jc").attribute("w:val").value(), "center");
    const pugi::xml_node bords = table.child("w:tblPr").child("w:tblBorders");
    for (const char* cote : {"w:top", "w:left", "w:bottom", "w:right"})
        EXPECT_STREQ(bords.child(cote).attribute("w:sz").value(), "12") << cote;
    EXPECT_STREQ(bords.child("w:insideH").attribute("w:sz").value(), "2");
    const pugi::xml_node niveau = testsupport::runDeTexte(xml, s(u"Niveau 12"));
    EXPECT_STREQ(niveau.child("w:rPr").child("w:sz").attribute("w:val").value(), "26");
    EXPECT_STREQ(niveau.parent().child("w:pPr").child("w:jc").attribute("w:val").value(), "center");
    // A heading row stays whole and with the row after it.
    EXPECT_TRUE(niveau.parent().child("w:pPr").child("w:keepNext"));
    EXPECT_TRUE(niveau.parent().parent().parent().child("w:trPr").child("w:cantSplit"));
    EXPECT_STREQ(testsupport::runDeTexte(xml, s(u"Flou (Magicien)"))
                     .child("w:rPr")
                     .child("w:sz")
                     .attribute("w:val")
                     .value(),
                 "20");
}

TEST_F(SectionSorts, NoKnownSpellGivesTheTitleAndOneEmptyRow) {
    connus({});
    exports::ecritSortsConnus(f, *d, *regles);
    attendLignes(tableDeTitre(u"Liste des sorts connus"), {{s(u"Liste des sorts connus")}, {{}, {}, {}, {}}});
}

TEST_F(SectionSorts, EachSpellDescribedOnceWithItsFilledFields) {
    connus({{u"Lumière", u"0", u"", u"Magicien"},
            {u"Détection de la magie", u"0", u"3/jour", u"Guerrier"},
            {u"LUMIÈRE", u"0", u"", u"Prêtre"},
            {u"Inconnu", u"2", u"", u"Magicien"},
            {u"Flou", u"2", u"", u"Magicien"},
            {u"Lumière", u"3", u"", u"Magicien"},
            {u"Sphère résiliente d'Otiluke", u"4", u"", u"Magicien"}});
    exports::ecritDescriptionSorts(f, *d, *regles, *perso, {});
    QString attendu = s(u"Niveau 0   Lumière\r\n"
                        u"Ecole: Evocation [lumière]\r\n"
                        u"Source : Manuel du joueur\r\n"
                        u"Niveau : Ens/Mag 0, Prê 0\r\n"
                        u"Composantes : V, G\r\n"
                        u"Temps incantation : 1 action simple\r\n"
                        u"Portée : Contact\r\n"
                        u"Cible(s) : objet touché\r\n"
                        u"Durée : 10 min/niveau\r\n"
                        u"Jet de sauvegarde : Aucun\r\n"
                        u"Résistance à la magie : Non\r\n"
                        u"L'objet brille.\r\nComme une torche.\r\n"
                        u"\r\n"
                        u"Niveau 0   Détection de la magie    ** 3/jour **\r\n"
                        u"Ecole: Divination\r\n"
                        u"Niveau : Ens/Mag 0\r\n"
                        u"Portée : Moyenne (30 m)\r\n"
                        u"Révèle les auras.\r\n"
                        u"\r\n"
                        // No school gives the label alone; an explanation is written without one.
                        u"Niveau 2   Flou\r\n"
                        u"Ecole: \r\n"
                        u"Niveau : Ens/Mag 2\r\n"
                        u"Portée : Contact\r\n"
                        u"Durée : 1 min/niveau\r\n"
                        u"Contours flous.\r\n"
                        u"\r\n"
                        // An empty text is no value; a blank one is.
                        u"Niveau 4   Sphère résiliente d'Otiluke\r\n"
                        u"Ecole: Evocation [force]\r\n"
                        u"Niveau : Ens/Mag 4\r\n"
                        u"Portée : courte (7,5 m)\r\n"
                        u"Effet :  \r\n"
                        u"\r\n");
    attendu.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    const QString texte = d->text();
    EXPECT_TRUE(texte.contains(QLatin1Char('\r') + attendu)) << texte.toStdString();
    EXPECT_EQ(texte.count(s(u"Lumière")), 1);
}

TEST_F(SectionSorts, DailyOnlyKeepsPreparedSpellsAndAbilitiesWithMarkedHeadings) {
    f.fldstrnom().setText(s(u"L'Ombre"));
    connus({{u"Lumière", u"0", u"", u"Magicien"},
            {u"Détection de la magie", u"0", u"3/jour", u"Guerrier"},
            {u"Flou", u"2", u"", u"Prêtre"},
            {u"Sphère résiliente d'Otiluke", u"4", u"", u"Magicien"}});
    exports::ecritDescriptionSorts(f, *d, *regles, *perso, {true, true});
    const QString texte = d->text();
    EXPECT_FALSE(texte.contains(s(u"Lumière"))) << "prepared by another character only";
    EXPECT_TRUE(texte.contains(s(u"\rNIV: 0   Détection de la magie    ** 3/jour **\rEcole: Divination\r")));
    EXPECT_TRUE(texte.contains(s(u"\rNIV: 2   Flou\rEcole: \r")));
    EXPECT_TRUE(texte.contains(s(u"\rNIV: 4   Sphère résiliente d'Otiluke\r")));
    EXPECT_FALSE(texte.contains(s(u"Niveau 0")));

    // A character without prepared spells keeps its spell-like abilities only.
    ouvreModele(false);
    f.fldstrnom().setText(s(u"Personne"));
    exports::ecritDescriptionSorts(f, *d, *regles, *perso, {true, false});
    EXPECT_TRUE(d->text().contains(s(u"Niveau 0   Détection de la magie")));
    EXPECT_FALSE(d->text().contains(s(u"Flou")));
    EXPECT_FALSE(d->text().contains(s(u"Otiluke")));
}

TEST_F(SectionSorts, NoKnownSpellDescribesNothing) {
    connus({});
    const QString avant = d->text();
    exports::ecritDescriptionSorts(f, *d, *regles, *perso, {});
    EXPECT_EQ(d->text().size(), avant.size() + 1); // the one line break
}

TEST_F(SectionSorts, DailyListEachCasterClassOnceWithItsLevelsAndSpells) {
    const QString classes[] = {
        s(u"Magicien"), s(u"Guerrier"), s(u"Mage de bataille"), s(u"magicien"), s(u"Mage"), {}, {}, {}};
    for (int i = 0; i < 8; ++i)
        f.fldstrClasse(i).setText(classes[i]);
    f.ModifDons.DDEvocation = 1;
    std::vector<QString> appels;
    exports::ecritListeJournaliere(f, *d, pageSorts(&appels));
    EXPECT_EQ(appels.size(), 8U);
    EXPECT_EQ(f.ModifDons.DDEvocation, 1) << "the rebuilds' feat effects are taken back";
    attendLignes(tableDeTitre(u"Liste journalière des sorts"),
                 {{s(u"Liste journalière des sorts")},
                  {s(u"\rMagicien")},
                  {s(u"\rNiveau 0")},
                  {s(u"Lumière"), s(u"13"), s(u"Contact"), s(u"10 min/niv"), {}},
                  {s(u"\rNiveau 1")},
                  {s(u"Projectile magique"), {}, s(u"Moyenne"), s(u"Instantanée"), s(u"Extension")},
                  // A level whose slots are all empty keeps its heading.
                  {s(u"\rMage de bataille")},
                  {s(u"\rNiveau 1")},
                  // A class whose name is part of an earlier one is still listed.
                  {s(u"\rMage")},
                  {s(u"\rNiveau 0")},
                  {s(u"Lumière dansante (3/jour)"), {}, s(u"Moyenne"), s(u"1 min"), {}},
                  {{}, {}, {}, {}, {}}});

    const pugi::xml_document xml = sauveEtLit();
    const pugi::xml_node titre = testsupport::runDeTexte(xml, s(u"Liste journalière des sorts"));
    EXPECT_STREQ(titre.child("w:rPr").child("w:sz").attribute("w:val").value(), "30");
    const pugi::xml_node table = titre.parent().parent().parent().parent();
    ASSERT_STREQ(table.name(), "w:tbl");
    std::vector<std::string> largeurs;
    for (pugi::xml_node c : table.child("w:tblGrid").children("w:gridCol"))
        largeurs.push_back(c.attribute("w:w").value());
    EXPECT_EQ(largeurs, (std::vector<std::string>{"4200", "400", "2140", "2600", "2000"}));
    const pugi::xml_node classe = testsupport::runDeTexte(xml, s(u"Mage de bataille"));
    EXPECT_STREQ(classe.child("w:rPr").child("w:sz").attribute("w:val").value(), "24");
    EXPECT_TRUE(classe.child("w:rPr").child("w:b"));
    const pugi::xml_node niveau = testsupport::runDeTexte(xml, s(u"Niveau 1"));
    EXPECT_STREQ(niveau.child("w:rPr").child("w:sz").attribute("w:val").value(), "20");
}

TEST_F(SectionSorts, DailyListNeedsASpellsPerDayRow) {
    std::vector<QString> appels;
    f.vsNivSort().setRows(1);
    exports::ecritListeJournaliere(f, *d, pageSorts(&appels));
    EXPECT_TRUE(appels.empty());
    EXPECT_EQ(signet("SortsListe"), QString());
    const int tables = d->tableCount();

    // Spells given by an item only: the title and the closing empty row.
    f.vsNivSort().setRows(2);
    f.vsNivSort().setTextMatrix(1, 0, s(u"Objet magique"));
    exports::ecritListeJournaliere(f, *d, pageSorts(&appels));
    EXPECT_EQ(d->tableCount(), tables + 1);
    attendLignes(tableDeTitre(u"Liste journalière des sorts"),
                 {{s(u"Liste journalière des sorts")}, {{}, {}, {}, {}, {}}});
}

TEST_F(SectionSorts, ASecondExportComputesTheSameDCs) {
    f.fldstrClasse(0).setText(s(u"Magicien"));
    connus({{u"Boule de feu", u"3", u"", u"Magicien"}});
    std::vector<QString> appels;
    QStringList dd;
    for (int essai = 0; essai < 2; ++essai) {
        ouvreModele(false);
        exports::ecritSortsConnus(f, *d, *regles);
        exports::ecritListeJournaliere(f, *d, pageSorts(&appels));
        dd << tableDeTitre(u"Liste des sorts connus").cell(3, 4).range().text();
    }
    EXPECT_EQ(dd, (QStringList{s(u"16"), s(u"16")}));
}

} // namespace

// The classes and domains of a spell's levels, and the class of a known spell, are written with their French
// names.
TEST_F(SectionSorts, ClassesAndDomainsOfTheLevelsByTheirFrenchNames) {
    testsupport::BasesTest::sql(*regles, s(uR"(
ALTER TABLE Classe ADD COLUMN NomAffiche VARCHAR(50) COLLATE JET;
INSERT INTO Classe (Classe, NomAffiche) VALUES ('Rodeur', 'Rôdeur');
CREATE TABLE Domaines (Nom VARCHAR(50) COLLATE JET NOT NULL, NomAffiche VARCHAR(50) COLLATE JET);
INSERT INTO Domaines VALUES ('Guerison', 'Guérison');
UPDATE sort SET "Classe/Niveau" = 'Ens/Mag 2, Barde 2, Rodeur 1' WHERE Nom = 'Flou';
UPDATE sort SET "Classe/Niveau" = 'Prêtre 3, Guerison 3' WHERE Nom = 'Boule de feu';
)"));
    connus({{u"Flou", u"1", u"", u"Rodeur"}, {u"Boule de feu", u"3", u"", u"Prêtre"}});
    exports::ecritSortsConnus(f, *d, *regles);
    EXPECT_TRUE(d->text().contains(s(u"Flou (Rôdeur)"))) << d->text().toStdString();
    exports::ecritDescriptionSorts(f, *d, *regles, *perso, {});
    const QString texte = d->text();
    EXPECT_TRUE(texte.contains(s(u"\rNiveau : Ens/Mag 2, Barde 2, Rôdeur 1\r"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(s(u"\rNiveau : Prêtre 3, Guérison 3\r"))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(s(u"Rodeur")) || texte.contains(s(u"Guerison")));
}
