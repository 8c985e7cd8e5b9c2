/*
 * Exercises the race-description window over a four-race table seeded in SetUp. Each test opens
 * the window from the menu or from a character sheet through ouvreRace, types into the description
 * box or the race list, and clicks save. It then checks what the screen shows and what the
 * Description column holds. All tests share the fixture's window registry, its scripted dialogues
 * and its database. A question about an unsaved edit is set up by queuing an answer with repondra
 * before the action that raises it, then counting and reading the recorded messages.
 */
#include "BaseDescriptions.h"
#include "catalogue/OuvertureDescriptions.h"
#include "catalogue/frmDescriptionRaces.h"

using catalogue::frmDescriptionRaces;

namespace {

// Registers the window under its name so that menu() and ouvreRace reach the same factory. The
// lambda captures this, so app and etat are read when the window is built.
class DescriptionRaces : public testdescriptions::BaseDescriptions {
protected:
    void SetUp() override {
        BaseDescriptions::SetUp();
        // The 'Elfe' text is padded with spaces so a test can catch any trimming, and 'Humain' has
        // a Null text so a test can check the empty display. The list sorts the races, which puts
        // Demi-orque at index 0, then Elfe, Humain and Nain.
        sql(QStringLiteral(R"(
INSERT INTO Race (RACE, Description) VALUES ('Nain', 'Trapu.'), ('Elfe', '  Gracieux  '), ('Humain', NULL),
  ('Demi-orque', 'Fort.');
)"));
        fenetres.enregistre(QStringLiteral("frmDescriptionRaces"),
                            [this] { return std::make_unique<frmDescriptionRaces>(*app, etat); });
    }
    // Loads the window by name, shows it non-modally, then fetches the instance back from the
    // registry by the same name.
    frmDescriptionRaces& menu() {
        fenetres.charge(QStringLiteral("frmDescriptionRaces")).Show(false);
        return *fenetres.trouve<frmDescriptionRaces>(QStringLiteral("frmDescriptionRaces"));
    }
    // The window is looked up by name afterwards, so the test gets whichever instance ouvreRace
    // loaded for that race.
    frmDescriptionRaces& depuisFiche(const QString& race) {
        catalogue::ouvreRace(fenetres, etat, race);
        return *fenetres.trouve<frmDescriptionRaces>(QStringLiteral("frmDescriptionRaces"));
    }
    // textOr() lets a Null Description compare equal to QString(), which the Humain check relies
    // on.
    QString description(const QString& race) {
        return valeur(QStringLiteral("SELECT Description FROM Race WHERE RACE = ?"), {race}).textOr();
    }
};

} // namespace

// All four seeded races are listed, sorted, and the window opens on the first of them with its
// text loaded.
TEST_F(DescriptionRaces, MenuShowsTheFirstRaceOfTheList) {
    auto& f = menu();
    ASSERT_EQ(f.CmbRace.ListCount(), 4);
    EXPECT_EQ(f.CmbRace.List(0), QStringLiteral("Demi-orque"));
    EXPECT_EQ(f.CmbRace.Text(), QStringLiteral("Demi-orque"));
    EXPECT_EQ(f.fldstrDescriptionRaces.Text(), QStringLiteral("Fort."));
    f.CmbRace.choixUtilisateur(1);
    EXPECT_EQ(f.fldstrDescriptionRaces.Text(), QStringLiteral("  Gracieux  ")); // not trimmed
    f.CmbRace.choixUtilisateur(2);
    // Index 2 is Humain, whose Null description shows as an empty box.
    EXPECT_TRUE(f.fldstrDescriptionRaces.Text().isEmpty());
    EXPECT_EQ(f.Caption(), QStringLiteral("Description des races"));
}

// After a window opened from the sheet on Nain is closed, the menu reopens on Nain rather than on
// the first race. raceAffichee() names the race whose text is loaded.
TEST_F(DescriptionRaces, TheSheetsRaceComesFirstAndIsRememberedAfterClosing) {
    auto& f = depuisFiche(QStringLiteral("Nain"));
    EXPECT_EQ(f.CmbRace.Text(), QStringLiteral("Nain"));
    EXPECT_EQ(f.fldstrDescriptionRaces.Text(), QStringLiteral("Trapu."));
    f.Unload();
    auto& g = menu();
    EXPECT_EQ(g.CmbRace.Text(), QStringLiteral("Nain"));
    EXPECT_EQ(g.raceAffichee(), QStringLiteral("Nain"));
    g.Unload();
    // A race no longer in the table leaves the first race on screen, and the list names it.
    auto& h = depuisFiche(QStringLiteral("Gnome"));
    EXPECT_EQ(h.CmbRace.Text(), QStringLiteral("Demi-orque"));
    EXPECT_EQ(h.fldstrDescriptionRaces.Text(), QStringLiteral("Fort."));
}

// The typed text mixes quotes, an apostrophe, 40000 letters and leading and trailing spaces, so
// any escaping, truncation or trimming would change what is stored.
TEST_F(DescriptionRaces, SaveStoresTheTextAsTypedAndRefusesABlankOne) {
    auto& f = depuisFiche(QStringLiteral("Elfe"));
    const QString texte =
        QStringLiteral("  L'elfe d'\"argent\" ") + QString(40000, u'e') + QStringLiteral("'  ");
    f.fldstrDescriptionRaces.saisie(texte);
    f.btnEnregistrer.clic();
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(description(QStringLiteral("Elfe")), texte);
    // Moving away and back reloads the text from the table. The edit was saved, so no question is
    // raised.
    f.CmbRace.choixUtilisateur(0);
    f.CmbRace.choixUtilisateur(1);
    EXPECT_EQ(f.fldstrDescriptionRaces.Text(), texte);

    // A whitespace-only text counts as blank: the save is refused and the long text stays stored.
    f.fldstrDescriptionRaces.saisie(QStringLiteral("   "));
    f.btnEnregistrer.clic();
    EXPECT_EQ(description(QStringLiteral("Elfe")), texte);
}

// The text on screen belongs to the race it was loaded from: a name typed into the list gets nothing.
TEST_F(DescriptionRaces, OnlyTheLoadedRaceReceivesTheText) {
    auto& f = depuisFiche(QStringLiteral("Nain"));
    f.fldstrDescriptionRaces.saisie(QStringLiteral("Trapu et barbu."));
    // Typing "Humain" into the list does not change the loaded race. The save goes to Nain, and
    // the list is set back to Nain.
    f.CmbRace.saisie(QStringLiteral("Humain"));
    f.btnEnregistrer.clic();
    EXPECT_EQ(description(QStringLiteral("Humain")), QString());
    EXPECT_EQ(description(QStringLiteral("Nain")), QStringLiteral("Trapu et barbu."));
    EXPECT_EQ(f.CmbRace.Text(), QStringLiteral("Nain"));
}

// The box keeps its offsets from the window, 1025 in height and 165 in width, clamped between 1
// and 32767. For example 6000 gives 4975 and 9000 gives 8835, while 1000 gives -25 and is raised
// to 1. 40000 gives 38975 and is lowered to 32767.
TEST_F(DescriptionRaces, TheBoxFollowsTheWindowSize) {
    auto& f = menu();
    EXPECT_EQ(f.fldstrDescriptionRaces.Height(), f.Height - 1025);
    EXPECT_EQ(f.fldstrDescriptionRaces.Width(), f.Width - 165);
    f.Height = 1000;
    f.Width = 100;
    f.Resize();
    EXPECT_EQ(f.fldstrDescriptionRaces.Height(), 1);
    EXPECT_EQ(f.fldstrDescriptionRaces.Width(), 1);
    f.Height = 6000;
    f.Width = 9000;
    f.Resize();
    EXPECT_EQ(f.fldstrDescriptionRaces.Height(), 4975);
    EXPECT_EQ(f.fldstrDescriptionRaces.Width(), 8835);
    f.Height = 40000;
    f.Width = 70000;
    f.Resize();
    EXPECT_EQ(f.fldstrDescriptionRaces.Height(), 32767);
    EXPECT_EQ(f.fldstrDescriptionRaces.Width(), 32767);
}

// Before the program ends an edited description is asked about: Annuler stays, Non drops it, Oui stores it.
TEST_F(DescriptionRaces, AnEditNotSavedIsAskedAboutBeforeTheProgramEnds) {
    auto& f = menu();
    dialogues.messages.clear();
    // With nothing typed, closing is accepted at once and no question is shown.
    EXPECT_TRUE(f.accepteFermeture());
    EXPECT_TRUE(dialogues.messages.empty()) << "nothing typed, nothing asked";
    f.fldstrDescriptionRaces.saisie(QStringLiteral("Robuste."));
    const struct {
        int reponse;
        bool continue_;
        const char* stocke;
    } cas[] = {
        {ui::mb::Cancel, false, "Fort."}, {ui::mb::No, true, "Fort."}, {ui::mb::Yes, true, "Robuste."}};
    // The cases run in order on one window. Annuler and Non both leave "Robuste." flagged as
    // unsaved, which is why the Oui case is still asked and then stores it.
    for (const auto& c : cas) {
        dialogues.messages.clear();
        dialogues.repondra(c.reponse);
        EXPECT_EQ(f.accepteFermeture(), c.continue_) << c.reponse;
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].texte,
                  QStringLiteral("Les modifications de la race Demi-orque ne sont pas enregistrées.\r\n"
                                 "Voulez-vous les enregistrer ?"));
        EXPECT_EQ(description(QStringLiteral("Demi-orque")), QString::fromUtf8(c.stocke)) << c.reponse;
    }
    // After Oui has stored the text, nothing is pending.
    dialogues.messages.clear();
    EXPECT_TRUE(f.accepteFermeture());
    EXPECT_TRUE(dialogues.messages.empty()) << "saved, nothing left to ask";
}

// The close box, the window's only way out, asks about an unsaved text: Annuler keeps the window.
TEST_F(DescriptionRaces, TheCloseBoxAsksAboutAnUnsavedText) {
    // QueryUnload sets annule to 1 to keep the window open. Each case closes its window with
    // Unload and ramasse before the next one opens it through menu().
    const struct {
        const char* quoi;
        bool tape;
        int reponse; // 0: no question
        int annule;
        const char* stocke;
    } cas[] = {{"nothing typed", false, 0, 0, "Fort."},
               {"Annuler", true, ui::mb::Cancel, 1, "Fort."},
               {"Non", true, ui::mb::No, 0, "Fort."},
               {"Oui", true, ui::mb::Yes, 0, "Robuste."}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        auto& f = menu();
        if (c.tape) f.fldstrDescriptionRaces.saisie(QStringLiteral("Robuste."));
        dialogues.messages.clear();
        if (c.reponse) dialogues.repondra(c.reponse);
        int annule = 0;
        f.QueryUnload(annule);
        EXPECT_EQ(annule, c.annule);
        EXPECT_EQ(dialogues.messages.size(), c.reponse ? 1u : 0u);
        EXPECT_EQ(description(QStringLiteral("Demi-orque")), QString::fromUtf8(c.stocke));
        f.Unload();
        fenetres.ramasse();
    }
}

// Picking another race with a text not saved asks first: Oui stores it and moves, Non moves without
// storing, Annuler stays on the race with the text. Oui with a blank text stores nothing, says why and
// stays.
TEST_F(DescriptionRaces, PickingAnotherRaceAsksAboutAnUnsavedText) {
    // In OuiTexteVide the answer is Oui, but the text is blank. The save refusal becomes a second
    // message and the window stays on Demi-orque.
    const struct {
        const char* quoi;
        const char* tape; // nullptr: nothing typed
        int reponse;      // 0: no question
        const char* affichee;
        const char* stocke; // Demi-orque's text afterwards
        std::size_t messages;
    } cas[] = {
        {"SansModification", nullptr, 0, "Elfe", "Fort.", 0},
        {"Oui", "Robuste.", ui::mb::Yes, "Elfe", "Robuste.", 1},
        {"Non", "Robuste.", ui::mb::No, "Elfe", "Fort.", 1},
        {"Annuler", "Robuste.", ui::mb::Cancel, "Demi-orque", "Fort.", 1},
        {"OuiTexteVide", "  ", ui::mb::Yes, "Demi-orque", "Fort.", 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The Oui case changes Demi-orque's text, so it is reset before every case.
        app->BaseRegles->execute(
            QStringLiteral("UPDATE Race SET Description = 'Fort.' WHERE RACE = 'Demi-orque'"));
        auto& f = menu();
        ASSERT_EQ(f.raceAffichee(), QStringLiteral("Demi-orque"));
        if (c.tape) f.fldstrDescriptionRaces.saisie(QString::fromUtf8(c.tape));
        dialogues.messages.clear();
        if (c.reponse) dialogues.repondra(c.reponse);
        // trouve() gives the list index of Elfe, so the pick does not depend on the sort order.
        f.CmbRace.choixUtilisateur(f.CmbRace.trouve(QStringLiteral("Elfe")));
        ASSERT_EQ(dialogues.messages.size(), c.messages);
        if (c.reponse) {
            EXPECT_EQ(dialogues.messages[0].texte,
                      QStringLiteral("Les modifications de la race Demi-orque ne sont pas enregistrées.\r\n"
                                     "Voulez-vous les enregistrer ?"));
        }
        if (c.messages == 2) {
            EXPECT_EQ(dialogues.messages[1].texte,
                      QStringLiteral(
                          "La description de la race Demi-orque est vide : elle n’est pas enregistrée."));
        }
        const QString affichee = QString::fromUtf8(c.affichee);
        EXPECT_EQ(f.raceAffichee(), affichee);
        EXPECT_EQ(f.CmbRace.Text(), affichee) << "the list shows the race on screen";
        // The typed text is checked only when the window stayed on Demi-orque. After a move the
        // box holds Elfe's text.
        if (c.tape && affichee == QStringLiteral("Demi-orque")) {
            EXPECT_EQ(f.fldstrDescriptionRaces.Text(), QString::fromUtf8(c.tape))
                << "the user stays with the text";
        }
        EXPECT_EQ(description(QStringLiteral("Demi-orque")), QString::fromUtf8(c.stocke));
        f.Unload();
        fenetres.ramasse();
    }
}

// With no race at all nothing is shown, so there is nothing to ask about.
TEST_F(DescriptionRaces, WithoutAnyRaceNothingIsAsked) {
    // With the table empty, a typed text is not tied to any race, so closing is accepted without a
    // question.
    sql(QStringLiteral("DELETE FROM Race"));
    auto& f = menu();
    f.fldstrDescriptionRaces.saisie(QStringLiteral("Texte"));
    dialogues.messages.clear();
    EXPECT_TRUE(f.accepteFermeture());
    EXPECT_TRUE(dialogues.messages.empty());
}

// A race whose key is misspelt is named by its French name in both questions, as the list shows it; the text
// goes to the key.
TEST_F(DescriptionRaces, TheQuestionsNameTheRaceAsTheListShowsIt) {
    // Adds a display-name column whose values differ from the keys. The doubled quote is SQL's
    // escape for an apostrophe. Nain has no NomAffiche, so its key is shown.
    sql(QStringLiteral(R"(
ALTER TABLE Race ADD COLUMN NomAffiche VARCHAR(50) COLLATE JET;
INSERT INTO Race (RACE, Description, NomAffiche) VALUES ('Hobgobelins', 'Martial.', 'Hobgobelin'),
  ('Genasi d ''air', 'Léger.', 'Genasi de l''air');
)"));
    const struct {
        const char16_t *cle, *nom;
    } cas[] = {{u"Hobgobelins", u"Hobgobelin"}, {u"Genasi d 'air", u"Genasi de l'air"}, {u"Nain", u"Nain"}};
    for (const auto& c : cas) {
        const QString cle = QString::fromUtf16(c.cle), nom = QString::fromUtf16(c.nom);
        SCOPED_TRACE(cle.toStdString());
        auto& f = depuisFiche(cle);
        ASSERT_EQ(f.raceAffichee(), cle);
        EXPECT_EQ(f.CmbRace.TexteAffiche(), nom);
        // A blank save is refused, and the message names the race by its displayed name.
        f.fldstrDescriptionRaces.saisie(QStringLiteral("   "));
        dialogues.messages.clear();
        f.btnEnregistrer.clic();
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("La description de la race ") + nom +
                                                   QStringLiteral(" est vide : elle n’est pas enregistrée."));
        f.fldstrDescriptionRaces.saisie(QStringLiteral("Nouveau."));
        dialogues.messages.clear();
        // Oui on switching races stores the text under the key, not under the displayed name, as
        // the check on description(cle) shows.
        dialogues.repondra(ui::mb::Yes);
        f.CmbRace.choixUtilisateur(f.CmbRace.trouve(QStringLiteral("Elfe")));
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("Les modifications de la race ") + nom +
                                                   QStringLiteral(" ne sont pas enregistrées.\r\n"
                                                                  "Voulez-vous les enregistrer ?"));
        EXPECT_EQ(description(cle), QStringLiteral("Nouveau."));
        f.Unload();
        fenetres.ramasse();
    }
}
