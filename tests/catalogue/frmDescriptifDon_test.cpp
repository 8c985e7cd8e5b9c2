/*
 * Tests the feat description window against a Dons table seeded with three feats. The fixture
 * registers a factory for the window and opens it in one of two ways: browse mode through
 * parcours, or one named feat through seul. It reads stored columns back by feat name through
 * stocke. Each test clicks buttons, picks list entries or types text, then checks captions, boxes,
 * stored columns and the messages recorded by dialogues. Answers queued with dialogues.repondra
 * reply to the questions the window asks.
 */
#include "BaseDescriptions.h"
#include "catalogue/OuvertureDescriptions.h"
#include "catalogue/frmDescriptifDon.h"
#include "shell/Systeme.h"
#include "shell/frmMain.h"
#include "support/Quitter.h"

using catalogue::frmDescriptifDon;

namespace {

// Pasted text is built with Windows line breaks so the tests can check how the window joins and
// splits lines.
const QString CRLF = QStringLiteral("\r\n");

// Each test starts from the base fixture's database plus the three feats below, with the window
// registered but not yet loaded.
class DescriptifDon : public testdescriptions::BaseDescriptions {
protected:
    void SetUp() override {
        BaseDescriptions::SetUp();
        // Zèle has a padded Genre and résumé so the tests can check trimming, and NULL columns so
        // they can check empty boxes. The doubled apostrophe is SQL quoting for "Science de
        // l'initiative".
        sql(QStringLiteral(R"(
INSERT INTO Dons (Nom, Genre, Categorie, Type, Source, "résumé", Condition, Explication, NORMAL, "Spécial") VALUES
 ('Zèle', ' Général ', 'Combat', 'Don', 'Manuel p12', '  Résumé de zèle ', NULL, 'Avantage de zèle', NULL, NULL),
 ('Attaque en puissance', 'Général', 'Guerrier', 'Don', 'Manuel p98', 'Frappe fort', 'For 13', 'Echange', 'Rien', 'Guerrier'),
 ('Science de l''initiative', 'Général', 'Combat', 'Don', 'Manuel p100', NULL, NULL, '+4 en initiative', NULL, NULL);
)"));
        // The factory captures the fixture, so every window fenetres creates shares the same app,
        // window registry and etat.
        fenetres.enregistre(QStringLiteral("frmDescriptifDon"),
                            [this] { return std::make_unique<frmDescriptifDon>(*app, fenetres, etat); });
    }
    // Browse mode is opened through the catalogue entry point, then the open window is looked up
    // and dereferenced, so this relies on the opening having loaded it.
    frmDescriptifDon& parcours() {
        catalogue::ouvreDonsParcours(fenetres, etat);
        return *fenetres.trouve<frmDescriptifDon>(QStringLiteral("frmDescriptifDon"));
    }
    // A single-feat opening with true as the last argument; other tests call ouvreDon with false
    // on a window already open.
    frmDescriptifDon& seul(const QString& nom) {
        catalogue::ouvreDon(fenetres, etat, nom, true);
        return *fenetres.trouve<frmDescriptifDon>(QStringLiteral("frmDescriptifDon"));
    }
    // The column name is pasted into the SQL because a name cannot be bound, and the feat name is
    // bound as a parameter. A NULL column reads as an empty string here, as the spell tests' Null
    // checks show.
    QString stocke(const QString& colonne, const QString& nom) {
        return valeur(QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM Dons WHERE Nom = ?"), {nom})
            .textOr();
    }
};

} // namespace

// Loads the window first with a stale caption, to show that browse mode reuses the loaded instance
// and replaces the caption with the first feat.
TEST_F(DescriptifDon, BrowseModeListsEveryFeatAndStartsOnTheFirst) {
    auto& f = fenetres.charge<frmDescriptifDon>(QStringLiteral("frmDescriptifDon"));
    f.LabDon.setCaption(QStringLiteral("Zèle")); // replaced by the first feat
    auto& g = parcours();
    ASSERT_EQ(&f, &g);
    // All three feats are listed by name: "Attaque…" < "Science…" < "Zèle".
    ASSERT_EQ(f.CmbNomDon.ListCount(), 3);
    EXPECT_EQ(f.CmbNomDon.List(0), QStringLiteral("Attaque en puissance"));
    EXPECT_EQ(f.CmbNomDon.List(2), QStringLiteral("Zèle"));
    EXPECT_EQ(f.LabDon.Caption(), QStringLiteral("Attaque en puissance"));
    // The boxes hold the first feat's row: NORMAL of Attaque en puissance is 'Rien'.
    EXPECT_EQ(f.fldstrNormal.Text(), QStringLiteral("Rien"));
    EXPECT_TRUE(f.btnSuivant.Enabled() && f.btnPrecedent.Enabled() && f.CmbNomDon.Enabled());
    EXPECT_EQ(f.Caption(), QStringLiteral("Description du don"));
}

// Three feats: Précédent from index 0 wraps to index 2, and Suivant from index 2 wraps back to
// index 0.
TEST_F(DescriptifDon, StepsWrapAroundBothEnds) {
    auto& f = parcours();
    f.btnPrecedent.clic();
    EXPECT_EQ(f.LabDon.Caption(), QStringLiteral("Zèle"));
    // Stored as ' Général ' and '  Résumé de zèle ': both are shown without the surrounding
    // spaces.
    EXPECT_EQ(f.LabGenre.Caption(), QStringLiteral("Général")); // trimmed
    EXPECT_EQ(f.fldstrResume.Text(), QStringLiteral("Résumé de zèle"));
    f.btnSuivant.clic();
    EXPECT_EQ(f.LabDon.Caption(), QStringLiteral("Attaque en puissance"));
    f.btnSuivant.clic();
    EXPECT_EQ(f.LabDon.Caption(), QStringLiteral("Science de l'initiative"));
    EXPECT_EQ(f.fldstrExplication.Text(), QStringLiteral("+4 en initiative"));
    // A name that is no entry selects none: "Précédent" then goes to the last one.
    f.CmbNomDon.setText(QStringLiteral("Sci"));
    // "Sci" matches no entry exactly, so the list selects nothing even though an entry starts with
    // it.
    ASSERT_EQ(f.CmbNomDon.ListIndex(), -1);
    // With no selection Précédent lands on the last entry, index 2, rather than staying put.
    f.btnPrecedent.clic();
    EXPECT_EQ(f.LabDon.Caption(), QStringLiteral("Zèle"));
}

// In single-feat mode the list is left empty and all three navigation controls are disabled.
TEST_F(DescriptifDon, SingleFeatModeShowsTheNamedFeatWithTheListDisabled) {
    auto& f = seul(QStringLiteral("Science de l'initiative"));
    EXPECT_FALSE(f.btnSuivant.Enabled() || f.btnPrecedent.Enabled() || f.CmbNomDon.Enabled());
    EXPECT_EQ(f.CmbNomDon.ListCount(), 0);
    EXPECT_EQ(f.fldstrExplication.Text(), QStringLiteral("+4 en initiative"));
    EXPECT_EQ(f.LabSource.Caption(), QStringLiteral("Manuel p100"));
    // An unknown feat in the open window keeps the previous feat's texts under the new name.
    f.LabDon.setCaption(QStringLiteral("Inconnu"));
    // Activate reloads for the name in the caption; with no such row, the boxes keep the previous
    // feat's texts.
    f.Activate();
    EXPECT_EQ(f.LabDon.Caption(), QStringLiteral("Inconnu"));
    EXPECT_EQ(f.fldstrExplication.Text(), QStringLiteral("+4 en initiative"));
    // In a window opened afresh the labels and boxes stay empty.
    f.BtnFermer.clic();
    // Fermer unloads the window, so the next seul builds a new instance with empty controls.
    ASSERT_EQ(fenetres.trouve(QStringLiteral("frmDescriptifDon")), nullptr);
    auto& g = seul(QStringLiteral("Inconnu"));
    EXPECT_EQ(g.LabDon.Caption(), QStringLiteral("Inconnu"));
    EXPECT_TRUE(g.LabGenre.Caption().isEmpty() && g.fldstrExplication.Text().isEmpty());
}

// The first pasted line becomes the résumé. Paragraphs that begin "Condition.", "Avantage.",
// "Normal." and "Spécial." go to their columns without the heading. Their inner line breaks become
// single spaces: "attaque de" CRLF "base +1." gives "attaque de base +1.".
TEST_F(DescriptifDon, SavingAPastedRulebookTextStoresTheFiveCleanTexts) {
    auto& f = seul(QStringLiteral("Zèle"));
    f.fldstrExplication.setText(
        QStringLiteral("Le personnage frappe plus fort.") + CRLF +
        QStringLiteral("Condition. For 13, attaque de") + CRLF + QStringLiteral("base +1.") + CRLF +
        QStringLiteral("Avantage. Le personnage gagne un bonus de +1 aux jets de") + CRLF +
        QStringLiteral("dégâts.") + CRLF + QStringLiteral("Normal. Sans ce don, aucun bonus.") + CRLF +
        QStringLiteral("Spécial. Un guerrier peut choisir ce don.") + CRLF);
    // Zèle is the row written; its Explication text is what "Avantage." feeds.
    f.btnEnregistrer.clic();
    const QString nom = QStringLiteral("Zèle");
    EXPECT_EQ(stocke(QStringLiteral("\"résumé\""), nom), QStringLiteral("Le personnage frappe plus fort."));
    EXPECT_EQ(stocke(QStringLiteral("Condition"), nom), QStringLiteral("For 13, attaque de base +1."));
    EXPECT_EQ(stocke(QStringLiteral("Explication"), nom),
              QStringLiteral("Le personnage gagne un bonus de +1 aux jets de dégâts."));
    EXPECT_EQ(stocke(QStringLiteral("NORMAL"), nom), QStringLiteral("Sans ce don, aucun bonus."));
    // The pasted text ends with CRLF, and the last stored text keeps a carriage return, as this
    // expectation records.
    EXPECT_EQ(stocke(QStringLiteral("\"Spécial\""), nom),
              QStringLiteral("Un guerrier peut choisir ce don.\r"));
    // After the save the boxes show the split texts, not the pasted block.
    EXPECT_EQ(f.fldstrCondition.Text(), QStringLiteral("For 13, attaque de base +1."));
    // The other feats are untouched.
    EXPECT_EQ(stocke(QStringLiteral("NORMAL"), QStringLiteral("Attaque en puissance")),
              QStringLiteral("Rien"));
}

// Starts from Attaque en puissance, whose columns are all filled, so an emptied box can be told
// apart from a NULL column.
TEST_F(DescriptifDon, EmptyBoxesKeepTheirStoredTextAndNoBenefitWritesNothing) {
    auto& f = seul(QStringLiteral("Attaque en puissance"));
    // An emptied box does not clear its column: the stored résumé stays and is shown again.
    f.fldstrResume.setText(QString());
    // A CRLF inside one box is stored as a single space: "Sans ce don,\r\nrien." gives "Sans ce
    // don, rien.".
    f.fldstrNormal.setText(QStringLiteral("Sans ce don,\r\nrien."));
    f.btnEnregistrer.clic();
    const QString nom = QStringLiteral("Attaque en puissance");
    EXPECT_EQ(stocke(QStringLiteral("\"résumé\""), nom), QStringLiteral("Frappe fort"));
    EXPECT_EQ(f.fldstrResume.Text(), QStringLiteral("Frappe fort")); // shown again
    EXPECT_EQ(stocke(QStringLiteral("NORMAL"), nom), QStringLiteral("Sans ce don, rien."));

    // Without a benefit nothing is written, the user is told why and the texts stay as typed.
    f.fldstrExplication.setText(QStringLiteral("   "));
    f.fldstrSpecial.setText(QStringLiteral("Nouveau"));
    // Cleared so that only the refusal is counted below.
    dialogues.messages.clear();
    f.btnEnregistrer.clic();
    // The refusal writes no column at all, not even the Spécial text typed beside the blank
    // benefit.
    EXPECT_EQ(stocke(QStringLiteral("\"Spécial\""), nom), QStringLiteral("Guerrier"));
    EXPECT_EQ(f.fldstrSpecial.Text(), QStringLiteral("Nouveau"));
    EXPECT_EQ(stocke(QStringLiteral("Explication"), nom), QStringLiteral("Echange"));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(
        dialogues.messages[0].texte,
        QStringLiteral("Le don Attaque en puissance n’est pas enregistré : le texte « Avantage » est vide."));
}

// Texts go to the database as parameters: apostrophes anywhere and memos past 32K characters are whole.
TEST_F(DescriptifDon, LongTextsWithApostrophesAreStoredWhole) {
    // 40000 x's push the memo past 32K characters, and apostrophes and a double quote sit in two
    // boxes.
    auto& f = seul(QStringLiteral("Science de l'initiative"));
    const QString long_ =
        QStringLiteral("L'initiative ") + QString(40000, u'x') + QStringLiteral(" d'abord.");
    f.fldstrExplication.setText(long_);
    f.fldstrResume.setText(QStringLiteral("C'est ' \"rapide\""));
    f.btnEnregistrer.clic();
    // No error message means the whole save succeeded.
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(stocke(QStringLiteral("Explication"), QStringLiteral("Science de l'initiative")), long_);
    EXPECT_EQ(f.fldstrExplication.Text(), long_);
    EXPECT_EQ(f.fldstrResume.Text(), QStringLiteral("C'est ' \"rapide\""));
}

// Coming back to the window keeps the texts being corrected; another feat or mode sets it up again.
TEST_F(DescriptifDon, ActivationReloadsOnlyWhenTheRequestOrTheFeatsChanged) {
    // Moves to the second feat so a reload would be visible as a change of caption.
    auto& f = parcours();
    f.btnSuivant.clic();
    f.fldstrNormal.setText(QStringLiteral("en cours"));
    // Same request, same feats: Activate leaves the typed text alone.
    f.Activate();
    EXPECT_EQ(f.LabDon.Caption(), QStringLiteral("Science de l'initiative"));
    EXPECT_EQ(f.fldstrNormal.Text(), QStringLiteral("en cours"));

    // A new feat changes the list, so the next Activate sets the window up again from the start.
    sql(QStringLiteral("INSERT INTO Dons (Nom, Explication) VALUES ('Arme en main', 'Prête')"));
    f.Activate();
    // "Arme en main" sorts before "Attaque en puissance", so it becomes the first feat shown.
    EXPECT_EQ(f.CmbNomDon.ListCount(), 4);
    EXPECT_EQ(f.LabDon.Caption(), QStringLiteral("Arme en main"));

    // Naming another feat to the open window reloads it; a later Activate with that same request
    // keeps the correction.
    catalogue::ouvreDon(fenetres, etat, QStringLiteral("Zèle"), false);
    EXPECT_EQ(f.fldstrExplication.Text(), QStringLiteral("Avantage de zèle"));
    f.fldstrExplication.setText(QStringLiteral("corrigé"));
    f.Activate();
    EXPECT_EQ(f.fldstrExplication.Text(), QStringLiteral("corrigé"));
    catalogue::ouvreDon(fenetres, etat, QStringLiteral("Attaque en puissance"), false);
    EXPECT_EQ(f.fldstrExplication.Text(), QStringLiteral("Echange"));

    // Texts stored meanwhile by another window are shown when the user comes back.
    f.fldstrNormal.setText(QStringLiteral("en cours"));
    // Changing only Type on the shown feat's row is enough: Activate reloads, and the typed Normal
    // text gives way to the stored 'Rien'.
    sql(QStringLiteral("UPDATE Dons SET Type = 'Général' WHERE Nom = 'Attaque en puissance'"));
    f.Activate();
    EXPECT_EQ(f.LabType.Caption(), QStringLiteral("Général"));
    EXPECT_EQ(f.fldstrNormal.Text(), QStringLiteral("Rien"));
}

// Hooks the main window's menu to the catalogue, then opens a single-feat window before using the
// menu.
TEST_F(DescriptifDon, MenuPutsAnOpenSingleFeatWindowInBrowseMode) {
    shell::SystemeEnregistre systeme;
    shell::frmMain principale(*app, fenetres, systeme, QString());
    catalogue::lieMenuDescriptions(principale, fenetres, etat);
    auto& f = seul(QStringLiteral("Zèle"));
    // The menu switches etat to browse mode and sets the window up for it: list enabled, first
    // feat shown.
    principale.IDM_DESCRIPTION_DON.clic();
    EXPECT_TRUE(etat.ModeParcours);
    EXPECT_TRUE(f.CmbNomDon.Enabled());
    EXPECT_EQ(f.LabDon.Caption(), QStringLiteral("Attaque en puissance"));
}

// Sizes are in twips. At 8535 x 9500 every control's place is checked, then the height limits and
// the width and height caps.
TEST_F(DescriptifDon, LayoutFollowsTheWindowSize) {
    auto& f = fenetres.charge<frmDescriptifDon>(QStringLiteral("frmDescriptifDon"));
    int demandes = 0;
    f.hauteurDemandee.connect([&] { ++demandes; });
    f.Width = 8535;
    f.Height = 9500;
    f.Form_Resize();
    // 9500 is within the limits, so no height is requested.
    EXPECT_EQ(demandes, 0);
    const std::tuple<ui::Control*, int, int> places[] = {
        {&f.fldstrResume, 500, 660},  {&f.fldstrCondition, 1500, 660}, {&f.fldstrExplication, 2500, 2970},
        {&f.fldstrNormal, 5800, 660}, {&f.fldstrSpecial, 6800, 660},   {&f.Label1(4), 200, 240},
        {&f.Label1(3), 6500, 240},    {&f.CmbNomDon, 8500, 345},       {&f.BtnFermer, 8500, 405}};
    for (const auto& [c, haut, hauteur] : places) {
        EXPECT_EQ(c->Top(), haut) << c->nomComplet().toStdString();
        EXPECT_EQ(c->Height(), hauteur) << c->nomComplet().toStdString();
    }
    // Frame1 is 1900 shorter than the window: 9500 - 1900 = 7600.
    EXPECT_EQ(f.Frame1.Height(), 7600);
    // Text boxes are 540 narrower than the window, 8535 - 540 = 7995, and the frame 240 narrower,
    // 8295.
    EXPECT_EQ(f.fldstrResume.Width(), 7995);
    EXPECT_EQ(f.Frame1.Width(), 8295);
    EXPECT_EQ(f.LabDon.Width(), 4797);  // 0.6 x 7995
    EXPECT_EQ(f.LabGenre.Left(), 5142); // 4797 + 345
    // Source is placed 245 to the right of Type's right edge.
    EXPECT_EQ(f.LabType.Width(), 1695);
    EXPECT_EQ(f.LabSource.Left(), f.LabType.Left() + 1695 + 245);

    // Too low: springs back to 6695 twips; the rows shrink in proportion.
    f.Height = 4000;
    f.Form_Resize();
    // 4000 is below the minimum, so the height is reset to 6695 and hauteurDemandee fires once.
    EXPECT_EQ(f.Height, 6695);
    EXPECT_EQ(demandes, 1);
    // 6695 - 1900 = 4795, and the bottom row moves up with the window: 6695 - 1000 = 5695.
    EXPECT_EQ(f.Frame1.Height(), 4795);
    EXPECT_EQ(f.CmbNomDon.Top(), 5695);
    EXPECT_EQ(f.fldstrExplication.Height(), 1485); // 2970 x 2805 / 5610

    // Not taller than the main window less 400 twips, unless maximised.
    fenetres.enregistre(QStringLiteral("frmMain"),
                        [] { return std::make_unique<shell::Fenetre>(QStringLiteral("frmMain")); });
    // A plain window named frmMain gives the height limit: 9000 - 400 = 8600.
    shell::Fenetre& principale = fenetres.charge(QStringLiteral("frmMain"));
    principale.Height = 9000;
    f.Height = 12000;
    f.Form_Resize();
    EXPECT_EQ(f.Height, 8600);
    // Maximised, the height is taken as it is.
    f.Maximisee = true;
    f.Height = 12000;
    f.Form_Resize();
    EXPECT_EQ(f.Height, 12000);

    f.Height = 50000; // maximised on a very large screen
    f.Width = 70000;
    f.Form_Resize();
    EXPECT_EQ(f.Height, 50000);
    // The layout uses at most 32767 twips of height and width. The frame is 32767 - 1900 high, and
    // the Spécial box is 32767 - 540 wide although the window is 70000.
    EXPECT_EQ(f.Frame1.Height(), 32767 - 9500 + 7600);
    EXPECT_EQ(f.fldstrSpecial.Width(), 32767 - 540);

    // 500 - 540 would be negative, so the box width is held at 1 while the frame still follows 500
    // - 240 = 260.
    f.Width = 500;
    f.Form_Resize();
    EXPECT_EQ(f.fldstrSpecial.Width(), 1);
    EXPECT_EQ(f.Frame1.Width(), 260);
}

// An edited description is asked about before the program ends: Annuler keeps the program and the text,
// Oui stores it.
TEST_F(DescriptifDon, AnEditNotSavedIsAskedAboutBeforeTheProgramEnds) {
    // Nothing has been typed yet, so closing is accepted without a question.
    auto& f = seul(QStringLiteral("Attaque en puissance"));
    dialogues.messages.clear();
    EXPECT_TRUE(f.accepteFermeture());
    EXPECT_TRUE(dialogues.messages.empty()) << "nothing typed, nothing asked";
    // saisie types the text as the user would, making the window ask before it closes.
    f.fldstrNormal.saisie(QStringLiteral("Sans ce don, rien."));
    dialogues.repondra(ui::mb::Cancel);
    // Annuler holds back the quit, so the window stays loaded with the typed text.
    EXPECT_TRUE(testsupport::quitterRetenu(*app, fenetres));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte,
              QStringLiteral("Les modifications du don Attaque en puissance ne sont pas enregistrées.\r\n"
                             "Voulez-vous les enregistrer ?"));
    EXPECT_EQ(fenetres.trouve<frmDescriptifDon>(QStringLiteral("frmDescriptifDon")), &f);
    EXPECT_EQ(f.fldstrNormal.Text(), QStringLiteral("Sans ce don, rien."));
    // Oui stores the typed text and then lets the window close.
    dialogues.repondra(ui::mb::Yes);
    EXPECT_TRUE(f.accepteFermeture());
    EXPECT_EQ(stocke(QStringLiteral("NORMAL"), QStringLiteral("Attaque en puissance")),
              QStringLiteral("Sans ce don, rien."));
}

// "&Fermer" and the close box ask about an unsaved text as quitting does, once: Oui stores it and closes,
// Non closes without storing, Annuler stays with the text.
TEST_F(DescriptifDon, FermerAsksAboutAnUnsavedText) {
    // Runs every case twice: once through the Fermer button and once through the close-box
    // sequence.
    for (const bool croix : {false, true}) {
        SCOPED_TRACE(croix ? "close box" : "Fermer");
        const auto ferme = [croix](frmDescriptifDon& f) {
            if (!croix) return f.BtnFermer.clic();
            // What the host does with the close box of a dialog: QueryUnload, then its cancelling button.
            int annule = 0;
            // A non-zero annule would mean QueryUnload cancelled the close; only when it stays 0
            // is the button clicked.
            f.QueryUnload(annule);
            if (annule == 0) f.BtnFermer.clic();
        };
        // One row per way out: whether text is typed, the queued answer, whether the window ends
        // closed, and the NORMAL expected afterwards (nullptr: the stored text before).
        const struct {
            const char* quoi;
            bool tape;
            int reponse; // 0: no question
            bool ferme;
            const char* stocke;
        } cas[] = {{"nothing typed", false, 0, true, nullptr},
                   {"Non", true, ui::mb::No, true, nullptr},
                   {"Annuler", true, ui::mb::Cancel, false, nullptr},
                   {"Oui", true, ui::mb::Yes, true, "Sans ce don, rien."}};
        // Read once per pass; cases that store nothing must leave this value.
        const QString avant = stocke(QStringLiteral("NORMAL"), QStringLiteral("Attaque en puissance"));
        for (const auto& c : cas) {
            SCOPED_TRACE(c.quoi);
            // Each case opens its own window; the previous one was closed in the case before.
            auto& f = seul(QStringLiteral("Attaque en puissance"));
            if (c.tape) f.fldstrNormal.saisie(QStringLiteral("Sans ce don, rien."));
            dialogues.messages.clear();
            // An answer is queued only when a question is expected, so an unexpected question
            // would find none.
            if (c.reponse) dialogues.repondra(c.reponse);
            ferme(f);
            // One question when text was typed, none otherwise; the same expectation shows the
            // question is asked once.
            ASSERT_EQ(dialogues.messages.size(), c.reponse ? 1u : 0u);
            if (c.reponse) {
                EXPECT_EQ(dialogues.messages[0].texte,
                          QStringLiteral(
                              "Les modifications du don Attaque en puissance ne sont pas enregistrées.\r\n"
                              "Voulez-vous les enregistrer ?"));
            }
            EXPECT_EQ(fenetres.trouve(QStringLiteral("frmDescriptifDon")) == nullptr, c.ferme);
            EXPECT_EQ(stocke(QStringLiteral("NORMAL"), QStringLiteral("Attaque en puissance")),
                      c.stocke ? QString::fromUtf8(c.stocke) : avant);
            // After Annuler the window is still open. It is closed with Non so that the next case
            // starts from a fresh window.
            if (!c.ferme) {
                EXPECT_EQ(f.fldstrNormal.Text(), QStringLiteral("Sans ce don, rien."));
                dialogues.repondra(ui::mb::No);
                ferme(f);
                ASSERT_EQ(fenetres.trouve(QStringLiteral("frmDescriptifDon")), nullptr);
            }
            fenetres.ramasse();
        }
        // Back to the stored text for the other way out.
        app->BaseRegles->execute(
            QStringLiteral("UPDATE Dons SET NORMAL = ? WHERE Nom = 'Attaque en puissance'"),
            {vb::Variant(avant)});
    }
}

// Moving to another feat with a text not saved asks first, whichever way: Oui stores it and moves, Non
// moves without storing, Annuler stays on the feat with the text. Oui with a blank benefit stores nothing,
// says why and stays.
TEST_F(DescriptifDon, MovingToAnotherFeatAsksAboutAnUnsavedText) {
    // The three ways to change feat, so that each one's question is checked.
    enum class Chemin { Liste, Suivant, Precedent };
    // messages is 2 only for the blank-benefit case: the question, then the refusal.
    const struct {
        const char* quoi;
        Chemin chemin;
        bool tape;
        bool avantageVide;
        int reponse; // 0: no question
        const char* affiche;
        const char* stocke; // Attaque en puissance's NORMAL afterwards
        std::size_t messages;
    } cas[] = {
        {"ListeSansModification", Chemin::Liste, false, false, 0, "Science de l'initiative", "Rien", 0},
        {"ListeOui", Chemin::Liste, true, false, ui::mb::Yes, "Science de l'initiative", "Sans ce don.", 1},
        {"ListeNon", Chemin::Liste, true, false, ui::mb::No, "Science de l'initiative", "Rien", 1},
        {"ListeAnnuler", Chemin::Liste, true, false, ui::mb::Cancel, "Attaque en puissance", "Rien", 1},
        {"SuivantOui", Chemin::Suivant, true, false, ui::mb::Yes, "Science de l'initiative", "Sans ce don.",
         1},
        {"SuivantAnnuler", Chemin::Suivant, true, false, ui::mb::Cancel, "Attaque en puissance", "Rien", 1},
        {"PrecedentNon", Chemin::Precedent, true, false, ui::mb::No, "Zèle", "Rien", 1},
        {"PrecedentAnnuler", Chemin::Precedent, true, false, ui::mb::Cancel, "Attaque en puissance", "Rien",
         1},
        {"OuiAvantageVide", Chemin::Suivant, true, true, ui::mb::Yes, "Attaque en puissance", "Rien", 2},
    };
    const QString attaque = QStringLiteral("Attaque en puissance");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Puts NORMAL back before each case, because the Oui cases overwrite it.
        app->BaseRegles->execute(QStringLiteral("UPDATE Dons SET NORMAL = 'Rien' WHERE Nom = ?"), {attaque});
        // Browse mode always starts on the first feat, Attaque en puissance.
        auto& f = parcours();
        ASSERT_EQ(f.LabDon.Caption(), attaque);
        if (c.tape) f.fldstrNormal.saisie(QStringLiteral("Sans ce don."));
        // Typing an empty benefit makes the Oui answer fail its save.
        if (c.avantageVide) f.fldstrExplication.saisie(QString());
        dialogues.messages.clear();
        if (c.reponse) dialogues.repondra(c.reponse);
        switch (c.chemin) {
        case Chemin::Liste:
            // Entry 1 is Science de l'initiative.
            f.CmbNomDon.choixUtilisateur(1);
            break;
        case Chemin::Suivant:
            f.btnSuivant.clic();
            break;
        case Chemin::Precedent:
            // From entry 0, Précédent wraps to Zèle.
            f.btnPrecedent.clic();
            break;
        }
        ASSERT_EQ(dialogues.messages.size(), c.messages);
        if (c.reponse) {
            EXPECT_EQ(
                dialogues.messages[0].texte,
                QStringLiteral("Les modifications du don Attaque en puissance ne sont pas enregistrées.\r\n"
                               "Voulez-vous les enregistrer ?"));
        }
        // After a refused save the window stays on Attaque en puissance with the typed texts, as
        // the Annuler case does.
        if (c.messages == 2) {
            EXPECT_EQ(
                dialogues.messages[1].texte,
                QStringLiteral("Le don Attaque en puissance n’est pas enregistré : le texte « Avantage » "
                               "est vide."));
        }
        const QString affiche = QString::fromUtf8(c.affiche);
        EXPECT_EQ(f.LabDon.Caption(), affiche);
        // On Annuler the list goes back to the feat on screen, not the entry that was picked.
        EXPECT_EQ(f.CmbNomDon.Text(), affiche) << "the list shows the feat on screen";
        if (affiche == attaque) {
            EXPECT_EQ(f.fldstrNormal.Text(), QStringLiteral("Sans ce don."))
                << "the user stays with the text";
        }
        EXPECT_EQ(stocke(QStringLiteral("NORMAL"), attaque), QString::fromUtf8(c.stocke));
        f.Unload();
        fenetres.ramasse();
    }
}

// Feats whose keys are English or misspelt are listed in the order of their French names and named by them in
// the title and the questions; what is read and stored goes to the key.
TEST_F(DescriptifDon, FeatsAreListedAndNamedByTheirFrenchNames) {
    // NomAffiche gives two keys a French name; the other rows keep NULL and are shown by their
    // key.
    sql(QStringLiteral(R"(
ALTER TABLE Dons ADD COLUMN NomAffiche VARCHAR(255) COLLATE JET;
INSERT INTO Dons (Nom, NomAffiche, Explication, NORMAL)
  VALUES ('Able learner', 'Apprenti doué', 'Apprend', 'Rien');
UPDATE Dons SET NomAffiche = 'Zèle ardent' WHERE Nom = 'Zèle';
)"));
    auto& f = parcours();
    const struct {
        const char16_t *cle, *nom;
    } liste[] = {{u"Able learner", u"Apprenti doué"},
                 {u"Attaque en puissance", u"Attaque en puissance"},
                 {u"Science de l'initiative", u"Science de l'initiative"},
                 {u"Zèle", u"Zèle ardent"}};
    ASSERT_EQ(f.CmbNomDon.ListCount(), int(std::size(liste)));
    for (int i = 0; i < f.CmbNomDon.ListCount(); ++i) {
        // List returns the key of each entry and ListAffiche its shown name; a NULL NomAffiche
        // shows the key.
        EXPECT_EQ(f.CmbNomDon.List(i), QString::fromUtf16(liste[i].cle));
        EXPECT_EQ(f.CmbNomDon.ListAffiche(i), QString::fromUtf16(liste[i].nom));
    }
    // The first entry, key Able learner, is shown under its French name.
    EXPECT_EQ(f.LabDon.Caption(), QStringLiteral("Apprenti doué"));
    EXPECT_EQ(f.fldstrExplication.Text(), QStringLiteral("Apprend"));

    f.fldstrNormal.saisie(QStringLiteral("Sans ce don."));
    dialogues.repondra(ui::mb::Yes);
    f.btnSuivant.clic();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    // The question uses the French name, while the save goes to the key, Able learner.
    EXPECT_EQ(dialogues.messages[0].texte,
              QStringLiteral("Les modifications du don Apprenti doué ne sont pas enregistrées.\r\n"
                             "Voulez-vous les enregistrer ?"));
    EXPECT_EQ(stocke(QStringLiteral("NORMAL"), QStringLiteral("Able learner")),
              QStringLiteral("Sans ce don."));
    EXPECT_EQ(f.LabDon.Caption(), QStringLiteral("Attaque en puissance"));

    // A caller names the feat by its key; coming back to the window keeps the texts being corrected.
    auto& g = seul(QStringLiteral("Zèle"));
    // seul is given the key; the caption shows the French name.
    EXPECT_EQ(g.LabDon.Caption(), QStringLiteral("Zèle ardent"));
    EXPECT_EQ(g.fldstrExplication.Text(), QStringLiteral("Avantage de zèle"));
    g.fldstrExplication.setText(QStringLiteral("   "));
    g.Activate();
    // Same feat and same request: Activate keeps even a blank benefit.
    EXPECT_EQ(g.fldstrExplication.Text(), QStringLiteral("   "));
    dialogues.messages.clear();
    g.btnEnregistrer.clic();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    // The refusal also uses the French name.
    EXPECT_EQ(dialogues.messages[0].texte,
              QStringLiteral("Le don Zèle ardent n’est pas enregistré : le texte « Avantage » est vide."));
    // Naming Able learner by its key shows the NORMAL text stored through the question above.
    catalogue::ouvreDon(fenetres, etat, QStringLiteral("Able learner"), false);
    EXPECT_EQ(g.LabDon.Caption(), QStringLiteral("Apprenti doué"));
    EXPECT_EQ(g.fldstrNormal.Text(), QStringLiteral("Sans ce don."));
}
