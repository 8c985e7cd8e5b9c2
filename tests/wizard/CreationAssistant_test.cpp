// Creating the character from the wizard's answers, over the character editor and a stand-in level-up
// dialog: the level rows and their hit points, the dialogs' rows and parameters, the saves, the starting
// equipment, and the faults mended (level range, zombie rows, a failed first save, slots, missing items).
#include "wizard/CreationAssistant.h"

#include "editor/DonsCompServices.h"
#include "editor/Personnages.h"
#include "editor/frmAjouter.h"
#include "platform/vb/Conversions.h"
#include "shell/Aides.h"
#include "shell/frmAcceder.h"

#include <gtest/gtest.h>
#include <vector>

// Readable failures for the texts compared below.
static void PrintTo(const QString& t, std::ostream* os) {
    *os << '"' << t.toStdString() << '"';
}

namespace {

using testediteur::s;

// What the level-up dialog was given when shown.
struct Ouverture {
    // The three values last passed to setEntrees, widened to int: the level, the row and the mode,
    // where mode is -1 for a racial opening and 0 for a class opening in the cases below.
    int niveau, ligne, mode; // setEntrees
    // Read from the editor's level grid when the dialog is shown; every expected opening below has
    // column 9.
    int rangee, colonne;     // the level grid's current cell
    bool operator==(const Ouverture&) const = default;
};
// Declared in the same namespace as Ouverture so that gtest finds it by argument lookup and prints
// openings in failure messages.
void PrintTo(const Ouverture& o, std::ostream* os) {
    *os << "{" << o.niveau << "," << o.ligne << "," << o.mode << " @" << o.rangee << "," << o.colonne << "}";
}

// Stands in for the level-up dialog: records its opening and answers as OK does, with a ranks text.
class DonsCompFictif : public shell::Fenetre, public editor::DonsCompServices {
public:
    // The show handler captures the fixture's window registry and journal by reference, so both
    // must outlive every dialog this registration creates.
    DonsCompFictif(shell::Fenetres& fenetres, std::vector<Ouverture>& journal) : Fenetre(s(u"frmDonsComp")) {
        // Runs each time the dialog is shown, in place of a real modal loop.
        showRequested.connect([&fenetres, &journal, this](bool modal) {
            EXPECT_TRUE(modal);
            auto* ed = fenetres.trouve<editor::frmGestPerso>(s(u"frmGestPerso"));
            // ASSERT inside a void lambda only leaves the lambda, so with no editor nothing is
            // recorded and the comparison of openings fails later.
            ASSERT_NE(ed, nullptr);
            ui::Grille& g = ed->vsHistoPerso;
            // Records the entries and the current cell before anything is written, so the journal
            // shows where the creation positioned the grid.
            journal.push_back({entrees_[0], entrees_[1], entrees_[2], g.Row(), g.Col()});
            // Writes the ranks text into column 10 of the current row; the test later reads it
            // back as the Competence stored for that level.
            g.setTextMatrix(g.Row(), 10, s(u"5-1-0|"));
            ed->Modifperso();
        });
    }
    // Must run before the dialog is shown: otherwise the journal records the zeros entrees_ starts
    // with.
    void setEntrees(int16_t n, int16_t l, int16_t m) override { entrees_ = {n, l, m}; }

private:
    std::array<int, 3> entrees_{};
};

// The editor's fixture with races with and without racial hit dice, racial feats and starting items.
class Creation : public testediteur::AvecPersonnages {
protected:
    // The base SetUp runs first, so the rules and characters databases exist before the SQL below
    // alters them.
    void SetUp() override {
        AvecPersonnages::SetUp();
        // Levels typed with a point, whatever the machine's settings (the fixture's tear-down resets it).
        vb::setDecimalSeparator(QLatin1Char('.'));
        // Existing races get a NULL Niveau and so no racial levels, while Gnoll, Ogre, Dragonnet
        // and Sans classe get 2, 3, 12 and 1. The Classe rows' hit dice, d8 for Humanoïde and d10
        // for Géant, match the grids' first rows. 'Inconnu' has no Classe row. Only the Ogre has
        // racial feats, at levels 1 and 3. Objets lacks 'Grimoire' and 'Écaille', which
        // EquipementDeDepart relies on.
        regles(s(uR"(
ALTER TABLE Race ADD Niveau SMALLINT;
UPDATE Race SET Niveau = NULL;
INSERT INTO Race VALUES (20, 'Gnoll', 'Humanoïde', 2), (21, 'Ogre', 'Géant', 3),
  (22, 'Dragonnet', 'Dragon', 12), (23, 'Sans classe', 'Inconnu', 1);
INSERT INTO Classe VALUES ('Humanoïde', 0, 8, 2, 'Humanoïde'), ('Géant', 0, 10, 2, 'Géant');
INSERT INTO Archetype VALUES ('Squelette');
CREATE TABLE RaceDons (race VARCHAR(50) COLLATE JET NOT NULL, niveau SMALLINT NOT NULL,
  Don VARCHAR(100) COLLATE JET, Libelle VARCHAR(100) COLLATE JET);
CREATE UNIQUE INDEX "RaceDons__index" ON RaceDons(race, niveau);
INSERT INTO RaceDons VALUES ('Ogre', 1, 'Arme de prédilection', 'Massue'), ('Ogre', 3, 'Robustesse', NULL);
CREATE TABLE Raceequipement (race VARCHAR(50) COLLATE JET NOT NULL, numero SMALLINT NOT NULL,
  objet VARCHAR(100) COLLATE JET NOT NULL, Multiple SMALLINT DEFAULT 1, Emplacement SMALLINT);
CREATE UNIQUE INDEX "Raceequipement__index" ON Raceequipement(race, numero);
CREATE TABLE ArchetypeEquipement (Archetype VARCHAR(50) COLLATE JET NOT NULL, numero SMALLINT NOT NULL,
  objet VARCHAR(100) COLLATE JET NOT NULL, Multiple SMALLINT DEFAULT 1);
CREATE UNIQUE INDEX "ArchetypeEquipement__index" ON ArchetypeEquipement(Archetype, numero);
INSERT INTO Objets (NomObjet, GroupeObjet) VALUES ('Massue', 'Arme'), ('Cape', 'Vêtement'),
  ('Bague', 'Anneau'), ('Sac', 'Matériel'), ('Linceul', 'Vêtement');
)"));
        // Each opening of the level-up dialog builds a fresh recorder that appends to ouvertures.
        fenetres.enregistre(s(u"frmDonsComp"),
                            [this] { return std::make_unique<DonsCompFictif>(fenetres, ouvertures); });
        // The raw pointer lets the tests read the sheet's recalculation count; it is only valid
        // while that window stays loaded.
        fenetres.enregistre(s(u"frmFichePerso"), [this] {
            auto f = std::make_unique<testediteur::FicheFactice>();
            fiche = f.get();
            return f;
        });
        fenetres.enregistre(s(u"frmAcceder"),
                            [this] { return std::make_unique<shell::frmAcceder>(*app, fenetres); });
        // A plain window under the name frmAjouter, enough for the editor's add button to load it.
        fenetres.enregistre(s(u"frmAjouter"),
                            [] { return std::make_unique<shell::Fenetre>(s(u"frmAjouter")); });
    }

    // The editor as "Ajouter", choice "Assistant", leaves it, with page 0's fields written; the sheet open.
    editor::frmGestPerso& nouveau(const QString& nom, const QString& race, const QString& archetype = {}) {
        auto& ed = ouvre();
        fenetres.charge(s(u"frmFichePerso"));
        fenetres.charge(s(u"frmAcceder"));
        // Set before the click so the add button takes the choice the fixture's comment calls
        // "Assistant".
        editor::frmAjouter::m_type = 2;
        ed.btnAjouter_Click();
        ed.fldstrnom.setText(nom);
        shell::SelectionneCombo(ed.CmbRace, race);
        if (!archetype.isEmpty()) shell::SelectionneCombo(ed.Cmbarchetype, archetype);
        // The answers mirror the editor's fields. The six scores become columns 3 to 8 of the
        // first level row, as NiveauxRaciauxSelonLArchetype checks.
        e.nom = nom;
        e.race = race;
        e.archetype = archetype;
        e.scores = {s(u"15"), s(u"14"), s(u"13"), s(u"12"), s(u"10"), s(u"8")};
        // Records every show or hide the creation requests of the wizard, in order.
        e.montreAssistant = [this](bool v) { visibilites.push_back(v); };
        return ed;
    }

    // Both steps of the creation, with hit-point draws giving these faces of `de`.
    wizard::ResultatCreation cree(editor::frmGestPerso& ed, const QString& classe, const QString& niveau,
                                  std::initializer_list<int> faces = {}, int de = 1) {
        // Each face f becomes a draw in the middle of its slice of [0, 1): face 7 on a d10 gives
        // (7 - 0.5) / 10 = 0.65, and 0.65 × 10 = 6.5 floors to 6, plus 1 gives 7.
        for (int f : faces)
            rnd.push((f - 0.5) / de);
        // EXPECT, not ASSERT, because this helper returns a value; a failed first step still lets
        // the creation run and be checked.
        EXPECT_TRUE(wizard::DemarreHistorique(*app, ed, e));
        e.classe = classe;
        e.niveau = niveau;
        return wizard::CreePersonnage(*app, fenetres, ed, e);
    }

    // The level grid's columns 0 to 2, "Niv Classe PV" a row.
    static QStringList niveaux(const editor::frmGestPerso& ed) {
        QStringList l;
        // Starts at row 1 because row 0 is the grid's header.
        for (int r = 1; r < ed.vsHistoPerso.Rows(); ++r)
            l << ed.vsHistoPerso.TextMatrix(r, 0) + u' ' + ed.vsHistoPerso.TextMatrix(r, 1) + u' ' +
                     ed.vsHistoPerso.TextMatrix(r, 2);
        return l;
    }
    QStringList textes() const {
        QStringList l;
        for (const auto& m : dialogues.messages)
            l << m.texte;
        return l;
    }

    // Shared by nouveau and cree. nouveau overwrites the name, race, archetype and scores but
    // leaves the class and level of an earlier case.
    wizard::EntreesCreation e;
    std::vector<Ouverture> ouvertures;
    std::vector<bool> visibilites;
    testediteur::FicheFactice* fiche = nullptr;
};

// ---- a race without racial levels

struct CasSansNiveaux {
    QString niveau;
    std::vector<int> faces; // draws for levels 2 and above
    QStringList lignes;
};

// Each case uses a new name so the previous case's stored character cannot clash with the save.
TEST_F(Creation, RaceSansNiveauxRaciaux) {
    const CasSansNiveaux cas[] = {
        {s(u"1"), {}, {s(u"1 Guerrier 10")}},
        {s(u"3"), {7, 1}, {s(u"1 Guerrier 10"), s(u"2 Guerrier 7"), s(u"3 Guerrier 1")}},
        {s(u"0"), {}, {s(u"1 Guerrier 10")}}, // below 1 reads as 1
    };
    int k = 0;
    for (const CasSansNiveaux& c : cas) {
        SCOPED_TRACE(c.niveau.toStdString());
        const QString nom = s(u"Héros ") + QString::number(++k);
        auto& ed = nouveau(nom, s(u"Humain"));
        // Draws are placed on the Guerrier's d10. Level 1 takes none and shows the maximum, 10;
        // for level 3, faces 7 and 1 give the rows "2 Guerrier 7" and "3 Guerrier 1".
        for (int f : c.faces)
            rnd.push((f - 0.5) / 10);
        ASSERT_TRUE(wizard::DemarreHistorique(*app, ed, e));
        e.classe = s(u"Guerrier");
        e.niveau = c.niveau;
        // Cleared after DemarreHistorique, so only the creation's messages and openings are
        // compared.
        dialogues.messages.clear();
        ouvertures.clear();
        // A baseline is taken because the same sheet stays open across the cases.
        const int calculs = fiche->recalculs;
        ASSERT_EQ(wizard::CreePersonnage(*app, fenetres, ed, e), wizard::ResultatCreation::Terminee);
        EXPECT_EQ(niveaux(ed), c.lignes);
        EXPECT_EQ(rnd.remaining(), 0u);
        const int L = int(c.lignes.size());
        // One class opening, in mode 0, on the last row L, with the grid on that row and column 9;
        // the "0" case gives L = 1.
        EXPECT_EQ(ouvertures, (std::vector<Ouverture>{{L, L, 0, L, 9}}));
        EXPECT_EQ(textes(), QStringList{s(u"Répartissez les points de compétence de ") + nom +
                                        s(u", Guerrier de niveau ") + QString::number(L) + s(u".")});
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::OKOnly);
        EXPECT_TRUE(dialogues.messages[0].titre.isEmpty());
        // Saved twice, each save refreshing the open sheet; the dialog's answer is stored.
        EXPECT_EQ(fiche->recalculs - calculs, 2);
        const ui::Grille& liste = fenetres.trouve<shell::frmAcceder>(s(u"frmAcceder"))->vsnom;
        QStringList listes;
        for (int r = 1; r < liste.Rows(); ++r)
            listes << liste.TextMatrix(r, 0);
        EXPECT_TRUE(listes.contains(nom)) << "the character list is refilled";
        // One PersonnageProgression row per level.
        EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), nom), L);
        EXPECT_EQ(lignes(s(u"SELECT Competence FROM PersonnageProgression WHERE nom = '") + nom +
                         s(u"' AND niv = ") + QString::number(L)),
                  QStringList{s(u"5-1-0|")});
        // The first row stores the scores: For is the first score, 15, and Cha the last, 8.
        EXPECT_EQ(lignes(s(u"SELECT \"For\", Cha FROM PersonnageProgression WHERE nom = '") + nom +
                         s(u"' AND niv = 1")),
                  QStringList{s(u"15|8")});
        // The editor's "feats to take" box is left ticked after the creation.
        EXPECT_EQ(ed.ChkDonsAPrendre.Value(), 1);
        EXPECT_EQ(visibilites, std::vector<bool>{false}) << "hidden, then unloaded by the wizard";
        visibilites.clear();
    }
}

// ---- races with racial hit dice

struct CasRacial {
    QString race, archetype, classe, niveau;
    std::vector<std::pair<int, int>> tirages; // (face, die) of each draw: racial rows 2.., then class rows
    QStringList lignes;
    std::vector<Ouverture> ouvertures;
    QStringList messages;
};

TEST_F(Creation, RacesANiveauxRaciaux) {
    // "X" is the name given to every case below.
    const QString r = s(u"Répartissez les points de compétence de X, ");
    // Trace of the first case: row 1 shows the Humanoïde d8's maximum, 8, with no draw. Row 2
    // draws 3 on the d8. The Guerrier rows draw 5 and 2 on a d10, so the class's first level is
    // drawn, not maximised. Two openings follow: the racial one in mode -1 on row 2, then the
    // class one in mode 0 on row 4, at class level 2.
    const CasRacial cas[] = {
        // Two racial levels and two levels of another class: the class counts from 1.
        {s(u"Gnoll"),
         {},
         s(u"Guerrier"),
         s(u"2"),
         {{3, 8}, {5, 10}, {2, 10}},
         {s(u"1 Humanoïde 8"), s(u"2 Humanoïde 3"), s(u"1 Guerrier 5"), s(u"2 Guerrier 2")},
         {{2, 2, -1, 2, 9}, {2, 4, 0, 4, 9}},
         {r + s(u"Gnoll avec 2 dés de vie."), r + s(u"Guerrier de niveau 2.")}},
        // The race's own class goes on from the racial levels.
        {s(u"Gnoll"),
         {},
         s(u"Humanoïde"),
         s(u"2"),
         {{3, 8}, {5, 8}, {2, 8}},
         {s(u"1 Humanoïde 8"), s(u"2 Humanoïde 3"), s(u"3 Humanoïde 5"), s(u"4 Humanoïde 2")},
         {{2, 2, -1, 2, 9}, {4, 4, 0, 4, 9}},
         {r + s(u"Gnoll avec 2 dés de vie."), r + s(u"Humanoïde de niveau 2.")}},
        // No class: the racial levels only, whatever the level field says.
        {s(u"Ogre"),
         {},
         {},
         s(u"0"),
         {{4, 10}, {9, 10}},
         {s(u"1 Géant 10"), s(u"2 Géant 4"), s(u"3 Géant 9")},
         {{3, 3, -1, 3, 9}},
         {r + s(u"Ogre avec 3 dés de vie.")}},
        // A zombie has twice the racial rows and a d12 for every level; its racial dialog opens on the last
        // racial row, which the message counts.
        {s(u"Gnoll"),
         s(u"Zombi"),
         s(u"Guerrier"),
         s(u"1"),
         {{12, 12}, {1, 12}, {6, 12}, {4, 12}},
         {s(u"1 Humanoïde 12"), s(u"2 Humanoïde 12"), s(u"3 Humanoïde 1"), s(u"4 Humanoïde 6"),
          s(u"1 Guerrier 4")},
         {{4, 4, -1, 4, 9}, {1, 5, 0, 5, 9}},
         {r + s(u"Gnoll avec 4 dés de vie."), r + s(u"Guerrier de niveau 1.")}},
    };
    for (const CasRacial& c : cas) {
        SCOPED_TRACE((c.race + u'/' + c.archetype + u'/' + c.classe).toStdString());
        // Removes X from all four tables, so each case saves X from scratch under the same name.
        perso(
            s(u"DELETE FROM Personnage WHERE Nom = 'X'; DELETE FROM PersonnageProgression WHERE nom = 'X';"
              u"DELETE FROM PersonnageDons WHERE Nom = 'X'; DELETE FROM Equipement WHERE personnage = 'X'"));
        auto& ed = nouveau(s(u"X"), c.race, c.archetype);
        dialogues.messages.clear();
        ouvertures.clear();
        // Pushed after nouveau; cree is given no faces, so these are the only draws.
        for (const auto& [face, de] : c.tirages)
            rnd.push((face - 0.5) / de);
        ASSERT_EQ(cree(ed, c.classe, c.niveau), wizard::ResultatCreation::Terminee);
        EXPECT_EQ(niveaux(ed), c.lignes);
        EXPECT_EQ(ouvertures, c.ouvertures);
        EXPECT_EQ(textes(), c.messages);
        EXPECT_EQ(rnd.remaining(), 0u);
        // Every row of the grid, racial and class, is stored.
        EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), s(u"X")), int(c.lignes.size()));
    }
}

// ---- the racial levels' hit die, rows and feats

struct CasGabarit {
    QString race, archetype;
    int lignes, de;
    bool dons;
};

// One race per archetype rule. Zombi doubles the racial rows, uses a d12 and drops the feats.
// Squelette keeps the rows with a d12 and no feats. Demi-dragon adds 2 to the die. Demi-fée uses a
// d6. Dragonnet's 12 rows doubled to 24 are cut to 20.
TEST_F(Creation, NiveauxRaciauxSelonLArchetype) {
    const CasGabarit cas[] = {
        {s(u"Ogre"), {}, 3, 10, true},
        {s(u"Ogre"), s(u"Zombi"), 6, 12, false},
        {s(u"Ogre"), s(u"Squelette"), 3, 12, false},
        {s(u"Ogre"), s(u"Demi-dragon"), 3, 12, true},  // 10 + 2
        {s(u"Gnoll"), s(u"Demi-dragon"), 2, 10, true}, // 8 + 2
        {s(u"Ogre"), s(u"Demi-fée"), 3, 6, true},
        {s(u"Gnoll"), s(u"Demi-fée"), 2, 6, true},
        {s(u"Dragonnet"), s(u"Zombi"), 20, 12, false}, // twice 12, at most 20
    };
    for (const CasGabarit& c : cas) {
        SCOPED_TRACE((c.race + u'/' + c.archetype).toStdString());
        auto& ed = nouveau(s(u"Y"), c.race, c.archetype);
        // The three rows of equipment set up front show that DemarreHistorique empties the
        // equipment grid down to its header.
        ed.vsEquip.setRows(3);
        // The highest draw gives the die's largest face: every row then shows the die.
        for (int k = 2; k <= c.lignes; ++k)
            rnd.push(0.9999);
        ASSERT_TRUE(wizard::DemarreHistorique(*app, ed, e));
        EXPECT_EQ(rnd.remaining(), 0u);
        EXPECT_EQ(ed.vsEquip.Rows(), 1);
        const ui::Grille& g = ed.vsHistoPerso;
        // The +1 is the header row.
        ASSERT_EQ(g.Rows(), c.lignes + 1);
        for (int r = 1; r <= c.lignes; ++r) {
            EXPECT_EQ(g.TextMatrix(r, 0), QString::number(r));
            EXPECT_EQ(g.TextMatrix(r, 2), QString::number(c.de)) << r;
        }
        QStringList scores;
        for (int col = 3; col <= 8; ++col)
            scores << g.TextMatrix(1, col);
        EXPECT_EQ(scores.join(u' '), s(u"15 14 13 12 10 8"));
        if (c.race == s(u"Ogre")) {
            // Column 11 holds the racial feat and column 21 its detail, here the Ogre's level 1
            // feat and its weapon.
            EXPECT_EQ(g.TextMatrix(1, 11), c.dons ? s(u"Arme de prédilection") : QString());
            EXPECT_EQ(g.TextMatrix(1, 21), c.dons ? s(u"Massue") : QString());
            EXPECT_EQ(g.TextMatrix(3, 11), c.dons ? s(u"Robustesse") : QString());
            EXPECT_EQ(g.TextMatrix(2, 11), QString()) << "a level without a racial feat";
        }
    }
    // Across all eight cases, no message is shown.
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(Creation, ClasseRacialeAbsente) {
    auto& ed = nouveau(s(u"Y"), s(u"Sans classe"));
    // Fails because 'Inconnu' has no Classe row, so its hit die is unknown.
    EXPECT_FALSE(wizard::DemarreHistorique(*app, ed, e));
    EXPECT_EQ(textes(),
              QStringList{s(u"La classe 'Inconnu' de la race 'Sans classe' est absente des règles : ses "
                            u"niveaux raciaux ne peuvent être créés.")});
    EXPECT_EQ(ed.vsHistoPerso.Rows(), 2) << "row 1 holds the scores";

    // A table the rules lack is reported by the error convention, not thrown at the wizard.
    dialogues.messages.clear();
    regles(s(u"DROP TABLE RaceDons"));
    e.race = s(u"Ogre");
    // Two draws for the Ogre's rows 2 and 3 are queued; whether they are used is not checked.
    rnd.push(0.5);
    rnd.push(0.5);
    EXPECT_FALSE(wizard::DemarreHistorique(*app, ed, e));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    // Only the Critical bit of the style is compared.
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
}

// ---- the class level typed on the class page

TEST(VerifieNiveau, UnEntierDeUnAuMaximum) {
    const QString numerique = s(u"Le niveau doit être entré en tant que valeur numérique");
    const QString entier = s(u"Le niveau doit être un nombre entier compris entre 1 et 60");
    // "0.5" reads as 1 because below 1 reads as 1, while "2.5" is refused as not whole.
    // Surrounding blanks are ignored (" 4 " gives 4), and an empty text gives 1. A text that is
    // not a number gets the numeric message, and anything above 60 gets the range message.
    const std::pair<const char16_t*, wizard::NiveauDemande> cas[] = {
        {u"", {1, {}}},    {u"0", {1, {}}},         {u"-2", {1, {}}},         {u"3", {3, {}}},
        {u" 4 ", {4, {}}}, {u"60", {60, {}}},       {u"61", {0, entier}},     {u"2.5", {0, entier}},
        {u"0.5", {1, {}}}, {u"40000", {0, entier}}, {u"abc", {0, numerique}}, {u"3x", {0, numerique}},
    };
    // A point separator makes "2.5" and "0.5" numbers on any machine. It is reset by hand because
    // this test has no fixture.
    vb::setDecimalSeparator(QLatin1Char('.'));
    for (const auto& [texte, attendu] : cas) {
        const wizard::NiveauDemande n = wizard::VerifieNiveau(s(texte));
        EXPECT_EQ(n.niveau, attendu.niveau) << s(texte).toStdString();
        EXPECT_EQ(n.refus, attendu.refus) << s(texte).toStdString();
    }
    vb::resetDecimalSeparator();
}

TEST_F(Creation, ReponsesRefuseesSansRienChanger) {
    auto& ed = nouveau(s(u"Z"), s(u"Humain"));
    ASSERT_TRUE(wizard::DemarreHistorique(*app, ed, e));
    const struct {
        const char16_t *classe, *niveau, *message;
        int style;
    } cas[] = {
        {u"Guerrier", u"2.5", u"Le niveau doit être un nombre entier compris entre 1 et 60", 48},
        {u"Guerrier", u"1000", u"Le niveau doit être un nombre entier compris entre 1 et 60", 48},
        {u"Guerrier", u"deux", u"Le niveau doit être entré en tant que valeur numérique", 48},
        {u"Barde", u"1", u"La classe 'Barde' est absente des règles", 48},
        {u"", u"1", u"Saisie d'une classe obligatoire", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(s(c.niveau).toStdString());
        dialogues.messages.clear();
        e.classe = s(c.classe);
        e.niveau = s(c.niveau);
        EXPECT_EQ(wizard::CreePersonnage(*app, fenetres, ed, e), wizard::ResultatCreation::Refusee);
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].texte, s(c.message));
        EXPECT_EQ(dialogues.messages[0].style, c.style);
        // The title is frmAssistant only for the styled messages; the missing-class message has
        // style 0 and no title.
        EXPECT_EQ(dialogues.messages[0].titre, c.style ? s(u"frmAssistant") : QString());
        // Each refusal leaves the grid at the single row DemarreHistorique made, with no class
        // written in it.
        EXPECT_EQ(ed.vsHistoPerso.Rows(), 2);
        EXPECT_EQ(ed.vsHistoPerso.TextMatrix(1, 1), QString());
    }
    EXPECT_TRUE(visibilites.empty()) << "the wizard stays shown";
    EXPECT_TRUE(ouvertures.empty());
    EXPECT_EQ(compte(s(u"Personnage"), s(u"Nom"), s(u"Z")), 0);
}

// ---- a first save that fails stops the creation

TEST_F(Creation, PremierEnregistrementEchoue) {
    // A snapshot of the stored data, compared after the failed save.
    const QStringList avant = disque();
    auto& ed = nouveau(s(u"Bob"), s(u"Humain")); // a stored character's name
    // One draw, for level 2, for this first attempt.
    rnd.push(0.5);
    ASSERT_EQ(cree(ed, s(u"Guerrier"), s(u"2")), wizard::ResultatCreation::Interrompue);
    EXPECT_EQ(
        textes(),
        (QStringList{s(u"Impossible d'enregistrer vu que ce nom de personnage existe déjà"),
                     s(u"La création du personnage est interrompue : il n'a pas pu être enregistré.")}));
    EXPECT_TRUE(ouvertures.empty()) << "no dialog on a character the sheet cannot load";
    // The wizard is hidden for the creation, then shown again when the save fails.
    EXPECT_EQ(visibilites, (std::vector<bool>{false, true}));
    EXPECT_EQ(disque(), avant) << "the stored Bob is untouched";
    EXPECT_EQ(fiche->recalculs, 0) << "nothing to refresh";

    // Another name, and the class page again: the same two levels, not two more.
    dialogues.messages.clear();
    // Both the editor's field and the answers are renamed, so neither still says Bob.
    ed.fldstrnom.setText(s(u"Robert"));
    e.nom = s(u"Robert");
    // A fresh draw: 0.5 on a d10 gives 5 floored, plus 1, so 6, the "2 Guerrier 6" row below.
    rnd.push(0.5);
    ASSERT_EQ(wizard::CreePersonnage(*app, fenetres, ed, e), wizard::ResultatCreation::Terminee);
    EXPECT_EQ(niveaux(ed), (QStringList{s(u"1 Guerrier 10"), s(u"2 Guerrier 6")}));
    EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), s(u"Robert")), 2);
    EXPECT_EQ(ouvertures, (std::vector<Ouverture>{{2, 2, 0, 2, 9}}));
}

// ---- starting equipment

TEST_F(Creation, EquipementDeDepart) {
    // The Humain rows cover slots 3 and 20, slots 21 and 22, no slot, and an item missing from
    // Objets. The Gnoll row does not belong to the Humain chosen here. The template adds a Massue
    // and an item missing from Objets.
    regles(s(uR"(
INSERT INTO Raceequipement (race, numero, objet, Emplacement) VALUES ('Humain', 0, 'Massue', 3),
  ('Humain', 2, 'Cape', 20), ('Humain', 5, 'Bague', 21), ('Humain', 6, 'Sac', 22), ('Humain', 7, 'Grimoire', 1),
  ('Humain', 25, 'Linceul', NULL), ('Humain', 26, 'Bague', 1), ('Gnoll', 0, 'Cape', 1);
INSERT INTO ArchetypeEquipement (Archetype, numero, objet) VALUES ('Demi-dragon', 0, 'Massue'),
  ('Demi-dragon', 3, 'Écaille');
)"));
    auto& ed = nouveau(s(u"W"), s(u"Humain"), s(u"Demi-dragon"));
    ASSERT_EQ(cree(ed, s(u"Guerrier"), s(u"1")), wizard::ResultatCreation::Terminee);
    QStringList objets;
    const ui::Grille& g = ed.vsEquip;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList l;
        for (int c = 0; c <= 5; ++c)
            l << g.TextMatrix(r, c);
        objets << l.join(u'|');
    }
    // Slots 0 to 20 are kept; 21, 22 and none leave the item carried; a template item has no slot.
    EXPECT_EQ(objets, (QStringList{s(u"Massue|Arme|3||Oui|1"), s(u"Cape|Vêtement|20||Oui|1"),
                                   s(u"Bague|Anneau|||Oui|1"), s(u"Sac|Matériel|||Oui|1"),
                                   s(u"Linceul|Vêtement|||Oui|1"), s(u"Massue|Arme|||Oui|1")}));
    // value(1) is the second message and gives an empty text instead of failing when there are
    // fewer messages.
    EXPECT_EQ(textes().value(1), s(u"Objet(s) de départ absent(s) de la liste des objets, non ajouté(s) à "
                                   u"l'équipement : Grimoire, Écaille"));
    // Rows in Pos order match the grid's order; surpersonnage -1 matches the grid's "Oui".
    EXPECT_EQ(
        lignes(s(u"SELECT NomObjet, Place, surpersonnage, Multiple FROM Equipement WHERE personnage = 'W' "
                 u"ORDER BY Pos")),
        (QStringList{s(u"Massue|3|-1|1"), s(u"Cape|20|-1|1"), s(u"Bague|∅|-1|1"), s(u"Sac|∅|-1|1"),
                     s(u"Linceul|∅|-1|1"), s(u"Massue|∅|-1|1")}));
}

} // namespace
