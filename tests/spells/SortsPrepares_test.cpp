// The prepared spells: the spells grid, the stored slots put back, the deicide priest's ranges and the spells
// of items.
#include "spells/FixturePrepares.h"

#include "platform/ui/Couleurs.h"
#include "spells/EmplacementsPrepares.h"
#include "spells/SortsPrepares.h"

namespace {

using testsorts::liste;
using testsorts::Prepares;
using testsorts::s;

// Wizard sheet fixture: the Prepares setup followed by magicien(), which every MagicienPrepare
// test builds on.
class MagicienPrepare : public Prepares {
protected:
    void SetUp() override {
        Prepares::SetUp();
        magicien();
    }
};

// Stored slot numbers are not kept. The four level-1 spells refill the ordinary slots in name
// order: Armure de mage takes n°1, Charme-personne n°2 and Sommeil n°3, leaving Sort n°4 empty.
// The spell saved under Illusion takes the Evocation specialist slot, which is listed first.
TEST_F(MagicienPrepare, ReloadFillsEachKindAlphabeticallyFromSlotOne) {
    for (const char16_t* n : {u"Sommeil", u"Armure de mage", u"Projectile magique", u"Charme-personne"})
        connu(s(u"Magicien"), s(n), s(u"1"));
    connu(s(u"Magicien"), s(u"Boule de feu"), s(u"3"));
    prepare(s(u"Magicien"), s(u"Sommeil"), 1, s(u"Sort n°3"));
    prepare(s(u"Magicien"), s(u"Armure de mage"), 1, s(u"Sort n°4"));
    prepare(s(u"Magicien"), s(u"Charme-personne"), 1, s(u"Sort n°1"), s(u"Extension de durée"));
    // Saved under another school: it takes the current specialist slot.
    prepare(s(u"Magicien"), s(u"Projectile magique"), 1, s(u"Sort Illusion n°1"));
    prepare(s(u"Magicien"), s(u"Boule de feu"), 5, s(u"Sort n°1")); // no level-5 slots
    prepare(s(u"Magicien"), s(u"Flou"), 1, s(u"Sort n°2"));         // not known by the class
    prepare(s(u"Magicien"), s(u"Sort disparu"), 1, s(u"Sort n°2")); // not in the rules
    prepare(s(u"Ensorceleur"), s(u"Sommeil"), 1, s(u"Sort n°1"));   // another class
    construit(s(u"Magicien"));

    // vsSortListe(1) is the slots grid; the five rows after the Niveau 1 heading are that level's
    // slots.
    ui::Grille& g = f().vsSortListe(1);
    const int debut = ligneEmplacement(s(u"Niveau 1"));
    ASSERT_GT(debut, 0);
    QStringList niveau1;
    for (int r = debut + 1; r <= debut + 5; ++r)
        niveau1 << g.TextMatrix(r, 0);
    EXPECT_EQ(niveau1,
              liste({u"Projectile magique", u"Armure de mage", u"Charme-personne", u"Sommeil", u"Sort n°4"}));
    const int r = ligneEmplacement(s(u"Projectile magique"));
    // A filled slot row holds the name, level, DC and school with its descriptor; column 8 holds
    // the slot name, which now reads Evocation.
    EXPECT_EQ(ligne(g, r), liste({u"Projectile magique", u"1", u"14", u"Evocation [Force]", u"Moyenne",
                                  u"instantanée", u"", u"", u"Sort Evocation n°1"}));
    // The metamagic stays with its spell in column 7, while the slot in column 8 is renumbered
    // from n°1 to n°2.
    EXPECT_EQ(g.TextMatrix(ligneEmplacement(s(u"Charme-personne")), 7), s(u"Extension de durée"));
    EXPECT_EQ(g.TextMatrix(ligneEmplacement(s(u"Charme-personne")), 8), s(u"Sort n°2"));

    // The next save writes the slots as shown and keeps the rows the page could not show.
    spells::EnregSortListe(f(), s(u"Magicien"));
    // Rows read name|level|metamagic|slot, with ∅ for no metamagic, in name order. Boule de feu,
    // Flou and Sort disparu keep their stored slots although the page showed none of them.
    EXPECT_EQ(stockes(), liste({u"Armure de mage|1|∅|Sort n°1", u"Boule de feu|5|∅|Sort n°1",
                                u"Charme-personne|1|Extension de durée|Sort n°2", u"Flou|1|∅|Sort n°2",
                                u"Projectile magique|1|∅|Sort Evocation n°1", u"Sommeil|1|∅|Sort n°3",
                                u"Sort disparu|1|∅|Sort n°2"}));
    EXPECT_EQ(stockes(s(u"Ensorceleur")), liste({u"Sommeil|1|∅|Sort n°1"})) << "other classes untouched";
}

// The spells grid lists each known spell of the class in level order, and the DC rises by one per
// level (14, 15, 16). Spells of other classes and spells missing from the rules are dropped, while
// a spell off the class list stays.
TEST_F(MagicienPrepare, SpellsGridListsTheKnownSpellsOfTheClassByLevel) {
    connu(s(u"Magicien"), s(u"Boule de feu"), s(u"3"));
    connu(s(u"Magicien"), s(u"Sommeil"), s(u"1"));
    connu(s(u"Magicien"), s(u"Soins légers"), s(u"2")); // off the class list
    connu(s(u"Ensorceleur"), s(u"Flou"), s(u"2"));      // another class
    connu(s(u"Magicien"), s(u"Sort disparu"), s(u"1")); // not in the rules
    construit(s(u"Magicien"));
    ui::Grille& g = f().vsSortListe(0);
    // Header row; the name heading is padded with spaces.
    EXPECT_EQ(ligne(g, 0), liste({u"Nom du sort                         ", u"Niveau", u"DD", u"Ecole"}));
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(ligne(g, 1), liste({u"Sommeil", u"1", u"14", u"Enchantement"}));
    EXPECT_EQ(ligne(g, 2), liste({u"Soins légers", u"2", u"15", u"Invocation"}));
    EXPECT_EQ(ligne(g, 3), liste({u"Boule de feu", u"3", u"16", u"Evocation [Feu]"}));
    // Black marks a spell of the class list, and green the spell that is off it.
    EXPECT_EQ(g.couleurTexte(1, 1), ui::couleur::Noir);
    EXPECT_EQ(g.couleurTexte(2, 1), ui::couleur::Vert);
    EXPECT_FALSE(g.gras(2, 1)) << "bold marks a cleric's domain spell only";

    // A class without a save-DC ability shows no DC, as the known-spells grid does.
    regles().execute(QStringLiteral("UPDATE Classe SET CaracSort_DD = NULL WHERE Classe = 'Magicien'"));
    construit(s(u"Magicien"));
    EXPECT_EQ(ligne(g, 1), liste({u"Sommeil", u"1", u"-", u"Enchantement"}));
}

// A level-1 priest with Sag 12 (+1) gets one level-1 spell per day plus one bonus. That gives two
// ordinary slots, Sort n°1 and n°2, beside the domain slot, with Soleil and Feu as domains.
class PretrePrepare : public Prepares {
protected:
    void SetUp() override {
        Prepares::SetUp();
        parJour(s(u"Prêtre"), 1, {3, 1});
        bonus(1, {0, 1});
        f().InfoPerso.Race = s(u"Humain");
        f().InfoPerso.NiveauTotal = 1;
        f().InfoPerso.Domaine(1) = s(u"Soleil");
        f().InfoPerso.Domaine(2) = s(u"Feu");
        boite(0, s(u"Prêtre"), 1);
        carac(s(u"Sag"), 12);
    }
};

// Three stored rows claim the same domain slot. Only Aube, the first by name, fills it; the other
// two are not shown but are not dropped at save either.
TEST_F(PretrePrepare, OnlyTheFirstDomainRowsByNameFindASlot) {
    for (const char16_t* n : {u"Aube", u"Lumière du jour", u"Mains brûlantes"})
        connu(s(u"Prêtre"), s(n), s(u"1"));
    prepare(s(u"Prêtre"), s(u"Mains brûlantes"), 1, s(u"Sort Domaine n°1"));
    prepare(s(u"Prêtre"), s(u"Lumière du jour"), 1, s(u"Sort Domaine n°1"));
    prepare(s(u"Prêtre"), s(u"Aube"), 1, s(u"Sort Domaine n°1"));
    construit(s(u"Prêtre"));
    EXPECT_EQ(emplacements().mid(emplacements().indexOf(s(u"Niveau 1"))),
              liste({u"Niveau 1", u"Aube", u"Sort n°1", u"Sort n°2"}));
    spells::EnregSortListe(f(), s(u"Prêtre"));
    EXPECT_EQ(stockes(s(u"Prêtre")),
              liste({u"Aube|1|∅|Sort Domaine n°1", u"Lumière du jour|1|∅|Sort Domaine n°1",
                     u"Mains brûlantes|1|∅|Sort Domaine n°1"}))
        << "the rows without a slot are kept";
}

// Aube is a domain spell off the priest list, so it shows in bold green, and the page refuses to
// put it in an ordinary slot: one message, no slot row and nothing stored.
TEST_F(PretrePrepare, DomainSpellsOffTheClassListAreBoldAndCannotTakeAnOrdinarySlot) {
    connu(s(u"Prêtre"), s(u"Aube"), s(u"1"));
    connu(s(u"Prêtre"), s(u"Soins légers"), s(u"1"));
    construit(s(u"Prêtre"));
    ui::Grille& g = f().vsSortListe(0);
    const int aube = ligneSort(s(u"Aube")), soins = ligneSort(s(u"Soins légers"));
    EXPECT_TRUE(g.gras(aube, 1));
    EXPECT_EQ(g.couleurTexte(aube, 1), ui::couleur::Vert);
    EXPECT_FALSE(g.gras(soins, 1));
    // Key pressed on Aube's row of the spells grid; this is what raises the refusal.
    touche(0, aube, 39);
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(
        dialogues.messages[0].texte,
        s(u"Vous ne pouvez pas ajouter un sort de domaine qui n'est pas dans la liste des sorts du prêtre. "
          u"Choisiser ce sort dans le sort de dommaine."));
    EXPECT_EQ(ligneEmplacement(s(u"Aube")), -1);
    EXPECT_TRUE(stockes(s(u"Prêtre")).isEmpty());
}

// BeforeEdit on the domain slot fills ComboList with the spells of the character's domains that
// the rules hold as list columns; other rows get an empty list or are cancelled.
TEST_F(PretrePrepare, DomainSlotListsTheSpellsOfTheDomainsThatAreSpellLists) {
    construit(s(u"Prêtre"));
    ui::Grille& g = f().vsSortListe(1);
    const int domaine = ligneEmplacement(s(u"Sort Domaine n°1"));
    ASSERT_GT(domaine, 0);
    struct Cas {
        const char* cas;
        std::initializer_list<const char16_t*> domaines;
        const char16_t* liste;
        const char16_t* message; // nullptr: none
    };
    // With no first domain the combo offers only a placeholder text. A domain name that is not a
    // list column is skipped with a message naming it, and the other domain's spells remain.
    const Cas table[] = {
        {"two lists, in domain then rules order",
         {u"Soleil", u"Feu", u"", u""},
         u"Mains brûlantes|Lumière du jour|Aube",
         nullptr},
        {"no first domain", {u"", u"Feu", u"", u""}, u"Domaine non renseigné", nullptr},
        {"a name that is no list column is refused, never queried",
         {u"Soleil", u"Feu] FROM sort; --", u"", u""},
         u"Lumière du jour|Aube",
         u"Ce domaine n'a pas de liste de sorts dans les règles, il est ignoré : Feu] FROM sort; --"},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.cas);
        // Domains 1 to 4 are set from the case, which clears those the case leaves empty.
        int k = 1;
        for (const char16_t* d : c.domaines)
            f().InfoPerso.Domaine(k++) = s(d);
        dialogues.messages.clear();
        bool annule = false;
        // The placeholder value shows whether BeforeEdit replaced the combo list.
        g.ComboList = s(u"?");
        g.BeforeEdit(domaine, 0, annule);
        EXPECT_FALSE(annule);
        // The rules list Mains brûlantes first: rows are read in table order, domains in the character's.
        QStringList attendu = s(c.liste).split(u'|');
        QStringList obtenu = g.ComboList.split(u'|');
        attendu.sort();
        obtenu.sort();
        EXPECT_EQ(obtenu, attendu);
        if (c.message) {
            ASSERT_EQ(dialogues.messages.size(), 1u);
            EXPECT_EQ(dialogues.messages[0].texte, s(c.message));
        } else {
            EXPECT_TRUE(dialogues.messages.empty());
        }
    }
    // An ordinary slot gets an empty combo list, so any name can be typed.
    bool annule = false;
    g.ComboList = s(u"?");
    g.BeforeEdit(ligneEmplacement(s(u"Sort n°1")), 0, annule);
    EXPECT_FALSE(annule);
    EXPECT_TRUE(g.ComboList.isEmpty()) << "an ordinary slot is typed freely";
    // Row 1 and the Niveau 1 heading row are not editable: BeforeEdit cancels them.
    for (int r : {1, ligneEmplacement(s(u"Niveau 1"))}) {
        annule = false;
        g.BeforeEdit(r, 0, annule);
        EXPECT_TRUE(annule) << "row " << r;
    }
}

// A name typed into a slot is stored verbatim, quotes included, with level 0 and no metamagic.
TEST_F(PretrePrepare, ASpellTypedIntoASlotIsSavedAsTyped) {
    construit(s(u"Prêtre"));
    ui::Grille& g = f().vsSortListe(1);
    const int r = ligneEmplacement(s(u"Sort n°2"));
    ASSERT_TRUE(g.commenceEdition(r, 0));
    ASSERT_TRUE(g.termineEdition(s(u"Bénédiction d'O'Brien")));
    EXPECT_EQ(stockes(s(u"Prêtre")), liste({u"Bénédiction d'O'Brien|0|∅|Sort n°2"}));
}

// Escape closes the sheet, but in a slot's open cell editor it leaves that cell only.
TEST_F(PretrePrepare, EscapeInAnOpenSlotLeavesTheSheetOpen) {
    construit(s(u"Prêtre"));
    int fermetures = 0;
    f().unloadRequested.connect([&] { ++fermetures; });
    ui::Grille& g = f().vsSortListe(1);
    ASSERT_TRUE(g.commenceEdition(ligneEmplacement(s(u"Sort n°2")), 0)) << "the view opens the cell's editor";
    // Passed by reference, so the sheet could clear it to consume the key.
    int echap = 27;
    // With the slot's editor open, Escape must not request the sheet's unload.
    f().KeyDown(echap, 0);
    EXPECT_EQ(fermetures, 0);
    EXPECT_EQ(echap, 27) << "the key goes on to the cell's editor";
    g.annuleEdition(); // the editor closed
    // Once the editor is closed, the same key unloads the sheet once.
    f().KeyDown(echap, 0);
    EXPECT_EQ(fermetures, 1);
}

// Worked case: the deicide priest's 5 levels plus half the other caster levels (4 + 3 = 7, halved
// to 3) give 8 in column 1, and the Elfe race row is left out. The second case caps 5 + 3 at the
// character level, 6.
TEST_F(Prepares, DeicidePriestCountsHalfTheOtherCasterLevels) {
    struct Cas {
        const char* cas;
        std::vector<std::pair<const char16_t*, int>> lignes;
        int niveauTotal;
        QStringList attendu; // the deicide priest's row, columns 1, 3, 4, 5
    };
    const Cas table[] = {
        {"5 + Int(7 / 2)",
         {{u"Prêtre déicide", 5}, {u"Magicien", 4}, {u"Barde", 3}, {u"Elfe", 9}},
         10,
         liste({u"8", u"9", u"36", u"144"})},
        {"up to the character level",
         {{u"Magicien", 4}, {u"Prêtre déicide", 5}, {u"Barde", 3}},
         6,
         liste({u"6", u"8", u"32", u"128"})},
        {"no other class", {{u"Prêtre déicide", 3}}, 3, liste({u"3", u"6", u"26", u"104"})},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.cas);
        ui::Grille& g = f().vsPortee();
        g.setCols(7);
        g.setRows(1);
        for (const auto& [classe, niveau] : c.lignes)
            g.AddItem(s(classe) + u'\t' + QString::number(niveau) + QStringLiteral("\t\t0\t0\t0"));
        f().InfoPerso.Race = s(u"Elfe");
        f().InfoPerso.NiveauTotal = int16_t(c.niveauTotal);
        spells::niveauPretreDeicide(f());
        const int r = g.FindRow(s(u"Prêtre déicide"), 1, 0);
        EXPECT_EQ(
            (QStringList{g.TextMatrix(r, 1), g.TextMatrix(r, 3), g.TextMatrix(r, 4), g.TextMatrix(r, 5)}),
            c.attendu);
    }
    // With no deicide priest row, the call leaves the given row exactly as it was, column 6
    // included.
    ui::Grille& g = f().vsPortee();
    g.setRows(1);
    g.AddItem(s(u"Magicien\t4\t\t7\t28\t112"));
    spells::niveauPretreDeicide(f());
    EXPECT_EQ(ligne(g, 1), liste({u"Magicien", u"4", u"", u"7", u"28", u"112", u""})) << "no deicide priest";
}

// A warrior casts only from items. The level grid shows just an Objet magique row, and the item
// spell's row names the item in column 5; the spell the rules lack and the Bonus sorts entry add
// no row.
TEST_F(Prepares, SpellsOfItemsJoinTheKnownSpellsInBlue) {
    rules::AjouteBonus(f().Bonus, s(u"3 fois par jour"), s(u"Lancer un sort"), s(u"Boule de feu"),
                       s(u"Arcanique"));
    // The entry two from the end gets the item name that column 5 later shows.
    f().Bonus[f().Bonus.size() - 2].ObjetSource = s(u"Baguette de feu");
    rules::AjouteBonus(f().Bonus, s(u"1"), s(u"Lancer un sort"), s(u"Sort oublié"), s(u""));
    rules::AjouteBonus(f().Bonus, s(u"2"), s(u"Bonus sorts"), s(u"Premiers arcanes"), s(u""));
    boite(0, s(u"Guerrier"), 2);
    // List-box selection lets SelectedRows count any row the sort leaves selected.
    f().vsSortClasse(0).SelectionMode = ui::flex::SelectionListBox;
    construit(s(u"Guerrier"));
    ui::Grille& niv = f().vsNivSort();
    ASSERT_EQ(niv.Rows(), 2);
    EXPECT_EQ(niv.TextMatrix(1, 0), s(u"Objet magique"));
    ui::Grille& g = f().vsSortClasse(0);
    ASSERT_EQ(g.Rows(), 2) << "the spell the rules do not hold is left out";
    EXPECT_EQ(ligne(g, 1).mid(0, 9), liste({u"Boule de feu", u"Ens/Mag 3, Feu 3 ", u"", u"", u"3 Arcanique",
                                            u"Baguette de feu", u"Evocation [Feu]", u"", u""}));
    EXPECT_EQ(g.SelectedRows(), 0) << "the sort selects no spell of the list-box grid";
    EXPECT_TRUE(g.italique(1, 0));
    EXPECT_EQ(g.couleurTexte(1, 0), ui::couleur::Bleu);
    EXPECT_TRUE(g.gras(1, 2));
    EXPECT_EQ(g.couleurTexte(1, 2), ui::couleur::Vert);
}

TEST_F(Prepares, ItemSpellsSortAmongTheKnownSpellsByLevel) {
    // Known in name order: the grid shows them by level, names in order within a level, and an item spell
    // (no level) after the level-0 spells and before the others, as the grid's stable sort leaves them.
    connu(s(u"Magicien"), s(u"Armure de mage"), s(u"1"));
    connu(s(u"Magicien"), s(u"Flou"), s(u"2"));
    connu(s(u"Magicien"), s(u"Lumière du jour"), s(u"0"));
    connu(s(u"Magicien"), s(u"Mur de feu"), s(u"1"));
    connu(s(u"Magicien"), s(u"Sommeil"), s(u"0"));
    rules::AjouteBonus(f().Bonus, s(u"1"), s(u"Lancer un sort"), s(u"Boule de feu"), s(u""));
    rules::AjouteBonus(f().Bonus, s(u"1"), s(u"Lancer un sort"), s(u"Aube"), s(u""));
    magicien();
    construit(s(u"Magicien"));
    ui::Grille& g = f().vsSortClasse(0);
    QStringList noms;
    for (int r = 1; r < g.Rows(); ++r)
        noms << g.TextMatrix(r, 0) + u'/' + g.TextMatrix(r, 2);
    EXPECT_EQ(noms, liste({u"Lumière du jour/0", u"Sommeil/0", u"Boule de feu/", u"Aube/", u"Armure de mage/1",
                           u"Mur de feu/1", u"Flou/2"}));
    // Row 3 is the item spell Boule de feu, in italics; row 5 is the known Armure de mage, not in
    // italics. The cursor ends on row 1, column 2.
    EXPECT_TRUE(g.italique(3, 0));
    EXPECT_FALSE(g.italique(5, 0));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
}

// Without known spells the button does nothing. With Sommeil known, hiding moves the slots grid to
// left 90 and widens it to 10710, and showing it again puts it back at 5650.
TEST_F(MagicienPrepare, HideAndShowTheSpellsGrid) {
    construit(s(u"Magicien"));
    f().btnCacherMontrer().clic();
    EXPECT_TRUE(f().vsSortListe(0).Visible()) << "nothing to hide without spells";
    connu(s(u"Magicien"), s(u"Sommeil"), s(u"1"));
    construit(s(u"Magicien"));
    EXPECT_EQ(f().btnCacherMontrer().Caption(), s(u"Cacher la liste de sorts de Magicien"));
    f().btnCacherMontrer().clic();
    EXPECT_FALSE(f().vsSortListe(0).Visible());
    EXPECT_EQ(f().vsSortListe(1).Left(), 90);
    EXPECT_EQ(f().vsSortListe(1).Width(), 10710);
    EXPECT_TRUE(f().btnImprimerListe(0).Visible());
    f().btnCacherMontrer().clic();
    EXPECT_EQ(f().btnCacherMontrer().Caption(), s(u"Montrer la liste de sorts de Magicien"));
    EXPECT_TRUE(f().vsSortListe(0).Visible());
    EXPECT_EQ(f().vsSortListe(1).Left(), 5650);
    EXPECT_FALSE(f().btnImprimerListe(1).Visible());
}

// The button names the class whose list the page shows: after the wizard, a character with no casting class
// (the same sheet showing a rogue) has no list to hide, and the button names no class.
TEST_F(MagicienPrepare, TheHideButtonNamesTheClassShownOrNone) {
    connu(s(u"Magicien"), s(u"Sommeil"), s(u"1"));
    const struct {
        const char* quoi;
        const char16_t* classe;
        const char16_t* legende;
        bool actif;
    } cas[] = {
        {"a wizard", u"Magicien", u"Cacher la liste de sorts de Magicien", true},
        {"then a rogue", u"Roublard", u"Cacher la liste de sorts", false},
        {"then an empty class box", u"", u"Cacher la liste de sorts", false},
        {"the wizard again", u"Magicien", u"Cacher la liste de sorts de Magicien", true},
    };
    // The same sheet is rebuilt for each case in turn, so each case also checks that nothing of
    // the previous class remains; the button is enabled only in the wizard cases.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        boite(0, s(c.classe), 5);
        construit(s(c.classe));
        EXPECT_EQ(f().btnCacherMontrer().Caption(), s(c.legende));
        EXPECT_EQ(f().btnCacherMontrer().Enabled(), c.actif);
    }
}

// Printing from the slots grid hides its empty columns 1 and 6 and keeps the metamagic column 7.
// The spells grid's print button then sends impressionGrille with the slots grid and the name
// Liste.
TEST_F(MagicienPrepare, EmptyColumnsHiddenAndPrintAsked) {
    connu(s(u"Magicien"), s(u"Sommeil"), s(u"1"));
    prepare(s(u"Magicien"), s(u"Sommeil"), 1, s(u"Sort n°1"), s(u"Extension de durée"));
    construit(s(u"Magicien"));
    f().btnImprimerListe(1).clic();
    ui::Grille& g = f().vsSortListe(1);
    EXPECT_TRUE(g.ColHidden(1));
    EXPECT_TRUE(g.ColHidden(6)) << "no frequency";
    EXPECT_FALSE(g.ColHidden(7));
    QString document;
    // Connected after the first click, so only the second button's signal is captured.
    f().impressionGrille.connect([&](ui::Grille& grille, const QString& nom) {
        EXPECT_EQ(&grille, &g);
        document = nom;
    });
    f().btnImprimerListe(0).clic();
    EXPECT_EQ(document, s(u"Liste"));
}

} // namespace

namespace {

// Column 0 of each row below the fixed rows.
QStringList nomsDesLignes(ui::Grille& g) {
    QStringList t;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        t << g.TextMatrix(r, 0);
    return t;
}

// A spell learnt, then forgotten, in the same open sheet: each rebuild of the page reads the known spells
// anew, so the known, class and preparable lists all follow, and come back as they were.
TEST_F(MagicienPrepare, EachRebuildSeesTheSpellsLearntOrForgottenSinceTheLast) {
    connu(s(u"Magicien"), s(u"Sommeil"), s(u"1"));
    construit(s(u"Magicien"));
    auto listes = [this] {
        return std::vector<QStringList>{nomsDesLignes(f().vsSortClasse(0)), nomsDesLignes(f().vsSortClasse(1)),
                                        nomsDesLignes(f().vsSortListe(0))};
    };
    const std::vector<QStringList> avant = listes();
    // Before being learnt, Boule de feu sits in the class list grid, vsSortClasse(1).
    ASSERT_TRUE(avant[1].contains(s(u"Boule de feu")));

    connu(s(u"Magicien"), s(u"Boule de feu"), s(u"3"));
    construit(s(u"Magicien"));
    const std::vector<QStringList> apres = listes();
    EXPECT_TRUE(apres[0].contains(s(u"Boule de feu"))) << "known";
    EXPECT_FALSE(apres[1].contains(s(u"Boule de feu"))) << "class list";
    EXPECT_TRUE(apres[2].contains(s(u"Boule de feu"))) << "preparable";

    // Deleted straight from the character store rather than through the page, so only the rebuild
    // can pick the change up.
    perso().execute(QStringLiteral("DELETE FROM SortPersonnage WHERE NomSort = 'Boule de feu'"));
    construit(s(u"Magicien"));
    // After the spell is forgotten, all three lists equal the first snapshot, order included.
    EXPECT_EQ(listes(), avant);
}

} // namespace

namespace {

// What the spells grid shows: each row's cells, with the colour and face of its level.
QStringList contenuPreparables(ui::Grille& g) {
    QStringList t;
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList cellules;
        for (int c = 0; c < g.Cols(); ++c)
            cellules << g.TextMatrix(r, c);
        // Each row ends with column 1's colour and bold flag, so a difference in face also fails
        // the comparison.
        t << cellules.join(u'|') + QStringLiteral("|%1|%2").arg(g.couleurTexte(r, 1)).arg(g.gras(r, 1));
    }
    return t;
}

// A spell learnt with "<-" or forgotten with "->" can be prepared, or no longer, at once: the spells grid
// shows what the next rebuild of the page shows.
TEST_F(MagicienPrepare, TheSpellsGridFollowsTheKnownSpellsAtOnce) {
    const struct {
        const char* quoi;
        int grille; // where the spell is picked: 1 the class list ("<-"), 0 the known spells ("->")
        const char16_t* sort;
        bool prepare; // whether the spells grid then lists it
    } cas[] = {
        {"learnt", 1, u"Boule de feu", true},
        {"forgotten", 0, u"Sommeil", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        perso().execute(QStringLiteral("DELETE FROM SortPersonnage"));
        connu(s(u"Magicien"), s(u"Sommeil"), s(u"1"));
        connu(s(u"Magicien"), s(u"Armure de mage"), s(u"1"));
        construit(s(u"Magicien"));
        ui::Grille& choix = f().vsSortClasse(c.grille);
        int r = 1;
        // Finds the spell's row below the header; the assert stops the case if the spell is
        // missing.
        while (r < choix.Rows() && choix.TextMatrix(r, 0) != s(c.sort))
            ++r;
        ASSERT_LT(r, choix.Rows());
        // Selects only that row, so the button acts on this one spell.
        for (int k = 1; k < choix.Rows(); ++k)
            choix.setIsSelected(k, k == r);
        ui::Grille& preparables = f().vsSortListe(0);
        // Before the button is clicked, the spells grid is in the opposite state to the expected
        // one.
        ASSERT_NE(nomsDesLignes(preparables).contains(s(c.sort)), c.prepare);

        (c.grille == 1 ? f().btnAjoutSort() : f().btnEnlevSort()).Click();
        EXPECT_EQ(nomsDesLignes(preparables).contains(s(c.sort)), c.prepare);
        const QStringList apresCommande = contenuPreparables(preparables);
        const int ligneCurseur = preparables.Row(), fin = preparables.RowSel(), colonne = preparables.Col();
        // A full rebuild must give the same cells, faces, cursor row, selection end and column as
        // the button alone.
        construit(s(u"Magicien"));
        EXPECT_EQ(apresCommande, contenuPreparables(preparables));
        EXPECT_EQ(ligneCurseur, preparables.Row());
        EXPECT_EQ(fin, preparables.RowSel());
        EXPECT_EQ(colonne, preparables.Col());
    }
}

} // namespace
