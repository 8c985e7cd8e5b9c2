// The editor's commands besides the save: appending, removing and moving levels, a new character, renaming
// a character in every table, and its background texts.
#include "Personnages.h"

#include "editor/frmAjouter.h"
#include "editor/frmBackHist.h"
#include "editor/frmRenommer.h"
#include "platform/ui/Couleurs.h"

namespace testediteur {
namespace {

class Commandes : public AvecPersonnages {
protected:
    // Each factory is registered under the name the editor opens a window by, so the real editor
    // dialogs are built when a command asks for one; frmRenommer is given the application and
    // frmBackHist also gets the window registry.
    void SetUp() override {
        AvecPersonnages::SetUp();
        fenetres.enregistre(s(u"frmAjouter"), [] { return std::make_unique<editor::frmAjouter>(); });
        fenetres.enregistre(s(u"frmRenommer"),
                            [this] { return std::make_unique<editor::frmRenommer>(*app); });
        fenetres.enregistre(s(u"frmBackHist"),
                            [this] { return std::make_unique<editor::frmBackHist>(*app, fenetres); });
        // A modal dialog runs the test's hand while it is shown, as the user would.
        fenetres.chargee.connect([this](shell::Fenetre& f) {
            f.showRequested.connect([this, &f](bool modal) {
                // Non-modal shows and an unset hand do nothing, so tests that open no dialog need
                // not set main.
                if (modal && main) main(f);
            });
        });
    }
    // The test's hand for modal dialogs. A test sets it before clicking the button that opens the
    // dialog, and it must close the dialog itself (Ok, Annuler, Fermer), as a user would.
    std::function<void(shell::Fenetre&)> main;
};

TEST_F(Commandes, InsererUnNiveauTireSesPointsDeVie) {
    // One insertion case: the last row's class, level and template before the click, the draw
    // queued for the hit-point roll, and the new row expected.
    struct Cas {
        const char* cas;
        const char16_t *classe, *niveau, *archetype;
        double tirage;
        const char16_t *niveauAttendu, *pvAttendus; // nullptr: no draw
    };
    const Cas table[] = {
        {"dé de la classe et bonus du niveau", u"Guerrier", u"1", u"", 0.5, u"2", u"7"},
        {"zombi: d12 quelle que soit la classe", u"Magicien", u"1", u"Zombi", 0.99, u"2", u"12"},
        {"demi-fée sur une classe de fée: d6, comme la sauvegarde", u"Fée", u"1", u"Demi-fée", 0.99, u"2",
         u"6"},
        {"classe inconnue: aucun tirage", u"Barde", u"3", u"", 0.5, u"4", nullptr},
    };
    // Each case starts from a freshly opened Bob whose history is cut to one level row, so only
    // that row's class and level decide the inserted row.
    for (const Cas& c : table) {
        SCOPED_TRACE(c.cas);
        auto& f = editeBob();
        // Two rows means the header plus a single level, which the inserted row follows as row 2.
        f.vsHistoPerso.setRows(2);
        f.vsHistoPerso.setTextMatrix(1, 0, s(c.niveau));
        f.vsHistoPerso.setTextMatrix(1, 1, s(c.classe));
        f.Cmbarchetype.setText(s(c.archetype));
        // The draw is queued before the click; the "classe inconnue" case leaves it unused, which
        // the remaining() check below counts as 1.
        rnd.push(c.tirage);
        f.btnNivInserer.clic();
        ASSERT_EQ(f.vsHistoPerso.Rows(), 3);
        EXPECT_EQ(f.vsHistoPerso.TextMatrix(2, 1), s(c.classe));
        EXPECT_EQ(f.vsHistoPerso.TextMatrix(2, 0), s(c.niveauAttendu));
        EXPECT_EQ(f.vsHistoPerso.TextMatrix(2, 2), c.pvAttendus ? s(c.pvAttendus) : QString());
        // Zero left proves the roll consumed exactly the queued draw; for Barde, level 3 becomes 4
        // with no hit points and the 0.5 stays queued.
        EXPECT_EQ(rnd.remaining(), c.pvAttendus ? 0u : 1u);
        // The inserted row's column 31 is set to "0" in every case, drawn or not.
        EXPECT_EQ(f.vsHistoPerso.TextMatrix(2, 31), s(u"0"));
        EXPECT_TRUE(f.btnEnregistrer.Visible()) << "editing";
        // Draining leftovers keeps an unused draw, such as Barde's 0.5, from feeding the next
        // case's roll.
        while (rnd.remaining() > 0)
            rnd.next();
        // Unloading and collecting frmGestPerso lets the next case's editeBob start from the
        // stored character, not from this case's edits.
        fenetres.decharge(s(u"frmGestPerso"));
        fenetres.ramasse();
    }
}

TEST_F(Commandes, ChangerLaClasseDUneLigneEnFaitLeNiveauSuivantDeCetteClasse) {
    // Bob: Guerrier 1 (10 hp), Magicien 1 (3), Guerrier 2 (7; that level's bonus makes a d12). Each case
    // appends a level (Guerrier 3, a d10 roll: 10), then picks classes in one row's class cell; every roll
    // draws 0.99, which gives the die itself.
    struct Cas {
        // One class change: the row edited, the classes typed into its class cell in turn, and the
        // template set before the append.
        const char* cas;
        int ligne;
        std::vector<const char16_t*> choix;
        const char16_t* archetype;
        // Space-separated levels and hit points of rows 1 to 4, compared as whole strings.
        const char *niveaux, *pv;           // the four rows after the change
        // Extra draws queued for the class changes. Each is 0.99, and remaining() must reach zero,
        // so this is the exact count of rolls the changes make.
        int tirages;                        // after the append's
        const char16_t* pvLigne3 = nullptr; // the third row's hit points before the change
    };
    const Cas table[] = {
        {"another class: its first level, on its die", 4, {u"Prêtre"}, u"", "1 1 2 1", "10 3 7 8", 1},
        {"a class taken before: its next level", 4, {u"Magicien"}, u"", "1 1 2 2", "10 3 7 4", 1},
        {"other capitals name the same class", 4, {u"MAGICIEN"}, u"", "1 1 2 2", "10 3 7 4", 1},
        {"changing back: level and die again", 4, {u"Magicien", u"Guerrier"}, u"", "1 1 2 3", "10 3 7 10", 2},
        {"the same class: nothing drawn or changed", 4, {u"Guerrier"}, u"", "1 1 2 3", "10 3 7 10", 0},
        // A middle row: its level counts the rows above it (that level's bonus die), and the later rows of
        // the class it takes step up, those of the class it leaves step down.
        {"a middle row taking the later rows' class", 2, {u"Guerrier"}, u"", "1 2 3 4", "10 12 7 10", 1},
        {"a middle row leaving its class", 3, {u"Magicien"}, u"", "1 1 2 2", "10 3 4 10", 1},
        {"a later roll above its new die is cut", 2, {u"Guerrier"}, u"", "1 2 3 4", "10 12 10 10", 1, u"12"},
        {"the template's die", 4, {u"Magicien"}, u"Zombi", "1 1 2 2", "10 3 7 12", 1},
        {"the first level: the whole die, no draw", 1, {u"Magicien"}, u"", "1 2 1 2", "4 3 7 10", 0},
        {"a racial first level rolls", 1, {u"Fée"}, u"", "1 1 1 2", "8 3 7 10", 1},
        {"a class the rules lack keeps the hit points", 4, {u"Moine"}, u"", "1 1 2 1", "10 3 7 10", 0},
        {"a cleared cell keeps level and hit points", 1, {u""}, u"", "1 1 1 2", "10 3 7 10", 0},
    };
    // Every case starts from the same Bob and the same appended Guerrier 3, whose 0.99 draw gives
    // 10.
    for (const Cas& c : table) {
        SCOPED_TRACE(c.cas);
        auto& f = editeBob();
        auto& g = f.vsHistoPerso;
        f.Cmbarchetype.setText(s(c.archetype));
        rnd.push(0.99);
        f.btnNivInserer.clic();
        // Five rows: the header, Bob's three levels and the appended one.
        ASSERT_EQ(g.Rows(), 5);
        // Only the "cut" case overrides row 3's hit points. Row 2 then becomes Guerrier 2 (d12 at
        // 0.99: 12), row 3 becomes Guerrier 3 on a d10, so its 12 is cut to 10.
        if (c.pvLigne3) g.setTextMatrix(3, 2, s(c.pvLigne3));
        for (int k = 0; k < c.tirages; ++k)
            rnd.push(0.99);
        // Each class goes through the grid's own edit path, begin then end, so every choice
        // triggers its own recalculation; "changing back" therefore draws twice.
        for (const char16_t* classe : c.choix) {
            ASSERT_TRUE(g.commenceEdition(c.ligne, 1));
            ASSERT_TRUE(g.termineEdition(s(classe)));
        }
        // An unused draw here means the change rolled fewer times than the case declares.
        EXPECT_EQ(rnd.remaining(), 0u);
        // The cell keeps the last class exactly as typed, even "MAGICIEN", although that case
        // counts it as the Magicien taken before.
        EXPECT_EQ(g.TextMatrix(c.ligne, 1), s(c.choix.back()));
        QStringList niveaux, pv;
        // Row 0 is the header; rows 1 onward are levels.
        for (int r = 1; r < g.Rows(); ++r) {
            niveaux << g.TextMatrix(r, 0);
            pv << g.TextMatrix(r, 2);
        }
        EXPECT_EQ(niveaux.join(u' '), QString::fromUtf8(c.niveaux));
        EXPECT_EQ(pv.join(u' '), QString::fromUtf8(c.pv));
        EXPECT_TRUE(f.btnEnregistrer.Visible()) << "editing";
        while (rnd.remaining() > 0)
            rnd.next();
        fenetres.decharge(s(u"frmGestPerso"));
        fenetres.ramasse();
    }
}

// A middle row taking the class of the rows below it gives a history the save stores as it stands.
TEST_F(Commandes, ChangerLaClasseDUneLigneDuMilieuSEnregistreSansRetouche) {
    // Row 2, Magicien 1 (3 hp), becomes Guerrier with a 0.5 draw: it turns into Guerrier 2 with 7,
    // and the old Guerrier 2 below steps up to 3, keeping its 7.
    auto& f = editeBob();
    auto& g = f.vsHistoPerso;
    rnd.push(0.5);
    ASSERT_TRUE(g.commenceEdition(2, 1));
    ASSERT_TRUE(g.termineEdition(s(u"Guerrier")));
    // Clearing first means any message shown by the save fails the next check.
    dialogues.messages.clear();
    EXPECT_TRUE(f.Enregistre());
    // The streamed text is evaluated only when the check fails, that is, only when a message
    // exists to read.
    EXPECT_TRUE(dialogues.messages.empty()) << dialogues.messages[0].texte.toStdString();
    EXPECT_EQ(lignes(s(u"SELECT niv, Niveau, Classe, PV FROM PersonnageProgression WHERE nom = 'Bob' "
                       u"ORDER BY niv")),
              (QStringList{s(u"1|1|Guerrier|10"), s(u"2|2|Guerrier|7"), s(u"3|3|Guerrier|7")}));
}

TEST_F(Commandes, UnNiveauMulticlasseSEnregistreSansRetouche) {
    // Guerrier 3 is appended with 0.99 (10), then that row becomes Prêtre with 0.5: the save
    // stores character level 4 as Prêtre level 1 with 5 hit points.
    auto& f = editeBob();
    auto& g = f.vsHistoPerso;
    rnd.push(0.99);
    f.btnNivInserer.clic();
    rnd.push(0.5);
    ASSERT_TRUE(g.commenceEdition(4, 1));
    ASSERT_TRUE(g.termineEdition(s(u"Prêtre")));
    dialogues.messages.clear();
    EXPECT_TRUE(f.Enregistre());
    EXPECT_TRUE(dialogues.messages.empty()) << dialogues.messages[0].texte.toStdString();
    EXPECT_EQ(
        lignes(s(u"SELECT Niveau, Classe, PV FROM PersonnageProgression WHERE nom = 'Bob' AND niv = 4")),
        QStringList{s(u"1|Prêtre|5")});
}

TEST_F(Commandes, InsererDansUnHistoriqueVideOuIncomplet) {
    auto& f = editeBob();
    // One row leaves only the header: the insertion has no previous level to copy from.
    f.vsHistoPerso.setRows(1);
    f.btnNivInserer.clic();
    ASSERT_EQ(f.vsHistoPerso.Rows(), 2);
    // The new row is blank in columns 0 to 30, column 31 holds "0", and no draw is taken.
    for (int c = 0; c < 31; ++c)
        EXPECT_TRUE(f.vsHistoPerso.TextMatrix(1, c).isEmpty()) << c;
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(1, 31), s(u"0"));
    EXPECT_EQ(rnd.remaining(), 0u);
    // The class level still empty: an error is reported and the new row keeps only the copied class.
    f.vsHistoPerso.setTextMatrix(1, 1, s(u"Guerrier"));
    // Clearing messages first makes the count below cover only this second insertion.
    dialogues.messages.clear();
    f.btnNivInserer.clic();
    ASSERT_EQ(f.vsHistoPerso.Rows(), 3);
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(2, 1), s(u"Guerrier"));
    EXPECT_TRUE(f.vsHistoPerso.TextMatrix(2, 0).isEmpty());
    ASSERT_EQ(dialogues.messages.size(), 1u);
    // Only the Critical flag is checked, masked out of the style, whatever buttons come with it.
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
}

TEST_F(Commandes, InsererMarqueLesDonsAPrendre) {
    // With ChkDonsAPrendre checked, each insertion consumes one queued draw; Bob's three levels
    // make the inserts character levels 4, 5 and 6.
    auto& f = editeBob();
    f.ChkDonsAPrendre.setValue(1);
    rnd.push(0.1);
    f.btnNivInserer.clic(); // character level 4: no feat due, none recorded
    rnd.push(0.1);
    f.btnNivInserer.clic(); // character level 5
    rnd.push(0.1);
    f.btnNivInserer.clic(); // character level 6: a general feat due
    // Row 6, the sixth character level, is painted blue in column 0, and row 5 stays white, so
    // only levels with a feat due are marked.
    EXPECT_EQ(f.vsHistoPerso.couleurFond(6, 0), ui::couleur::rgb(0, 0, 255));
    EXPECT_EQ(f.vsHistoPerso.couleurFond(5, 0), ui::couleur::rgb(255, 255, 255));
}

TEST_F(Commandes, EnleverEtDeplacerUnNiveau) {
    auto& f = editeBob();
    auto& g = f.vsHistoPerso;
    // Row 0 is the header, so no level is selected and removal has nothing to take, though the
    // editor still switches to editing.
    g.Select(0, 0); // no level row selected
    f.btnNivEnlever.clic();
    EXPECT_EQ(g.Rows(), 4) << "nothing removed";
    EXPECT_TRUE(f.btnEnregistrer.Visible()) << "but editing";

    // A fresh editor is loaded so the refused moves below can be checked against the browsing
    // state.
    fenetres.decharge(s(u"frmGestPerso"));
    fenetres.ramasse();
    auto& h = editeBob();
    auto& v = h.vsHistoPerso;
    v.Select(1, 0);
    h.btnRemonter.clic();
    EXPECT_FALSE(h.btnEnregistrer.Visible()) << "the first row cannot go up: not even editing";
    v.Select(3, 0);
    h.btnRedescendre.clic();
    EXPECT_FALSE(h.btnEnregistrer.Visible()) << "the last row cannot go down";

    // Column 10 is read before the move so the check can show that cells beyond the visible class
    // move with their row.
    v.Select(1, 0);
    const QString competence = v.TextMatrix(1, 10);
    h.btnRedescendre.clic();
    EXPECT_EQ(v.TextMatrix(2, 1), s(u"Guerrier"));
    EXPECT_EQ(v.TextMatrix(2, 10), competence) << "hidden columns move too";
    EXPECT_EQ(v.TextMatrix(1, 1), s(u"Magicien"));
    EXPECT_TRUE(v.IsSelected(2) && !v.IsSelected(1)) << "the selection follows the level";
    EXPECT_TRUE(h.btnEnregistrer.Visible());
    h.btnRemonter.clic();
    EXPECT_EQ(v.TextMatrix(1, 1), s(u"Guerrier"));

    // Row 2 is Magicien 1 again after moving back up; removing it lets the old Guerrier 2 slide
    // into row 2 still labelled "2".
    v.Select(2, 0);
    h.btnNivEnlever.clic();
    ASSERT_EQ(v.Rows(), 3);
    EXPECT_EQ(v.TextMatrix(2, 1), s(u"Guerrier"));
    EXPECT_EQ(v.TextMatrix(2, 0), s(u"2")) << "the following levels are not renumbered";
}

TEST_F(Commandes, NouveauPersonnageALaMain) {
    auto& f = editeBob();
    // Cancelled dialog: m_type is 0 and the loaded character stays in place, still browsing.
    main = [](shell::Fenetre& d) {
        auto& a = dynamic_cast<editor::frmAjouter&>(d);
        a.btnAnnuler.clic();
    };
    f.btnAjouter.clic();
    EXPECT_EQ(editor::frmAjouter::m_type, 0);
    EXPECT_EQ(f.fldstrnom.Text(), s(u"Bob")) << "cancelled: nothing changes";
    EXPECT_FALSE(f.btnEnregistrer.Visible());

    // The wizard, not built here: the editor is emptied for it all the same.
    main = [](shell::Fenetre& d) {
        auto& a = dynamic_cast<editor::frmAjouter&>(d);
        a.Option2.clic();
        a.btnOk.clic();
    };
    f.btnAjouter.clic();
    EXPECT_EQ(editor::frmAjouter::m_type, 2);
    EXPECT_TRUE(f.fldstrnom.Text().isEmpty());
    EXPECT_EQ(f.vsHistoPerso.Rows(), 1);
    // Fermer on the emptied editor reloads the character selected in the list, so both the name
    // field and nomCharge() return to Bob.
    f.Fermer(); // cancelling reloads the selected character
    EXPECT_EQ(f.fldstrnom.Text(), s(u"Bob"));
    EXPECT_EQ(f.nomCharge(), s(u"Bob"));

    // Option1 gives m_type 1: the hand-made new character path, leaving the editor in editing with
    // the character list disabled.
    main = [](shell::Fenetre& d) {
        auto& a = dynamic_cast<editor::frmAjouter&>(d);
        a.Option1.clic();
        a.btnOk.clic();
    };
    // The spy records controls in the order they take focus; value(0) is empty if none did, so the
    // check also proves the name field was focused first.
    EspionFocus focus(f);
    f.btnAjouter.clic();
    EXPECT_EQ(editor::frmAjouter::m_type, 1);
    EXPECT_TRUE(f.fldstrnom.Text().isEmpty());
    EXPECT_EQ(f.vsHistoPerso.Rows(), 1);
    EXPECT_EQ(f.vsEquip.Rows(), 1);
    EXPECT_TRUE(f.btnEnregistrer.Visible() && !f.vsPerso.Enabled()) << "editing";
    EXPECT_EQ(focus.controles.value(0), s(u"fldstrnom"));
    EXPECT_TRUE(f.nomCharge().isEmpty());

    // A new character may not take a stored name, whatever its case.
    f.fldstrnom.setText(s(u"BOB"));
    f.CmbRace.setText(s(u"Nain"));
    // One history row given as tab-separated cells, so the refusal comes from the name and not
    // from an empty history.
    f.vsHistoPerso.AddItem(s(u"1\tGuerrier\t9\t12\t12\t12\t12\t12\t12"));
    dialogues.messages.clear();
    EXPECT_FALSE(f.Enregistre());
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte,
              s(u"Impossible d'enregistrer vu que ce nom de personnage existe déjà"));
    f.fldstrnom.setText(s(u"Carl"));
    EXPECT_TRUE(f.Enregistre());
    // In lignes output ∅ marks a Null column, as for Alice's Classe_1; Carl is stored with the
    // race and the first class from its history row.
    EXPECT_EQ(lignes(s(u"SELECT Nom, RACE, Classe_1 FROM Personnage ORDER BY Nom")),
              (QStringList{s(u"Alice|Nain|∅"), s(u"Bob|Humain|Guerrier"), s(u"Carl|Nain|Guerrier")}));
}

TEST_F(Commandes, RenommerDansLesSixTables) {
    // Bob gets one spell in SortPersonnage and one in SortListe, so every table in the list below
    // holds at least one of his rows.
    perso(s(u"INSERT INTO SortPersonnage (NomPerso, classeperso, NomSort) VALUES ('Bob', 'Magicien', "
            u"'Sommeil')"));
    perso(s(u"INSERT INTO SortListe (NomPerso, ClassePerso, NomSort) VALUES ('Bob', 'Magicien', 'Sommeil')"));
    // A loaded frmFichePerso window lets the test check whether a rename closes it.
    fenetres.enregistre(s(u"frmFichePerso"), [] { return std::make_unique<FicheFactice>(); });
    fenetres.charge(s(u"frmFichePerso"));
    auto& f = editeBob();
    QString nouveau;
    // The dialog opens prefilled with the current name; the hand replaces it with the test's
    // chosen name and confirms.
    main = [&](shell::Fenetre& d) {
        auto& r = dynamic_cast<editor::frmRenommer&>(d);
        EXPECT_EQ(r.fldstrNouveauNom.Text(), f.fldstrnom.Text()) << "the current name";
        EXPECT_EQ(r.fldstrNouveauNom.ToolTipText(),
                  s(u"Permet de renommer le personnage, (retour en arriere possible)"));
        r.fldstrNouveauNom.setText(nouveau);
        r.btnOk.clic();
    };
    const std::pair<const char16_t*, const char16_t*> tables[] = {
        {u"Personnage", u"Nom"},          {u"PersonnageDons", u"Nom"},    {u"PersonnageProgression", u"nom"},
        {u"SortPersonnage", u"NomPerso"}, {u"Equipement", u"personnage"}, {u"SortListe", u"NomPerso"}};
    // Counts rows per table under an exact name, comma-joined in table order. COLLATE BINARY makes
    // the comparison case-sensitive, so "Bob" and "bob" are counted apart.
    auto noms = [&](const QString& nom) {
        QStringList l;
        for (const auto& [table, champ] : tables)
            l << lignes(s(u"SELECT COUNT(*) FROM ") + s(table) + s(u" WHERE ") + s(champ) + s(u" = '") + nom +
                        s(u"' COLLATE BINARY"));
        return l.join(u',');
    };
    // Bob's starting counts: 1 in Personnage, 3 in PersonnageDons and PersonnageProgression, 1 in
    // SortPersonnage, 2 in Equipement and 1 in SortListe.
    ASSERT_EQ(noms(s(u"Bob")), s(u"1,3,3,1,2,1"));

    // Another character's name, in another case: refused, nothing changed.
    nouveau = s(u"ALICE");
    // A snapshot of the stored data lets the refused rename be checked as changing nothing at all.
    const QStringList avant = disque();
    f.btnRenommer.clic();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte,
              s(u"Impossible de renommer vu que ce nouveau nom de personnage existe déjà"));
    EXPECT_EQ(dialogues.messages[0].titre, app->TitreApplication);
    EXPECT_EQ(disque(), avant);
    EXPECT_TRUE(fenetres.trouve(s(u"frmFichePerso")));

    // Bob to bob: only the case changes, no existence test, every table follows.
    nouveau = s(u"bob");
    f.btnRenommer.clic();
    EXPECT_EQ(noms(s(u"bob")), s(u"1,3,3,1,2,1"));
    EXPECT_EQ(noms(s(u"Bob")), s(u"0,0,0,0,0,0"));
    EXPECT_EQ(f.fldstrnom.Text(), s(u"bob"));
    // The list row selected after the rename shows the new name too, not only the name field.
    EXPECT_EQ(f.vsPerso.TextMatrix(f.vsPerso.SelectedRow(0), 0), s(u"bob"));
    EXPECT_FALSE(f.btnEnregistrer.Visible()) << "renaming does not switch to editing";
    EXPECT_FALSE(f.modifie()) << "the new name is stored: nothing to ask about on closing";
    EXPECT_FALSE(fenetres.trouve(s(u"frmFichePerso"))) << "the sheet closes";

    // An apostrophe goes through as a value.
    nouveau = s(u"Bob l'Ancien");
    f.btnRenommer.clic();
    // The count query builds its SQL by concatenation, so the apostrophe is doubled there; the
    // rename stored the name with a single apostrophe in every table.
    EXPECT_EQ(noms(s(u"Bob l''Ancien")), s(u"1,3,3,1,2,1"));

    // Cancelled: nothing changes.
    main = [](shell::Fenetre& d) { dynamic_cast<editor::frmRenommer&>(d).btnAnnuler.clic(); };
    f.btnRenommer.clic();
    // Annuler leaves the static new name empty, which the editor reads as nothing to rename.
    EXPECT_TRUE(editor::frmRenommer::m_strnouveaunom.isEmpty());
    EXPECT_EQ(noms(s(u"Bob l''Ancien")), s(u"1,3,3,1,2,1"));
}

// The list is in name order: a renamed character moves to its new place, its race with it, and stays the
// one selected and shown.
TEST_F(Commandes, RenommerRangeLePersonnageParNom) {
    // Carl (Elfe) joins Alice and Bob, so each rename has neighbours to be sorted between.
    personnage(s(u"Carl"), s(u"Elfe"));
    auto& f = editeBob();
    QString nouveau;
    main = [&](shell::Fenetre& d) {
        auto& r = dynamic_cast<editor::frmRenommer&>(d);
        r.fldstrNouveauNom.setText(nouveau);
        r.btnOk.clic();
    };
    // Each case renames the character renamed by the case before: Bob to Zoé, then Zoé to Aaron,
    // then Aaron to Bruno.
    const struct {
        const char16_t* nom;
        QStringList liste; // name and race, in order
        int ligne;
    } cas[] = {
        {u"Zoé", {s(u"Alice|Nain"), s(u"Carl|Elfe"), s(u"Zoé|Humain")}, 3},
        {u"Aaron", {s(u"Aaron|Humain"), s(u"Alice|Nain"), s(u"Carl|Elfe")}, 1},
        {u"Bruno", {s(u"Alice|Nain"), s(u"Bruno|Humain"), s(u"Carl|Elfe")}, 2},
    };
    // Zoé sorts last (row 3), Aaron first (row 1), Bruno between Alice and Carl (row 2); the race
    // Humain moves with the name each time.
    for (const auto& c : cas) {
        nouveau = s(c.nom);
        f.btnRenommer.clic();
        QStringList liste;
        for (int r = 1; r < f.vsPerso.Rows(); ++r)
            liste << f.vsPerso.TextMatrix(r, 0) + u'|' + f.vsPerso.TextMatrix(r, 1);
        EXPECT_EQ(liste, c.liste) << nouveau.toStdString();
        ASSERT_EQ(f.vsPerso.SelectedRows(), 1) << nouveau.toStdString();
        EXPECT_EQ(f.vsPerso.SelectedRow(0), c.ligne) << nouveau.toStdString();
        EXPECT_EQ(f.fldstrnom.Text(), nouveau);
        // The history grid keeps its four rows, so a rename does not reload or clear the levels
        // shown.
        EXPECT_EQ(f.vsHistoPerso.Rows(), 4) << "the levels shown stay";
        EXPECT_FALSE(f.modifie());
    }
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(Commandes, RenommageInterrompuNeChangeRien) {
    // The fifth table refuses: the four before it must keep the old name too.
    perso(s(u"CREATE TRIGGER refus BEFORE UPDATE ON Equipement BEGIN SELECT RAISE(ABORT, 'verrou'); END"));
    const QStringList avant = disque();
    auto& f = editeBob();
    main = [](shell::Fenetre& d) {
        auto& r = dynamic_cast<editor::frmRenommer&>(d);
        r.fldstrNouveauNom.setText(s(u"Robert"));
        r.btnOk.clic();
    };
    f.btnRenommer.clic();
    // The stored data equals the snapshot, so the updates to the earlier tables were undone along
    // with the failed one.
    EXPECT_EQ(disque(), avant);
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
    EXPECT_EQ(f.fldstrnom.Text(), s(u"Bob"));
}

TEST_F(Commandes, DialogueRenommer) {
    // The dialog is built and loaded directly, without the editor, to check its own controls.
    editor::frmRenommer r(*app);
    r.Form_Load();
    EXPECT_FALSE(r.btnOk.Enabled());
    // Two spaces still leave Ok disabled: only text that is not all blanks enables it.
    r.fldstrNouveauNom.setText(s(u"  "));
    EXPECT_FALSE(r.btnOk.Enabled()) << "blanks are no name";
    r.fldstrNouveauNom.setText(s(u" Bob "));
    EXPECT_TRUE(r.btnOk.Enabled());
    r.btnOk.clic();
    // The static value keeps the surrounding spaces; any trimming is left to the caller.
    EXPECT_EQ(editor::frmRenommer::m_strnouveaunom, s(u" Bob ")) << "kept as typed";
    EXPECT_EQ(r.fldstrNouveauNom.MaxLength(), 50);
    // Annuler is the dialog's cancel button, the one Escape presses.
    EXPECT_TRUE(r.btnAnnuler.Cancel);
}

TEST_F(Commandes, BackgroundEtHistorique) {
    // BackGround has a text and Histoire is Null, so the dialog's loading of both a value and a
    // Null is checked.
    perso(s(u"UPDATE Personnage SET BackGround = 'Né au nord', Histoire = NULL WHERE Nom = 'Bob'"));
    auto& f = editeBob();
    main = [](shell::Fenetre& d) {
        auto& b = dynamic_cast<editor::frmBackHist&>(d);
        EXPECT_EQ(b.fldstrbackground.Text(), s(u"Né au nord"));
        EXPECT_TRUE(b.fldstrhistorique.Text().isEmpty());
        EXPECT_TRUE(b.btnEnregistrer.Enabled());
        // Three spaces in background and a real history text: on saving, the blank text is stored
        // as Null while the other is stored as typed.
        b.fldstrbackground.setText(s(u"   "));
        b.fldstrhistorique.setText(s(u"A vaincu un dragon."));
        b.btnEnregistrer.clic();
    };
    f.btnBackground.clic();
    EXPECT_FALSE(fenetres.trouve(s(u"frmBackHist"))) << "closed after writing";
    EXPECT_EQ(lignes(s(u"SELECT BackGround, Histoire FROM Personnage WHERE Nom = 'Bob'")),
              QStringList{s(u"∅|A vaincu un dragon.")})
        << "a blank text is stored as Null";
    EXPECT_FALSE(f.btnEnregistrer.Visible()) << "written at once, not through the save";

    // A changed history closed with Fermer and answered Non is dropped: the stored Histoire stays
    // the text saved above.
    main = [](shell::Fenetre& d) {
        auto& b = dynamic_cast<editor::frmBackHist&>(d);
        b.fldstrhistorique.setText(s(u"Autre chose"));
        b.BtnFermer.clic();
    };
    dialogues.repondra(ui::mb::No);
    f.btnBackground.clic();
    EXPECT_EQ(lignes(s(u"SELECT Histoire FROM Personnage WHERE Nom = 'Bob'")),
              QStringList{s(u"A vaincu un dragon.")});

    // A character not saved yet has no row: the button says so instead of dropping the text.
    f.fldstrnom.setText(s(u"Personne"));
    main = [](shell::Fenetre& d) {
        auto& b = dynamic_cast<editor::frmBackHist&>(d);
        EXPECT_FALSE(b.btnEnregistrer.Enabled());
        EXPECT_FALSE(b.btnEnregistrer.ToolTipText().isEmpty());
        b.fldstrbackground.setText(s(u"Texte"));
        // Clicking anyway shows one message and keeps the window open; the hand then closes it
        // itself with Fermer.
        b.btnEnregistrer.clic(); // as if the button could still be pressed
        EXPECT_TRUE(b.Visible()) << "the text stays on screen";
        b.BtnFermer.clic();
    };
    dialogues.messages.clear();
    f.btnBackground.clic();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith(s(u"Le personnage n'est pas encore enregistré")));
    // No Personnage row is created for the unsaved name.
    EXPECT_EQ(compte(s(u"Personnage"), s(u"Nom"), s(u"Personne")), 0);
}

TEST_F(Commandes, EntrerDansUnChampSelectionneSonTexte) {
    auto& f = editeBob();
    // Name, age and god boxes each select their whole text on focus: start 0, length 3 for "abc",
    // whatever the caret was before.
    for (ui::TextBox* t : {&f.fldstrnom, &f.fldnAge, &f.fldstrdieu}) {
        t->setText(s(u"abc"));
        t->setSelStart(1);
        t->GotFocus();
        EXPECT_EQ(t->SelStart(), 0) << t->Name().toStdString();
        EXPECT_EQ(t->SelLength(), 3) << t->Name().toStdString();
    }
}

// Gold typed after a Tab leaves the editor browsing, yet it is an edit: picking another character,
// "Ajouter" and F9 ask about it before the fields are filled again or cleared, as closing does.
enum class Chemin { AutrePersonnage, Ajouter, F9 };

struct CasChemin {
    const char* nom;
    Chemin chemin;
    bool tape;   // 777 typed in Bob's gold box
    int reponse; // to the question; 0: no question
    bool reste;  // Bob and his typed gold stay on screen
    bool stocke; // 777 is Bob's stored gold
};

// The shared fixture with one CasChemin per test instance.
class CheminEditeur : public Commandes, public ::testing::WithParamInterface<CasChemin> {};

TEST_P(CheminEditeur, LesModificationsSontDemandeesAvantDeQuitterBob) {
    const CasChemin& c = GetParam();
    auto& f = editeBob();
    // saisie types into the box, unlike setText; the editor nevertheless stays browsing, as the
    // assertion below requires.
    if (c.tape) f.fldnTotalPo.saisie(s(u"777"));
    ASSERT_FALSE(f.btnEnregistrer.Visible()) << "still browsing";
    // Whenever the add dialog is shown, it picks Option1 and confirms, giving the blank new
    // character that the Ajouter and F9 cases expect when they do not stay on Bob.
    main = [](shell::Fenetre& d) {
        auto& a = dynamic_cast<editor::frmAjouter&>(d);
        a.Option1.clic();
        a.btnOk.clic();
    };
    dialogues.messages.clear();
    // An answer is queued only for cases that expect the question; cases without typed gold must
    // show no message at all.
    if (c.reponse) dialogues.repondra(c.reponse);
    switch (c.chemin) {
    case Chemin::AutrePersonnage:
        choisit(s(u"Alice"));
        f.vsPerso.clic(); // a click on a row raises both events
        break;
    case Chemin::Ajouter:
        f.btnAjouter.clic();
        break;
    case Chemin::F9: {
        int code = editor::touche::F9;
        f.KeyDown(code, 0);
        break;
    }
    }
    if (c.reponse) {
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].texte,
                  s(u"Les modifications du personnage Bob ne sont pas enregistrées.\r\n"
                    u"Voulez-vous les enregistrer ?"));
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::YesNoCancel | ui::mb::Question);
    } else
        EXPECT_TRUE(dialogues.messages.empty());
    // Annuler keeps Bob, the typed 777, the modified state and Bob's row selected in the list,
    // even after Alice was clicked.
    if (c.reste) {
        EXPECT_EQ(f.fldstrnom.Text(), s(u"Bob"));
        EXPECT_EQ(f.fldnTotalPo.Text(), s(u"777"));
        EXPECT_TRUE(f.modifie());
        ASSERT_EQ(f.vsPerso.SelectedRows(), 1);
        EXPECT_EQ(f.vsPerso.TextMatrix(f.vsPerso.SelectedRow(0), 0), s(u"Bob")) << "the list back on Bob";
    } else if (c.chemin == Chemin::AutrePersonnage) {
        EXPECT_EQ(f.fldstrnom.Text(), s(u"Alice"));
        EXPECT_FALSE(f.modifie());
    } else {
        EXPECT_EQ(f.fldstrnom.Text(), QString()) << "a new character";
        EXPECT_EQ(f.fldnTotalPo.Text(), QString());
        EXPECT_TRUE(f.btnEnregistrer.Visible());
    }
    // The stored gold is read straight from the base: 777 only after Oui, otherwise Bob's original
    // 12.5.
    auto rs = app->BasePerso->openRecordset(s(u"select totalpo from Personnage where nom='Bob'"));
    EXPECT_EQ(rs->field(0).toDouble(), c.stocke ? 777.0 : 12.5);
}

// For example, AutreAnnuler types 777, answers Annuler and expects Bob to stay with the stored
// gold still 12.5; AutreOui expects Alice shown and 777 stored.
const CasChemin casChemin[] = {
    {"AutreSansModification", Chemin::AutrePersonnage, false, 0, false, false},
    {"AutreOui", Chemin::AutrePersonnage, true, ui::mb::Yes, false, true},
    {"AutreNon", Chemin::AutrePersonnage, true, ui::mb::No, false, false},
    {"AutreAnnuler", Chemin::AutrePersonnage, true, ui::mb::Cancel, true, false},
    {"AjouterSansModification", Chemin::Ajouter, false, 0, false, false},
    {"AjouterOui", Chemin::Ajouter, true, ui::mb::Yes, false, true},
    {"AjouterNon", Chemin::Ajouter, true, ui::mb::No, false, false},
    {"AjouterAnnuler", Chemin::Ajouter, true, ui::mb::Cancel, true, false},
    {"F9Oui", Chemin::F9, true, ui::mb::Yes, false, true},
    {"F9Annuler", Chemin::F9, true, ui::mb::Cancel, true, false},
};
// Each instance is named after its case, so a failure reports which path and answer failed.
INSTANTIATE_TEST_SUITE_P(Chemins, CheminEditeur, ::testing::ValuesIn(casChemin),
                         [](const auto& info) { return std::string(info.param.nom); });

// The background window asks about its unsaved texts at "Fermer" (Escape presses it) and at its close box:
// Oui stores them, Non drops them, Annuler keeps the window with the texts.
struct CasBackground {
    const char* nom;
    bool croix;
    bool tape;
    int reponse; // 0: no question
    bool ferme;
    const char* stocke;
};

class BackgroundFermeture : public Commandes, public ::testing::WithParamInterface<CasBackground> {};

TEST_P(BackgroundFermeture, LesTextesNonEnregistresSontDemandes) {
    const CasBackground& c = GetParam();
    // Histoire starts as "Né au nord", so a dropped text is seen as that value remaining.
    perso(s(u"UPDATE Personnage SET Histoire = 'Né au nord' WHERE Nom = 'Bob'"));
    auto& f = editeBob();
    bool ouverte = true;
    QString texte;
    // The whole close attempt happens inside the modal dialog, while it is still shown.
    main = [&](shell::Fenetre& d) {
        auto& b = dynamic_cast<editor::frmBackHist&>(d);
        if (c.tape) b.fldstrhistorique.saisie(s(u"A vaincu un dragon."));
        // Messages are cleared here so the count checked later holds only questions asked by the
        // close attempt and the cleanup.
        dialogues.messages.clear();
        if (c.reponse) dialogues.repondra(c.reponse);
        if (c.croix) {
            // What the host does with a dialog's close box: QueryUnload, then its cancelling button.
            int annule = 0;
            b.QueryUnload(annule);
            if (annule == 0) b.BtnFermer.clic();
        } else
            b.BtnFermer.clic();
        // The dialog is still open if the registry still returns this very window under its name.
        ouverte = fenetres.trouve(s(u"frmBackHist")) == &b;
        texte = b.fldstrhistorique.Text();
        // A dialog left open by Annuler is closed with Non, dropping the text, so the modal call
        // returns and the stored value stays the case's expected one.
        if (ouverte) {
            dialogues.repondra(ui::mb::No);
            b.BtnFermer.clic();
        }
    };
    f.btnBackground.clic();
    // Collecting unloaded windows lets the final check find no frmBackHist left.
    fenetres.ramasse();
    // At least one message, not exactly one, because the Annuler cases get asked a second time by
    // the cleanup close.
    ASSERT_EQ(dialogues.messages.size() >= 1, c.reponse != 0);
    if (c.reponse) {
        EXPECT_EQ(dialogues.messages[0].texte,
                  s(u"Les modifications du background et de l’historique de Bob ne sont pas enregistrées.\r\n"
                    u"Voulez-vous les enregistrer ?"));
    }
    // The window closes on Oui, Non or no question, and stays open only on Annuler, by either way
    // of closing.
    EXPECT_EQ(!ouverte, c.ferme);
    if (!c.ferme) {
        EXPECT_EQ(texte, s(u"A vaincu un dragon.")) << "the user stays with the text";
    }
    EXPECT_EQ(lignes(s(u"SELECT Histoire FROM Personnage WHERE Nom = 'Bob'")),
              QStringList{QString::fromUtf8(c.stocke)});
    EXPECT_EQ(fenetres.trouve(s(u"frmBackHist")), nullptr);
}

// For example, CroixOui stores the typed text through the close box path, while FermerAnnuler
// keeps both the window and the old "Né au nord".
const CasBackground casBackground[] = {
    {"FermerSansModification", false, false, 0, true, "Né au nord"},
    {"FermerOui", false, true, ui::mb::Yes, true, "A vaincu un dragon."},
    {"FermerNon", false, true, ui::mb::No, true, "Né au nord"},
    {"FermerAnnuler", false, true, ui::mb::Cancel, false, "Né au nord"},
    {"CroixOui", true, true, ui::mb::Yes, true, "A vaincu un dragon."},
    {"CroixNon", true, true, ui::mb::No, true, "Né au nord"},
    {"CroixAnnuler", true, true, ui::mb::Cancel, false, "Né au nord"},
};
INSTANTIATE_TEST_SUITE_P(Chemins, BackgroundFermeture, ::testing::ValuesIn(casBackground),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace testediteur
