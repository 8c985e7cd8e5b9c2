// Creating the character from the wizard's answers, over the character editor and a stand-in level-up
// dialog: the level rows and their hit points, the dialogs' rows and parameters, the saves, the starting
// equipment, and the faults mended (level range, zombie rows, a failed first save, slots, missing items).
#include "wizard/CreationAssistant.h"

#include "editor/DonsCompServices.h"
#include "editor/Personnages.h"
#include "editor/frmAjouter.h"
#include "shell/Aides.h"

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
    int niveau, ligne, mode; // setEntrees
    int rangee, colonne;     // the level grid's current cell
    bool operator==(const Ouverture&) const = default;
};
void PrintTo(const Ouverture& o, std::ostream* os) {
    *os << "{" << o.niveau << "," << o.ligne << "," << o.mode << " @" << o.rangee << "," << o.colonne << "}";
}

// Stands in for the level-up dialog: records its opening and answers as OK does, with a ranks text.
class DonsCompFictif : public shell::Fenetre, public editor::DonsCompServices {
public:
    DonsCompFictif(shell::Fenetres& fenetres, std::vector<Ouverture>& journal) : Fenetre(s(u"frmDonsComp")) {
        showRequested.connect([&fenetres, &journal, this](bool modal) {
            EXPECT_TRUE(modal);
            auto* ed = fenetres.trouve<editor::frmGestPerso>(s(u"frmGestPerso"));
            ASSERT_NE(ed, nullptr);
            ui::Grille& g = ed->vsHistoPerso;
            journal.push_back({entrees_[0], entrees_[1], entrees_[2], g.Row(), g.Col()});
            g.setTextMatrix(g.Row(), 10, s(u"5-1-0|"));
            ed->Modifperso();
        });
    }
    void setEntrees(int16_t n, int16_t l, int16_t m) override { entrees_ = {n, l, m}; }

private:
    std::array<int, 3> entrees_{};
};

// The editor's fixture with races with and without racial hit dice, racial feats and starting items.
class Creation : public testediteur::AvecPersonnages {
protected:
    void SetUp() override {
        AvecPersonnages::SetUp();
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
        fenetres.enregistre(s(u"frmDonsComp"),
                            [this] { return std::make_unique<DonsCompFictif>(fenetres, ouvertures); });
        fenetres.enregistre(s(u"frmFichePerso"), [this] {
            auto f = std::make_unique<testediteur::FicheFactice>();
            fiche = f.get();
            return f;
        });
        fenetres.enregistre(s(u"frmAjouter"),
                            [] { return std::make_unique<shell::Fenetre>(s(u"frmAjouter")); });
    }

    // The editor as "Ajouter", choice "Assistant", leaves it, with page 0's fields written; the sheet open.
    editor::frmGestPerso& nouveau(const QString& nom, const QString& race, const QString& archetype = {}) {
        auto& ed = ouvre();
        fenetres.charge(s(u"frmFichePerso"));
        editor::frmAjouter::m_type = 2;
        ed.btnAjouter_Click();
        ed.fldstrnom.setText(nom);
        shell::SelectionneCombo(ed.CmbRace, race);
        if (!archetype.isEmpty()) shell::SelectionneCombo(ed.Cmbarchetype, archetype);
        e.nom = nom;
        e.race = race;
        e.archetype = archetype;
        e.scores = {s(u"15"), s(u"14"), s(u"13"), s(u"12"), s(u"10"), s(u"8")};
        e.montreAssistant = [this](bool v) { visibilites.push_back(v); };
        return ed;
    }

    // Both steps of the creation, with hit-point draws giving these faces of `de`.
    wizard::ResultatCreation cree(editor::frmGestPerso& ed, const QString& classe, const QString& niveau,
                                  std::initializer_list<int> faces = {}, int de = 1) {
        for (int f : faces)
            rnd.push((f - 0.5) / de);
        EXPECT_TRUE(wizard::DemarreHistorique(*app, ed, e));
        e.classe = classe;
        e.niveau = niveau;
        return wizard::CreePersonnage(*app, fenetres, ed, e);
    }

    // The level grid's columns 0 to 2, "Niv Classe PV" a row.
    static QStringList niveaux(const editor::frmGestPerso& ed) {
        QStringList l;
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
        for (int f : c.faces)
            rnd.push((f - 0.5) / 10);
        ASSERT_TRUE(wizard::DemarreHistorique(*app, ed, e));
        e.classe = s(u"Guerrier");
        e.niveau = c.niveau;
        dialogues.messages.clear();
        ouvertures.clear();
        const int calculs = fiche->recalculs;
        ASSERT_EQ(wizard::CreePersonnage(*app, fenetres, ed, e), wizard::ResultatCreation::Terminee);
        EXPECT_EQ(niveaux(ed), c.lignes);
        EXPECT_EQ(rnd.remaining(), 0u);
        const int L = int(c.lignes.size());
        EXPECT_EQ(ouvertures, (std::vector<Ouverture>{{L, L, 0, L, 9}}));
        EXPECT_EQ(textes(), QStringList{s(u"Répartissez les points de compétence de ") + nom +
                                        s(u", Guerrier de niveau ") + QString::number(L) + s(u".")});
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::OKOnly);
        EXPECT_TRUE(dialogues.messages[0].titre.isEmpty());
        // Saved twice, each save refreshing the open sheet; the dialog's answer is stored.
        EXPECT_EQ(fiche->recalculs - calculs, 2);
        EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), nom), L);
        EXPECT_EQ(lignes(s(u"SELECT Competence FROM PersonnageProgression WHERE nom = '") + nom +
                         s(u"' AND niv = ") + QString::number(L)),
                  QStringList{s(u"5-1-0|")});
        EXPECT_EQ(lignes(s(u"SELECT \"For\", Cha FROM PersonnageProgression WHERE nom = '") + nom +
                         s(u"' AND niv = 1")),
                  QStringList{s(u"15|8")});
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
    const QString r = s(u"Répartissez les points de compétence de X, ");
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
        perso(
            s(u"DELETE FROM Personnage WHERE Nom = 'X'; DELETE FROM PersonnageProgression WHERE nom = 'X';"
              u"DELETE FROM PersonnageDons WHERE Nom = 'X'; DELETE FROM Equipement WHERE personnage = 'X'"));
        auto& ed = nouveau(s(u"X"), c.race, c.archetype);
        dialogues.messages.clear();
        ouvertures.clear();
        for (const auto& [face, de] : c.tirages)
            rnd.push((face - 0.5) / de);
        ASSERT_EQ(cree(ed, c.classe, c.niveau), wizard::ResultatCreation::Terminee);
        EXPECT_EQ(niveaux(ed), c.lignes);
        EXPECT_EQ(ouvertures, c.ouvertures);
        EXPECT_EQ(textes(), c.messages);
        EXPECT_EQ(rnd.remaining(), 0u);
        EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), s(u"X")), int(c.lignes.size()));
    }
}

} // namespace
