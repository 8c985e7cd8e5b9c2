#include "DonsCompFixture.h"

#include "platform/db/Database.h"

namespace testniveau {

// Both grids start with only their header row, so RetrouveFiche appends data from row 1. The
// column counts bound the columns the dialog may read.
FicheFictive::FicheFictive(EtatFiche& etat)
    : shell::Fenetre(s(u"frmFichePerso")), vsDon(ajoute<ui::Grille>(s(u"vsDon"))),
      vsCapacitePerso(ajoute<ui::Grille>(s(u"vsCapacitePerso"))),
      fldnTotalInt(ajoute<ui::TextBox>(s(u"fldnTotalInt"))), etat_(etat) {
    vsDon.setCols(15);
    vsDon.setRows(1);
    vsCapacitePerso.setCols(11);
    vsCapacitePerso.setRows(1);
}

// Fills the sheet from the shared state. When NomPerso is not listed as saved, it unloads the
// window and leaves the grids untouched. Otherwise it rebuilds vsDon with one row per feat: the
// name goes in columns 0 and 6 and the level in column 5. For example, dons {("Esquive", 1)}
// yields Rows() == 2 with row 1 reading "Esquive", "1", "Esquive".
void FicheFictive::RetrouveFiche() {
    // Counted before the saved check, so a recomputation that closes the sheet still shows up in
    // `calculs`.
    ++etat_.calculs;
    if (!etat_.enregistres.contains(NomPerso)) {
        Unload();
        return;
    }
    // Cutting back to the header drops the rows of an earlier call, so repeated recomputations do
    // not pile up duplicate feats.
    vsDon.setRows(1);
    for (const auto& [nom, niveau] : etat_.dons) {
        // The current row count is the index of the row about to be added.
        const int r = vsDon.Rows();
        vsDon.setRows(r + 1);
        vsDon.setTextMatrix(r, 0, nom);
        vsDon.setTextMatrix(r, 5, QString::number(niveau));
        vsDon.setTextMatrix(r, 6, nom);
    }
    fldnTotalInt.setText(etat_.totalInt);
}

// Runs the editor fixture's own set-up first, since everything below uses `app` and the rules it
// prepares.
void DonsComp::SetUp() {
    Editeur::SetUp();
    // Rebuilds the rule tables the dialog reads. Humain is given Don 1, Gnoll Int -2 and
    // Demi-dragon Int 2. Roublard gets 8 in CompetenceNiveauSupp while the other classes get 2,
    // and Magicien and Prêtre are marked -1 in EstLanceurSort. Each skill carries one column per
    // class, holding 1, 0 or -1. ClasseProgression and RaceCompetence are created empty.
    regles(s(uR"(
DROP TABLE Race;
CREATE TABLE Race ("n°" INTEGER, RACE VARCHAR(50) COLLATE JET, Type VARCHAR(50) COLLATE JET,
  SousType_1 VARCHAR(50) COLLATE JET, SousType_2 VARCHAR(50) COLLATE JET, SousType_3 VARCHAR(50) COLLATE JET,
  SousType_4 VARCHAR(50) COLLATE JET, SousType_5 VARCHAR(50) COLLATE JET, Allonge BOOLEAN,
  "For" SMALLINT, Dex SMALLINT, Con SMALLINT, "Int" SMALLINT, Sag SMALLINT, Cha SMALLINT, Ca SMALLINT,
  Competence SMALLINT, Don SMALLINT, Deplacement SMALLINT, Deplacement_Air SMALLINT,
  Manoeuvrabilite VARCHAR(20) COLLATE JET, Deplacement_Eau SMALLINT, taille VARCHAR(20) COLLATE JET,
  Quadripede BOOLEAN, Reflexe SMALLINT, Volonte SMALLINT, Vigueur SMALLINT, AdjNiv SMALLINT, Vision SMALLINT,
  Vision_texte VARCHAR(255) COLLATE JET, Resistance_degat SMALLINT, Rd_texte VARCHAR(100) COLLATE JET,
  Resistance_magie SMALLINT, Progression_rm SMALLINT, Resistance_feu SMALLINT, Resistance_froid SMALLINT,
  Resistance_electricite SMALLINT, Resistance_acide SMALLINT, Resistance_son SMALLINT, FP DOUBLE);
CREATE UNIQUE INDEX "Race__PrimaryKey" ON Race(RACE);
INSERT INTO Race (RACE, Type, "For", Dex, Con, "Int", Sag, Cha, Ca, Competence, Don, Deplacement, taille,
  Quadripede) VALUES ('Humain', 'Humanoïde', 0, 0, 0, 0, 0, 0, 0, 0, 1, 9, 'M', 0),
  ('Drider', 'Aberration', 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 'G', 0),
  ('Gnoll', 'Humanoïde', 0, 0, 0, -2, 0, 0, 0, 0, 0, 9, 'M', 0);
DROP TABLE Archetype;
CREATE TABLE Archetype (Archetype VARCHAR(50) COLLATE JET, "For" SMALLINT, Dex SMALLINT, Con SMALLINT,
  "Int" SMALLINT, Sag SMALLINT, Cha SMALLINT, Ca SMALLINT, Competence SMALLINT, Don SMALLINT,
  Deplacement SMALLINT, Deplacement_Air SMALLINT, Manoeuvrabilite VARCHAR(20) COLLATE JET,
  Deplacement_Eau SMALLINT, taille VARCHAR(20) COLLATE JET, Reflexe SMALLINT, Volonte SMALLINT,
  Vigueur SMALLINT, AdjNiv SMALLINT, Vision SMALLINT, Vision_texte VARCHAR(255) COLLATE JET,
  Resistance_degat SMALLINT, Rd_texte VARCHAR(100) COLLATE JET, Resistance_magie SMALLINT,
  Progression_rm SMALLINT, Resistance_feu SMALLINT, Resistance_froid SMALLINT,
  Resistance_electricite SMALLINT, Resistance_acide SMALLINT, Resistance_son SMALLINT, FP DOUBLE);
CREATE UNIQUE INDEX "Archetype__PrimaryKey" ON Archetype(Archetype);
INSERT INTO Archetype (Archetype, "Int") VALUES ('Zombi', 0), ('Demi-dragon', 2);
DROP TABLE Classe;
CREATE TABLE Classe (Classe VARCHAR(50) COLLATE JET, affichage BOOLEAN, PointDeVie SMALLINT,
  CompetenceNiveauSupp SMALLINT, ClasseMaitre VARCHAR(50) COLLATE JET, EstLanceurSort BOOLEAN);
CREATE UNIQUE INDEX "Classe__PrimaryKey" ON Classe(Classe);
INSERT INTO Classe VALUES ('Guerrier', 0, 10, 2, '', 0), ('Magicien', 0, 4, 2, '', -1),
  ('Roublard', 0, 6, 8, '', 0), ('Prêtre', 0, 8, 2, '', -1);
DROP TABLE ClasseProgression;
CREATE TABLE ClasseProgression (classe VARCHAR(50) COLLATE JET, niveau SMALLINT, bonusDesVie SMALLINT,
  BonusIntelligence SMALLINT, don_1 VARCHAR(100) COLLATE JET, don_2 VARCHAR(100) COLLATE JET,
  don_3 VARCHAR(100) COLLATE JET, don_4 VARCHAR(100) COLLATE JET, don_5 VARCHAR(100) COLLATE JET,
  don_6 VARCHAR(100) COLLATE JET);
CREATE UNIQUE INDEX "ClasseProgression__index" ON ClasseProgression(classe, niveau);
CREATE TABLE Competence (nom VARCHAR(50) COLLATE JET NOT NULL, "n°" SMALLINT, Guerrier SMALLINT,
  Magicien SMALLINT, Roublard SMALLINT);
INSERT INTO Competence VALUES ('Acrobaties', 5, 1, 0, 1), ('Natation', 9, 0, -1, 1), ('Bluff', 17, 0, 0, 1),
  ('Connaissances (nature)', 21, 0, 1, 0), ('Connaissances (mystères)', 22, 0, 1, 0);
CREATE TABLE RaceCompetence (race VARCHAR(50) COLLATE JET, competence VARCHAR(50) COLLATE JET,
  modif SMALLINT, Texte VARCHAR(255) COLLATE JET, Rang VARCHAR(50) COLLATE JET);
CREATE UNIQUE INDEX "RaceCompetence__index" ON RaceCompetence(race, competence);
)"));
    // Each text field is added only when Personnage lacks it, so a base that already has the
    // column is left alone.
    for (const char16_t* champ : {u"EnnemisJures", u"Image", u"Date", u"Profil", u"Titre", u"Dieu"})
        if (!app->BasePerso->fieldExists(s(u"Personnage"), s(champ)))
            app->BasePerso->addField(s(u"Personnage"), db::FieldDef{s(champ), db::FieldType::Text, 255});
    personnage(s(u"Bob"));
    fiche.enregistres << s(u"Bob");
    // Each opening of the sheet builds a fresh FicheFictive over the fixture's `fiche`. Because it
    // keeps a reference, edits to `fiche` made after creation still reach RetrouveFiche.
    fenetres.enregistre(s(u"frmFichePerso"), [this] { return std::make_unique<FicheFictive>(fiche); });
    fenetres.enregistre(s(u"frmDonsComp"),
                        [this] { return std::make_unique<levelup::frmDonsComp>(*app, fenetres); });
}

// Appends one PersonnageProgression row for Bob. The parameters bind in order to niv, Niveau,
// Classe, "Int" and Competence, while PV is fixed at 6 and every other ability and modifInt at 0.
// For example, niveauBob(2, "Roublard", 2, 1) stores level 2 as Roublard 2 with Int 1 and an empty
// Competence text.
void DonsComp::niveauBob(int niv, const QString& classe, int niveauClasse, int intel, const QString& rangs) {
    app->BasePerso->execute(
        s(u"INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe, PV, \"For\", Dex, Con, \"Int\", "
          u"Sag, "
          u"Cha, Competence, modifInt) VALUES ('Bob', ?, ?, ?, 6, 0, 0, 0, ?, 0, 0, ?, 0)"),
        {vb::Variant(int32_t(niv)), vb::Variant(int32_t(niveauClasse)), vb::Variant(classe),
         vb::Variant(int32_t(intel)), vb::Variant(rangs)});
}

// Opens the editor and then selects Bob in it, returning the editor so tests can reach its grids.
editor::frmGestPerso& DonsComp::editeurBob() {
    auto& ed = ouvre();
    choisit(s(u"Bob"));
    return ed;
}

// Returns null when no editor window is open. Otherwise it presses the button in column 9 of the
// given level row and advances the timers by 15 so the dialog's deferred set-up runs. The dialog
// is looked up only afterwards, so a set-up that closed it yields null.
levelup::frmDonsComp* DonsComp::ouvreNiveau(int ligne) {
    auto* ed = fenetres.trouve<editor::frmGestPerso>(s(u"frmGestPerso"));
    if (!ed) return nullptr;
    ed->vsHistoPerso.CellButtonClick(ligne, 9);
    minuteries.avance(15);
    return fenetres.trouve<levelup::frmDonsComp>(s(u"frmDonsComp"));
}

levelup::frmDonsComp* DonsComp::ouvreSansMessage(int ligne) {
    // The message count is taken before opening so that only messages raised by this opening are
    // reported, each as its own failure with its text.
    const size_t avant = dialogues.messages.size();
    auto* d = ouvreNiveau(ligne);
    for (size_t k = avant; k < dialogues.messages.size(); ++k)
        ADD_FAILURE() << "unexpected message: " << dialogues.messages[k].texte.toStdString();
    // The OK button is checked only when the dialog stayed open.
    if (d) {
        EXPECT_TRUE(d->btnOk.Enabled());
    }
    return d;
}

// Scans the slots in order and returns the first whose Tag equals the decimal text of the number.
// For example, skill 17 matches a slot tagged "17".
int DonsComp::emplacement(const levelup::frmDonsComp& d, int numero) {
    for (int i = 0; i < levelup::frmDonsComp::Emplacements; ++i)
        if (d.LabCompetence(i).Tag == QString::number(numero)) return i;
    return -1;
}

// Steps the slot's spin control once per press. A `fois` of 0 or less presses nothing.
void DonsComp::presse(levelup::frmDonsComp& d, int i, int sens, int fois) {
    for (int k = 0; k < fois; ++k)
        d.SpinComp(i).pas(sens);
}

} // namespace testniveau
