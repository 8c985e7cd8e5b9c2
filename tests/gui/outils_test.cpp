#include "gui/GrilleVue.h"
#include "gui/Liaison.h"
#include "gui/VuesOutils.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "tools/frmExperience.h"
#include "tools/frmLanceurDes.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

void touche(QWidget* w, int key, const QString& texte = QString()) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &e);
}

void tape(QLineEdit* w, const QString& texte) {
    w->setFocus();
    w->selectAll();
    for (QChar c : texte)
        touche(w, c.unicode(), QString(c));
}

void clic(QWidget* w, QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, m);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, m);
    QApplication::sendEvent(w, &release);
}

class VuesOutils : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
    vb::ScriptedRandom rnd;
    shell::Application app{shell::Emplacements{dossier.path(), dossier.path()}, dialogues, horloge, rnd};
};

TEST_F(VuesOutils, DiceRollerWidgetsDriveTheModel) {
    tools::frmLanceurDes f(app);
    std::unique_ptr<QWidget> vue(gui::vueLanceurDes());
    gui::Liaison liaison(f, vue.get());
    EXPECT_TRUE(liaison.sansWidget().empty());
    vue->show();
    auto* nombre = vue->findChild<QLineEdit*>(u"fldnNombreDes"_s);
    auto* type = vue->findChild<QComboBox*>(u"CmbTypeDes"_s);
    ASSERT_TRUE(nombre && type);
    EXPECT_EQ(nombre->text(), u"1"_s);
    EXPECT_EQ(type->currentText(), u"6"_s);
    EXPECT_EQ(type->count(), 7);
    tape(nombre, u"2"_s);
    EXPECT_EQ(f.fldnNombreDes.Text(), u"2"_s);
    rnd.push(0.0);
    rnd.push(0.99);
    touche(nombre, Qt::Key_Return, u"\r"_s); // the form sees Enter first and rolls
    EXPECT_EQ(vue->findChild<QLineEdit*>(u"fldstrDetailResultat"_s)->text(), u"1 6 "_s);
    EXPECT_EQ(vue->findChild<QLineEdit*>(u"fldnResultat"_s)->text(), u"7"_s);
    rnd.push(0.5);
    tape(nombre, u"1"_s);
    vue->findChild<QPushButton*>(u"btnGenerer"_s)->click();
    EXPECT_EQ(f.fldnResultat.Text(), u"4"_s);
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(VuesOutils, ExperienceWidgetsAreBoundAndTheBackgroundAnswersAClick) {
    tools::frmExperience f(app);
    std::unique_ptr<QWidget> vue(gui::vueExperience());
    gui::Liaison liaison(f, vue.get());
    shell::Fenetre& fenetre = f;
    gui::lieVueOutil(fenetre, vue.get());
    EXPECT_TRUE(liaison.sansWidget().empty());
    vue->resize(1000, 520);
    vue->show();
    QApplication::processEvents();
    auto* label = vue->findChild<QLabel*>(u"Label1"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().startsWith(u"Sélectionner les personnages"_s));
    clic(label, QPoint(5, 5)); // a control: no box
    EXPECT_TRUE(dialogues.messages.empty());
    const QPoint fondDroit = label->mapTo(vue.get(), QPoint(label->width() / 2, 0)) + QPoint(0, 330);
    clic(vue.get(), fondDroit, Qt::ShiftModifier);
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith(u"shift 1\tx "_s))
        << dialogues.messages[0].texte.toStdString();
    // Headings fit their columns in the grid's font.
    auto* grille = vue->findChild<gui::GrilleVue*>(u"vspersonnage"_s);
    ASSERT_NE(grille, nullptr);
    const QFontMetrics mesure(grille->font());
    EXPECT_GE(grille->columnWidth(3), mesure.horizontalAdvance(u"Expérience"_s));
}

} // namespace
