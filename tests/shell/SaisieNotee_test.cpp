// The one test of unsaved edits every window with edits makes, and its question.
#include "platform/ui/Controles.h"
#include "platform/ui/Dialogues.h"
#include "platform/ui/Grille.h"
#include "shell/SaisieNotee.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

QString q(const char* t) {
    return QString::fromUtf8(t);
}

struct Champs {
    ui::TextBox texte{q("fldstrNom")};
    ui::ComboBox liste{q("cmbGenre")};
    ui::CheckBox coche{q("chkActif")};
    ui::ListBox elements{q("lstSorts")};
    ui::Grille grille{q("vsLignes")};
    shell::SaisieNotee saisie{{&texte, &liste, &coche, &elements, &grille}};

    Champs() {
        liste.AddItem(q("Général"));
        liste.AddItem(q("Combat"));
        elements.AddItem(q("Lumière"));
        elements.AddItem(q("Son"));
        grille.setCols(3);
        grille.setRows(3);
        grille.setTextMatrix(1, 1, q("a"));
        saisie.note();
    }
};

// Every kind of control the user edits counts, list boxes and grids included; what only moves the user's
// eye (the selected item of a list box) does not.
TEST(SaisieNotee, ChaqueSorteDeChampCompte) {
    const struct {
        const char* quoi;
        std::function<void(Champs&)> change;
        bool modifiee;
    } cas[] = {
        {"rien", [](Champs&) {}, false},
        {"texte", [](Champs& c) { c.texte.setText(q("Bob")); }, true},
        {"combo", [](Champs& c) { c.liste.setListIndex(1); }, true},
        {"case", [](Champs& c) { c.coche.setValue(1); }, true},
        {"element ajoute", [](Champs& c) { c.elements.AddItem(q("Feu")); }, true},
        {"element enleve", [](Champs& c) { c.elements.RemoveItem(0); }, true},
        {"element choisi", [](Champs& c) { c.elements.setListIndex(1); }, false},
        {"cellule", [](Champs& c) { c.grille.setTextMatrix(2, 2, q("b")); }, true},
        {"ligne ajoutee", [](Champs& c) { c.grille.setRows(4); }, true},
        {"ligne enlevee", [](Champs& c) { c.grille.RemoveItem(2); }, true},
        {"remis comme avant",
         [](Champs& c) {
             c.texte.setText(q("x"));
             c.texte.setText(QString());
         },
         false},
        {"marque", [](Champs& c) { c.saisie.marque(); }, true},
    };
    for (const auto& c : cas) {
        Champs champs;
        c.change(champs);
        EXPECT_EQ(champs.saisie.modifiee(), c.modifiee) << c.quoi;
        champs.saisie.note();
        EXPECT_FALSE(champs.saisie.modifiee()) << c.quoi << ": noted again, nothing left unsaved";
    }
}

// A control noted alone (its value stored at once) leaves the other edits unsaved.
TEST(SaisieNotee, UnChampNoteSeulLaisseLesAutres) {
    Champs champs;
    champs.texte.setText(q("Bob"));
    champs.grille.setTextMatrix(2, 2, q("b"));
    champs.saisie.note(champs.texte);
    EXPECT_TRUE(champs.saisie.modifiee()) << "the grid still waits";
    champs.grille.setTextMatrix(2, 2, QString());
    EXPECT_FALSE(champs.saisie.modifiee()) << "the name is stored, the grid back as it was";
}

// Oui saves and goes on only when nothing is left unsaved; Non goes on and keeps the edits unsaved;
// Annuler stays; nothing to save, nothing asked.
TEST(SaisieNotee, LaQuestionEtSesReponses) {
    const struct {
        const char* quoi;
        bool change;
        int reponse;
        bool reussit; // the save
        bool continue_;
        int enregistrements;
        bool resteModifiee;
    } cas[] = {
        {"sans modification", false, 0, true, true, 0, false},
        {"Oui", true, ui::mb::Yes, true, true, 1, false},
        {"Oui refuse", true, ui::mb::Yes, false, false, 1, true},
        {"Non", true, ui::mb::No, true, true, 0, true},
        {"Annuler", true, ui::mb::Cancel, true, false, 0, true},
    };
    for (const auto& c : cas) {
        Champs champs;
        ui::DialoguesScriptes dialogues;
        if (c.change) champs.texte.setText(q("Bob"));
        if (c.reponse) dialogues.repondra(c.reponse);
        int enregistrements = 0;
        const bool suite =
            champs.saisie.accepteFermeture(dialogues, q("du don Esquive"), q("Insertion de dons"), [&] {
                ++enregistrements;
                if (c.reussit) champs.saisie.note();
                return c.reussit;
            });
        EXPECT_EQ(suite, c.continue_) << c.quoi;
        EXPECT_EQ(enregistrements, c.enregistrements) << c.quoi;
        EXPECT_EQ(champs.saisie.modifiee(), c.resteModifiee) << c.quoi;
        if (!c.reponse) {
            EXPECT_TRUE(dialogues.messages.empty()) << c.quoi;
            continue;
        }
        ASSERT_EQ(dialogues.messages.size(), 1u) << c.quoi;
        EXPECT_EQ(
            dialogues.messages[0].texte,
            q("Les modifications du don Esquive ne sont pas enregistrées.\r\nVoulez-vous les enregistrer ?"));
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::YesNoCancel | ui::mb::Question);
        EXPECT_EQ(dialogues.messages[0].titre, q("Insertion de dons"));
    }
}

// A save that reports success but leaves the fields differing from what it stored does not let the
// window go.
TEST(SaisieNotee, UnEnregistrementQuiLaisseUneModificationRetient) {
    Champs champs;
    ui::DialoguesScriptes dialogues;
    champs.texte.setText(q("Bob"));
    dialogues.repondra(ui::mb::Yes);
    EXPECT_FALSE(
        champs.saisie.accepteFermeture(dialogues, q("du sort Son"), q("Sorts"), [] { return true; }));
}

} // namespace
