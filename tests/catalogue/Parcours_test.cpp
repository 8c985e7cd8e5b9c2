#include "FixtureCatalogue.h"

#include "catalogue/LignePropriete.h"
#include "catalogue/ListesObjets.h"

using testcatalogue::Catalogue;

namespace {

using namespace testcatalogue;

// A misspelt bonus type shows its French name in the row's text and keeps its key in the stored part.
TEST(LignePropriete, MisspeltBonusTypeShowsItsFrenchName) {
    auto types = std::make_shared<ui::Libelles>();
    types->ajoute(QStringLiteral("Famillier"), QStringLiteral("Familier"));
    const catalogue::LignePropriete l{QStringLiteral("Bonus Competence"), QStringLiteral("Discrétion"),
                                      QStringLiteral("Famillier"), QStringLiteral("+2")};
    EXPECT_EQ(l.ligneGrille(types),
              QStringLiteral("Bonus Competence Discrétion Familier +2\tBonus Competence\tDiscrétion\tFamillier\t+2"));
    EXPECT_EQ(l.champs()[2].toText(), QStringLiteral("Famillier"));
}

TEST(LignePropriete, DisplayTextKeepsItsThreeBlanksAndEmptyPartsAreStoredAsNull) {
    const catalogue::LignePropriete initiative{
        QStringLiteral("Bonus à l'initiative"), {}, {}, QStringLiteral("+3")};
    EXPECT_EQ(initiative.texteAffiche(), QStringLiteral("Bonus à l'initiative   +3"));
    EXPECT_EQ(initiative.ligneGrille(),
              QStringLiteral("Bonus à l'initiative   +3\tBonus à l'initiative\t\t\t+3"));
    const auto champs = initiative.champs();
    EXPECT_TRUE(champs[1].isNull());
    EXPECT_TRUE(champs[2].isNull());
    EXPECT_EQ(champs[3].toText(), QStringLiteral("+3"));
    // A spell level "0" is a text, not an empty part.
    const catalogue::LignePropriete niveau{
        QStringLiteral("Bonus Don"), QStringLiteral("Emplacement"), QStringLiteral("0"), {}};
    EXPECT_EQ(niveau.champs()[2].toText(), QStringLiteral("0"));
    EXPECT_TRUE(niveau.champs()[3].isNull());
}

TEST_F(Catalogue, OpensOnTheFirstItemWithItsFieldsAndPropertyRows) {
    objetsExemple();
    auto& w = ouvre();
    EXPECT_EQ(w.Caption(), QStringLiteral("Gestion des objets"));
    EXPECT_EQ(w.vsObjets.TextMatrix(0, 0), QStringLiteral("Nom  "));
    EXPECT_EQ(w.vsObjets.Rows(), 5);
    EXPECT_FALSE(w.vsObjets.ColHidden(0));
    for (int c = 1; c < 19; ++c)
        EXPECT_TRUE(w.vsObjets.ColHidden(c)) << c;
    EXPECT_EQ(w.fldstrnomObjet.Text(), QStringLiteral("Dague de jet"));
    EXPECT_EQ(w.CmbGroupe.Text(), QStringLiteral("Dagues de jet"));
    EXPECT_EQ(w.CmbZoneCrit.Text(), QStringLiteral("19"));
    EXPECT_EQ(w.fldnPortee.Text(), QStringLiteral("3"));
    EXPECT_EQ(w.fldnsolidite.Text(), QString());
    EXPECT_EQ(proprietesAffichees(), (QStringList{QStringLiteral("Bonus Caracteristique Force Alteration +2"),
                                                  QStringLiteral("Bonus à l'initiative   +3")}));
    EXPECT_EQ(w.vsPropri.TextMatrix(1, 2), QString());
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_EQ(w.Tree1.racines().size(), 23u);
    EXPECT_EQ(boutons(), (QStringList{kFermer, kAjouter, kSupprimer, kRenommer}));
    EXPECT_FALSE(w.Modifie());
    // The group box shows its entries in alphabetical order; the others in filling order.
    EXPECT_EQ(w.CmbGroupe.ListCount(), 163);
    EXPECT_EQ(w.CmbGroupe.List(0), QStringLiteral("Agripeur"));
    const int baton = w.CmbGroupe.trouve(QStringLiteral("Bâton"));
    EXPECT_EQ(w.CmbGroupe.List(baton - 1), QStringLiteral("Bardiche"));
    EXPECT_EQ(w.CmbGroupe.List(baton + 1), QStringLiteral("Bec"));
    EXPECT_EQ(w.CmbDegatsDes.List(7), QStringLiteral("1d10"));
    EXPECT_EQ(w.cmbClasseArmure.List(9), QStringLiteral("10"));
}

TEST_F(Catalogue, AnEmptyCatalogueOffersOnlyCloseAndAdd) {
    auto& w = ouvre();
    EXPECT_EQ(boutons(), (QStringList{kFermer, kAjouter}));
    int f10 = 121;
    w.Form_KeyDown(f10, 0);
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(Catalogue, PreselectionAtTheTimerTickPicksTheExactNameFirstAndLocksTheList) {
    objetsExemple();
    struct Cas {
        const char16_t* preselection;
        const char16_t* attendu;
    };
    const Cas cas[] = {
        {u"dague", u"Dague"},          // exact, case ignored, although "Dague de jet" comes first
        {u"Epée", u"Epée longue"},     // no exact name: the first that begins with it
        {u"Marteau", u"Dague de jet"}, // none: the first item stays
    };
    for (const Cas& c : cas) {
        app->ObjetPreselectionne = QString::fromUtf16(c.preselection);
        auto& w = ouvre();
        EXPECT_TRUE(w.fldstrnomObjet.Enabled());
        minuterie.avance(249);
        EXPECT_EQ(w.fldstrnomObjet.Text(), QStringLiteral("Dague de jet"));
        minuterie.avance(1);
        EXPECT_EQ(w.fldstrnomObjet.Text(), QString::fromUtf16(c.attendu));
        EXPECT_FALSE(w.fldstrnomObjet.Enabled());
        EXPECT_FALSE(w.vsObjets.Enabled());
        EXPECT_EQ(boutons(), (QStringList{kFermer, kRenommer}));
        EXPECT_EQ(w.Timer1.Interval(), 0);
        for (int code : {120, 121}) {
            w.Form_KeyDown(code, 0);
            EXPECT_EQ(boutons(), (QStringList{kFermer, kRenommer}));
        }
        EXPECT_TRUE(dialogues.messages.empty());
        // Another field still edits, and the item can be saved.
        w.fldnPoidsBase.saisie(QStringLiteral("4"));
        EXPECT_EQ(boutons(), (QStringList{kEnregistrer, kAnnuler}));
        EXPECT_TRUE(w.Enregistre());
        EXPECT_EQ(valeur(QStringLiteral("select PoidsBase from objets where nomobjet='") +
                         QString::fromUtf16(c.attendu) + QStringLiteral("'"))
                      .toDouble(),
                  4.0);
        EXPECT_EQ(boutons(), (QStringList{kFermer, kRenommer}));
        minuterie.avance(1000); // one tick only
    }
}

TEST_F(Catalogue, WithoutPreselectionTheTickLeavesEverythingOpen) {
    objetsExemple();
    auto& w = ouvre();
    minuterie.avance(250);
    EXPECT_TRUE(w.fldstrnomObjet.Enabled());
    EXPECT_TRUE(w.vsObjets.Enabled());
    EXPECT_EQ(w.fldstrnomObjet.Text(), QStringLiteral("Dague de jet"));
}

TEST_F(Catalogue, SelectingRowsLoadsTheLowestSelectedItemAndItsProperties) {
    objetsExemple();
    auto& w = ouvre();
    choisit(QStringLiteral("L'arc"));
    EXPECT_EQ(w.fldstrnomObjet.Text(), QStringLiteral("L'arc"));
    EXPECT_EQ(proprietesAffichees(), QStringList{QStringLiteral("Arc de Puissance   +2")});
    // Several rows: the lowest row number wins.
    w.vsObjets.setIsSelected(ligneDe(QStringLiteral("Dague")), true);
    EXPECT_EQ(w.fldstrnomObjet.Text(), QStringLiteral("Dague"));
    EXPECT_TRUE(proprietesAffichees().isEmpty());
    EXPECT_EQ(w.CmbTailles.Text(), QString()); // an empty column empties the field
}

TEST_F(Catalogue, AnyChangeEntersEditModeButTheLoadDoesNot) {
    objetsExemple();
    auto& w = ouvre();
    struct Cas {
        const char* quoi;
        std::function<void()> change;
    };
    const Cas cas[] = {
        {"text box", [&] { w.fldnCoutTotal.saisie(QStringLiteral("3")); }},
        {"description", [&] { w.fldstrdescription.saisie(QStringLiteral("x")); }},
        {"typed group", [&] { w.CmbGroupe.saisie(QStringLiteral("Dag")); }},
        {"typed size", [&] { w.CmbTailles.saisie(QStringLiteral("Grande")); }},
        {"picked damage type", [&] { w.CmbType.choixUtilisateur(1); }},
    };
    for (const Cas& c : cas) {
        choisit(QStringLiteral("Dague de jet"));
        ASSERT_EQ(boutons(), (QStringList{kFermer, kAjouter, kSupprimer, kRenommer})) << c.quoi;
        c.change();
        EXPECT_EQ(boutons(), (QStringList{kEnregistrer, kAnnuler})) << c.quoi;
        EXPECT_TRUE(w.Modifie()) << c.quoi;
    }
    // A selection while editing drops the edit without a question.
    choisit(QStringLiteral("Dague"));
    EXPECT_FALSE(w.Modifie());
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(Catalogue, KeysSaveOnlyWhileEditingMoveTheFocusAndCancel) {
    objetsExemple();
    auto& w = ouvre();
    int tabs = 0;
    w.tabDemande.connect([&] { ++tabs; });
    int code = 13;
    w.Form_KeyDown(code, 0);
    EXPECT_EQ(tabs, 1);
    for (int ascii : {13, 27}) {
        int a = ascii;
        w.Form_KeyPress(a);
        EXPECT_EQ(a, 0);
    }
    int lettre = 'a';
    w.Form_KeyPress(lettre);
    EXPECT_EQ(lettre, 'a');

    // The key the button's caption names saves, and F2 too; another function key does not.
    const struct {
        int touche;
        const char* cout;
        bool enregistre;
    } touches[] = {{114, "5", false}, {116, "6", true}, {113, "7", true}};
    for (const auto& c : touches) {
        w.fldnCoutTotal.saisie(QString::fromLatin1(c.cout));
        code = c.touche;
        w.Form_KeyDown(code, 0);
        EXPECT_EQ(w.Modifie(), !c.enregistre) << c.touche;
        EXPECT_EQ(w.btnEnregistrer.Visible(), !c.enregistre) << c.touche;
        const double stocke =
            valeur(QStringLiteral("select CoutTotal from objets where nomobjet='Dague de jet'")).toDouble();
        EXPECT_EQ(stocke, c.enregistre ? QString::fromLatin1(c.cout).toDouble() : 2.0) << c.touche;
    }

    // Escape cancels an edit, then closes.
    bool ferme = false;
    w.unloadRequested.connect([&] { ferme = true; });
    w.fldnCoutTotal.saisie(QStringLiteral("9"));
    code = 27;
    w.Form_KeyDown(code, 0);
    EXPECT_EQ(w.fldnCoutTotal.Text(), QStringLiteral("7"));
    EXPECT_FALSE(ferme);
    code = 27;
    w.Form_KeyDown(code, 0);
    EXPECT_TRUE(ferme);
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(Catalogue, FiveFieldsShowTheirPromptWhileTheyHaveTheFocus) {
    auto& w = ouvre();
    const std::pair<ui::TextBox*, const char16_t*> cas[] = {
        {&w.fldstrnomObjet, u"Saisissez l'identifiant de l'objet ex (Epée longue de ....)"},
        {&w.fldnPortee, u"Saisissez la portée"},
        {&w.fldnsolidite, u"Saisissez la solidité"},
        {&w.fldnresistance, u"Saisissez la résistance"},
        {&w.fldnCharge, u"Saisissez le nombre total de charge"}};
    for (const auto& [champ, invite] : cas) {
        champ->setText(QStringLiteral("12"));
        champ->GotFocus();
        EXPECT_EQ(w.StatusBar1.Panel(1), QString::fromUtf16(invite));
        EXPECT_EQ(champ->SelLength(), 2); // the whole text is selected
        champ->LostFocus();
        EXPECT_EQ(w.StatusBar1.Panel(1), QString());
    }
    w.fldnCoutTotal.GotFocus();
    EXPECT_EQ(w.StatusBar1.Panel(1), QString());
}

TEST(ListesObjets, FixedListsHoldTheirEntriesAsTheRulesSpellThem) {
    QStringList g = catalogue::groupesObjets();
    EXPECT_EQ(g.size(), 163);
    EXPECT_EQ(g.removeDuplicates(), 0);
    for (const char16_t* t :
         {u"Fléau d'armeS léger", u"Epéé bâtarde", u"Defence", u"Aille", u"Matériel d’aventurier"})
        EXPECT_TRUE(g.contains(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    EXPECT_EQ(catalogue::desDegats().size(), 15);
}

} // namespace

namespace {

TEST_F(Catalogue, AMissingPropertyTableIsReportedAndTheWindowStillOpens) {
    objetsExemple();
    sql(QStringLiteral("DROP TABLE ObjetsPropriete"));
    auto& w = ouvre();
    ASSERT_FALSE(dialogues.messages.empty());
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Critical);
    EXPECT_EQ(w.fldstrnomObjet.Text(), QStringLiteral("Dague de jet"));
    EXPECT_EQ(w.vsPropri.Rows(), 0);
    EXPECT_EQ(boutons(), (QStringList{kFermer, kAjouter, kSupprimer, kRenommer}));
}

} // namespace
