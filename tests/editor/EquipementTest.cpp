// Adding, buying and selling equipment: the item picker and the sale dialog working on the editor.
#include "Editeur.h"

#include "editor/FrmLstArticle.h"
#include "editor/Montants.h"
#include "editor/frmVendre.h"
#include "platform/vb/Conversions.h"
#include "support/Decimales.h"

#include <stdexcept>

namespace testediteur {
namespace {

// Fixture for the equipment tests: after the common editor setup it stocks the catalogue and gives
// Bob 100 gold and three equipment lines, so every test starts from grid rows 1 to 3 (wand,
// daggers, Babiole) and a purchase lands on row 4.
class Equipement : public Editeur {
protected:
    void SetUp() override {
        Editeur::SetUp();
        // The wand lists 750 with CHARGE 50, while Corde and Dague have no charge; Babiole, given
        // to Bob below, is absent from Objets, which is what ObjetHorsCatalogueAPrixNul relies on.
        perso(s(uR"(INSERT INTO Objets (NomObjet, GroupeObjet, CoutTotal, CHARGE, Description) VALUES
  ('Corde', 'Matériel', 10, NULL, 'Quinze mètres.'), ('Baguette de feu', 'Baguette', 750, 50, 'Boules de feu.'),
  ('Dague', 'Arme', 2, NULL, NULL))"));
        personnage(s(u"Bob"));
        // The update and the equipment rows both name Bob, so they come after personnage has
        // created him.
        perso(s(u"UPDATE Personnage SET TotalPo = 100 WHERE Nom = 'Bob'"));
        // Pos 1 to 3 become grid rows 1 to 3. The wand carries 20 of its 50 charges, which
        // BaguetteProrataDesCharges turns into a price; the daggers count 5 (Multiple), which the
        // sale tests split; Babiole has SurPersonnage 0, unlike the other two.
        perso(s(u"INSERT INTO Equipement (NomObjet, personnage, Pos, Place, Type, Charge, SurPersonnage, "
                u"Multiple) "
                u"VALUES ('Baguette de feu', 'Bob', 1, 4, 'Baguette', 20, -1, 1), "
                u"('Dague', 'Bob', 2, NULL, 'Arme', NULL, -1, 5), ('Babiole', 'Bob', 3, NULL, 'Divers', "
                u"NULL, 0, 2)"));
    }
    // f() dereferences the lookup, so it is only called after ouvre(); picker() and vente() return
    // null once their window is gone, which the tests use to check that a button closed it.
    editor::frmGestPerso& f() { return *fenetres.trouve<editor::frmGestPerso>(s(u"frmGestPerso")); }
    editor::FrmLstArticle* picker() { return fenetres.trouve<editor::FrmLstArticle>(s(u"FrmLstArticle")); }
    editor::frmVendre* vente() { return fenetres.trouve<editor::frmVendre>(s(u"frmVendre")); }
    // Opens the picker as the button of that index does and picks the catalogue row of that item.
    editor::FrmLstArticle& choisitArticle(int index, const QString& nom) {
        // Index 1 opens the picker to buy, with its price field enabled; index 0 adds the item for
        // free with that field disabled, as the tests below check.
        f().btnEquipInserer(index).clic();
        if (!picker()) throw std::runtime_error("the item picker did not open");
        editor::FrmLstArticle& p = *picker();
        const int r = p.FGarticle.FindRow(nom, 1, 0);
        // Choosing the row fills the price and description fields from the catalogue, which the
        // tests read straight after.
        p.FGarticle.setRow(r);
        return p;
    }
    // Starts the sale of an equipment row.
    editor::frmVendre& vend(int ligne) {
        // The sale dialog works on the grid row that is selected when Enlever is clicked.
        f().vsEquip.setRow(ligne);
        f().btnEquipEnlever.clic();
        if (!vente()) throw std::runtime_error("the sale dialog did not open");
        return *vente();
    }
    // Gathers the text of every message box shown so far, so a failing check can print them.
    QStringList messages() {
        QStringList l;
        for (const auto& m : dialogues.messages)
            l << m.texte;
        return l;
    }
};

// 100 gold minus 3 × 10 leaves 70. The new line is row 4 of 5 rows (header, three seeded lines,
// then the purchase); a free copy of the same item then goes to row 5 and the gold stays at 70.
TEST_F(Equipement, AcheterTroisADixLaisseSoixanteDix) {
    ouvre();
    auto& p = choisitArticle(1, s(u"Corde"));
    EXPECT_EQ(p.Caption(), s(u"Liste des objets"));
    EXPECT_TRUE(p.fldnPrixUnitaire.Enabled());
    EXPECT_EQ(p.fldnPrixUnitaire.Text(), s(u"10")) << "the price follows the list";
    EXPECT_EQ(p.fldstrdescription.Text(), s(u"Quinze mètres."));
    EXPECT_TRUE(p.FGarticle.ColHidden(4));
    // The insert button's click alone switches the editor to editing, before OK is pressed.
    EXPECT_FALSE(f().BtnFermer.Visible()) << "adding a row switches to editing";
    p.fldnNombre.setText(s(u"3"));
    p.BtnOK.clic();
    EXPECT_EQ(picker(), nullptr) << "OK closes the picker";
    EXPECT_EQ(f().fldnTotalPo.Text(), s(u"70"));
    ASSERT_EQ(f().vsEquip.Rows(), 5);
    const QStringList attendu{s(u"Corde"), s(u"Matériel"), QString(), QString(), s(u"Oui"), s(u"3")};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(f().vsEquip.TextMatrix(4, c), attendu[c]) << c;

    // The same item added for free: the price shows but is not taken.
    auto& libre = choisitArticle(0, s(u"Corde"));
    EXPECT_FALSE(libre.fldnPrixUnitaire.Enabled());
    libre.fldnNombre.setText(s(u"3"));
    libre.BtnOK.clic();
    EXPECT_EQ(f().fldnTotalPo.Text(), s(u"70"));
    EXPECT_EQ(f().vsEquip.TextMatrix(5, 0), s(u"Corde"));
    EXPECT_TRUE(dialogues.messages.empty());
}

// With no row chosen, the picker starts on row 1, which holds the wand rather than Corde, the
// first one inserted. OK then buys one wand at 750, and 100 − 750 gives −650.
TEST_F(Equipement, OkAussitotAchetePremierArticleASonPrix) {
    ouvre();
    f().btnEquipInserer(1).clic();
    auto& p = *picker();
    EXPECT_EQ(p.FGarticle.Row(), 1);
    EXPECT_EQ(p.fldnPrixUnitaire.Text(), s(u"750"));
    EXPECT_EQ(p.fldstrdescription.Text(), s(u"Boules de feu."));
    p.BtnOK.clic();
    EXPECT_EQ(f().vsEquip.TextMatrix(4, 0), s(u"Baguette de feu"));
    EXPECT_EQ(f().fldnTotalPo.Text(), s(u"-650")) << "the gold may go below zero";
}

// Cancelling keeps the blank row 4 that the insert button added, and takes no gold.
TEST_F(Equipement, AnnulerLaisseUneLigneVide) {
    ouvre();
    choisitArticle(1, s(u"Corde")).BtnAnnuler.clic();
    EXPECT_EQ(picker(), nullptr);
    ASSERT_EQ(f().vsEquip.Rows(), 5);
    EXPECT_EQ(f().vsEquip.TextMatrix(4, 0), QString());
    EXPECT_EQ(f().fldnTotalPo.Text(), s(u"100"));
}

// MultPrix is static, so it outlives any picker; setting it here fixes buy mode whatever an
// earlier test left. The cell button of row 1 opens the picker for that row.
TEST_F(Equipement, BoutonDeCelluleRemplaceLaLigne) {
    ouvre();
    editor::FrmLstArticle::MultPrix = 1; // the last use bought: the cell button keeps that mode
    f().vsEquip.setRow(1);
    f().vsEquip.CellButtonClick(1, 1);
    auto& p = *picker();
    p.FGarticle.setRow(p.FGarticle.FindRow(s(u"Dague"), 1, 0));
    p.fldnNombre.setText(s(u"2"));
    // OK rewrites row 1 in place instead of adding a row: 100 − 2 × 2 leaves 96.
    p.BtnOK.clic();
    const QStringList attendu{s(u"Dague"), s(u"Arme"), s(u"4"), QString(), s(u"Oui"), s(u"2")};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(f().vsEquip.TextMatrix(1, c), attendu[c]) << c;
    EXPECT_EQ(f().fldnTotalPo.Text(), s(u"96"));
}

// A purchase of nothing or of a negative count, or at a negative price, would give gold; a count past 16
// bits cannot be stored: refused, nothing moves and the picker stays open.
TEST_F(Equipement, AchatsRefuses) {
    // Each case sets both fields and clicks OK, then expects one exclamation box titled
    // FrmLstArticle with that text.
    struct Cas {
        const char16_t* nombre;
        const char16_t* prix;
        const char16_t* message;
    };
    // Each case breaks one field only: count cases keep a price of 10, and price cases a count of
    // 2. The count range ends at 32767, so 32768 and 99999999 are refused along with 0 and −3.
    const Cas cas[] = {
        {u"", u"10", u"Le nombre d'objet doit être entrée en tant que valeur numérique"},
        {u"abc", u"10", u"Le nombre d'objet doit être entrée en tant que valeur numérique"},
        {u"0", u"10", u"Le nombre d'objet doit être un nombre entier compris entre 1 et 32767"},
        {u"-3", u"10", u"Le nombre d'objet doit être un nombre entier compris entre 1 et 32767"},
        // A fraction, in the system's format.
        {u"1.5", u"10", u"Le nombre d'objet doit être un nombre entier compris entre 1 et 32767"},
        {u"32768", u"10", u"Le nombre d'objet doit être un nombre entier compris entre 1 et 32767"},
        {u"99999999", u"10", u"Le nombre d'objet doit être un nombre entier compris entre 1 et 32767"},
        {u"2", u"dix", u"Le prix unitaire de l'objet doit être entrée en tant que valeur numérique"},
        {u"2", u"-10", u"Le prix unitaire de l'objet ne peut pas être négatif"},
    };
    ouvre();
    auto& p = choisitArticle(1, s(u"Corde"));
    for (const Cas& c : cas) {
        dialogues.messages.clear();
        p.fldnNombre.setText(testsupport::decimal(s(c.nombre)));
        p.fldnPrixUnitaire.setText(s(c.prix));
        p.BtnOK.clic();
        // ASSERT rather than EXPECT, so a case that shows no box stops before messages[0] is read.
        ASSERT_EQ(dialogues.messages.size(), 1u) << s(c.nombre).toStdString();
        EXPECT_EQ(dialogues.messages[0].texte, s(c.message));
        EXPECT_EQ(dialogues.messages[0].titre, s(u"FrmLstArticle"));
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
        EXPECT_EQ(f().fldnTotalPo.Text(), s(u"100"));
        EXPECT_EQ(f().vsEquip.TextMatrix(4, 0), QString());
        // The picker stays open after a refusal, so the same p is reused for the next case.
        EXPECT_NE(picker(), nullptr);
    }
    // An empty price counts 0.
    dialogues.messages.clear();
    p.fldnNombre.setText(s(u"2"));
    p.fldnPrixUnitaire.setText(QString());
    p.BtnOK.clic();
    // With a count of 2 and an empty price, OK goes through with no box and the gold stays at 100,
    // since 2 × 0 is 0.
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(f().fldnTotalPo.Text(), s(u"100"));
}

// The wand lists 750 for 50 charges and Bob's has 20 left: 750 × 20 / 50 = 300 is the new price
// held in the static m_PrixUnitaire, and the dialog offers half of it, 150, for a count of 1.
TEST_F(Equipement, BaguetteProrataDesCharges) {
    ouvre();
    auto& v = vend(1);
    EXPECT_EQ(editor::frmVendre::m_PrixUnitaire, 300.0);
    EXPECT_EQ(v.frmObjet.Caption(), s(u"Baguette de feu"));
    EXPECT_EQ(v.LblObjet(0).Caption(), s(u"Prix neuf de l'objet : 300 Po"));
    EXPECT_EQ(v.fldnNombreObjet.Text(), s(u"1"));
    EXPECT_EQ(v.fldnPrixUnitaire.Text(), s(u"150"));
    EXPECT_EQ(v.fldnPrixTotal.Text(), s(u"150"));
    EXPECT_TRUE(dialogues.messages.empty());
}

// Just after a load the first line is the one shown selected: the sale, with no click first, is that line's.
TEST_F(Equipement, ApresChargementLaVenteEstCelleDeLaLigneChoisie) {
    ouvre();
    // The load selects grid row 1 without any click, so Enlever alone sells the wand, with
    // LigneVente 1.
    ASSERT_EQ(f().vsEquip.SelectedRows(), 1);
    ASSERT_EQ(f().vsEquip.SelectedRow(0), 1);
    f().btnEquipEnlever.clic();
    ASSERT_NE(vente(), nullptr);
    EXPECT_EQ(vente()->LigneVente, 1);
    EXPECT_EQ(vente()->frmObjet.Caption(), s(u"Baguette de feu"));
    EXPECT_EQ(vente()->LblObjet(0).Caption(), s(u"Prix neuf de l'objet : 300 Po"));
}

// Cases run in order on one dialog, each starting from the values the one before left. A refused
// entry shows its box and puts all three fields back; 9 and 0 fall outside 1 to 5. An accepted
// count of 2 keeps unit 1 and total 2, unit 20 gives a total of 2 × 20 = 40, and a total of 30
// gives a unit of 30 / 2 = 15.
TEST_F(Equipement, ReglesDuDialogueDeVente) {
    ouvre();
    auto& v = vend(2); // 5 daggers at 2: half price 1
    struct Cas {
        ui::TextBox* champ;
        const char16_t* saisie;
        const char16_t* message; // nullptr: accepted
        const char16_t* quantite;
        const char16_t* unitaire;
        const char16_t* total;
    };
    const Cas cas[] = {
        {&v.fldnNombreObjet, u"9", u"Le nombre d'objet doit être plus petit que 5", u"5", u"1", u"5"},
        {&v.fldnNombreObjet, u"0", u"Le nombre d'objet doit être plus grand que 1", u"5", u"1", u"5"},
        {&v.fldnNombreObjet, u"deux", u"Le nombre d'objet doit être entrée en tant que valeur numérique",
         u"5", u"1", u"5"},
        {&v.fldnNombreObjet, u"2", nullptr, u"2", u"1", u"2"},
        {&v.fldnPrixUnitaire, u"-4", u"Le prix unitaire doit être plus grand que 0", u"2", u"1", u"2"},
        {&v.fldnPrixUnitaire, u"x", u"Le prix unitaire doit être entrée en tant que valeur numérique", u"2",
         u"1", u"2"},
        {&v.fldnPrixUnitaire, u"20", nullptr, u"2", u"20", u"40"},
        {&v.fldnPrixTotal, u"-1", u"Le prix total doit être plus grand que 0", u"2", u"20", u"40"},
        {&v.fldnPrixTotal, u"", u"Le prix total doit être entrée en tant que valeur numérique", u"2", u"20",
         u"40"},
        {&v.fldnPrixTotal, u"30", nullptr, u"2", u"15", u"30"},
    };
    for (const Cas& c : cas) {
        dialogues.messages.clear();
        c.champ->saisie(s(c.saisie));
        if (c.message) {
            ASSERT_EQ(dialogues.messages.size(), 1u) << s(c.saisie).toStdString();
            EXPECT_EQ(dialogues.messages[0].texte, s(c.message));
            EXPECT_EQ(dialogues.messages[0].titre, s(u"frmVendre"));
        } else {
            EXPECT_TRUE(dialogues.messages.empty()) << s(c.saisie).toStdString();
        }
        EXPECT_EQ(v.fldnNombreObjet.Text(), s(c.quantite)) << s(c.saisie).toStdString();
        EXPECT_EQ(v.fldnPrixUnitaire.Text(), s(c.unitaire)) << s(c.saisie).toStdString();
        EXPECT_EQ(v.fldnPrixTotal.Text(), s(c.total)) << s(c.saisie).toStdString();
    }
    EXPECT_EQ(f().fldnTotalPo.Text(), s(u"100")) << "nothing reaches the editor before Vendre";
}

// partie sells 2 of 5 for 40, leaving 3 and 140 gold; tout sells all 5, so the line goes and
// Babiole moves up to row 2; pour rien gives 0 gold for 2; donnée uses Supprimer, which drops the
// whole line and adds none of the 40.
TEST_F(Equipement, BranchesDeVente) {
    struct Cas {
        const char16_t* nom;
        const char16_t* quantite; // nullptr: all of the line
        const char16_t* total;
        bool donne;            // "Supprimer" instead of "Vendre"
        const char16_t* reste; // count left on the line, nullptr when the line goes
        const char16_t* or_;
    };
    const Cas cas[] = {
        {u"partie", u"2", u"40", false, u"3", u"140"},
        {u"tout", nullptr, u"40", false, nullptr, u"140"},
        {u"pour rien", u"2", u"0", false, u"3", u"100"}, // only the sold ones go
        {u"donnée", u"2", u"40", true, nullptr, u"100"},
    };
    ouvre();
    for (const Cas& c : cas) {
        choisit(s(u"Bob")); // reload: 100 gold, 5 daggers on row 2
        f().vsPerso.setIsSelected(1, false);
        f().vsPerso.setIsSelected(1, true);
        ASSERT_EQ(f().vsEquip.TextMatrix(2, 5), s(u"5"));
        auto& v = vend(2);
        if (c.quantite) v.fldnNombreObjet.saisie(s(c.quantite));
        v.fldnPrixTotal.saisie(s(c.total));
        (c.donne ? v.btnSupprimer : v.btnVendre).clic();
        EXPECT_EQ(vente(), nullptr);
        EXPECT_EQ(f().fldnTotalPo.Text(), s(c.or_)) << s(c.nom).toStdString();
        if (c.reste) {
            EXPECT_EQ(f().vsEquip.TextMatrix(2, 0), s(u"Dague")) << s(c.nom).toStdString();
            EXPECT_EQ(f().vsEquip.TextMatrix(2, 5), s(c.reste)) << s(c.nom).toStdString();
        } else {
            EXPECT_EQ(f().vsEquip.TextMatrix(2, 0), s(u"Babiole")) << s(c.nom).toStdString();
        }
        EXPECT_FALSE(f().BtnFermer.Visible()) << "a sale switches to editing";
        // The next case relies on the reload showing 100 gold and 5 daggers again after Fermer,
        // which the ASSERT on row 2 checks.
        f().Fermer();
    }
    EXPECT_TRUE(dialogues.messages.empty());
}

// Babiole is not in Objets, so both its prices show 0; Vendre with the whole count removes row 3,
// the grid drops from 4 rows to 3, and the gold stays at 100.
TEST_F(Equipement, ObjetHorsCatalogueAPrixNul) {
    ouvre();
    auto& v = vend(3);
    EXPECT_EQ(v.fldnPrixUnitaire.Text(), s(u"0"));
    EXPECT_EQ(v.fldnPrixTotal.Text(), s(u"0"));
    v.btnVendre.clic();
    EXPECT_EQ(f().vsEquip.Rows(), 3) << "all of the line sold for nothing";
    EXPECT_EQ(f().fldnTotalPo.Text(), s(u"100"));
}

// With the grid cut to its header row there is nothing to sell: Enlever opens no dialog but still
// switches the editor to editing.
TEST_F(Equipement, SansLigneChoisieSeulementEnEdition) {
    ouvre();
    f().vsEquip.setRows(1);
    f().btnEquipEnlever.clic();
    EXPECT_EQ(vente(), nullptr);
    EXPECT_FALSE(f().BtnFermer.Visible());
}

// The gold keeps its fraction through a purchase at a fractional price, an insertion and a sale, under the
// separator the tests run with: every price the windows show reads back as it is.
TEST_F(Equipement, OrGardeSaFraction) {
    using testsupport::decimal;
    perso(s(u"INSERT INTO Objets (NomObjet, GroupeObjet, CoutTotal) VALUES ('Dard', 'Arme', 0.5)"));
    perso(s(u"UPDATE Personnage SET TotalPo = 100.5 WHERE Nom = 'Bob'"));
    ouvre();
    // 100.5 is shown with the separator the tests run with.
    EXPECT_EQ(f().fldnTotalPo.Text(), decimal(s(u"100.5")));
    auto& p = choisitArticle(1, s(u"Dard"));
    EXPECT_EQ(p.FGarticle.TextMatrix(p.FGarticle.Row(), 2), decimal(s(u"0.5")));
    EXPECT_EQ(p.fldnPrixUnitaire.Text(), decimal(s(u"0.5")));
    p.fldnNombre.setText(s(u"3"));
    p.BtnOK.clic();
    EXPECT_EQ(picker(), nullptr) << messages().join(u' ').toStdString();
    // 100.5 − 3 × 0.5 = 99, which is shown with no fraction.
    EXPECT_EQ(f().fldnTotalPo.Text(), s(u"99"));
    // An insertion (F8) takes the item for nothing, whatever its listed price.
    auto& libre = choisitArticle(0, s(u"Dard"));
    EXPECT_FALSE(libre.fldnPrixUnitaire.Enabled());
    libre.BtnOK.clic();
    EXPECT_EQ(picker(), nullptr) << messages().join(u' ').toStdString();
    EXPECT_EQ(f().fldnTotalPo.Text(), s(u"99"));
    // Row 2 still holds the daggers. One of them sells for a total of 37.5, so the unit price is
    // 37.5 / 1, and 99 + 37.5 gives 136.5.
    auto& v = vend(2);
    v.fldnNombreObjet.saisie(s(u"1"));
    v.fldnPrixTotal.saisie(decimal(s(u"37.5")));
    EXPECT_EQ(v.fldnPrixUnitaire.Text(), decimal(s(u"37.5")));
    v.btnVendre.clic();
    EXPECT_EQ(f().fldnTotalPo.Text(), decimal(s(u"136.5")));
    EXPECT_TRUE(messages().isEmpty());
}

} // namespace
} // namespace testediteur
