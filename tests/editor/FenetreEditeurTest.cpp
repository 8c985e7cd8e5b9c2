// The editor window: its lists, modes, keys, stacked buttons, position and the two small procedures.
#include "Editeur.h"

#include "platform/ini/ProfileFile.h"
#include "shell/Aides.h"
#include "shell/Systeme.h"
#include "shell/frmMain.h"

namespace testediteur {
namespace {

// Copies every entry of a combo in index order, so that a whole list can be compared in one check.
QStringList elements(const ui::ComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.ListCount(); ++i)
        l << c.List(i);
    return l;
}

using Fenetre = Editeur;

// Every list is checked right after ouvre(), so the window fills them when it opens.
TEST_F(Fenetre, ListesDeChoixLuesDesRegles) {
    auto& f = ouvre();
    EXPECT_EQ(f.Caption(), s(u"Gestion personnages"));
    // Affichage False only: True and Null both hide a class, and the list ends with "|".
    EXPECT_EQ(f.vsHistoPerso.ColComboList(1), s(u"Guerrier|Magicien|Prêtre|"));
    EXPECT_EQ(elements(f.CmbRace), (QStringList{s(u"Ghaele"), s(u"Humain"), s(u"Nain")}));
    EXPECT_EQ(f.CmbRace.ItemData(2), 7) << "item data is the race's number";
    // The archetype, alignment, artisanat, domain and forbidden-school lists start with a blank
    // entry; the profession, shugenja, elu, sorcier and totem lists do not.
    EXPECT_EQ(elements(f.Cmbarchetype), (QStringList{QString(), s(u"Demi-dragon"), s(u"Zombi")}));
    EXPECT_EQ(elements(f.CmbAlignement),
              (QStringList{QString(), s(u"Loyal Bon"), s(u"Neutre"), s(u"Chaotique Mauvais")}))
        << "alignments in their own order";
    EXPECT_EQ(elements(f.CmbProfession(3)), (QStringList{s(u"Marin"), s(u"Soldat")}));
    EXPECT_EQ(elements(f.CmbArtisanat(2)), (QStringList{QString(), s(u"Alchimie"), s(u"Forge")}));
    EXPECT_EQ(elements(f.CmbShugenja(0)), (QStringList{s(u"Terre"), s(u"Air"), s(u"Feu"), s(u"Eau")}));
    EXPECT_EQ(elements(f.CmbShugenja(1)), QStringList{s(u"Phénix")});
    EXPECT_EQ(elements(f.CmbElu(2)), (QStringList{s(u"Acide"), s(u"Feu")}));
    EXPECT_EQ(elements(f.CmbSorcier(1)), (QStringList{s(u"Acide"), s(u"Feu")}));
    EXPECT_EQ(elements(f.CmbDragonTotem), (QStringList{s(u"Bleu"), s(u"Rouge")}));
    // The spell-list columns from "Air" up to "Composantes", after a blank.
    EXPECT_EQ(elements(f.cmbDomaine(3)), (QStringList{QString(), s(u"Air"), s(u"Feu")}));
    EXPECT_EQ(elements(f.CmbEcoleSpecialisation).size(), 10);
    EXPECT_EQ(elements(f.CmbEcole_interdite(0)),
              (QStringList{QString(), s(u"Evocation"), s(u"Invocation"), s(u"Nécromancie"), s(u"Illusion"),
                           s(u"Transmutation"), s(u"Abjuration"), s(u"Enchantement")}));
    // In the equipment grid, column 2 is hidden and column 4 is edited through an Oui/Non combo;
    // the level grid has 32 columns, with 10 and 31 hidden and 9 shown.
    EXPECT_TRUE(f.vsEquip.ColHidden(2));
    EXPECT_EQ(f.vsEquip.ColComboList(4), s(u"Oui|Non"));
    EXPECT_EQ(f.vsHistoPerso.Cols(), 32);
    EXPECT_TRUE(f.vsHistoPerso.ColHidden(10) && f.vsHistoPerso.ColHidden(31) && !f.vsHistoPerso.ColHidden(9));
}

// A domain or an energy whose key reads badly shows its French name; the box keeps the key.
TEST_F(Fenetre, DomainesEtEnergiesSousLeurNomFrancais) {
    // The display-name column and the Domaines table are added to the rules base before ouvre(),
    // so the window sees them. Guerison shows as Guérison, Air, whose display name is NULL, shows
    // its key, and Feu shows as it is; Text always returns the key.
    app->BaseRegles->execute(s(u"ALTER TABLE energie ADD COLUMN NomAffiche VARCHAR(50)"));
    app->BaseRegles->execute(s(u"INSERT INTO energie VALUES ('Electricite', 'Electricité')"));
    app->BaseRegles->execute(s(u"CREATE TABLE Domaines (Nom VARCHAR(50) COLLATE JET, NomAffiche VARCHAR(50))"));
    app->BaseRegles->execute(s(u"INSERT INTO Domaines VALUES ('Guerison', 'Guérison'), ('Air', NULL)"));
    auto& f = ouvre();
    struct Cas {
        ui::ComboBox* boite;
        const char16_t *cle, *affiche;
    };
    for (const Cas& c : {Cas{&f.cmbDomaine(0), u"Guerison", u"Guérison"}, Cas{&f.cmbDomaine(3), u"Air", u"Air"},
                         Cas{&f.CmbElu(1), u"Electricite", u"Electricité"},
                         Cas{&f.CmbSorcier(0), u"Electricite", u"Electricité"},
                         Cas{&f.CmbSorcier(1), u"Feu", u"Feu"}}) {
        // Each box is selected by its key.
        shell::SelectionneCombo(*c.boite, s(c.cle));
        EXPECT_EQ(c.boite->Text(), s(c.cle));
        EXPECT_EQ(c.boite->TexteAffiche(), s(c.affiche));
    }
}

// With no character, the list has only its header row and nothing is selected, so only Fermer and
// Ajouter are shown.
TEST_F(Fenetre, ListeVideRienDeSelectionne) {
    auto& f = ouvre();
    EXPECT_EQ(f.vsPerso.Rows(), 1);
    EXPECT_EQ(f.vsPerso.SelectedRows(), 0);
    EXPECT_FALSE(f.personnageCharge());
    EXPECT_TRUE(f.BtnFermer.Visible() && f.btnAjouter.Visible());
    EXPECT_FALSE(f.btnSupprimer.Visible() || f.btnBackground.Visible() || f.btnRenommer.Visible() ||
                 f.btnEnregistrer.Visible() || f.btnAnnuler.Visible());
}

// Sorting ignores case: lowercase alix comes first, ahead of Bob, and Zoé is last on row 3 below
// the header. Column 1 shows the race, while columns 2 and 58 are hidden.
TEST_F(Fenetre, ListeDeTousLesPersonnagesParNom) {
    personnage(s(u"Zoé"));
    personnage(s(u"alix"), s(u"Nain"), true);
    personnage(s(u"Bob"));
    auto& f = ouvre();
    ASSERT_EQ(f.vsPerso.Rows(), 4) << "excluded characters are listed too";
    EXPECT_EQ(f.vsPerso.TextMatrix(1, 0), s(u"alix"));
    EXPECT_EQ(f.vsPerso.TextMatrix(1, 1), s(u"Nain"));
    EXPECT_EQ(f.vsPerso.TextMatrix(3, 0), s(u"Zoé"));
    EXPECT_EQ(f.vsPerso.Cols(), 59);
    EXPECT_EQ(f.vsPerso.TextMatrix(0, 0), s(u"Nom"));
    EXPECT_EQ(f.vsPerso.TextMatrix(0, 58), s(u"OrdreShugenja"));
    EXPECT_FALSE(f.vsPerso.ColHidden(1));
    EXPECT_TRUE(f.vsPerso.ColHidden(2) && f.vsPerso.ColHidden(58));
    EXPECT_TRUE(f.vsPerso.IsSelected(1)) << "without the character list the first character is chosen";
    EXPECT_EQ(f.fldstrnom.Text(), s(u"alix"));
}

TEST_F(Fenetre, ModesEtBoutonsEmpiles) {
    personnage(s(u"Bob"));
    auto& f = ouvre();
    ASSERT_TRUE(f.personnageCharge());
    // Timers are advanced before the browsing layout is checked, whereas the editing layout below
    // is checked with no advance.
    minuteries.avance(100);
    // Browsing: five buttons side by side from Fermer's place, 40 twips apart.
    const std::vector<ui::CommandButton*> parcours{&f.BtnFermer, &f.btnAjouter, &f.btnSupprimer,
                                                   &f.btnBackground, &f.btnRenommer};
    for (std::size_t i = 0; i < parcours.size(); ++i) {
        EXPECT_TRUE(parcours[i]->Visible());
        // Button i sits at i × 1735, which is its width of 1695 plus a 40-twip gap, so Renommer,
        // the fifth button, is at 4 × 1735 = 6940.
        EXPECT_EQ(parcours[i]->Left(), int(i) * 1735) << parcours[i]->Name().toStdString();
        EXPECT_EQ(parcours[i]->Width(), 1695);
    }
    EXPECT_TRUE(f.vsPerso.Enabled());

    // Typing in a field is the change that switches the window to editing here.
    f.fldstrdieu.saisie(s(u"Pélor"));
    EXPECT_FALSE(f.vsPerso.Enabled()) << "a change switches to editing";
    for (ui::CommandButton* b : parcours)
        EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
    ASSERT_TRUE(f.btnEnregistrer.Visible() && f.btnAnnuler.Visible());
    EXPECT_EQ(f.btnEnregistrer.Left(), 0) << "re-stacked at once";
    EXPECT_EQ(f.btnAnnuler.Left(), 1735);

    // Escape while editing cancels: the stored character comes back, browsing again.
    int code = editor::touche::Echap;
    // KeyDown takes the code as a variable, which is set again before the second press.
    f.KeyDown(code, 0);
    EXPECT_EQ(f.fldstrdieu.Text(), QString());
    EXPECT_TRUE(f.vsPerso.Enabled());
    EXPECT_TRUE(f.BtnFermer.Visible());
    ASSERT_NE(fenetres.trouve(s(u"frmGestPerso")), nullptr);
    // Escape while browsing closes the window.
    code = editor::touche::Echap;
    f.KeyDown(code, 0);
    EXPECT_EQ(fenetres.trouve(s(u"frmGestPerso")), nullptr);
}

// While RemplissageEnCours is set, a text change followed by Modifperso leaves the window
// browsing; the flag is cleared before the gold checks.
TEST_F(Fenetre, ChangementsPendantLeRemplissageNeBasculentPas) {
    personnage(s(u"Bob"));
    auto& f = ouvre();
    f.RemplissageEnCours = true;
    f.fldstrnom.setText(s(u"Autre"));
    f.Modifperso();
    EXPECT_TRUE(f.BtnFermer.Visible());
    EXPECT_TRUE(f.vsPerso.Enabled());
    f.RemplissageEnCours = false;
    // Gold switches on a click, not on a change of its text.
    f.fldnTotalPo.setText(s(u"12"));
    EXPECT_TRUE(f.BtnFermer.Visible());
    f.fldnTotalPo.Click();
    EXPECT_FALSE(f.BtnFermer.Visible());
}

TEST_F(Fenetre, TouchesSelonLesBoutons) {
    personnage(s(u"Bob"));
    auto& f = ouvre();
    int supprimer = 0, ajouter = 0, enregistrer = 0, niveau = 0, objet = 0;
    // Only Supprimer loses its own handlers, so F10 is counted without deleting Bob; the other
    // buttons keep their handlers beside the counters.
    f.btnSupprimer.Click.disconnectAll();
    f.btnSupprimer.Click.connect([&] { ++supprimer; });
    f.btnAjouter.Click.connect([&] { ++ajouter; });
    f.btnEnregistrer.Click.connect([&] { ++enregistrer; });
    f.btnNivInserer.Click.connect([&] { ++niveau; });
    f.btnEquipInserer(0).Click.connect([&] { ++objet; });
    auto appuie = [&](int touche) {
        int code = touche;
        f.KeyDown(code, 0);
    };
    // The keys and the counters are listed in matching order. While browsing, F5 triggers no save,
    // while the other four keys each fire once, giving 0, 1, 1, 1, 1.
    for (int t : {editor::touche::F5, editor::touche::F9, editor::touche::F10, editor::touche::F7,
                  editor::touche::F8})
        appuie(t);
    EXPECT_EQ((std::vector<int>{enregistrer, ajouter, supprimer, niveau, objet}),
              (std::vector<int>{0, 1, 1, 1, 1}));
    // In editing, add and delete are hidden and level insert is now disabled, so only F5 and F8
    // act again: save goes to 1 and object to 2.
    f.Modifperso();
    f.btnNivInserer.setEnabled(false);
    for (int t : {editor::touche::F5, editor::touche::F9, editor::touche::F10, editor::touche::F7,
                  editor::touche::F8})
        appuie(t);
    EXPECT_EQ((std::vector<int>{enregistrer, ajouter, supprimer, niveau, objet}),
              (std::vector<int>{1, 1, 1, 1, 2}));

    int tab = 0;
    f.tabDemande.connect([&] { ++tab; });
    // Enter emits tabDemande.
    appuie(editor::touche::Entree);
    EXPECT_EQ(tab, 1) << "Enter moves on as Tab does";
    // The refused save above opened the cell at fault; with no cell editor open the window keeps both keys.
    f.vsHistoPerso.annuleEdition();
    f.vsEquip.annuleEdition();
    // KeyPress takes in 13 and 27 by setting them to 0, and lets a letter through unchanged.
    for (int a : {13, 27}) {
        int ascii = a;
        f.KeyPress(ascii);
        EXPECT_EQ(ascii, 0) << a;
    }
    int lettre = 'a';
    f.KeyPress(lettre);
    EXPECT_EQ(lettre, 'a');
}

TEST_F(Fenetre, PositionSur32Bits) {
    {
        auto& f = ouvre();
        // 40000 does not fit in 16 bits; the ini keeps POS_X whole and the next opening puts the
        // window back at 40000, 1200. Each f lives inside its own block, because decharge and
        // ramasse take that window away.
        f.Left = 40000; // past 16 bits
        f.Top = 1200;
        fenetres.decharge(s(u"frmGestPerso"));
        fenetres.ramasse();
    }
    EXPECT_EQ(ini::readKey(app->CheminIni, s(u"frmGestPerso"), s(u"POS_X"), QString()), s(u"40000"));
    {
        auto& f = ouvre();
        EXPECT_EQ(f.Left, 40000);
        EXPECT_EQ(f.Top, 1200);
        f.Left = 0; // never stored: the last place stays
        fenetres.decharge(s(u"frmGestPerso"));
        fenetres.ramasse();
    }
    EXPECT_EQ(ouvre().Left, 40000);
    EXPECT_TRUE(dialogues.messages.empty());
}

// For the inputs −2 to 2, the target gets the negated value and the source keeps its text; the
// other inputs here (3, 99999, abc, empty) set both fields to 0. The target is reset to 7 each
// time to show that it is always overwritten.
TEST_F(Fenetre, InverseCarac) {
    struct Cas {
        const char16_t* source;
        const char16_t* cible;
        const char16_t* sourceApres;
    };
    const Cas cas[] = {{u"-2", u"2", u"-2"}, {u"2", u"-2", u"2"}, {u"1", u"-1", u"1"},
                       {u"-1", u"1", u"-1"}, {u"0", u"0", u"0"},  {u"3", u"0", u"0"},
                       {u"abc", u"0", u"0"}, {u"", u"0", u"0"},   {u"99999", u"0", u"0"}};
    auto& f = ouvre();
    for (const Cas& c : cas) {
        f.fldnBeaute.setText(s(c.source));
        f.fldnAge.setText(s(u"7"));
        f.InverseCarac(f.fldnBeaute, f.fldnAge);
        EXPECT_EQ(f.fldnAge.Text(), s(c.cible)) << QString::fromUtf16(c.source).toStdString();
        EXPECT_EQ(f.fldnBeaute.Text(), s(c.sourceApres)) << QString::fromUtf16(c.source).toStdString();
        EXPECT_FALSE(f.RemplissageEnCours);
    }
    EXPECT_TRUE(dialogues.messages.empty());
    f.RemplissageEnCours = true;
    f.fldnBeaute.setText(s(u"1"));
    f.InverseCarac(f.fldnBeaute, f.fldnAge);
    // fldnAge still holds the 0 left by the last case, rather than the −1 that a call would give.
    EXPECT_EQ(f.fldnAge.Text(), s(u"0")) << "does nothing while the window fills itself";
}

// Each group of class-specific combos, from the classes in the level grid and the race.
TEST_F(Fenetre, SeptGroupesDeChamps) {
    // Each case fills the level grid with its classes and sets the race, then checks which of the
    // seven groups ActiveChampsClasse enables; for example, the Ghaele race alone enables group 2.
    struct Cas {
        std::vector<const char16_t*> classes;
        const char16_t* race;
        std::vector<int> groupes; // enabled groups, 1..7
    };
    const Cas cas[] = {
        {{}, u"Ghaele", {2}},
        {{}, u"Humain", {}},
        {{u"magicien"}, u"Humain", {1}},
        {{u"prêtre"}, u"Humain", {}},
        {{u"Prêtre", u"Magicien elfe"}, u"Humain", {1, 2}},
        {{u"druide", u"Prêtre cloîtré", u"Croisé divin"}, u"Humain", {2}},
        {{u"Elu divin"}, u"Humain", {3}},
        {{u"Savant élémentaire"}, u"Humain", {4}},
        {{u"savant élémentaire", u"sorcier"}, u"Humain", {4}},
        {{u"Wujen"}, u"Humain", {5}},
        {{u"Shugenja"}, u"Humain", {6}},
        {{u"Dragon shaman", u"Incantatrixe"}, u"Humain", {1, 7}},
    };
    auto& f = ouvre();
    const std::vector<std::vector<ui::ComboBox*>> groupes{
        {&f.CmbEcoleSpecialisation, &f.CmbEcole_interdite(0), &f.CmbEcole_interdite(3)},
        {&f.cmbDomaine(0), &f.cmbDomaine(3)},
        {&f.CmbElu(0), &f.CmbElu(2)},
        {&f.CmbSorcier(0), &f.CmbSorcier(1)},
        {&f.CmbWujen},
        {&f.CmbShugenja(0), &f.CmbShugenja(1)},
        {&f.CmbDragonTotem}};
    for (const Cas& c : cas) {
        // Row 0 is the header, so n classes take rows 1 to n, with each class name in column 1.
        f.vsHistoPerso.setRows(1 + int(c.classes.size()));
        for (std::size_t i = 0; i < c.classes.size(); ++i)
            f.vsHistoPerso.setTextMatrix(int(i) + 1, 1, s(c.classes[i]));
        // Every combo is first put on its last entry, so one that ActiveChampsClasse clears shows
        // a ListIndex of −1.
        for (const auto& g : groupes)
            for (ui::ComboBox* cb : g)
                cb->setListIndex(cb->ListCount() - 1);
        f.CmbRace.setText(s(c.race));
        f.ActiveChampsClasse();
        for (std::size_t g = 0; g < groupes.size(); ++g) {
            const bool actif = std::find(c.groupes.begin(), c.groupes.end(), int(g) + 1) != c.groupes.end();
            for (ui::ComboBox* cb : groupes[g]) {
                EXPECT_EQ(cb->Enabled(), actif)
                    << cb->nomComplet().toStdString() << " " << s(c.race).toStdString();
                // An enabled group keeps its value; a disabled one is cleared.
                EXPECT_EQ(cb->ListIndex() >= 0, actif) << cb->nomComplet().toStdString();
            }
        }
    }
}

} // namespace
} // namespace testediteur

namespace testediteur {
namespace {

// The main window's "&Gestion des personnages" is enabled once the editor is part of the program, and
// opens it; switching the characters database unloads it.
TEST_F(Editeur, OuvertParLeMenuPrincipal) {
    personnage(s(u"Bob"));
    // The factory lambda captures systeme by reference, and systeme lives until the end of the
    // test.
    shell::SystemeEnregistre systeme;
    fenetres.enregistre(s(u"frmMain"),
                        [&] { return std::make_unique<shell::frmMain>(*app, fenetres, systeme, QString()); });
    // charge builds frmMain through the factory registered just above.
    auto& principale = fenetres.charge<shell::frmMain>(s(u"frmMain"));
    EXPECT_TRUE(principale.IDM_GESTION_PERSO.Enabled());
    principale.IDM_GESTION_PERSO.clic();
    auto* f = fenetres.trouve<editor::frmGestPerso>(s(u"frmGestPerso"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->fldstrnom.Text(), s(u"Bob"));
    // Opening perso.db as the characters database unloads the editor, so the lookup finds nothing.
    principale.OuvreBase(b.chemin(s(u"perso.db")));
    EXPECT_EQ(fenetres.trouve(s(u"frmGestPerso")), nullptr);
}

} // namespace
} // namespace testediteur
