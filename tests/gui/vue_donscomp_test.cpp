#include "Lisibilite.h"
#include "gui/Liaison.h"
#include "gui/VueDonsComp.h"
#include "levelup/RangsCompetence.h"
#include "levelup/frmDonsComp.h"
#include "shell/Application.h"
#include "support/AppliTest.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The next widget the Tab key reaches.
QWidget* suivant(QWidget* w) {
    for (QWidget* x = w->nextInFocusChain(); x && x != w; x = x->nextInFocusChain())
        if (x->focusPolicy() & Qt::TabFocus) return x;
    return nullptr;
}

// The dialog's model bound to its widget.
class VueDonsComp : public ::testing::Test {
protected:
    testsupport::AppliTest appli;
    shell::Application& app = appli.cree();
    shell::Fenetres fenetres;
    levelup::frmDonsComp f{app, fenetres};
    std::unique_ptr<QWidget> vue{gui::vueDonsComp()};
    gui::Liaison liaison{f, vue.get()};
};

// Every control of the level-up dialog has its widget, the texts and shortcuts reach them, the focus goes
// from the arrows to the grids and the buttons, and an arrow press reaches the model.
TEST_F(VueDonsComp, ControlesTextesOrdreEtFleches) {

    QStringList sansWidget;
    for (const ui::Control* c : liaison.sansWidget())
        if (c != &f.Timer1) sansWidget << c->nomComplet();
    EXPECT_TRUE(sansWidget.isEmpty()) << sansWidget.join(u' ').toStdString();

    EXPECT_EQ(vue->findChild<QPushButton*>(s(u"btnOk"))->text(), s(u"&Ok"));
    EXPECT_TRUE(vue->findChild<QPushButton*>(s(u"btnOk"))->isDefault());
    EXPECT_EQ(vue->findChild<QPushButton*>(s(u"btnAnnuler"))->text(), s(u"&Annuler"));
    EXPECT_EQ(vue->findChild<QPushButton*>(s(u"btnAjouter"))->text(), s(u"Ajouter"));
    EXPECT_EQ(vue->findChild<QPushButton*>(s(u"btnEnlever"))->text(), s(u"Enlever"));
    EXPECT_EQ(vue->findChild<QGroupBox*>(s(u"FrameDons"))->title(), s(u"Dons"));
    EXPECT_LE(vue->minimumSizeHint().width(), 1280);
    EXPECT_LE(vue->minimumSizeHint().height(), 760);

    // Tab order: slot by slot along the arrows, then the feats and the buttons.
    auto* derniere = vue->findChild<QScrollBar*>(s(u"SpinComp_68"));
    ASSERT_NE(derniere, nullptr);
    EXPECT_EQ(suivant(vue->findChild<QScrollBar*>(s(u"SpinComp_0"))),
              vue->findChild<QScrollBar*>(s(u"SpinComp_1")));
    // The feats from top to bottom: those that may be taken, the two buttons, the character's.
    EXPECT_EQ(suivant(derniere), vue->findChild<QWidget*>(s(u"vs2")));
    EXPECT_EQ(suivant(vue->findChild<QWidget*>(s(u"vs2"))), vue->findChild<QPushButton*>(s(u"btnAjouter")));
    EXPECT_EQ(suivant(vue->findChild<QPushButton*>(s(u"btnEnlever"))), vue->findChild<QWidget*>(s(u"vs1")));
    EXPECT_EQ(suivant(vue->findChild<QWidget*>(s(u"vs1"))), vue->findChild<QPushButton*>(s(u"btnOk")));
    EXPECT_EQ(suivant(vue->findChild<QPushButton*>(s(u"btnOk"))),
              vue->findChild<QPushButton*>(s(u"btnAnnuler")));

    // A class skill with points to spend: the right arrow adds a rank, shown in its label.
    f.LabCompetence(0).setCaption(s(u"Escalade (classe)"));
    f.LabCompetence(0).Tag = s(u"5");
    f.LabCompetence(0).setForeColor(levelup::marque::Classe);
    f.LabnArepartir.setCaption(s(u"4"));
    vue->findChild<QScrollBar*>(s(u"SpinComp_0"))->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(f.labnModif(0).Caption(), s(u"1"));
    EXPECT_EQ(vue->findChild<QLabel*>(s(u"labnModif_0"))->text(), s(u"1"));
    EXPECT_EQ(vue->findChild<QLabel*>(s(u"LabnRestant"))->text(), s(u"3"));
    vue->findChild<QScrollBar*>(s(u"SpinComp_0"))->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(f.labnModif(0).Caption(), s(u"0"));
}

// The darkest pixel of a widget as drawn.
int plusSombre(QWidget* w) {
    const QImage image = w->grab().toImage();
    int min = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            min = std::min(min, qGray(image.pixel(x, y)));
    return min;
}

// A skill the level's class may not take is drawn greyed, whatever its colour; an open one in its colour.
TEST_F(VueDonsComp, CompetenceFermeeGrisee) {
    vue->resize(1270, 620);
    vue->show();
    for (int i : {0, 1}) {
        f.LabCompetence(i).setCaption(s(u"Natation"));
        f.LabCompetence(i).setForeColor(0);
    }
    f.LabCompetence(1).setEnabled(false);
    EXPECT_LT(plusSombre(vue->findChild<QLabel*>(s(u"LabCompetence_0"))), 60);
    EXPECT_GT(plusSombre(vue->findChild<QLabel*>(s(u"LabCompetence_1"))), 90);
}

// At its size on a 1280x800 screen the dialog cuts no caption; a skill name too long for its column is cut
// with an ellipsis and reads whole in its tooltip.
TEST_F(VueDonsComp, NomsLongsCoupesAvecLeurInfobulle) {
    vue->resize(1270, 620);
    vue->show();
    const QString longs[] = {s(u"Connaissances (architecture et ingénierie) (classe)"),
                             s(u"Représentation (instruments à cordes) (Totem) (Domaine)"),
                             s(u"Utilisation d'objets magiques")};
    for (int i = 0; i < 3; ++i) {
        // As the dialog's preparation writes a skill: its name, and the same name as tooltip.
        f.LabCompetence(i * 23).setCaption(longs[i]);
        f.LabCompetence(i * 23).setToolTipText(longs[i]);
    }
    QApplication::processEvents();
    auto* architecture = vue->findChild<QLabel*>(s(u"LabCompetence_0"));
    ASSERT_NE(architecture, nullptr);
    ASSERT_LT(architecture->width(), architecture->fontMetrics().horizontalAdvance(longs[0]))
        << "the case needs a name longer than its column";
    EXPECT_EQ(architecture->toolTip(), longs[0]);
    const QStringList coupes = testgui::textesCoupes(vue.get());
    EXPECT_TRUE(coupes.isEmpty()) << coupes.join(u", ").toStdString();
}

} // namespace
