#include "FixtureCatalogue.h"
#include "support/Quitter.h"

#include "catalogue/LignePropriete.h"
#include "support/Decimales.h"

#include <functional>

using testcatalogue::Catalogue;

namespace {

using namespace testcatalogue;

TEST_F(Catalogue, SaveChecksRefuseBadInputWithTheirMessageAndKeepEverything) {
    objetsExemple();
    auto& w = ouvre();
    struct Cas {
        const char* quoi;
        std::function<void()> saisie;
        const char16_t* message;
        ui::Control* focus;
        int page;
    };
    const Cas cas[] = {
        {"blank name", [&] { w.fldstrnomObjet.saisie(QStringLiteral("   ")); },
         u"Saisie d'un nom d'objet obligatoire", &w.fldstrnomObjet, 1},
        {"blank group", [&] { w.CmbGroupe.saisie(QString()); },
         u"Saisie obligatoire d'un élément de la liste « Groupe de l'objet »", &w.CmbGroupe, 0},
        {"dice not in the list", [&] { w.CmbDegatsDes.saisie(QStringLiteral("1d4+1")); },
         u"Saisie obligatoire d'un élément de la liste « Degats aux dès » : « 1d4+1 » n'y figure pas",
         &w.CmbDegatsDes, 0},
        {"threat range not in the list", [&] { w.CmbZoneCrit.saisie(QStringLiteral("17")); },
         u"Saisie obligatoire d'un élément de la liste « Zone de critique » : « 17 » n'y figure pas",
         &w.CmbZoneCrit, 0},
        {"armour kind not in the list: its caption without its colon",
         [&] { w.CmbTypeCa.saisie(QStringLiteral("Casque")); },
         u"Saisie obligatoire d'un élément de la liste « Type CA » : « Casque » n'y figure pas", &w.CmbTypeCa,
         0},
        {"letters after the range", [&] { w.fldnPortee.saisie(QStringLiteral("12abc")); },
         u"Saisie d'une portée numérique", &w.fldnPortee, 0},
        {"letters in the charges", [&] { w.fldnCharge.saisie(QStringLiteral("x")); },
         u"Saisie d'un nombre de charge numérique", &w.fldnCharge, 0},
        {"negative cost", [&] { w.fldnCoutTotal.saisie(QStringLiteral("-500")); },
         u"Le cout total de l'objet ne peut pas être négatif", &w.fldnCoutTotal, 0},
        {"negative weight", [&] { w.fldnPoidsBase.saisie(QStringLiteral("-3")); },
         u"Le poids de l'objet ne peut pas être négatif", &w.fldnPoidsBase, 0},
    };
    for (const Cas& c : cas) {
        choisit(QStringLiteral("Dague de jet"));
        dialogues.messages.clear();
        w.SSTab1.setTab(1);
        ui::Control* focus = nullptr;
        for (ui::Control* champ : w.Controls())
            champ->changed.connect([&focus, champ](ui::Propriete p) {
                if (p == ui::Propriete::Focus) focus = champ;
            });
        c.saisie();
        EXPECT_FALSE(w.Enregistre()) << c.quoi;
        ASSERT_EQ(dialogues.messages.size(), 1u) << c.quoi;
        EXPECT_EQ(dialogues.messages[0].texte, QString::fromUtf16(c.message)) << c.quoi;
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation) << c.quoi;
        EXPECT_EQ(dialogues.messages[0].titre, QStringLiteral("Gestion des objets")) << c.quoi;
        EXPECT_EQ(focus, c.focus) << c.quoi;
        EXPECT_EQ(w.SSTab1.Tab(), c.page) << c.quoi;
        EXPECT_TRUE(w.Modifie()) << c.quoi;
        EXPECT_EQ(boutons(), (QStringList{kEnregistrer, kAnnuler})) << c.quoi;
        EXPECT_EQ(
            valeur(QStringLiteral("select GroupeObjet from objets where nomobjet='Dague de jet'")).toText(),
            QStringLiteral("Dagues de jet"));
        for (ui::Control* champ : w.Controls())
            champ->changed.disconnectAll();
        w.btnAnnuler.clic(); // the refused edit dropped, as the user does before the next try
    }
}

TEST_F(Catalogue, ARefusedNumberLeavesTheFieldsBeforeItRewrittenWithTheSystemSeparator) {
    objetsExemple();
    auto& w = ouvre();
    testsupport::SeparatorGuard comma(u',');
    app->SeparateurDecimal = ',';
    w.fldnCoutTotal.saisie(QStringLiteral("2.5"));
    w.fldnPoidsBase.saisie(QStringLiteral("1.5"));
    w.fldnPortee.saisie(QStringLiteral("12abc"));
    EXPECT_FALSE(w.Enregistre());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Saisie d'une portée numérique")});
    EXPECT_EQ(w.fldnCoutTotal.Text(), QStringLiteral("2,5"));
    EXPECT_EQ(w.fldnPoidsBase.Text(), QStringLiteral("1,5"));
    EXPECT_EQ(valeur(QStringLiteral("select CoutTotal from objets where nomobjet='Dague de jet'")).toDouble(),
              2.0);
}

TEST_F(Catalogue, ANumberThatLooksLikeThousandsIsStoredAsADecimalAndTheUserIsTold) {
    objetsExemple();
    auto& w = ouvre();
    app->SeparateurDecimal = int16_t(vb::decimalSeparator().unicode());
    choisit(QStringLiteral("Dague de jet"));
    w.fldnCoutTotal.saisie(QStringLiteral("1.000"));
    w.fldnPoidsBase.saisie(QStringLiteral("12,500"));
    w.fldnPortee.saisie(QStringLiteral("1.5")); // a plain decimal needs no word
    ASSERT_TRUE(w.Enregistre());
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte,
              QStringLiteral("Le coût total « 1.000 » est enregistré comme 1.\r\nLe poids « 12,500 » est "
                             "enregistré comme ") +
                  testsupport::decimal(QStringLiteral("12.5")) +
                  QStringLiteral(".\r\nLe point et la virgule y marquent les décimales, pas les milliers."));
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Information | ui::mb::OKOnly);
    EXPECT_EQ(valeur(QStringLiteral("select CoutTotal from objets where nomobjet='Dague de jet'")).toDouble(),
              1.0);
    EXPECT_EQ(valeur(QStringLiteral("select PoidsBase from objets where nomobjet='Dague de jet'")).toDouble(),
              12.5);
    // A refused save tells nothing of what it did not store.
    dialogues.messages.clear();
    w.fldnCoutTotal.saisie(QStringLiteral("2.000"));
    w.fldnCharge.saisie(QStringLiteral("x"));
    EXPECT_FALSE(w.Enregistre());
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("Saisie d'un nombre de charge numérique"));
}

// Three decimals after a leading 0 cannot be thousands: the save stores them and says nothing.
TEST_F(Catalogue, ThreeDecimalsAfterAZeroAreStoredWithoutANotice) {
    objetsExemple();
    auto& w = ouvre();
    app->SeparateurDecimal = int16_t(vb::decimalSeparator().unicode());
    choisit(QStringLiteral("Dague de jet"));
    w.fldnPoidsBase.saisie(testsupport::decimal(QStringLiteral("0.125")));
    w.fldnPortee.saisie(QStringLiteral("0.250"));
    ASSERT_TRUE(w.Enregistre());
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(valeur(QStringLiteral("select PoidsBase from objets where nomobjet='Dague de jet'")).toDouble(),
              0.125);
}

TEST_F(Catalogue, AfterASaveTheSavedItemIsShownNotALongerNameThatBeginsTheSame) {
    objetsExemple();
    auto& w = ouvre();
    choisit(QStringLiteral("Dague"));
    w.fldnPoidsBase.saisie(QStringLiteral("1"));
    ASSERT_TRUE(w.Enregistre());
    EXPECT_EQ(w.fldstrnomObjet.Text(), QStringLiteral("Dague"));
    EXPECT_EQ(w.vsObjets.SelectedRows(), 1);
    EXPECT_TRUE(w.vsObjets.IsSelected(ligneDe(QStringLiteral("Dague"))));
}

TEST_F(Catalogue, SaveWritesEveryColumnNullForBlanksAndTextsAsTyped) {
    objetsExemple();
    auto& w = ouvre();
    testsupport::SeparatorGuard comma(u',');
    app->SeparateurDecimal = ',';
    w.fldnPoidsBase.saisie(QStringLiteral("1.5"));
    w.fldnCoutTotal.saisie(QString());
    w.CmbTailles.saisie(QStringLiteral("petite"));
    w.CmbDegatsDes.saisie(QStringLiteral("1D6"));
    w.CmbZoneCrit.saisie(QString());
    w.fldnsolidite.saisie(QStringLiteral(" 5 "));
    w.fldstrdescription.saisie(QStringLiteral("  Une dague.  "));
    ASSERT_TRUE(w.Enregistre());
    EXPECT_EQ(w.fldnPoidsBase.Text(), QStringLiteral("1,5"));
    EXPECT_EQ(w.fldstrdescription.Text(), QStringLiteral("Une dague."));
    EXPECT_EQ(w.fldstrnomObjet.Text(), QStringLiteral("Dague de jet"));
    EXPECT_FALSE(w.Modifie());
    EXPECT_EQ(boutons(), (QStringList{kFermer, kAjouter, kSupprimer, kRenommer}));
    auto rs =
        app->BasePerso->openRecordset(QStringLiteral("select * from objets where nomobjet='Dague de jet'"));
    EXPECT_DOUBLE_EQ(rs->field(QStringLiteral("PoidsBase")).toDouble(), 1.5);
    EXPECT_TRUE(rs->field(QStringLiteral("CoutTotal")).isNull());
    EXPECT_TRUE(rs->field(QStringLiteral("ZoneCritique")).isNull());
    EXPECT_TRUE(rs->field(QStringLiteral("classeArmure")).isNull());
    EXPECT_TRUE(rs->field(QStringLiteral("CHARGE")).isNull());
    EXPECT_EQ(rs->field(QStringLiteral("taille")).toText(), QStringLiteral("petite"));
    EXPECT_EQ(rs->field(QStringLiteral("DegatDes")).toText(), QStringLiteral("1D6"));
    EXPECT_EQ(rs->field(QStringLiteral("Solidite")).toInteger(), 5);
    EXPECT_EQ(rs->field(QStringLiteral("MultCrit")).toInteger(), 2);
    EXPECT_EQ(rs->field(QStringLiteral("Description")).toText(), QStringLiteral("Une dague."));

    // An empty description is Null; one of blanks only is kept as it is.
    for (const char16_t* texte : {u"", u"   "}) {
        w.fldstrdescription.saisie(QString::fromUtf16(texte));
        ASSERT_TRUE(w.Enregistre());
        const vb::Variant d =
            valeur(QStringLiteral("select Description from objets where nomobjet='Dague de jet'"));
        if (*texte)
            EXPECT_EQ(d.toText(), QStringLiteral("   "));
        else
            EXPECT_TRUE(d.isNull());
    }
}

TEST_F(Catalogue, SaveReplacesThePropertyRowsOneForOne) {
    objetsExemple();
    auto& w = ouvre();
    catalogue::ajouteLigne(w.vsPropri,
                           {QStringLiteral("Bonus Don"), QStringLiteral("Emplacement de sort supplémentaire"),
                            QStringLiteral("0"), QString()});
    catalogue::ajouteLigne(w.vsPropri,
                           {QStringLiteral("Bonus Don"), QStringLiteral("Emplacement de sort supplémentaire"),
                            QStringLiteral("0"), QString()});
    w.vsPropri.RemoveItem(0);
    w.Modification();
    ASSERT_TRUE(w.Enregistre());
    EXPECT_EQ(compte(QStringLiteral("select * from ObjetsPropriete where nomobjet='Dague de jet'")), 3);
    EXPECT_EQ(compte(QStringLiteral(
                  "select * from ObjetsPropriete where nomobjet='Dague de jet' and propriete_3='0' "
                  "and valeur is null")),
              2);
    EXPECT_EQ(compte(QStringLiteral(
                  "select * from ObjetsPropriete where propriete_2 is null and propriete_3 is null "
                  "and valeur='+3'")),
              1);
    EXPECT_EQ(compte(QStringLiteral("select * from ObjetsPropriete where nomobjet='L''arc'")), 1);
    // No rows in the grid: no rows stored.
    w.vsPropri.setRows(0);
    w.Modification();
    ASSERT_TRUE(w.Enregistre());
    EXPECT_EQ(compte(QStringLiteral("select * from ObjetsPropriete where nomobjet='Dague de jet'")), 0);
}

TEST_F(Catalogue, ADatabaseErrorDuringTheSaveLeavesTheItemAndItsPropertiesAsTheyWere) {
    objetsExemple();
    auto& w = ouvre();
    w.vsPropri.setRows(0);
    w.fldnsolidite.saisie(QStringLiteral("70000")); // too large for its 16-bit column
    EXPECT_FALSE(w.Enregistre());
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Critical);
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(w.fldnsolidite.Text(), QStringLiteral("70000"));
    EXPECT_EQ(compte(QStringLiteral("select * from ObjetsPropriete where nomobjet='Dague de jet'")), 2);
    EXPECT_TRUE(valeur(QStringLiteral("select Solidite from objets where nomobjet='Dague de jet'")).isNull());
}

TEST_F(Catalogue, ANewItemIsSavedUnderAFreeNameButNeverOverAnotherItem) {
    objetsExemple();
    auto& w = ouvre();
    int f9 = 120;
    w.Form_KeyDown(f9, 0);
    EXPECT_EQ(w.fldstrnomObjet.Text(), QString());
    EXPECT_EQ(w.CmbGroupe.Text(), QString());
    EXPECT_EQ(w.vsPropri.Rows(), 0);
    EXPECT_EQ(boutons(), (QStringList{kEnregistrer, kAnnuler}));
    w.fldstrnomObjet.saisie(QStringLiteral("DAGUE"));
    w.CmbGroupe.saisie(QStringLiteral("Anneau"));
    EXPECT_FALSE(w.Enregistre());
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("Impossible d'enregistrer vu que ce nom d'objet existe déjà")});
    EXPECT_EQ(valeur(QStringLiteral("select GroupeObjet from objets where nomobjet='Dague'")).toText(),
              QStringLiteral("Dague"));
    EXPECT_TRUE(w.Modifie());

    w.fldstrnomObjet.saisie(QStringLiteral(" Anneau de feu "));
    ASSERT_TRUE(w.Enregistre());
    EXPECT_EQ(compte(QStringLiteral("select * from objets where nomobjet=' Anneau de feu '")), 1);
    EXPECT_EQ(w.fldstrnomObjet.Text(), QStringLiteral(" Anneau de feu "));
    EXPECT_EQ(w.vsObjets.Rows(), 6);
}

TEST_F(Catalogue, ALoadedItemSavedUnderAnotherItemsNameIsRefusedUnderANewNameCopied) {
    objetsExemple();
    auto& w = ouvre();
    w.fldstrnomObjet.saisie(QStringLiteral("epée longue"));
    EXPECT_FALSE(w.Enregistre());
    EXPECT_EQ(valeur(QStringLiteral("select CoutTotal from objets where nomobjet='Epée longue'")).toDouble(),
              15.0);
    // A case-only change of its own name edits the item itself.
    w.fldstrnomObjet.saisie(QStringLiteral("DAGUE DE JET"));
    ASSERT_TRUE(w.Enregistre());
    EXPECT_EQ(valeur(QStringLiteral("select NomObjet from objets where nomobjet='dague de jet'")).toText(),
              QStringLiteral("DAGUE DE JET"));
    w.fldstrnomObjet.saisie(QStringLiteral("Dague de lancer"));
    ASSERT_TRUE(w.Enregistre());
    EXPECT_EQ(compte(QStringLiteral("select * from objets where nomobjet like 'Dague de%'")), 2);
    EXPECT_EQ(compte(QStringLiteral("select * from ObjetsPropriete where nomobjet='Dague de lancer'")), 2);
}

TEST_F(Catalogue, RenameChangesEveryTableAndTheNameFieldFollows) {
    objetsExemple();
    auto& w = ouvre();
    sql(QStringLiteral("INSERT INTO Equipement VALUES ('Anton', 'Dague de jet', 'Arme', 2)"));
    struct Cas {
        const char16_t* nouveau;
        bool accepte;
    };
    const Cas cas[] = {
        {u"", false},              // cancelled
        {u"dague", false},         // another item's name in another case
        {u"DAGUE DE JET", true},   // case only: not looked up
        {u"Dague volante ", true}, // kept as typed
    };
    QString actuel = QStringLiteral("Dague de jet");
    for (const Cas& c : cas) {
        dialogues.messages.clear();
        demandeNom.reponses.push_back(QString::fromUtf16(c.nouveau));
        w.btnRenommer_Click();
        EXPECT_EQ(demandeNom.montre.back(), actuel);
        if (c.accepte) actuel = QString::fromUtf16(c.nouveau);
        // Each table holds the name exactly, its case included.
        for (const char16_t* table : {u"objets", u"ObjetsPropriete", u"Equipement"})
            EXPECT_EQ(valeur(QStringLiteral("select nomobjet from %1 where nomobjet='%2'")
                                 .arg(QString::fromUtf16(table), actuel))
                          .textOr(),
                      actuel)
                << QString::fromUtf16(table).toStdString();
        EXPECT_EQ(w.vsObjets.TextMatrix(1, 0), actuel);
        EXPECT_EQ(w.fldstrnomObjet.Text(), actuel);
        EXPECT_FALSE(w.Modifie());
    }
    EXPECT_EQ(demandeNom.bulle,
              QStringLiteral("Permet de renommer le nom del'objet, (retour en arriere possible)"));
    EXPECT_EQ(compte(QStringLiteral("select * from Equipement where nomobjet='Dague volante '")), 1);
    EXPECT_EQ(compte(QStringLiteral("select * from ObjetsPropriete where nomobjet='Dague volante '")), 2);

    // A later edit saves the renamed item; the old name does not come back.
    w.fldnCoutTotal.saisie(QStringLiteral("8"));
    ASSERT_TRUE(w.Enregistre());
    EXPECT_EQ(compte(QStringLiteral("select * from objets where nomobjet like 'Dague de jet'")), 0);
    EXPECT_EQ(
        valeur(QStringLiteral("select CoutTotal from objets where nomobjet='Dague volante '")).toDouble(),
        8.0);
}

TEST_F(Catalogue, RenameRefusalNamesTheProgram) {
    objetsExemple();
    auto& w = ouvre();
    demandeNom.reponses.push_back(QStringLiteral("L'ARC"));
    w.btnRenommer_Click();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte,
              QStringLiteral("Impossible de renommer vu que ce nouveau nom d'objet existe déjà"));
    EXPECT_EQ(dialogues.messages[0].titre, app->TitreApplication);
    EXPECT_EQ(w.fldstrnomObjet.Text(), QStringLiteral("Dague de jet"));
}

TEST_F(Catalogue, DeleteAsksFirstThenRefusesAnOwnedItem) {
    objetsExemple();
    auto& w = ouvre();
    choisit(QStringLiteral("Dague"));
    dialogues.repondra(ui::mb::OK);
    int f10 = 121;
    w.Form_KeyDown(f10, 0);
    ASSERT_EQ(dialogues.messages.size(), 2u);
    EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("Confirmer la suppression de cet objet :Dague"));
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::OKCancel | ui::mb::DefaultButton2 | ui::mb::Question);
    EXPECT_EQ(dialogues.messages[0].titre, QStringLiteral("Suppression"));
    EXPECT_EQ(dialogues.messages[1].texte,
              QStringLiteral("Certains personnages sont équipés de cette arme, elle ne peut être detruite"));
    EXPECT_EQ(dialogues.messages[1].style, ui::mb::Information);
    EXPECT_EQ(compte(QStringLiteral("select * from objets where nomobjet='Dague'")), 1);
}

TEST_F(Catalogue, DeleteRemovesTheItemAndItsRowsThenShowsTheFirstItem) {
    objetsExemple();
    auto& w = ouvre();
    choisit(QStringLiteral("L'arc"));
    dialogues.repondra(ui::mb::Cancel);
    w.SupprimeObjet();
    EXPECT_EQ(compte(QStringLiteral("select * from objets where nomobjet='L''arc'")), 1);
    dialogues.repondra(ui::mb::OK);
    w.SupprimeObjet();
    EXPECT_EQ(compte(QStringLiteral("select * from objets where nomobjet='L''arc'")), 0);
    EXPECT_EQ(compte(QStringLiteral("select * from ObjetsPropriete where nomobjet='L''arc'")), 0);
    EXPECT_EQ(w.vsObjets.Rows(), 4);
    EXPECT_EQ(w.fldstrnomObjet.Text(), QStringLiteral("Dague de jet"));
    EXPECT_EQ(boutons(), (QStringList{kFermer, kAjouter, kSupprimer, kRenommer}));
}

TEST_F(Catalogue, DeletingTheLastItemClearsTheWindow) {
    sql(QStringLiteral("INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet) VALUES ('Cape', 5, 'Cape')"));
    auto& w = ouvre();
    dialogues.repondra(ui::mb::OK);
    w.SupprimeObjet();
    EXPECT_EQ(w.vsObjets.Rows(), 1);
    EXPECT_EQ(w.fldstrnomObjet.Text(), QString());
    EXPECT_EQ(w.fldnCoutTotal.Text(), QString());
    EXPECT_EQ(boutons(), (QStringList{kFermer, kAjouter}));
    EXPECT_FALSE(w.Modifie());
}

const QString kQuestionDague =
    QStringLiteral("Les modifications de l'objet Dague de jet ne sont pas enregistrées.\r\n"
                   "Voulez-vous les enregistrer ?");

TEST_F(Catalogue, TheClosingQuestionSavesDropsOrKeepsTheEdits) {
    objetsExemple();
    auto& w = ouvre();
    EXPECT_TRUE(w.accepteFermeture()); // nothing changed: no question
    EXPECT_TRUE(dialogues.messages.empty());

    w.fldnCoutTotal.saisie(QStringLiteral("11"));
    dialogues.repondra(ui::mb::Cancel);
    EXPECT_FALSE(w.accepteFermeture());
    EXPECT_EQ(dialogues.messages[0].texte, kQuestionDague);
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::YesNoCancel | ui::mb::Question);
    EXPECT_EQ(dialogues.messages[0].titre, w.Caption());
    EXPECT_EQ(w.fldnCoutTotal.Text(), QStringLiteral("11")); // the edits stay
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(boutons(), (QStringList{kEnregistrer, kAnnuler}));

    // Oui with a failing check: the window stays, editing.
    w.fldnPortee.saisie(QStringLiteral("loin"));
    dialogues.repondra(ui::mb::Yes);
    EXPECT_FALSE(w.accepteFermeture());
    EXPECT_EQ(dialogues.messages.back().texte, QStringLiteral("Saisie d'une portée numérique"));
    EXPECT_TRUE(w.Modifie());

    w.fldnPortee.saisie(QStringLiteral("6"));
    dialogues.repondra(ui::mb::Yes);
    EXPECT_TRUE(w.accepteFermeture());
    EXPECT_FALSE(w.Modifie());
    EXPECT_EQ(valeur(QStringLiteral("select CoutTotal from objets where nomobjet='Dague de jet'")).toDouble(),
              11.0);

    // Non lets the window go without writing; until it goes the edit is still unsaved.
    w.fldnCoutTotal.saisie(QStringLiteral("99"));
    dialogues.repondra(ui::mb::No);
    EXPECT_TRUE(w.accepteFermeture());
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(valeur(QStringLiteral("select CoutTotal from objets where nomobjet='Dague de jet'")).toDouble(),
              11.0);

    // The unload that follows an answer asks nothing more.
    const auto avant = dialogues.messages.size();
    int annule = 0;
    w.Form_Unload(annule);
    EXPECT_EQ(annule, 0);
    EXPECT_EQ(dialogues.messages.size(), avant);
}

TEST_F(Catalogue, TheCloseBoxAsksTheQuestionAndUnloadsOnlyWhenAllowed) {
    objetsExemple();
    auto& w = ouvre();
    int dechargements = 0;
    w.unloadRequested.connect([&] { ++dechargements; });
    w.fldnCoutTotal.saisie(QStringLiteral("11"));
    dialogues.repondra(ui::mb::Cancel);
    int annule = 0;
    w.QueryUnload(annule);
    EXPECT_NE(annule, 0);
    EXPECT_EQ(dechargements, 0);
    dialogues.repondra(ui::mb::No);
    annule = 0;
    w.QueryUnload(annule);
    EXPECT_EQ(annule, 0);
    EXPECT_EQ(dechargements, 1);
}

} // namespace

// Quitting the program with the catalogue holding an edit asks the catalogue's question first: Annuler keeps
// the program and the catalogue as they were.
TEST_F(Catalogue, QuittingTheProgramAsksAboutTheCataloguesEdits) {
    objetsExemple();
    shell::Fenetres fenetres;
    fenetres.enregistre(QStringLiteral("frmGestobj"),
                        [this] { return std::make_unique<catalogue::frmGestobj>(*app, demandeNom); });
    auto& w = fenetres.charge<catalogue::frmGestobj>(QStringLiteral("frmGestobj"));
    w.fldnCoutTotal.saisie(QStringLiteral("11"));
    dialogues.repondra(ui::mb::Cancel);
    EXPECT_TRUE(testsupport::quitterRetenu(*app, fenetres));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, kQuestionDague);
    EXPECT_EQ(fenetres.trouve(QStringLiteral("frmGestobj")), &w);
    EXPECT_EQ(w.fldnCoutTotal.Text(), QStringLiteral("11"));
    EXPECT_NE(app->BasePerso, nullptr) << "the program goes on";
}

// Picking another item with edits not saved asks first: Oui stores them and shows the item picked, Non
// shows it without storing, Annuler stays on the item with the edits, the list back on it.
struct CasChoix {
    const char* nom;
    bool tape;
    int reponse; // 0: no question
    const char* affiche;
    double stocke; // Dague de jet's stored cost
};

class CatalogueChoix : public Catalogue, public ::testing::WithParamInterface<CasChoix> {};

TEST_P(CatalogueChoix, PickingAnotherItemAsksAboutTheEdits) {
    const CasChoix& c = GetParam();
    objetsExemple();
    auto& w = ouvre();
    ASSERT_EQ(w.fldstrnomObjet.Text(), QStringLiteral("Dague de jet"));
    if (c.tape) w.fldnCoutTotal.saisie(QStringLiteral("11"));
    dialogues.messages.clear();
    if (c.reponse) dialogues.repondra(c.reponse);
    choisit(QStringLiteral("Epée longue"));
    w.vsObjets.clic(); // a click on a row raises both events
    ASSERT_EQ(dialogues.messages.size(), c.reponse ? 1u : 0u);
    if (c.reponse) {
        EXPECT_EQ(dialogues.messages[0].texte, kQuestionDague);
    }
    const QString affiche = QString::fromUtf8(c.affiche);
    EXPECT_EQ(w.fldstrnomObjet.Text(), affiche);
    EXPECT_EQ(w.nomCharge(), affiche);
    ASSERT_EQ(w.vsObjets.SelectedRows(), 1);
    EXPECT_EQ(w.vsObjets.TextMatrix(w.vsObjets.SelectedRow(0), 0), affiche) << "the list shows the item";
    if (affiche == QStringLiteral("Dague de jet")) {
        EXPECT_EQ(w.fldnCoutTotal.Text(), QStringLiteral("11"));
    }
    EXPECT_EQ(valeur(QStringLiteral("select CoutTotal from objets where nomobjet='Dague de jet'")).toDouble(),
              c.stocke);
}

const CasChoix casChoix[] = {
    {"SansModification", false, 0, "Epée longue", 2},
    {"Oui", true, ui::mb::Yes, "Epée longue", 11},
    {"Non", true, ui::mb::No, "Epée longue", 2},
    {"Annuler", true, ui::mb::Cancel, "Dague de jet", 2},
};
INSTANTIATE_TEST_SUITE_P(Reponses, CatalogueChoix, ::testing::ValuesIn(casChoix),
                         [](const auto& info) { return std::string(info.param.nom); });
