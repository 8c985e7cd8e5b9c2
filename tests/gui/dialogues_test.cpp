/*
 * Tests the Qt dialogue adapter. Each message box test arms a zero-delay timer before calling
 * MsgBox, so its callback runs inside the box's own modal loop: it inspects the box, then closes
 * it with a button or reject. MsgBox then returns the answer code that the test checks. The
 * helpers for the shown title and for turning pipe-separated file filters into Qt filter strings
 * are checked from tables.
 */
#include "gui/DialoguesQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The literals hold accented French text, so they are read as UTF-8.
QString q(const char* s) { return QString::fromUtf8(s); }

// Runs `f` on the message box once it is open, then lets the box close.
void surLaBoite(std::function<void(QMessageBox&)> f) {
    // The timer must be armed before MsgBox is called: it fires once the box's modal loop runs,
    // when activeModalWidget returns the box.
    QTimer::singleShot(0, [f] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A fatal gtest assertion here returns only from this lambda.
        ASSERT_NE(box, nullptr);
        f(*box);
    });
}

// Each row pairs a style value with the icon, the exact button set, the default button and the
// answer it must give when that default is clicked.
TEST(DialoguesQt, BoutonsIconeEtBoutonParDefautDuStyle) {
    gui::DialoguesQt d(nullptr, q("Tavrek"));
    struct {
        int style;
        QMessageBox::Icon icone;
        std::vector<QMessageBox::StandardButton> boutons;
        QMessageBox::StandardButton parDefaut;
        int reponse; // the default button's answer
    } cas[] = {
        {563, QMessageBox::Warning, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::Cancel, 2},
        {305, QMessageBox::Warning, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Cancel, 2},
        {36, QMessageBox::Question, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Yes, 6},
        {16, QMessageBox::Critical, {QMessageBox::Ok}, QMessageBox::Ok, 1},
        {0, QMessageBox::NoIcon, {QMessageBox::Ok}, QMessageBox::Ok, 1},
        {64 + 2 + 512, QMessageBox::Information, {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}, QMessageBox::Ignore, 5},
    };
    for (const auto& c : cas) {
        // Capturing c by reference holds because MsgBox runs the callback before it returns.
        surLaBoite([&](QMessageBox& box) {
            EXPECT_EQ(box.icon(), c.icone) << c.style;
            for (auto b : c.boutons)
                EXPECT_NE(box.button(b), nullptr) << c.style;
            // Checking the count makes the button set exact, not just a superset.
            EXPECT_EQ(box.buttons().size(), qsizetype(c.boutons.size())) << c.style;
            ASSERT_NE(box.defaultButton(), nullptr);
            EXPECT_EQ(box.defaultButton(), box.button(c.parDefaut)) << c.style;
            EXPECT_EQ(box.windowTitle(), q("Tavrek")) << "the default title";
            // The click ends the modal loop, so the MsgBox call below can return.
            box.defaultButton()->click();
        });
        EXPECT_EQ(d.MsgBox(q("Enregistrer ?"), c.style), c.reponse) << c.style;
    }
}

TEST(DialoguesQt, ReponseDuBoutonChoisiEtTitre) {
    gui::DialoguesQt d;
    surLaBoite([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), q("Gestion personnages"));
        EXPECT_EQ(box.text(), q("Supprimer ce personnage ?"));
        box.button(QMessageBox::No)->click();
    });
    // No is clicked rather than the default, so the answer 7 must come from the chosen button.
    EXPECT_EQ(d.MsgBox(q("Supprimer ce personnage ?"), 3 + 32, q("Gestion personnages")), 7);
    surLaBoite([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), q("Tavrek")) << "a window's internal name is not shown";
        box.defaultButton()->click();
    });
    // The internal window name passed as the title is replaced by the default title.
    d.MsgBox(q("Le nombre d'objet doit être entrée en tant que valeur numérique"), 48, q("FrmLstArticle"));
    surLaBoite([](QMessageBox& box) {
        // The CRLF pairs in the message below must show as single line feeds.
        EXPECT_EQ(box.text(), q("L'erreur suivante s'est produite : x\n\n numéro d'erreur (5 )"));
        box.defaultButton()->click();
    });
    d.MsgBox(q("L'erreur suivante s'est produite : x\r\n\r\n numéro d'erreur (5 )"), 16);
    // A box closed without a button must still give the answer checked below.
    surLaBoite([](QMessageBox& box) { box.reject(); }); // Escape or the close box
    EXPECT_EQ(d.MsgBox(q("?"), 1), 2);
}

// A name typed by the user is shown as typed: its markup is not read, its line break is kept.
TEST(DialoguesQt, LeTexteEstMontreLitteralement) {
    gui::DialoguesQt d;
    const QString nom = q("Don-A <b>\"q\"</b> &amp;");
    surLaBoite([&](QMessageBox& box) {
        auto* etiquette = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(etiquette, nullptr);
        // Plain text keeps the markup and the entity in the name from being read.
        EXPECT_EQ(etiquette->textFormat(), Qt::PlainText);
        EXPECT_EQ(etiquette->text(), nom + q(" n'est pas enregistré.\nVoulez-vous l'enregistrer ?"));
        box.defaultButton()->click();
    });
    d.MsgBox(nom + q(" n'est pas enregistré.\r\nVoulez-vous l'enregistrer ?"), 4 + 32);
}

// A box shows the title it is given, unless that is none or a window's internal name: then the program's name.
TEST(DialoguesQt, TitreAffiche) {
    // A title that is empty or an internal window name falls back to the given default, or to the
    // program name when that default is empty; any other text is kept.
    struct {
        const char* donne;
        const char* parDefaut;
        const char* affiche;
    } cas[] = {
        {"Tavrek Gestion de personnages pour Donjons et Dragons 3.5", "",
         "Tavrek Gestion de personnages pour Donjons et Dragons 3.5"},
        {"Fiche du personnage Aldric", "", "Fiche du personnage Aldric"},
        {"", "", "Tavrek"},
        {"frmAssistant", "", "Tavrek"},
        {"FrmLstArticle", "", "Tavrek"},
        {"frmVendre", "", "Tavrek"},
        {"frmFichePerso", "", "Tavrek"},
        {"", "Gestion personnages", "Gestion personnages"},
        {"frmVendre", "Gestion personnages", "Gestion personnages"},
        {"Fromage", "", "Fromage"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(gui::titreAffiche(q(c.donne), q(c.parDefaut)), q(c.affiche)) << c.donne;
}

// A VB filter alternates descriptions and patterns. Qt wants each description with its patterns in
// parentheses: ';' becomes a space, '*.*' becomes '*', a description that already has them is kept
// as is, and an empty filter gives no entries.
TEST(DialoguesQt, FiltresDeFichiers) {
    struct {
        const char* vb;
        QStringList qt;
    } cas[] = {
        {"Image (*.jpg)|*.jpg", {q("Image (*.jpg)")}},
        {"Base de données (*.db)|*.db", {q("Base de données (*.db)")}},
        {"Access97 (*.mdb)|*.mdb|Tous|*.*", {q("Access97 (*.mdb)"), q("Tous (*)")}},
        {"Images|*.jpg;*.bmp", {q("Images (*.jpg *.bmp)")}},
        {"", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(gui::filtresQt(q(c.vb)), c.qt) << c.vb;
}

} // namespace
