#include "Lisibilite.h"
#include "gui/GrilleVue.h"
#include "gui/ImprimanteQt.h"
#include "gui/Liaison.h"
#include "gui/VuesOutils.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "tools/frmExperience.h"
#include "tools/frmGenerateurVille.h"
#include "tools/frmLanceurDes.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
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

TEST_F(VuesOutils, TownGeneratorWidgetsAreBound) {
    ui::ImprimanteEnregistree imprimante;
    tools::frmGenerateurVille f(app, imprimante);
    std::unique_ptr<QWidget> vue(gui::vueGenerateurVille());
    gui::Liaison liaison(f, vue.get());
    f.Form_Load();
    EXPECT_TRUE(liaison.sansWidget().empty());
    vue->show();
    auto* type = vue->findChild<QComboBox*>(u"CmbType"_s);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->currentText(), u"Isolée"_s);
    EXPECT_FALSE(type->isEditable());
    tape(vue->findChild<QLineEdit*>(u"fldstrnom"_s), u"Ys"_s);
    tape(vue->findChild<QLineEdit*>(u"fldnPopulation"_s), u"1"_s); // the 0 it opens on is refused
    for (int i = 0; i < 28; ++i) // a Lieu dit draws 28 values when every die shows 1
        rnd.push(0.0);
    vue->findChild<QPushButton*>(u"cmdGenerer"_s)->click();
    const QString rapport = vue->findChild<QPlainTextEdit*>(u"fldstrSortie"_s)->toPlainText();
    EXPECT_TRUE(rapport.startsWith(u"Ys, Lieu dit de 1 habitants.\n"_s)) << rapport.left(80).toStdString();
    EXPECT_EQ(rnd.remaining(), 0u);
    vue->findChild<QPushButton*>(u"cmbPrint"_s)->click();
    EXPECT_EQ(imprimante.appels.size(), 3);
}

// The three tools speak in the font of every other window, their captions whole.
TEST_F(VuesOutils, ToolsInTheCommonFontWithWholeCaptions) {
    ui::ImprimanteEnregistree imprimante;
    tools::frmExperience experience(app);
    tools::frmGenerateurVille ville(app, imprimante);
    tools::frmLanceurDes des(app);
    const struct {
        const char* nom;
        shell::Fenetre& fenetre;
        QWidget* (*vue)();
        bool charge; // the experience window's loading reads a characters database, which is not needed here
    } cas[] = {
        {"experience", experience, gui::vueExperience, false},
        {"ville", ville, gui::vueGenerateurVille, true},
        {"des", des, gui::vueLanceurDes, true},
    };
    const QString police = QApplication::font().family();
    for (const auto& c : cas) {
        std::unique_ptr<QWidget> vue(c.vue());
        gui::Liaison liaison(c.fenetre, vue.get());
        if (c.charge) c.fenetre.Form_Load();
        vue->show();
        QApplication::processEvents();
        EXPECT_EQ(vue->font().family(), police) << c.nom;
        for (QWidget* w : vue->findChildren<QWidget*>())
            EXPECT_EQ(w->font().family(), police) << c.nom << " " << w->objectName().toStdString();
        const QStringList coupes = testgui::textesCoupes(vue.get());
        EXPECT_TRUE(coupes.isEmpty()) << c.nom << ": " << coupes.join(u", ").toStdString();
    }
}

// The text a PDF file holds, as pdftotext reads it; ligatures the font drew ("ﬁ") are read as their letters.
QString textePdf(const QString& chemin) {
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, chemin, u"-"_s});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return u"<pdftotext a échoué>"_s;
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// The print dialog as a user without a printer answers it: into a PDF file.
gui::ChoixImprimante versPdf(const QString& pdf, int* dialogues = nullptr) {
    return [pdf, dialogues](QPrinter& p, QWidget*) {
        if (dialogues) ++*dialogues;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
}

TEST_F(VuesOutils, TownReportPrintsIntoAPdf) {
    const QString pdf = dossier.filePath(u"ville.pdf"_s);
    int choix = 0;
    gui::ImprimanteQt imprimante(versPdf(pdf, &choix));
    tools::frmGenerateurVille f(app, imprimante);
    f.Form_Load();
    QStringList lignes = {u"Castelnau, Hameau de 100 habitants."_s, u"Limite financière : 100 Po"_s};
    for (int i = 0; i < 120; ++i) // long enough to run on to a second page
        lignes << u"Ligne numéro %1 du rapport"_s.arg(i);
    f.fldstrSortie.setText(lignes.join(u"\r\n"_s));
    f.cmbPrint_Click();
    EXPECT_TRUE(dialogues.messages.empty());
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texte = textePdf(pdf);
    EXPECT_TRUE(texte.contains(u"Castelnau, Hameau de 100 habitants."_s)) << texte.left(300).toStdString();
    EXPECT_TRUE(texte.contains(u"Limite financière : 100 Po"_s)) << texte.left(300).toStdString();
    EXPECT_TRUE(texte.contains(u"Ligne numéro 119 du rapport"_s));
    EXPECT_TRUE(texte.contains(QLatin1Char('\f'))); // a page break
    EXPECT_EQ(choix, 1) << "the user picks where the job goes";

    // An empty report still makes a job: a file with a blank page.
    QFile::remove(pdf);
    f.fldstrSortie.setText(QString());
    f.cmbPrint_Click();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(textePdf(pdf).trimmed().isEmpty());
}

// Without a printer the print dialog is still shown (it offers a PDF file); a user who closes it is told
// nothing, a file that cannot be written is told.
TEST_F(VuesOutils, TownReportGoesThroughThePrintDialog) {
    struct Cas {
        const char* quoi;
        bool accepte;
        QString fichier;
        qsizetype messages;
    } cas[] = {
        {"dialog closed", false, dossier.filePath(u"rien.pdf"_s), 0},
        {"file in a missing folder", true, dossier.filePath(u"absent/ville.pdf"_s), 1},
    };
    for (const Cas& c : cas) {
        dialogues.messages.clear();
        int montre = 0;
        gui::ImprimanteQt imprimante([&](QPrinter& p, QWidget*) {
            ++montre;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(c.fichier);
            return c.accepte;
        });
        tools::frmGenerateurVille f(app, imprimante);
        f.Form_Load();
        f.fldstrSortie.setText(u"Ys, Lieu dit de 20 habitants."_s);
        f.cmbPrint_Click();
        EXPECT_EQ(montre, 1) << c.quoi;
        EXPECT_EQ(qsizetype(dialogues.messages.size()), c.messages) << c.quoi;
        EXPECT_FALSE(QFile::exists(c.fichier)) << c.quoi;
    }
}

} // namespace
