/*
 * Exercises the character import window end to end against SQLite files. SetUp builds a rules
 * database, a source characters database and the database in use, then each test opens the import
 * through Importation::IMD_IMPORT_Click with a scripted file choice and drives the frmImport grid,
 * check box and buttons. Scripted dialogs stand in for the user: they give the chosen file and the
 * answers, and record every box shown, while windows are found by name in the Fenetres registry to
 * tell whether the import closed or stayed open. Results are read back through the application's
 * connection to the database in use, with small SQL helpers that return text. A hook on message
 * boxes can record, as each box appears, whether a transaction is open and what the written tables
 * hold, which shows that questions and refusals come before any lock and that failures are rolled
 * back before they are reported; two tests check shell::ObjetsRemplaces and the question text
 * without the window.
 */
#include "tools/frmImport.h"

#include "platform/db/Database.h"
#include "shell/Application.h"
#include "shell/MiseAJourBase.h"
#include "shell/Systeme.h"
#include "shell/frmAcceder.h"
#include "shell/frmMain.h"
#include "support/AppliTest.h"
#include "support/BasesTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

using testsupport::BasesTest;
using tools::frmImport;
namespace col = tools::colimport;

namespace {

// Turns a UTF-8 literal into a QString; literals go through it because many carry accented
// letters, as in "Epée longue".
QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Gives the whole contents of a file, or a fixed marker when it cannot be opened; tests take it
// before and after an import to show that the source file's bytes never change.
QByteArray octets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
}

// Tail of the refusal shown for a name already taken; expected messages are built as the name
// followed by it, and the observer in TheTakenNamesAreToldBeforeTheDatabaseIsLocked recognises a
// refusal with endsWith.
const QString DejaLa =
    q(" existe déjà dans cette base, vous devez le supprimer ou le renommer avant de l'importer.");
// The two databases' "Epée longue" differ: an import with the items asks before replacing it.
const QString QuestionEpee = frmImport::questionObjets({q("Epée longue")});

// Two characters databases at the current schema: the one in use and another one, the source, beside the
// rules database in the program folder. Both have an extra field with a default, to show that a Null
// source value leaves the default.
class Import : public ::testing::Test {
protected:
    BasesTest b;
    testsupport::AppliTest appli;
    // choisira sets the file that the next file request returns, repondra sets the answer to the
    // boxes, and messages keeps every box shown, with its text, style and title.
    ui::DialoguesScriptes& dialogues = appli.dialogues;
    // Set by SetUp from appli.cree once both characters databases exist; its BasePerso is the
    // connection to the database in use, which every helper below reads.
    shell::Application* app = nullptr;
    // Registry of windows by name: tests ask it for "frmImport" and "frmAcceder" to see which
    // window an action left open.
    shell::Fenetres fenetres;
    // Built after app because its constructor takes the application; the factory registered in
    // SetUp hands its window to the registry.
    std::unique_ptr<tools::Importation> importation;
    // Paths of the source, autre.db, and of the database in use, perso.db.
    QString autre, courante;

    void SetUp() override {
        // The rules database comes first, because each MiseAJourBase call below takes it.
        b.creeRegles();
        autre = b.chemin(q("autre.db"));
        courante = b.chemin(q("perso.db"));
        b.creePersoAncien(q("autre.db"));
        shell::MiseAJourBase(*b.perso, *b.regles);
        // Source data, each row picked for a case. Aldo's levels 5 + 5 list as 10 with Guerrier
        // for the tie. Bea's 3 + 4 list as 7 with Barde. Cid's levels skip the Null Niv_4, so
        // 1+2+3+5+6+7+8 = 32 with C8, and his Null exclu still lists him, while Dan, with exclu
        // -1, is never listed. Aldo's Null Note must take the default after import. The source's
        // Epée longue differs from the current one, and Arc exists only here.
        BasesTest::sql(*b.perso, q(R"(
ALTER TABLE Personnage ADD COLUMN Note VARCHAR(50) COLLATE JET DEFAULT 'aucune';
INSERT INTO Personnage (Nom, RACE, Classe_1, Niv_1, Classe_2, Niv_2, Alignement, DragonTotem, ElementShugenja,
  OrdreShugenja, Note, exclu) VALUES ('Aldo', 'Humain', 'Guerrier', 5, 'Mage', 5, 'LB', 'Rouge', 'Feu', 'Sud', NULL, 0);
INSERT INTO Personnage (Nom, RACE, Classe_1, Niv_1, Classe_2, Niv_2, Note, exclu)
  VALUES ('Bea', 'Elfe', 'Roublard', 3, 'Barde', 4, 'vue', 0);
INSERT INTO Personnage (Nom, RACE, Classe_1, Niv_1, Classe_2, Niv_2, Classe_3, Niv_3, Classe_4, Niv_4, Classe_5,
  Niv_5, Classe_6, Niv_6, Classe_7, Niv_7, Classe_8, Niv_8, exclu)
  VALUES ('Cid', 'Nain', 'C1', 1, 'C2', 2, 'C3', 3, 'C4', NULL, 'C5', 5, 'C6', 6, 'C7', 7, 'C8', 8, NULL);
INSERT INTO Personnage (Nom, RACE, Classe_1, Niv_1, exclu) VALUES ('Dan', 'Orque', 'Barbare', 2, -1);
INSERT INTO Personnage (Nom, RACE, Classe_1, Niv_1, exclu) VALUES ('L''ombre', 'Elfe', 'Moine', 1, 0);
INSERT INTO PersonnageDons (Nom, Classe, Niveau, dons) VALUES ('Aldo', 'Guerrier', 1, 'Robustesse');
INSERT INTO PersonnageDons (Nom, Classe, Niveau, dons, Libelle) VALUES ('Aldo', 'Mage', 1, 'Vigilance', 'x');
INSERT INTO PersonnageDons (Nom, Classe, Niveau, dons) VALUES ('L''ombre', 'Moine', 1, 'Esquive');
INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe, PV) VALUES ('Aldo', 1, 1, 'Guerrier', 10);
INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe, PV) VALUES ('L''ombre', 1, 1, 'Moine', 8);
INSERT INTO SortPersonnage (NomPerso, classeperso, NomSort) VALUES ('Aldo', 'Mage', 'Projectile magique');
INSERT INTO SortListe (NomPerso, ClassePerso, NomSort, Niveau) VALUES ('Aldo', 'Mage', 'Projectile magique', 1);
INSERT INTO SortListe (NomPerso, ClassePerso, NomSort, Niveau) VALUES ('L''ombre', 'Moine', 'Aucun', 0);
INSERT INTO Equipement (personnage, NomObjet, Pos) VALUES ('Aldo', 'Epée longue', 1);
INSERT INTO Equipement (personnage, NomObjet, Pos) VALUES ('Aldo', 'Arc', NULL);
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet, Description) VALUES ('Epée longue', '15', 'Arme', NULL);
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet) VALUES ('Arc', '75', 'Arme');
INSERT INTO ObjetsPropriete VALUES ('Epée longue', 'Bonus Attaque', NULL, 'Altération', '+1');
INSERT INTO ObjetsPropriete VALUES ('Arc', 'Bonus Dommage', NULL, 'Altération', '+2');
)"));
        // The source's handle is released before the same member is reused for the database in
        // use.
        b.perso.reset();
        b.creePersoAncien(q("perso.db"));
        shell::MiseAJourBase(*b.perso, *b.regles);
        // In the database in use, "BEA" makes the source's "Bea" a taken name although the case
        // differs. "Corde" is an item that only this side has, and its Epée longue has other
        // figures and properties, which brings up the replace question.
        BasesTest::sql(*b.perso, q(R"(
ALTER TABLE Personnage ADD COLUMN Note VARCHAR(50) COLLATE JET DEFAULT 'aucune';
INSERT INTO Personnage (Nom, RACE, Classe_1, Niv_1) VALUES ('BEA', 'Humain', 'Paladin', 1);
INSERT INTO Equipement (personnage, NomObjet) VALUES ('BEA', 'Corde');
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet, Description) VALUES ('Epée longue', '20', 'Arme', 'vieille');
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet) VALUES ('Corde', '1', 'Autre');
INSERT INTO ObjetsPropriete VALUES ('Epée longue', 'Bonus Dommage', NULL, 'Sacré', '2d6');
INSERT INTO ObjetsPropriete VALUES ('Corde', 'Bonus Competence', 'Escalade', NULL, '+2');
)"));
        // The application is built only now, over the database in use, once both files are
        // complete.
        app = &appli.cree(b);
        importation = std::make_unique<tools::Importation>(*app, fenetres);
        // The import window is created through the registry so that tests find it by name.
        // frmAcceder is registered because a successful import brings the character list back, and
        // tests check that it is loaded afterwards.
        fenetres.enregistre(q("frmImport"), [this] { return importation->fenetre(); });
        fenetres.enregistre(q("frmAcceder"),
                            [this] { return std::make_unique<shell::frmAcceder>(*app, fenetres); });
    }

    // Scripts the file the dialog will return, clicks the import menu entry and returns the loaded
    // window. It returns null when the source was refused, could not be opened, or the dialog was
    // cancelled.
    frmImport* ouvre(const QString& chemin) {
        dialogues.choisira(chemin);
        importation->IMD_IMPORT_Click();
        return fenetres.trouve<frmImport>(q("frmImport"));
    }
    // Marks a listed character for import under a new name (its own when none is given).
    static void marque(frmImport& f, const QString& nom, const QString& nouveau = QString()) {
        // Row 0 holds the titles, so the search starts at 1 and matches the source name in the Nom
        // column.
        for (int r = 1; r < f.vsPersoImport.Rows(); ++r) {
            if (f.vsPersoImport.TextMatrix(r, col::Nom) == nom) {
                f.vsPersoImport.setTextMatrix(r, col::Import, q("Oui"));
                // A null QString keeps the listed import name, which is the character's own. An
                // empty or blank but non-null string is written as it is, which is how the
                // blank-name case is reached.
                if (!nouveau.isNull())
                    f.vsPersoImport.setTextMatrix(r, col::NomImport, nouveau);
                return;
            }
        }
        // Records a failure but lets the test go on, so later expectations still report.
        ADD_FAILURE() << "not listed: " << nom.toStdString();
    }
    // Returns the first field of the first row, with distinct markers for no row and for Null, so
    // that a wrong expectation shows which of the two happened.
    QString texte(const QString& sql) {
        auto rs = app->BasePerso->openRecordset(sql);
        if (rs->eof())
            return q("<aucune ligne>");
        const vb::Variant v = rs->field(0);
        return v.isNull() ? q("<Null>") : v.toText();
    }
    // Counts the rows whose field equals the name exactly: COLLATE BINARY overrides whatever
    // collation the column has, so "Bea" and "BEA" are counted apart. The name is pasted into the
    // SQL, so callers double its quotes, as in "L''ombre d''Aldo".
    QString compte(const QString& table, const QString& champ, const QString& nom) {
        return texte(q("SELECT COUNT(*) FROM ") + table + q(" WHERE ") + champ + q(" = '") + nom +
                     q("' COLLATE BINARY"));
    }
    // Every row of the tables an import writes, as text: what "nothing written" is checked against.
    QString contenu() {
        QString r;
        // These eight tables cover every row an import writes: the characters, their children, and
        // the item catalogue.
        for (const char* table : {"Personnage", "PersonnageDons", "PersonnageProgression", "SortPersonnage",
                                  "SortListe", "Equipement", "Objets", "ObjetsPropriete"}) {
            // Sorted on the first two columns, so two snapshots of the same data give the same
            // text.
            auto rs = app->BasePerso->openRecordset(q("SELECT * FROM ") + q(table) + q(" ORDER BY 1, 2"));
            for (; !rs->eof(); rs->moveNext()) {
                for (int i = 0; i < rs->fieldCount(); ++i)
                    r += rs->field(i).textOr() + q("|");
                r += q("\n");
            }
        }
        return r;
    }
    // Each box as it was shown: whether the characters database was inside a unit of work then, and what
    // it held.
    struct Vu {
        QString texte;
        // True when the connection to the database in use had an explicit transaction open as the
        // box showed.
        bool enTransaction;
        // Taken by contenu through that same connection, so rows written but not yet committed
        // would appear in it.
        QString contenu;
    };
    std::vector<Vu> vus;
    void observeLesBoites() {
        // sqlite3_get_autocommit returns 0 only while a transaction is open on the connection. A
        // false enTransaction therefore means that the import had committed, had rolled back, or
        // had not yet begun when the box appeared.
        dialogues.pendantMessage = [this](const ui::DialoguesScriptes::Message& m) {
            vus.push_back({m.texte, sqlite3_get_autocommit(app->BasePerso->handle()) == 0, contenu()});
        };
    }
    // Gives the texts of all boxes so far, in order, to compare with expected lists.
    std::vector<QString> messages() const {
        std::vector<QString> r;
        for (const auto& m : dialogues.messages)
            r.push_back(m.texte);
        return r;
    }
};

TEST_F(Import, ListsTheSourceWithTheMainClassRuleAndWithoutExcludedCharacters) {
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    // A source other than the database in use shows no warning and leaves MemeBase false.
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(f->MemeBase);
    EXPECT_EQ(f->Caption(), q("Importation de personnage d'une autre base de donnée"));
    std::vector<QString> lignes;
    // Cells are trimmed because the titles are padded.
    for (int r = 0; r < f->vsPersoImport.Rows(); ++r) {
        QStringList cellules;
        for (int c = 0; c < f->vsPersoImport.Cols(); ++c)
            cellules << f->vsPersoImport.TextMatrix(r, c).trimmed();
        lignes.push_back(cellules.join(q("/")));
    }
    // The title row comes first, then the four listed characters in the source's order; Dan is
    // absent because his exclu is -1.
    EXPECT_EQ(lignes,
              (std::vector<QString>{q("Nom/Nom d'import/Race/Niveau/Classe/Import"),
                                    q("Aldo/Aldo/Humain/10/Guerrier/Non"), q("Bea/Bea/Elfe/7/Barde/Non"),
                                    q("Cid/Cid/Nain/32/C8/Non"), q("L'ombre/L'ombre/Elfe/1/Moine/Non")}));
    // The padded titles size the columns.
    EXPECT_GT(f->vsPersoImport.ColWidth(col::Classe), f->vsPersoImport.ColWidth(col::Nom));
    EXPECT_GT(f->vsPersoImport.ColWidth(col::Nom), 3 * f->vsPersoImport.ColWidth(col::Niveau));
    EXPECT_EQ(f->vsPersoImport.ColComboList(col::Import), q("Oui|Non"));
    // Items are imported by default, and each click flips both the value and the caption.
    EXPECT_EQ(f->chkObjet.Value(), 1);
    EXPECT_EQ(f->chkObjet.Caption(), q("Avec les objets"));
    f->chkObjet.clic();
    EXPECT_EQ(f->chkObjet.Caption(), q("Sans les objets"));

    // Tous and Aucun set the mark of every character row and leave the title row's "Import" as it
    // was.
    f->btnTous.clic();
    for (int r = 1; r < f->vsPersoImport.Rows(); ++r)
        EXPECT_EQ(f->vsPersoImport.TextMatrix(r, col::Import), q("Oui"));
    f->btnAucun.clic();
    for (int r = 1; r < f->vsPersoImport.Rows(); ++r)
        EXPECT_EQ(f->vsPersoImport.TextMatrix(r, col::Import), q("Non"));
    EXPECT_EQ(f->vsPersoImport.TextMatrix(0, col::Import), q("Import"));
}

// Races and classes whose keys read badly show under their French names, as in the character list; the
// cells keep the keys.
TEST_F(Import, RacesAndClassesShowTheirFrenchNames) {
    // The display names live in the rules database. These tables are created after the application
    // starts but before the window is opened, so that the listing can use them.
    BasesTest::sql(*app->BaseRegles, q(R"(
CREATE TABLE Classe (Classe VARCHAR(50) COLLATE JET NOT NULL, NomAffiche VARCHAR(50) COLLATE JET);
INSERT INTO Classe VALUES ('C8', 'Lame crépusculaire'), ('Moine', NULL);
CREATE TABLE Race (RACE VARCHAR(50) COLLATE JET NOT NULL, NomAffiche VARCHAR(50) COLLATE JET);
INSERT INTO Race VALUES ('Nain', 'Nain des collines');
)"));
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    const struct {
        const char *nom, *race, *classe;
    } cas[] = {
        {"Cid", "Nain des collines", "Lame crépusculaire"},
        {"L'ombre", "Elfe", "Moine"}, // no French name: the key itself
    };
    // Each case finds its row by the key in the Nom column, then compares what is displayed rather
    // than the cell.
    for (const auto& c : cas) {
        int r = 1;
        while (r < f->vsPersoImport.Rows() && f->vsPersoImport.TextMatrix(r, col::Nom) != q(c.nom))
            ++r;
        ASSERT_LT(r, f->vsPersoImport.Rows()) << c.nom;
        EXPECT_EQ(f->vsPersoImport.TexteAffiche(r, col::Race), q(c.race)) << c.nom;
        EXPECT_EQ(f->vsPersoImport.TexteAffiche(r, col::Classe), q(c.classe)) << c.nom;
    }
    // The loop has no bound because Cid was found above; the cell under the display name still
    // holds the key C8.
    int cid = 1;
    while (f->vsPersoImport.TextMatrix(cid, col::Nom) != q("Cid"))
        ++cid;
    EXPECT_EQ(f->vsPersoImport.TextMatrix(cid, col::Classe), q("C8"));
}

TEST_F(Import, OnlyTheNewNameAndTheMarkCanBeEdited) {
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    // There are six columns, as in the title row, and only NomImport and Import may start an edit.
    for (int c = 0; c < 6; ++c) {
        // Cleared for each column, so that only this column's refusal is compared.
        dialogues.messages.clear();
        const bool permis = c == col::NomImport || c == col::Import;
        // Refused columns answer false and show one box. Allowed ones open an editor, a choice
        // list on Import and free text on NomImport, and annuleEdition closes it so the next
        // column can start.
        EXPECT_EQ(f->vsPersoImport.commenceEdition(1, c), permis) << c;
        if (permis) {
            EXPECT_TRUE(messages().empty());
            EXPECT_EQ(f->vsPersoImport.listeEdition().genre,
                      c == col::Import ? ui::ListeCombo::Choix : ui::ListeCombo::Aucune);
            f->vsPersoImport.annuleEdition();
        } else {
            EXPECT_EQ(messages(), std::vector<QString>{q("Vous ne pouvez pas changer cette céllule")}) << c;
        }
    }
}

TEST_F(Import, CopiesTheMarkedCharactersUnderTheirNewNamesWithTheCatalogue) {
    // Bytes of the source, taken before it is opened, to show that the import never writes to it.
    const QByteArray avant = octets(autre);
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    bool ferme = false;
    // Closing is seen through unloadRequested, which fires when the window asks to be unloaded
    // after a successful import.
    f->unloadRequested.connect([&] { ferme = true; });
    // The padded new name is stored trimmed, as "Aldo II", which is the name the queries below
    // look up.
    marque(*f, q("Aldo"), q("  Aldo II "));
    marque(*f, q("Bea")); // "BEA" is in use: refused, the others still come
    marque(*f, q("L'ombre"), q("L'ombre d'Aldo"));
    // Yes to the Epée longue question, so the source's version replaces the current one.
    dialogues.repondra(ui::mb::Yes);
    f->BtnImport.clic();

    // The question on the changed items comes first, then the refusal of Bea. Aldo and L'ombre are
    // still imported, the window closes, and the character list comes back.
    EXPECT_EQ(messages(), (std::vector<QString>{QuestionEpee, q("Bea") + DejaLa}));
    EXPECT_TRUE(ferme);
    EXPECT_EQ(fenetres.trouve(q("frmImport")), nullptr);
    ASSERT_NE(fenetres.trouve(q("frmAcceder")), nullptr);
    EXPECT_EQ(octets(autre), avant);

    // Every field of the row, the last ones of the schema too; a Null value leaves the default.
    EXPECT_EQ(texte(q("SELECT RACE || Classe_1 || Niv_1 || Classe_2 || Niv_2 || Alignement || DragonTotem || "
                      "ElementShugenja || OrdreShugenja || Note FROM Personnage WHERE Nom = 'Aldo II'")),
              q("HumainGuerrier5Mage5LBRougeFeuSudaucune"));
    // 3 = the current BEA plus Aldo II and L'ombre d'Aldo; Bea was refused.
    EXPECT_EQ(texte(q("SELECT COUNT(*) FROM Personnage")), q("3"));
    const std::pair<const char*, const char*> enfants[] = {{"PersonnageDons", "Nom"},
                                                           {"PersonnageProgression", "nom"},
                                                           {"SortPersonnage", "NomPerso"},
                                                           {"SortListe", "NomPerso"},
                                                           {"Equipement", "personnage"}};
    // Aldo's child rows in the source are two feats, one level, one known spell, one spell-list
    // entry and two pieces of equipment, all now under the new name.
    const char* attendus[] = {"2", "1", "1", "1", "2"};
    for (std::size_t i = 0; i < std::size(enfants); ++i)
        EXPECT_EQ(compte(q(enfants[i].first), q(enfants[i].second), q("Aldo II")), q(attendus[i]))
            << enfants[i].first;
    // The feat's Null Libelle and the equipment's Null Pos come through as Null, whereas the Null
    // Note took the default.
    EXPECT_EQ(texte(q("SELECT group_concat(dons || '/' || IFNULL(Libelle, 'N'), ',') FROM (SELECT * FROM "
                      "PersonnageDons WHERE Nom = 'Aldo II' ORDER BY dons)")),
              q("Robustesse/N,Vigilance/x"));
    EXPECT_EQ(texte(q("SELECT group_concat(NomObjet || '/' || IFNULL(Pos, 'N'), ',') FROM (SELECT * FROM "
                      "Equipement WHERE personnage = 'Aldo II' ORDER BY NomObjet)")),
              q("Arc/N,Epée longue/1"));
    EXPECT_EQ(compte(q("PersonnageDons"), q("Nom"), q("L''ombre d''Aldo")), q("1"));
    EXPECT_EQ(compte(q("SortListe"), q("NomPerso"), q("L''ombre d''Aldo")), q("1"));

    // The source's items with its values and its properties only; the others as they were.
    EXPECT_EQ(texte(q("SELECT CoutTotal || '/' || IFNULL(Description, 'N') FROM Objets WHERE NomObjet = "
                      "'Epée longue'")),
              q("15.0/N"));
    // Epée longue keeps only the source's property, Arc comes with its own, and Corde, which the
    // source lacks, keeps its property.
    EXPECT_EQ(
        texte(
            q("SELECT group_concat(NomObjet || '/' || propriete_1, ',') FROM (SELECT * FROM ObjetsPropriete "
              "ORDER BY NomObjet)")),
        q("Arc/Bonus Dommage,Corde/Bonus Competence,Epée longue/Bonus Attaque"));
}

// Aldo takes the name first. Cid's "JUMEAU" then counts as taken although only the case differs,
// so only the first row using a name is imported.
TEST_F(Import, TwoRowsGivenOneNameImportTheFirstOnly) {
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    marque(*f, q("Aldo"), q("Jumeau"));
    marque(*f, q("Cid"), q("JUMEAU"));
    f->BtnImport.clic();
    EXPECT_EQ(messages(), (std::vector<QString>{QuestionEpee, q("JUMEAU") + DejaLa}));
    // 2 = BEA and Jumeau, and the Humain race shows that Jumeau is Aldo.
    EXPECT_EQ(texte(q("SELECT Nom || RACE FROM Personnage WHERE Nom = 'Jumeau'")), q("JumeauHumain"));
    EXPECT_EQ(texte(q("SELECT COUNT(*) FROM Personnage")), q("2"));
}

// The names already taken are told before anything is written: no box waits with the database locked, so
// another instance can write meanwhile, and its write is kept.
TEST_F(Import, TheTakenNamesAreToldBeforeTheDatabaseIsLocked) {
    // Snapshot of the database in use before anything happens, compared below with what the first
    // refusal box saw.
    const QString avant = contenu();
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    marque(*f, q("Aldo"), q("Jumeau"));
    marque(*f, q("Bea"));
    marque(*f, q("Cid"), q("JUMEAU"));
    // The observer must be installed before the hook below, which captures a copy of it and calls
    // it first.
    observeLesBoites();
    bool ecrit = false;
    // On the first refusal only, another connection writes to the database in use, standing for
    // another instance of the program. If the import held a lock at that point, the insert would
    // fail and EXPECT_NO_THROW would report it.
    dialogues.pendantMessage = [this, observe = dialogues.pendantMessage, &ecrit](const auto& m) {
        observe(m);
        if (ecrit || !m.texte.endsWith(DejaLa))
            return;
        auto autreInstance = db::Database::open(courante);
        sqlite3_busy_timeout(autreInstance->handle(), 0); // a locked database fails at once
        const QString ajout =
            q("INSERT INTO Personnage (Nom, RACE, Classe_1, Niv_1) VALUES ('Ailleurs', 'Elfe', 'Mage', 1)");
        EXPECT_NO_THROW(BasesTest::sql(*autreInstance, ajout));
        ecrit = true;
    };
    dialogues.repondra(ui::mb::Yes);
    f->BtnImport.clic();

    // Three boxes are expected: the item question, then both refusals, none of them shown inside a
    // transaction.
    ASSERT_EQ(vus.size(), 3u);
    const QString attendus[] = {QuestionEpee, q("Bea") + DejaLa, q("JUMEAU") + DejaLa};
    for (std::size_t i = 0; i < vus.size(); ++i) {
        EXPECT_EQ(vus[i].texte, attendus[i]);
        EXPECT_FALSE(vus[i].enTransaction) << i;
    }
    // When Bea's refusal showed, nothing had been written yet, so the question and the refusals
    // all come before the writing.
    EXPECT_EQ(vus[1].contenu, avant);
    EXPECT_TRUE(ecrit);
    // The other connection's Ailleurs survives beside BEA and Jumeau, and the catalogue was
    // merged, with Arc at 75.
    EXPECT_EQ(texte(q("SELECT group_concat(Nom || RACE, ',') FROM (SELECT * FROM Personnage ORDER BY Nom)")),
              q("AilleursElfe,BEAHumain,JumeauHumain"));
    EXPECT_EQ(texte(q("SELECT CoutTotal FROM Objets WHERE NomObjet = 'Arc'")), q("75"));
    EXPECT_EQ(fenetres.trouve(q("frmImport")), nullptr);
}

TEST_F(Import, WithoutTheItemsNeitherEquipmentNorCatalogueIsCopied) {
    // The catalogue as text, taken before the import, to show that an import without items leaves
    // it untouched.
    const QString catalogue = texte(q("SELECT group_concat(NomObjet || CoutTotal) FROM Objets")) +
                              texte(q("SELECT group_concat(NomObjet || valeur) FROM ObjetsPropriete"));
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    // Unchecks "Avec les objets": no equipment is copied and no catalogue is merged, while feats
    // and spell lists still come.
    f->chkObjet.clic();
    marque(*f, q("Aldo"));
    f->BtnImport.clic();
    EXPECT_EQ(compte(q("Equipement"), q("personnage"), q("Aldo")), q("0"));
    EXPECT_EQ(compte(q("PersonnageDons"), q("Nom"), q("Aldo")), q("2"));
    EXPECT_EQ(compte(q("SortListe"), q("NomPerso"), q("Aldo")), q("1"));
    EXPECT_EQ(texte(q("SELECT group_concat(NomObjet || CoutTotal) FROM Objets")) +
                  texte(q("SELECT group_concat(NomObjet || valeur) FROM ObjetsPropriete")),
              catalogue);
}

TEST_F(Import, WithNoCharacterMarkedTheCatalogueIsStillMerged) {
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    // Nothing is marked, so the count stays at 1, the current BEA; Arc is still merged and the
    // window closes back to the list.
    f->BtnImport.clic();
    EXPECT_EQ(texte(q("SELECT COUNT(*) FROM Personnage")), q("1"));
    EXPECT_EQ(texte(q("SELECT CoutTotal FROM Objets WHERE NomObjet = 'Arc'")), q("75"));
    EXPECT_EQ(fenetres.trouve(q("frmImport")), nullptr);
    EXPECT_NE(fenetres.trouve(q("frmAcceder")), nullptr);
}

TEST_F(Import, BadNewNamesStopTheImportBeforeAnythingIsWritten) {
    const struct {
        QString nom, message;
    } cas[] = {
        {q("   "), q("Le personnage Cid n'a pas de nom d'import : donnez-lui un nom avant de l'importer.")},
        {QString(51, QLatin1Char('n')),
         q("Le nom d'import ") + QString(51, QLatin1Char('n')) +
             q(" dépasse 50 caractères : raccourcissez-le avant de l'importer.")},
    };
    // A blank name, trimmed to nothing, makes the message name the source character. A name of 51
    // letters goes past the 50-character limit that the message states.
    for (const auto& c : cas) {
        dialogues.messages.clear();
        const QByteArray source = octets(autre);
        // Source bytes and current contents are recorded afresh for each case.
        const QString avant = contenu();
        frmImport* f = ouvre(autre);
        ASSERT_NE(f, nullptr);
        marque(*f, q("Aldo"), q("Aldo II")); // valid, yet not written either
        marque(*f, q("Cid"), c.nom);
        f->BtnImport.clic();
        EXPECT_EQ(messages(), std::vector<QString>{c.message});
        EXPECT_EQ(contenu(), avant);
        EXPECT_EQ(octets(autre), source);
        EXPECT_EQ(fenetres.trouve(q("frmImport")), f); // still open, to be put right
        // The grid's cursor moves to the faulty cell: Cid is on row 3, after Aldo and Bea, in the
        // NomImport column.
        EXPECT_EQ(f->vsPersoImport.Row(), 3);
        EXPECT_EQ(f->vsPersoImport.Col(), col::NomImport);
        // The window is closed, and fenetres.ramasse runs before the next case opens the import
        // again.
        f->BtnFermer.clic();
        fenetres.ramasse();
    }
}

// The catalogue and the characters are one unit: a failed character undoes the characters before it and
// the catalogue too, and the window stays open to leave it out.
TEST_F(Import, AFailedCopyImportsNothingAndKeepsTheWindowOpen) {
    // A level that the current database's field cannot hold fails the copy of the levels, after the row of
    // the character and its feats were written.
    {
        // Opened in its own scope, so this connection is released before the import opens the
        // file.
        auto source = db::Database::open(autre);
        BasesTest::sql(*source, q("INSERT INTO PersonnageDons (Nom, dons) VALUES ('Bea', 'Esquive');"
                                  "INSERT INTO PersonnageProgression (nom, PV) VALUES ('Bea', 'beaucoup')"));
    }
    const QString avant = contenu();
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    // Aldo, marked before Bea, is fully written before the failure and must be undone; Cid, marked
    // after Bea, is never reached.
    marque(*f, q("Aldo"));
    marque(*f, q("Bea"), q("Bea deux"));
    marque(*f, q("Cid"));
    dialogues.repondra(ui::mb::Yes);
    observeLesBoites();
    f->BtnImport.clic();
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[0].texte, QuestionEpee);
    // The failure box names Bea deux, the new name the failing character was given.
    EXPECT_TRUE(vus[1].texte.startsWith(q("L'importation de Bea deux a échoué ; rien n'a été importé.\r\n")));
    // Already undone when the failure is shown.
    EXPECT_FALSE(vus[1].enTransaction);
    EXPECT_EQ(vus[1].contenu, avant);
    EXPECT_EQ(contenu(), avant);
    // None of the three marked characters is left under any of the names they were given.
    for (const char* nom : {"Aldo", "Bea deux", "Cid"})
        EXPECT_EQ(compte(q("Personnage"), q("Nom"), q(nom)), q("0")) << nom;
    EXPECT_EQ(fenetres.trouve(q("frmImport")), f);
}

TEST_F(Import, AFailedCatalogueMergeWritesNothingAndKeepsTheWindowOpen) {
    // The second item cannot be written: the first one, merged before it, is undone too.
    {
        // Scoped, so the source's connection closes before the import opens the file.
        auto source = db::Database::open(autre);
        BasesTest::sql(*source, q("UPDATE Objets SET ZoneCritique = 'large' WHERE NomObjet = 'Arc'"));
    }
    const QString avant = contenu();
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    marque(*f, q("Aldo"));
    observeLesBoites();
    f->BtnImport.clic();
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[0].texte, QuestionEpee);
    // Only the start of the failure box is compared, because further text follows this line.
    const QString echec = q("Le catalogue d'objets n'a pas pu être importé ; rien n'a été écrit.\r\n");
    EXPECT_TRUE(vus[1].texte.startsWith(echec));
    EXPECT_FALSE(vus[1].enTransaction);
    EXPECT_EQ(vus[1].contenu, avant);
    EXPECT_EQ(contenu(), avant);
    EXPECT_EQ(fenetres.trouve(q("frmImport")), f);
}

// Before the catalogue replaces this database's changed items, the user is asked: "Oui" replaces them,
// "Non" imports the characters and keeps them, "Annuler" imports nothing and leaves the window open.
struct CasQuestion {
    // The button the scripted dialog answers with.
    int reponse;
    // Whether Epée longue ends with the source's figures, and whether anything is imported at all.
    bool remplace, importe;
};

// Runs the Import fixture once for each CasQuestion value given below.
class ImportQuestion : public Import, public ::testing::WithParamInterface<CasQuestion> {};

TEST_P(ImportQuestion, TheUsersChangedItemsAreReplacedOnlyIfTheUserSaysSo) {
    const CasQuestion c = GetParam();
    const QString epee = q("SELECT CoutTotal || '/' || IFNULL(Description, 'N') FROM Objets WHERE NomObjet = "
                           "'Epée longue'");
    const QString proprietesEpee =
        q("SELECT group_concat(propriete_1 || '/' || IFNULL(propriete_3, 'N') || '/' "
          "|| valeur) FROM ObjetsPropriete WHERE NomObjet = 'Epée longue'");
    // The contents, the sword and its properties are recorded beforehand, to compare with the
    // outcome of each answer.
    const QString avant = contenu(), epeeAvant = texte(epee), proprietesAvant = texte(proprietesEpee);
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    marque(*f, q("Aldo"));
    dialogues.repondra(c.reponse);
    f->BtnImport.clic();
    // One box only: no name is taken, so the question is the only box.
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, QuestionEpee);
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::YesNoCancel | ui::mb::Question);
    if (!c.importe) {
        EXPECT_EQ(contenu(), avant);
        EXPECT_EQ(fenetres.trouve(q("frmImport")), f);
        return;
    }
    EXPECT_EQ(fenetres.trouve(q("frmImport")), nullptr);
    // "15.0/N" and "Bonus Attaque/Altération/+1" are the source's sword: its cost, its Null
    // description and its single property.
    EXPECT_EQ(texte(epee), c.remplace ? q("15.0/N") : epeeAvant);
    EXPECT_EQ(texte(proprietesEpee), c.remplace ? q("Bonus Attaque/Altération/+1") : proprietesAvant);
    // Either way the character comes with his equipment, and the source's new items and their properties.
    EXPECT_EQ(compte(q("Equipement"), q("personnage"), q("Aldo")), q("2"));
    EXPECT_EQ(texte(q("SELECT CoutTotal FROM Objets WHERE NomObjet = 'Arc'")), q("75"));
    EXPECT_EQ(texte(q("SELECT valeur FROM ObjetsPropriete WHERE NomObjet = 'Arc'")), q("+2"));
    // This database's other items stay.
    EXPECT_EQ(texte(q("SELECT valeur FROM ObjetsPropriete WHERE NomObjet = 'Corde'")), q("+2"));
}

INSTANTIATE_TEST_SUITE_P(Reponses, ImportQuestion,
                         ::testing::Values(CasQuestion{ui::mb::Yes, true, true},
                                           CasQuestion{ui::mb::No, false, true},
                                           CasQuestion{ui::mb::Cancel, false, false}));

// Only an item of the same name whose figures or properties differ is replaced: a new item, or one
// that differs only in the case of its name or the order of its properties, is not asked about.
TEST_F(Import, OnlyItemsWhoseFiguresOrPropertiesDifferAreReplaced) {
    // A second connection to the source stays open through the test, and ObjetsRemplaces compares
    // the two catalogues directly, without the window.
    auto source = db::Database::open(autre);
    // The source's catalogue first made the same as this database's.
    const QString pareil = q(R"(
DELETE FROM Objets; DELETE FROM ObjetsPropriete;
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet, Description) VALUES ('Epée longue', '20', 'Arme', 'vieille');
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet) VALUES ('Corde', '1', 'Autre');
INSERT INTO ObjetsPropriete VALUES ('Corde', 'Bonus Competence', 'Escalade', NULL, '+2');
INSERT INTO ObjetsPropriete VALUES ('Epée longue', 'Bonus Dommage', NULL, 'Sacré', '2d6');
)");
    // Both sides get a second Corde property, so Corde has several properties whose order can
    // change.
    BasesTest::sql(*app->BasePerso,
                   q("INSERT INTO ObjetsPropriete VALUES ('Corde', 'Bonus Competence', 'Saut', NULL, '+1')"));
    BasesTest::sql(*source, pareil);
    BasesTest::sql(*source,
                   q("INSERT INTO ObjetsPropriete VALUES ('Corde', 'Bonus Competence', 'Saut', NULL, '+1')"));
    const QString epee = q("Epée longue"), corde = q("Corde");
    // A description changed only in case, from 'vieille' to 'Vieille', counts as a change, unlike
    // a change in the case of the item's name. An extra duplicate property also counts. Fields
    // that the setup leaves unset, DegatDes and ZoneCritique, are compared too. An item found only
    // in the source, Arc, is never reported, and a renamed 'CORDE' is reported under this
    // database's spelling, 'Corde'.
    const struct {
        const char* changement;
        QStringList remplaces;
    } cas[] = {
        {"", {}},
        {"UPDATE Objets SET CoutTotal = 21 WHERE NomObjet = 'Epée longue'", {epee}},
        {"UPDATE Objets SET Description = NULL WHERE NomObjet = 'Epée longue'", {epee}},
        {"UPDATE Objets SET Description = 'Vieille' WHERE NomObjet = 'Epée longue'", {epee}},
        {"UPDATE Objets SET DegatDes = '1d12' WHERE NomObjet = 'Corde'", {corde}},
        {"UPDATE Objets SET ZoneCritique = 19 WHERE NomObjet = 'Corde'", {corde}},
        {"UPDATE ObjetsPropriete SET valeur = '+3' WHERE NomObjet = 'Corde' AND propriete_2 = 'Saut'",
         {corde}},
        {"UPDATE ObjetsPropriete SET propriete_3 = NULL WHERE NomObjet = 'Epée longue'", {epee}},
        {"DELETE FROM ObjetsPropriete WHERE NomObjet = 'Epée longue'", {epee}},
        {"INSERT INTO ObjetsPropriete VALUES ('Corde', 'Bonus Competence', 'Saut', NULL, '+1')", {corde}},
        // Both changed: named in the source's order.
        {"UPDATE Objets SET CoutTotal = 2 WHERE NomObjet = 'Corde'; "
         "UPDATE Objets SET CoutTotal = 2 WHERE NomObjet = 'Epée longue'",
         {epee, corde}},
        // The same properties in another order.
        {"DELETE FROM ObjetsPropriete WHERE NomObjet = 'Corde' AND propriete_2 = 'Escalade'; "
         "INSERT INTO ObjetsPropriete VALUES ('Corde', 'Bonus Competence', 'Escalade', NULL, '+2')",
         {}},
        {"INSERT INTO Objets (NomObjet, CoutTotal) VALUES ('Arc', 75); "
         "INSERT INTO ObjetsPropriete VALUES ('Arc', 'Bonus Dommage', NULL, 'Altération', '+2')",
         {}},
        // The name as this database writes it.
        {"UPDATE Objets SET NomObjet = 'CORDE', CoutTotal = 3 WHERE NomObjet = 'Corde'", {corde}},
        {"UPDATE Objets SET NomObjet = 'CORDE' WHERE NomObjet = 'Corde'", {}},
    };
    // Each case resets the source to the same catalogue as the database in use, applies one
    // change, and compares the items reported.
    for (const auto& k : cas) {
        BasesTest::sql(*source, pareil);
        BasesTest::sql(*source, q("INSERT INTO ObjetsPropriete VALUES ('Corde', 'Bonus Competence', 'Saut', "
                                  "NULL, '+1')"));
        // An empty change is skipped, so the first case compares two identical catalogues and
        // expects nothing.
        if (*k.changement) BasesTest::sql(*source, q(k.changement));
        EXPECT_EQ(shell::ObjetsRemplaces(*app->BasePerso, *source), k.remplaces) << k.changement;
    }
}

// A long list of replaced items is cut, the rest counted.
TEST(QuestionObjets, ALongListIsCut) {
    // With 17 names, 15 are listed, followed by the count of the other 2.
    QStringList noms;
    for (int i = 1; i <= 17; ++i)
        noms << q("Objet ") + QString::number(i);
    const QString question = frmImport::questionObjets(noms);
    EXPECT_TRUE(question.contains(q("    Objet 15\r\n    … et 2 autre(s)\r\n")));
    EXPECT_FALSE(question.contains(q("Objet 16")));
    EXPECT_TRUE(question.endsWith(q("Annuler : ne rien importer.")));
    // A short list is not cut: each name sits on its own indented line, and a blank line comes
    // before the answers.
    EXPECT_TRUE(frmImport::questionObjets({q("A"), q("B")}).contains(q(" :\r\n    A\r\n    B\r\n\r\nOui")));
}

TEST_F(Import, TheDatabaseInUseIsKnownByFileIdentityAndOnlyDuplicated) {
    // The link lives in a temporary folder that is removed at the end of the test; QFile::link
    // makes a symbolic link to the database in use.
    QTemporaryDir lien;
    const QString autreChemin = lien.filePath(q("meme.db"));
    ASSERT_TRUE(QFile::link(courante, autreChemin));
    // A feat for BEA, so the duplicate below must carry feats as well as equipment.
    BasesTest::sql(*app->BasePerso, q("INSERT INTO PersonnageDons (Nom, dons) VALUES ('BEA', 'Robustesse')"));
    const QString catalogue =
        texte(q("SELECT group_concat(NomObjet || propriete_1 || valeur) FROM ObjetsPropriete"));

    // Two other paths reach the same file, the link and a path with "/./". Both must be recognised
    // as the database in use, with MemeBase set and a warning box shown.
    for (const QString& chemin : {autreChemin, b.dossier.path() + q("/./perso.db")}) {
        dialogues.messages.clear();
        frmImport* f = ouvre(chemin);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->MemeBase);
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].texte,
                  q("Vous ouvrez la base en cours d'utilisation.\r\nVous pourrez "
                    "seulement dupliquer les personnages en les renommant."));
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
        EXPECT_EQ(dialogues.messages[0].titre, app->TitreApplication);
        // Under its own name, a duplicate is refused like any taken name.
        marque(*f, q("BEA"));
        f->BtnImport.clic();
        EXPECT_EQ(messages().back(), q("BEA") + DejaLa);
        fenetres.ramasse();
    }
    // Renamed, the character is duplicated with its feat and its Corde, and the catalogue, read
    // from the same file, is unchanged.
    frmImport* f = ouvre(autreChemin);
    ASSERT_NE(f, nullptr);
    marque(*f, q("BEA"), q("Bea bis"));
    f->BtnImport.clic();
    EXPECT_EQ(compte(q("PersonnageDons"), q("Nom"), q("Bea bis")), q("1"));
    EXPECT_EQ(compte(q("Equipement"), q("personnage"), q("Bea bis")), q("1"));
    EXPECT_EQ(texte(q("SELECT group_concat(NomObjet || propriete_1 || valeur) FROM ObjetsPropriete")),
              catalogue);
}

TEST_F(Import, TheRulesDatabaseIsRefusedByFileIdentity) {
    QTemporaryDir lien;
    // The rules file, vesks.db, is reached through a symbolic link and through a path that leaves
    // its folder and comes back.
    ASSERT_TRUE(QFile::link(b.chemin(q("vesks.db")), lien.filePath(q("regles.db"))));
    for (const QString& chemin :
         {lien.filePath(q("regles.db")),
          b.dossier.path() + q("/../") + QDir(b.dossier.path()).dirName() + q("/vesks.db")}) {
        dialogues.messages.clear();
        // Set beforehand to show that a refused source clears it.
        importation->MemeBase = true;
        const QString avant = contenu();
        // Refused: no window opens, nothing is written, and exactly one box is shown.
        EXPECT_EQ(ouvre(chemin), nullptr);
        EXPECT_EQ(contenu(), avant);
        EXPECT_FALSE(importation->MemeBase);
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].texte, q("On ne peut pas ouvrir la base de donnée du programme !"));
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
    }
}

TEST_F(Import, ASourceThatCannotBeOpenedIsReportedAndLeftAlone) {
    // Two files that cannot serve as a characters source: a valid SQLite file without the
    // characters tables, and a plain text file.
    auto vide = db::Database::create(b.chemin(q("vide.db")));
    BasesTest::sql(*vide, q("CREATE TABLE Autre (x INTEGER)"));
    vide.reset();
    QFile texteSeul(b.chemin(q("notes.db")));
    ASSERT_TRUE(texteSeul.open(QIODevice::WriteOnly));
    texteSeul.write(QByteArray("pas une base de données, mais bien plus long qu'un en-tête de page"));
    texteSeul.close();

    for (const QString& chemin : {b.chemin(q("vide.db")), b.chemin(q("notes.db"))}) {
        dialogues.messages.clear();
        const QByteArray avant = octets(chemin);
        const QString courant = contenu();
        EXPECT_EQ(ouvre(chemin), nullptr) << chemin.toStdString();
        EXPECT_EQ(contenu(), courant);
        ASSERT_EQ(dialogues.messages.size(), 1u);
        // The box names the chosen file and not import.db, and neither file is changed.
        EXPECT_TRUE(dialogues.messages[0].texte.startsWith(q("Impossible d'ouvrir la base de personnages ") +
                                                           chemin + q(" :\r\n")));
        EXPECT_FALSE(dialogues.messages[0].texte.contains(q("import.db")))
            << dialogues.messages[0].texte.toStdString();
        EXPECT_EQ(octets(chemin), avant);
    }
    // Cancelling the dialog opens nothing either.
    importation->MemeBase = true;
    EXPECT_EQ(ouvre(QString()), nullptr);
    EXPECT_FALSE(importation->MemeBase);
}

TEST_F(Import, AnOlderSourceIsUpgradedOnACopyBeforeItIsListed) {
    // Built without the upgrade the fixture applies, and its race is written in lower case.
    b.creePersoAncien(q("ancienne.db"));
    BasesTest::sql(*b.perso,
                   q("INSERT INTO Personnage (Nom, RACE, Classe_1, Niv_1) VALUES ('Vieux', 'humain', "
                     "'Guerrier', 3)"));
    // Releases the connection before the file's bytes are taken.
    b.perso.reset();
    const QByteArray avant = octets(b.chemin(q("ancienne.db")));
    frmImport* f = ouvre(b.chemin(q("ancienne.db")));
    ASSERT_NE(f, nullptr);
    // 2 rows: the titles and Vieux.
    ASSERT_EQ(f->vsPersoImport.Rows(), 2);
    EXPECT_EQ(f->vsPersoImport.TextMatrix(1, col::Race), q("Humain")); // a value the upgrade rewrites
    // The window's source connection has the SortListe table while the chosen file's bytes stay as
    // they were, so the upgrade ran on another file.
    EXPECT_TRUE(f->BaseImport->base().tableExists(q("SortListe")));
    marque(*f, q("Vieux"));
    f->BtnImport.clic();
    EXPECT_EQ(texte(q("SELECT RACE || Niv_1 FROM Personnage WHERE Nom = 'Vieux'")), q("Humain3"));
    EXPECT_EQ(octets(b.chemin(q("ancienne.db"))), avant);
}

TEST_F(Import, EscapeClosesTheWindowAndTheSourceAndLeavesTheListClosed) {
    // The character list is loaded first, to see the import close it and Escape not bring it back.
    fenetres.charge(q("frmAcceder"));
    frmImport* f = ouvre(autre);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fenetres.trouve(q("frmAcceder")), nullptr); // the list goes while the import is open
    // A key other than Escape leaves the window open.
    int touche = 65;
    f->KeyDown(touche, 0);
    EXPECT_NE(fenetres.trouve(q("frmImport")), nullptr);
    // In a cell being typed, Escape leaves that cell only.
    ASSERT_TRUE(f->vsPersoImport.commenceEdition(1, col::NomImport));
    touche = 27;
    f->KeyDown(touche, 0);
    EXPECT_NE(fenetres.trouve(q("frmImport")), nullptr);
    EXPECT_EQ(touche, 27) << "the cell's editor takes the key";
    f->vsPersoImport.annuleEdition();
    f->KeyDown(touche, 0);
    EXPECT_EQ(fenetres.trouve(q("frmImport")), nullptr);
    EXPECT_EQ(touche, 0) << "the window it closed does not take the key again";
    // Closing with Escape also releases the source connection.
    EXPECT_EQ(f->BaseImport, nullptr);
    EXPECT_EQ(fenetres.trouve(q("frmAcceder")), nullptr);
}

TEST_F(Import, TheMainMenuEntryAsksForTheSourceThenShowsTheWindowModal) {
    // A main window with a hook, so that its import entry reaches importation.
    shell::SystemeEnregistre systeme;
    shell::frmMain principale(*app, fenetres, systeme, QString());
    principale.importePersonnage = [this] { importation->IMD_IMPORT_Click(); };
    bool modal = false;
    // Every window loaded afterwards reports through showRequested whether it is shown modal.
    fenetres.chargee.connect([&](shell::Fenetre& f) { f.showRequested.connect([&](bool m) { modal = m; }); });
    dialogues.choisira(autre);
    // The menu entry must raise exactly one file request, with this title and filter, the
    // databases' folder as the starting folder, and no file name.
    principale.IMD_IMPORT.clic();
    ASSERT_EQ(dialogues.demandesFichier.size(), 1u);
    const ui::DemandeFichier& d = dialogues.demandesFichier[0];
    EXPECT_EQ(d.titre, q("Ouvrir une base donnée pour l'import de personnage"));
    EXPECT_EQ(d.filtre, q("Bases de personnages (*.db)|*.db"));
    EXPECT_EQ(d.dossierInitial, b.dossier.path());
    EXPECT_EQ(d.nomInitial, QString());
    EXPECT_NE(fenetres.trouve(q("frmImport")), nullptr);
    EXPECT_TRUE(modal);
}

} // namespace
