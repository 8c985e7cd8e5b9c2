// Loading a character: its fields, its level history with the feats of each level, its equipment; the
// level grid's events; the deletion; the preselection from the character list.
#include "Editeur.h"

#include "editor/DonsCompServices.h"
#include "shell/frmAcceder.h"
#include "support/Decimales.h"

#include <QFile>

namespace testediteur {
namespace {

using Chargement = Editeur;

// Sends one UPDATE through the given callback so that Bob's row holds a value for every text box
// and list the loading test reads back. The test passes a lambda that forwards to perso.
void remplitBob(Editeur& e, const std::function<void(const QString&)>& perso) {
    perso(s(
        uR"(UPDATE Personnage SET Alignement = 'neutre', Archetype = NULL, Profil = 'Athlétique', Titre = 'Sire',
  Dieu = 'Pélor', Beaute = 11, Cheveux = 'Bruns', Yeux = 'Verts', Sexe = 'M', Poids = 80, Taille = 175,
  "Date" = '1er printemps', Age = 30, MalusXP = 0, EcoleSpecialisation = 'Evocation', LangueConnue = 'Commun',
  Alphabet = 'Runes', Domaine_1 = 'Air', Domaine_4 = 'Bien', Ecole_interdite_1 = 'Illusion',
  Ecole_interdite_4 = 'Invocation', TotalPo = 100.5, TotalXP = 3000, Profession_1 = NULL, Profession_2 = 'Marin',
  Artisanat_1 = 'Forge', EnergieElu_1 = 'Feu', EnergieSorcier_2 = 'Acide', ElementWujen = 'Air',
  DragonTotem = 'Rouge', ElementShugenja = 'Feu', OrdreShugenja = 'Inconnu' WHERE Nom = 'Bob')"));
}

// Bob gets a race, three levels across two classes, and feats, one of them filed under a class he
// never took. Bobby gets rows in the same tables. Loading Bob must show exactly his data and leave
// the editor in browsing mode.
TEST_F(Chargement, BobRempliSansBasculerEnEdition) {
    // Bobby exists so that another character's rows sit beside Bob's in every table. Each lookup
    // has to filter by name, not just by class or level.
    personnage(s(u"Bob"), s(u"nain"));
    personnage(s(u"Bobby"));
    remplitBob(*this, [this](const QString& q) { perso(q); });
    // Read with the later rows: the third argument is the class, the fourth the class level. The
    // third level is Magicien level 2, which becomes grid row 3.
    niveau(s(u"Bob"), 1, s(u"Magicien"), 1);
    niveau(s(u"Bob"), 2, s(u"Prêtre"), 1);
    niveau(s(u"Bob"), 3, s(u"Magicien"), 2);
    // Level 1 of Magicien: two feats, the second with a choice. Prêtre 1: none for Bob, one for Bobby, which
    // the seek lands on and must not show. Magicien 2: a feat stored with its class in small letters.
    don(s(u"Bob"), s(u"Magicien"), 1, s(u"Vigilance"));
    don(s(u"Bob"), s(u"Magicien"), 1, s(u"Arme de prédilection"), s(u"Dague"));
    don(s(u"Bobby"), s(u"Prêtre"), 1, s(u"Robustesse"));
    don(s(u"Bob"), s(u"magicien"), 2, s(u"Écriture de parchemins"));
    // Bob has no Guerrier level, so this feat has no row to land in; the loop at the end of the
    // grid checks confirm it shows nowhere.
    don(s(u"Bob"), s(u"Guerrier"), 1, s(u"Nulle part"));
    // Dague is carried (SurPersonnage -1) with Multiple 2. Corde has NULL for both, and the later
    // checks expect "Non" and a count of 1 for it. Bobby's Arc must not reach Bob's grid.
    perso(
        s(u"INSERT INTO Equipement (NomObjet, personnage, Pos, Place, Type, Charge, SurPersonnage, Multiple) "
          u"VALUES ('Dague', 'Bob', 1, 3, 'Arme', NULL, -1, 2), ('Corde', 'Bob', 2, NULL, 'Matériel', 5, "
          u"NULL, NULL), "
          u"('Arc', 'Bobby', 1, 1, 'Arme', NULL, -1, 1)"));
    // Bob sorts before Bobby, so he is the character loaded when the editor opens.
    auto& f = ouvre();
    ASSERT_EQ(f.fldstrnom.Text(), s(u"Bob"));
    EXPECT_TRUE(f.personnageCharge());
    // Filling the controls could fire their change handlers. The visible buttons prove the editor
    // is still browsing: Close and Rename shown, Save hidden.
    EXPECT_TRUE(f.BtnFermer.Visible() && f.btnRenommer.Visible() && !f.btnEnregistrer.Visible())
        << "the filling never switches to editing";

    // Pairs a text box with the text remplitBob stored for it.
    struct Champ {
        const ui::TextBox* champ;
        const char16_t* attendu;
    };
    // Each expected text goes through testsupport::decimal before the comparison; of these, only
    // TotalPo's 100.5 carries a fraction.
    for (const Champ& c :
         {Champ{&f.fldstrprofil, u"Athlétique"}, Champ{&f.fldstrtitre, u"Sire"},
          Champ{&f.fldstrdieu, u"Pélor"}, Champ{&f.fldnBeaute, u"11"}, Champ{&f.fldstrcheveux, u"Bruns"},
          Champ{&f.fldstryeux, u"Verts"}, Champ{&f.fldstrSexe, u"M"}, Champ{&f.fldnPoids, u"80"},
          Champ{&f.fldnTaille, u"175"}, Champ{&f.flddate, u"1er printemps"}, Champ{&f.fldnAge, u"30"},
          Champ{&f.fldnMalusXP, u"0"}, Champ{&f.fldstrLangueConnue, u"Commun"},
          Champ{&f.fldstrAlphabet, u"Runes"}, Champ{&f.fldnTotalPo, u"100.5"},
          Champ{&f.fldnTotalXP, u"3000"}})
        EXPECT_EQ(c.champ->Text(), testsupport::decimal(s(c.attendu))) << c.champ->Name().toStdString();
    // The race keeps the small letter it was stored with ('nain'), unlike the alignment below.
    EXPECT_EQ(f.CmbRace.Text(), s(u"nain")) << "the race as stored";
    // Pairs a list with the text it should hold after loading.
    struct Liste {
        const ui::ComboBox* combo;
        const char16_t* attendu;
    };
    // The indexed lists count from zero: cmbDomaine(3) is Domaine_4 and CmbProfession(1) is
    // Profession_2. Stored 'neutre' comes back as the list's own 'Neutre', and a NULL archetype
    // comes back as empty text.
    for (const Liste& c :
         {Liste{&f.CmbAlignement, u"Neutre"}, Liste{&f.Cmbarchetype, u""},
          Liste{&f.CmbEcoleSpecialisation, u"Evocation"}, Liste{&f.cmbDomaine(0), u"Air"},
          Liste{&f.cmbDomaine(3), u"Bien"}, Liste{&f.CmbEcole_interdite(0), u"Illusion"},
          Liste{&f.CmbEcole_interdite(3), u"Invocation"}, Liste{&f.CmbProfession(1), u"Marin"},
          Liste{&f.CmbProfession(0), u""}, Liste{&f.CmbArtisanat(0), u"Forge"}})
        EXPECT_EQ(c.combo->Text(), s(c.attendu)) << c.combo->nomComplet().toStdString();
    // An index of 1 or more means 'neutre' was matched against an existing item, ignoring case,
    // rather than added as a new one.
    EXPECT_GE(f.CmbAlignement.ListIndex(), 1) << "case ignored: the list's own item";
    // Profession_1 is NULL. The empty text it loads as is added as an extra item, which brings the
    // count to 3.
    EXPECT_EQ(f.CmbProfession(0).ListCount(), 3) << "an empty value is added to a list without a blank";
    EXPECT_EQ(f.cmbDomaine(3).ListCount(), 4) << "a value the rules lack is added";
    // Groups without a level of their class are cleared before the values arrive... and stay as loaded.
    EXPECT_TRUE(f.CmbEcoleSpecialisation.Enabled());
    EXPECT_FALSE(f.CmbWujen.Enabled());

    // One heading row plus one row per level: 1 + 3 = 4.
    ASSERT_EQ(f.vsHistoPerso.Rows(), 4);
    EXPECT_EQ(f.vsHistoPerso.Cols(), 32);
    // Row 1 is level 1, Magicien. It is followed by the stored values of the first level, then an
    // empty column 9 and "comp" in column 10.
    const QStringList ligne1{s(u"1"),  s(u"Magicien"), s(u"8"),  s(u"10"),  s(u"11"),  s(u"12"),
                             s(u"13"), s(u"14"),       s(u"15"), QString(), s(u"comp")};
    // Only the first eleven columns are compared here; the feat columns are checked one by one
    // below.
    for (int c = 0; c < ligne1.size(); ++c)
        EXPECT_EQ(f.vsHistoPerso.TextMatrix(1, c), ligne1[c]) << c;
    // Index order: "Arme de prédilection" before "Vigilance".
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(1, 11), s(u"Arme de prédilection"));
    // Columns 11 to 20 hold feat names, and column 21 onward holds each feat's choice at the same
    // offset. Arme de prédilection sits at 11 with Dague at 21; Vigilance sits at 12 with nothing
    // at 22.
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(1, 21), s(u"Dague"));
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(1, 12), s(u"Vigilance"));
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(1, 22), QString());
    // Row 1 has only two feats, so the remaining eight name columns stay empty.
    for (int c = 13; c <= 20; ++c)
        EXPECT_EQ(f.vsHistoPerso.TextMatrix(1, c), QString()) << c;
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(1, 31), s(u"1"));
    // Row 2 is Prêtre level 1. Only Bobby has a feat there, so Bob's row must stay empty.
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(2, 11), QString()) << "Bobby's feat stays Bobby's";
    // The feat was stored under 'magicien', yet it reaches the Magicien level 2 row.
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(3, 11), s(u"Écriture de parchemins"))
        << "class compared without case";
    // No row's feat columns may hold the feat filed under Guerrier.
    for (int r = 1; r < 4; ++r)
        for (int c = 11; c <= 20; ++c)
            EXPECT_NE(f.vsHistoPerso.TextMatrix(r, c), s(u"Nulle part"));

    // Headings plus Dague and Corde. Bobby's Arc is left out.
    ASSERT_EQ(f.vsEquip.Rows(), 3);
    // Columns are name, type, place, charge, carried, count. SurPersonnage -1 shows as "Oui" and
    // NULL as "Non". A NULL Multiple shows as 1, and a NULL place or charge shows as empty text.
    const QStringList dague{s(u"Dague"), s(u"Arme"), s(u"3"), QString(), s(u"Oui"), s(u"2")};
    const QStringList corde{s(u"Corde"), s(u"Matériel"), QString(), s(u"5"), s(u"Non"), s(u"1")};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(f.vsEquip.TextMatrix(1, c), dague[c]) << c;
        EXPECT_EQ(f.vsEquip.TextMatrix(2, c), corde[c]) << c;
    }

    // Another character: the grids follow, the fields too.
    choisit(s(u"Bobby"));
    EXPECT_EQ(f.fldstrnom.Text(), s(u"Bobby"));
    // Bobby has no level, so only the heading row remains; the grid is rebuilt, not appended to.
    EXPECT_EQ(f.vsHistoPerso.Rows(), 1);
    ASSERT_EQ(f.vsEquip.Rows(), 2);
    EXPECT_EQ(f.vsEquip.TextMatrix(1, 0), s(u"Arc"));
    // With no Magicien level, the school list is both disabled and emptied of Bob's 'Evocation'.
    EXPECT_FALSE(f.CmbEcoleSpecialisation.Enabled());
    EXPECT_EQ(f.CmbEcoleSpecialisation.Text(), QString());
    EXPECT_TRUE(dialogues.messages.empty());
}

// A craft or profession slot saved unnamed holds its column's name: the list shows it as the sheet does and
// keeps it, so that the save writes back what it read.
TEST_F(Chargement, EmplacementsSansNomMontresCommeSurLaFiche) {
    // Profession_2 and 'profession_3' hold their own column's name in different case. Profession_4
    // holds a craft column's name, and Artisanat_3 is NULL.
    personnage(s(u"Bob"));
    perso(s(uR"(UPDATE Personnage SET Profession_1 = 'Marin', Profession_2 = 'Profession_2',
  Profession_3 = 'profession_3', Profession_4 = 'Artisanat_1', Artisanat_1 = 'Forge',
  Artisanat_2 = 'Artisanat_2', Artisanat_3 = NULL WHERE Nom = 'Bob')"));
    auto& f = ouvre();
    ASSERT_EQ(f.fldstrnom.Text(), s(u"Bob"));
    // cle is the stored text the list must keep as its value; affiche is what it shows the user.
    struct Cas {
        const ui::ComboBox* combo;
        const char16_t *cle, *affiche;
    };
    // A column name counts only in a slot of its own kind. So 'Artisanat_1' in a profession slot
    // is shown as it stands, not as "Artisanat".
    const Cas table[] = {
        {&f.CmbProfession(0), u"Marin", u"Marin"},
        {&f.CmbProfession(1), u"Profession_2", u"Profession"},
        {&f.CmbProfession(2), u"profession_3", u"Profession"},
        {&f.CmbProfession(3), u"Artisanat_1", u"Artisanat_1"}, // only a slot of its own kind
        {&f.CmbArtisanat(0), u"Forge", u"Forge"},
        {&f.CmbArtisanat(1), u"Artisanat_2", u"Artisanat"},
        {&f.CmbArtisanat(2), u"", u""},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.combo->nomComplet().toStdString());
        EXPECT_EQ(c.combo->Text(), s(c.cle));
        EXPECT_EQ(c.combo->TexteAffiche(), s(c.affiche));
        // The item at the current index shows the same text, so the stored key is a real item of
        // the list and the selection does not float outside it.
        EXPECT_EQ(c.combo->ListAffiche(c.combo->ListIndex()), s(c.affiche));
    }
    EXPECT_FALSE(f.btnEnregistrer.Visible()) << "showing them changes nothing";
}

// The quote in "L'Ombre" must survive the equipment and feat queries; the insert on the next line
// doubles it to build valid SQL.
TEST_F(Chargement, ApostropheDansLeNom) {
    personnage(s(u"L'Ombre"));
    perso(s(u"INSERT INTO Equipement (NomObjet, personnage, Pos) VALUES ('Cape', 'L''Ombre', 1)"));
    niveau(s(u"L'Ombre"), 1, s(u"Guerrier"), 1);
    don(s(u"L'Ombre"), s(u"Guerrier"), 1, s(u"Enchaînement"));
    auto& f = ouvre();
    EXPECT_EQ(f.vsEquip.TextMatrix(1, 0), s(u"Cape"));
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(1, 11), s(u"Enchaînement"));
}

// A selection cleared changes no field; the browsing buttons for "nothing selected" show, unless an edit is
// waiting: the editor then stays editing with it.
TEST_F(Chargement, AucuneLigneSelectionnee) {
    personnage(s(u"Bob"));
    // Runs the same steps twice: once from a plain load, once with a pending edit of the god
    // field.
    const struct {
        const char* nom;
        bool edition;
    } cas[] = {{"sans modification", false}, {"en edition", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto& f = ouvre();
        choisit(s(u"Bob"));
        // Typing into a field puts the editor into editing mode, which the checks below then
        // expect to survive the cleared selection.
        if (c.edition) f.fldstrdieu.setText(s(u"Garde"));
        const QString dieu = f.fldstrdieu.Text();
        // Hands the grid an empty selection as a user action. Bob's values must stay in the fields
        // rather than being cleared or replaced.
        f.vsPerso.lignesUtilisateur({}, 1);
        EXPECT_EQ(f.fldstrnom.Text(), s(u"Bob")) << "no field changes";
        EXPECT_EQ(f.fldstrdieu.Text(), dieu);
        EXPECT_FALSE(f.btnSupprimer.Visible() || f.btnBackground.Visible() || f.btnRenommer.Visible());
        // Add and Close show only when no edit is waiting; otherwise Save stays up and the pending
        // change is kept.
        EXPECT_EQ(f.btnAjouter.Visible() && f.BtnFermer.Visible(), !c.edition);
        EXPECT_EQ(f.btnEnregistrer.Visible(), c.edition);
        EXPECT_EQ(f.modifie(), c.edition);
        // Unloads and collects the window so the second case opens a fresh editor.
        fenetres.decharge(s(u"frmGestPerso"));
        fenetres.ramasse();
    }
}

// Stands in for the level-up dialog: records what the grid hands it.
class DonsCompFictif : public shell::Fenetre, public editor::DonsCompServices {
public:
    // Registered under the dialog's window name, so the grid's button opens this object instead.
    DonsCompFictif() : Fenetre(QStringLiteral("frmDonsComp")) {}
    // Keeps the three values the grid passes, for the test to compare.
    void setEntrees(int16_t n, int16_t g, int16_t c) override { entrees = {n, g, c}; }
    std::vector<int> entrees;
};

// Bob's three levels: Guerrier 1, then Magicien 1 and 2. Row 3 is therefore character level 3 and
// Magicien level 2.
TEST_F(Chargement, EvenementsDeLaGrilleDesNiveaux) {
    personnage(s(u"Bob"));
    niveau(s(u"Bob"), 1, s(u"Guerrier"), 1);
    niveau(s(u"Bob"), 2, s(u"Magicien"), 1);
    niveau(s(u"Bob"), 3, s(u"Magicien"), 2);
    DonsCompFictif* dialogue = nullptr;
    // The factory stores a raw pointer to the created dialog so the test can see whether, and with
    // what, it was opened.
    fenetres.enregistre(s(u"frmDonsComp"), [&] {
        auto d = std::make_unique<DonsCompFictif>();
        dialogue = d.get();
        return d;
    });
    auto& f = ouvre();
    bool annule = false;
    // On a level row, column 9 gets the "..." list that marks a button cell. The heading row and
    // the class column get none.
    f.vsHistoPerso.BeforeEdit(3, 9, annule);
    EXPECT_EQ(f.vsHistoPerso.ComboList, s(u"..."));
    f.vsHistoPerso.BeforeEdit(0, 9, annule);
    EXPECT_EQ(f.vsHistoPerso.ComboList, QString());
    f.vsHistoPerso.BeforeEdit(2, 1, annule);
    EXPECT_EQ(f.vsHistoPerso.ComboList, QString());
    EXPECT_FALSE(annule);
    // BeforeEdit alone leaves browsing mode untouched. Only ValidateEdit on the next line switches
    // to editing.
    EXPECT_TRUE(f.BtnFermer.Visible()) << "starting an edit is not a change";
    f.vsHistoPerso.ValidateEdit(1, 4, annule);
    EXPECT_FALSE(f.BtnFermer.Visible()) << "a confirmed edit switches to editing";

    // Clicking the heading row's button creates no dialog, so the pointer stays null.
    f.vsHistoPerso.CellButtonClick(0, 9);
    EXPECT_EQ(dialogue, nullptr) << "the headings row opens nothing";
    f.vsHistoPerso.CellButtonClick(3, 9);
    ASSERT_NE(dialogue, nullptr);
    // For row 3 the grid passes 2, 3 and 0, and the dialog is shown.
    EXPECT_EQ(dialogue->entrees, (std::vector<int>{2, 3, 0}));
    EXPECT_TRUE(dialogue->Visible());

    // Starting to edit the hit points re-reads the classes: Magicien enables the school combos.
    f.vsHistoPerso.setTextMatrix(1, 1, s(u"Guerrier"));
    f.vsHistoPerso.setTextMatrix(2, 1, s(u"Guerrier"));
    f.vsHistoPerso.setTextMatrix(3, 1, s(u"Guerrier"));
    f.vsHistoPerso.BeforeEdit(1, 4, annule);
    // Column 4 leaves the earlier state alone. Starting an edit in column 2 re-reads the classes,
    // finds no Magicien, and disables the list.
    EXPECT_TRUE(f.CmbEcoleSpecialisation.Enabled()) << "only column 2 re-evaluates";
    f.vsHistoPerso.BeforeEdit(1, 2, annule);
    EXPECT_FALSE(f.CmbEcoleSpecialisation.Enabled());

    // Moving to a row re-enables the remove-level button, so the test disables it first to see the
    // change.
    f.btnNivEnlever.setEnabled(false);
    f.vsHistoPerso.setRow(2);
    EXPECT_TRUE(f.btnNivEnlever.Enabled());
    EXPECT_TRUE(dialogues.messages.empty());
}

// A rules database without the mark of a choice to record (a copy the user edited, kept by a newer version):
// the extra-feat flag counts, with no message.
TEST_F(Chargement, MarquageDesDons) {
    // 'Don de guerrier' is flagged as an extra feat and 'Capacité' is not. Guerrier level 1 lists
    // both, and level 2 lists the extra feat alone.
    regles(s(u"INSERT INTO Dons (Nom, supplementaire) VALUES ('Don de guerrier', -1), ('Capacité', 0);"
             u"INSERT INTO ClasseProgression (classe, niveau, don_1, don_2) VALUES ('Guerrier', 1, 'Don de "
             u"guerrier', "
             u"'Capacité'), ('Guerrier', 2, 'Don de guerrier', NULL)"));
    personnage(s(u"Bob"));
    for (int n = 1; n <= 3; ++n)
        niveau(s(u"Bob"), n, s(u"Guerrier"), n);
    don(s(u"Bob"), s(u"Guerrier"), 1, s(u"Vigilance"));
    don(s(u"Bob"), s(u"Guerrier"), 3, s(u"Robustesse"));
    auto& f = ouvre();
    // White is no mark, blue a level owing feats, red a level with feats recorded, and violet both
    // at once.
    const ui::Couleur blanc = ui::couleur::rgb(255, 255, 255), bleu = ui::couleur::rgb(0, 0, 255),
                      rouge = ui::couleur::rgb(255, 0, 0), violet = ui::couleur::rgb(64, 0, 64);
    struct Cas {
        int aPrendre, obtenus;
        std::vector<ui::Couleur> lignes; // rows 1..3
    };
    // Row 1: 2 due (a bonus feat and level 1), 1 recorded. Row 2: 1 due, 0 recorded. Row 3: 1 due, 1
    // recorded.
    const Cas cas[] = {{1, 0, {bleu, bleu, blanc}},
                       {0, 1, {rouge, blanc, rouge}},
                       {1, 1, {violet, bleu, rouge}},
                       {0, 0, {blanc, blanc, blanc}}};
    // Worked through the counts: "due" alone marks rows 1 (2 > 1) and 2 (1 > 0) blue. "Recorded"
    // alone marks rows 1 and 3 red. Both give row 1 violet, row 2 blue and row 3 red. Neither
    // leaves all three white.
    for (const Cas& c : cas) {
        f.ChkDonsAPrendre.setValue(c.aPrendre);
        f.ChkDonsObtenus.setValue(c.obtenus);
        for (int r = 1; r <= 3; ++r)
            for (int col : {0, 9}) {
                EXPECT_EQ(f.vsHistoPerso.couleurFond(r, col), c.lignes[std::size_t(r - 1)])
                    << c.aPrendre << c.obtenus << " row " << r;
            }
        // Column 10 of row 1 must not take the violet given to columns 0 and 9.
        EXPECT_NE(f.vsHistoPerso.couleurFond(1, 10), violet) << "only the visible columns";
    }
    EXPECT_TRUE(dialogues.messages.empty());
}

// With the mark, a feature that asks for a choice counts one feat due at its level; a growth row, flagged as
// an extra feat, counts none.
TEST_F(Chargement, MarquageDesDonsAChoisir) {
    // The rules gain the ChoixANoter column. 'Don de guerrier' asks for a choice and is not extra,
    // while 'Rage +1' is extra and asks for none.
    regles(s(u"ALTER TABLE Dons ADD ChoixANoter BOOLEAN;"
             u"INSERT INTO Dons (Nom, supplementaire, ChoixANoter) VALUES ('Don de guerrier', 0, -1), "
             u"('Rage +1', -1, 0);"
             u"INSERT INTO ClasseProgression (classe, niveau, don_1, don_2) VALUES "
             u"('Guerrier', 1, 'Don de guerrier', 'Rage +1'), ('Guerrier', 2, 'Rage +1', NULL)"));
    for (const char16_t* nom : {u"Bob", u"Bobby"}) {
        personnage(s(nom));
        niveau(s(nom), 1, s(u"Guerrier"), 1);
        niveau(s(nom), 2, s(u"Guerrier"), 2);
        don(s(nom), s(u"Guerrier"), 1, s(u"Vigilance"));
    }
    don(s(u"Bobby"), s(u"Guerrier"), 1, s(u"Robustesse"));
    auto& f = ouvre();
    choisit(s(u"Bob"));
    f.ChkDonsAPrendre.setValue(1);
    // Bob's row 1 owes two feats, the general one and the Don de guerrier choice, and holds one,
    // so it is blue.
    EXPECT_EQ(f.vsHistoPerso.couleurFond(1, 0), ui::couleur::rgb(0, 0, 255)) << "2 due, 1 recorded";
    EXPECT_EQ(f.vsHistoPerso.couleurFond(2, 0), ui::couleur::rgb(255, 255, 255))
        << "a growth row owes nothing";
    choisit(s(u"Bobby"));
    f.ChkDonsAPrendre_Click(); // a load refills the grid without marks
    // Bobby records two feats at level 1, which covers both, so the row stays white.
    EXPECT_EQ(f.vsHistoPerso.couleurFond(1, 0), ui::couleur::rgb(255, 255, 255));
    EXPECT_TRUE(dialogues.messages.empty());
}

// The marks on the shipped rules: a level is blue while it owes the general feat or a class's choice that is
// not yet recorded, and only then.
TEST_F(Chargement, MarquesSurLesReglesLivrees) {
    // Works on a copy of the shipped rules base, found through the TAVREK_DATA_DIR environment
    // variable, so the original file is left as it was.
    const QString copie = b.chemin(s(u"vesks-livree.db"));
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR")) + s(u"/vesks.db"), copie));
    QFile::setPermissions(copie, QFile::permissions(copie) | QFileDevice::WriteOwner);
    app->BaseRegles = db::Database::open(copie);
    using Niveaux = std::vector<std::pair<const char16_t*, int>>; // class and levels, or class and level
    struct Cas {
        const char16_t* nom;
        Niveaux classes, dons; // one feat recorded at each class level listed
        int ligne;
        bool bleue;
    };
    // "Guerrier sans" records two feats at level 1 and none at level 2, so row 2 is blue. "Humain
    // Guerrier" records three at level 1, and that row is white, while "Guerrier 1 seul" with one
    // at level 1 is blue.
    const Cas cas[] = {
        {u"Barbare", {{u"Barbare", 1}}, {{u"Barbare", 1}}, 1, false},
        {u"Roublard 1", {{u"Roublard", 3}}, {{u"Roublard", 1}, {u"Roublard", 3}}, 1, false},
        {u"Roublard 3", {{u"Roublard", 3}}, {{u"Roublard", 1}, {u"Roublard", 3}}, 3, false},
        {u"Rôdeur 1", {{u"Rodeur", 1}}, {{u"Rodeur", 1}}, 1, false},
        {u"Druide", {{u"Druide", 5}}, {{u"Druide", 1}, {u"Druide", 3}}, 5, false},
        {u"Paladin", {{u"Paladin", 5}}, {{u"Paladin", 1}, {u"Paladin", 3}}, 5, false},
        {u"Guerrier sans", {{u"Guerrier", 2}}, {{u"Guerrier", 1}, {u"Guerrier", 1}}, 2, true},
        {u"Guerrier avec", {{u"Guerrier", 2}}, {{u"Guerrier", 2}}, 2, false},
        {u"Guerrier 1 seul", {{u"Guerrier", 1}}, {{u"Guerrier", 1}}, 1, true},
        {u"Humain Guerrier",
         {{u"Guerrier", 1}},
         {{u"Guerrier", 1}, {u"Guerrier", 1}, {u"Guerrier", 1}},
         1,
         false},
        {u"Magicien sans", {{u"Magicien", 5}}, {}, 5, true},
        {u"Magicien avec", {{u"Magicien", 5}}, {{u"Magicien", 5}}, 5, false},
        {u"Moine sans", {{u"Moine", 2}}, {}, 2, true},
        {u"Moine avec", {{u"Moine", 2}}, {{u"Moine", 2}}, 2, false},
        {u"Rôdeur sans", {{u"Rodeur", 2}}, {}, 2, true},
        {u"Rôdeur avec", {{u"Rodeur", 2}}, {{u"Rodeur", 2}}, 2, false},
        {u"Chevalier", {{u"Guerrier", 7}, {u"Chevalier mystique", 1}}, {}, 8, true},
        {u"Archimage", {{u"Magicien", 7}, {u"Archimage", 1}}, {}, 8, true},
        {u"Arpenteur", {{u"Guerrier", 6}, {u"Arpenteur d'horizon", 1}}, {}, 7, true},
        {u"Arpenteur avec",
         {{u"Guerrier", 6}, {u"Arpenteur d'horizon", 1}},
         {{u"Arpenteur d'horizon", 1}},
         7,
         false},
        {u"Gardien", {{u"Magicien", 7}, {u"Gardiens du savoir", 1}}, {}, 8, true},
        {u"Hiérophante", {{u"Prêtre", 7}, {u"Hiérophante", 1}}, {}, 8, false},
    };
    // Character levels are numbered straight through the classes. Guerrier 7 then Chevalier
    // mystique 1 gives levels 1 to 8, hence row 8 for the prestige level.
    for (const Cas& c : cas) {
        const QString nom = s(c.nom);
        personnage(nom);
        int niv = 0;
        for (const auto& [classe, niveaux] : c.classes)
            for (int n = 1; n <= niveaux; ++n)
                niveau(nom, ++niv, s(classe), n);
        for (const auto& [classe, n] : c.dons)
            don(nom, s(classe), n, s(u"Vigilance"));
    }
    // All characters are created before the editor opens, so its list holds each of them.
    auto& f = ouvre();
    for (const Cas& c : cas) {
        choisit(s(c.nom));
        f.ChkDonsAPrendre.setValue(1);
        f.ChkDonsAPrendre_Click(); // a load refills the grid without marks
        // Checks only column 0 of the case's row, whose color reflects what that level owes.
        EXPECT_EQ(f.vsHistoPerso.couleurFond(c.ligne, 0),
                  c.bleue ? ui::couleur::rgb(0, 0, 255) : ui::couleur::rgb(255, 255, 255))
            << QString::fromUtf16(c.nom).toStdString() << ", row " << c.ligne;
    }
    EXPECT_TRUE(dialogues.messages.empty()) << dialogues.messages.front().texte.toStdString();
}

// Bob carries a single cape, so row 1 is the only item row.
TEST_F(Chargement, EvenementsDeLaGrilleDesObjets) {
    personnage(s(u"Bob"));
    perso(s(u"INSERT INTO Equipement (NomObjet, personnage, Pos) VALUES ('Cape', 'Bob', 1)"));
    auto& f = ouvre();
    bool annule = false;
    f.vsEquip.BeforeEdit(1, 1, annule);
    // Column 1 gets the "..." button list, and the name column gets none.
    EXPECT_EQ(f.vsEquip.ComboList, s(u"..."));
    f.vsEquip.BeforeEdit(1, 0, annule);
    EXPECT_EQ(f.vsEquip.ComboList, QString());
    EXPECT_TRUE(f.BtnFermer.Visible()) << "the name column is a plain edit";
    // Unlike the level grid, merely starting an edit in column 4 switches to editing.
    f.vsEquip.BeforeEdit(1, 4, annule);
    EXPECT_FALSE(f.BtnFermer.Visible()) << "carried, charges and count switch to editing";
    f.btnEquipEnlever.setEnabled(false);
    // A click on the grid re-enables the remove-item button, disabled just before to make the
    // change visible.
    f.vsEquip.Click();
    EXPECT_TRUE(f.btnEquipEnlever.Enabled());
}

// Gives two characters rows in all six tables. Deleting one must clear its rows everywhere and
// leave every row of the other.
TEST_F(Chargement, SuppressionDansLesSixTables) {
    for (const char16_t* nom : {u"L'Ombre", u"Autre"}) {
        const QString n = s(nom);
        personnage(n);
        niveau(n, 1, s(u"Guerrier"), 1);
        don(n, s(u"Guerrier"), 1, s(u"Vigilance"));
        // The name is bound as a parameter, so the apostrophe needs no doubling here.
        app->BasePerso->execute(
            s(u"INSERT INTO Equipement (NomObjet, personnage, Pos) VALUES ('Cape', ?, 1)"), {vb::Variant(n)});
        app->BasePerso->execute(
            s(u"INSERT INTO SortPersonnage (NomPerso, classeperso, NomSort) VALUES (?, 'Prêtre', 'Soins')"),
            {vb::Variant(n)});
        app->BasePerso->execute(
            s(u"INSERT INTO SortListe (NomPerso, ClassePerso, NomSort) VALUES (?, 'Prêtre', 'Soins')"),
            {vb::Variant(n)});
    }
    // Each table paired with the column that names the character, for the counts after each
    // answer.
    const std::pair<const char16_t*, const char16_t*> tables[] = {
        {u"Equipement", u"personnage"},   {u"PersonnageProgression", u"nom"}, {u"PersonnageDons", u"Nom"},
        {u"SortPersonnage", u"NomPerso"}, {u"SortListe", u"NomPerso"},        {u"Personnage", u"Nom"}};
    auto& f = ouvre();
    // "Autre" sorts first, so it is loaded when the editor opens; L'Ombre is chosen next.
    ASSERT_EQ(f.fldstrnom.Text(), s(u"Autre"));
    choisit(s(u"L'Ombre"));
    ASSERT_EQ(f.vsHistoPerso.Rows(), 2);
    ASSERT_EQ(f.vsEquip.Rows(), 2);
    f.vsPerso.setCol(1); // the race column current: the name still comes from column 0

    // The dialog stub will answer Cancel. The one question asked must name the character, with
    // OK/Cancel, a warning icon and Cancel as the default.
    dialogues.repondra(ui::mb::Cancel);
    f.btnSupprimer.clic();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, s(u"Confirmation suppression du personnage L'Ombre"));
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::OKCancel | ui::mb::Exclamation | ui::mb::DefaultButton2);
    EXPECT_EQ(dialogues.messages[0].titre, s(u"Gestion personnages"));
    for (const auto& [table, champ] : tables)
        EXPECT_EQ(compte(s(table), s(champ), s(u"L'Ombre")), 1) << "cancel keeps " << s(table).toStdString();

    // The F10 key starts the same deletion; answered OK, it asks a second question and removes
    // L'Ombre's rows.
    dialogues.repondra(ui::mb::OK);
    int code = editor::touche::F10;
    f.KeyDown(code, 0);
    ASSERT_EQ(dialogues.messages.size(), 2u);
    for (const auto& [table, champ] : tables) {
        EXPECT_EQ(compte(s(table), s(champ), s(u"L'Ombre")), 0) << s(table).toStdString();
        EXPECT_EQ(compte(s(table), s(champ), s(u"Autre")), 1) << s(table).toStdString();
    }
    // Headings plus Autre remain in the list.
    EXPECT_EQ(f.vsPerso.Rows(), 2);
    EXPECT_EQ(f.fldstrnom.Text(), QString()) << "the fields are cleared";
    // An index of -1 means the alignment list has no item selected after the fields are cleared.
    EXPECT_EQ(f.CmbAlignement.ListIndex(), -1);
    EXPECT_TRUE(f.BtnFermer.Visible()) << "clearing does not switch to editing";
    EXPECT_EQ(dialogues.messages.size(), 2u) << "no error reported";
    EXPECT_EQ(f.vsHistoPerso.Rows(), 1) << "the deleted character's levels are no longer shown";
    EXPECT_EQ(f.vsEquip.Rows(), 1) << "nor its equipment";
}

// The character list hides excluded characters, so its row numbers differ from the editor's: the
// editor takes the character by name.
TEST_F(Chargement, PreselectionParLeNom) {
    // Anna is excluded, so the character list shows headings plus Bob and Carl only.
    personnage(s(u"Anna"), s(u"Humain"), true);
    personnage(s(u"Bob"));
    personnage(s(u"Carl"));
    fenetres.enregistre(s(u"frmAcceder"),
                        [this] { return std::make_unique<shell::frmAcceder>(*app, fenetres); });
    auto& liste = fenetres.charge<shell::frmAcceder>(s(u"frmAcceder"));
    // Three rows: headings plus the two characters not excluded.
    ASSERT_EQ(liste.vsnom.Rows(), 3);
    liste.vsnom.setIsSelected(2, true); // Carl, row 2 there, row 3 here
    // The editor, which also lists Anna, must select Carl by name, at its row 3, as the only
    // selected row.
    auto& f = ouvre();
    EXPECT_EQ(f.fldstrnom.Text(), s(u"Carl"));
    EXPECT_EQ(f.vsPerso.SelectedRows(), 1);
    EXPECT_TRUE(f.vsPerso.IsSelected(3));
}

// The list's selected row is renamed to a name no character has. The editor then finds no match
// and loads its first character, Bob.
TEST_F(Chargement, PreselectionSansPersonnageConnuPrendLePremier) {
    personnage(s(u"Bob"));
    personnage(s(u"Carl"));
    fenetres.enregistre(s(u"frmAcceder"),
                        [this] { return std::make_unique<shell::frmAcceder>(*app, fenetres); });
    auto& liste = fenetres.charge<shell::frmAcceder>(s(u"frmAcceder"));
    liste.vsnom.setTextMatrix(2, 0, s(u"Disparu"));
    liste.vsnom.setIsSelected(2, true);
    EXPECT_EQ(ouvre().fldstrnom.Text(), s(u"Bob"));
}

} // namespace
} // namespace testediteur
