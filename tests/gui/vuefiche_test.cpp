#include "Lisibilite.h"
#include "gui/Liaison.h"
#include "gui/VueFiche.h"
#include "sheet/BasesLivrees.h"
#include "sheet/frmFichePerso.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Every control of the sheet has its widget, and a change made either side shows on the other.
TEST(VueFiche, EveryControlIsBound) {
    sheet::frmFichePerso fiche;
    std::unique_ptr<QWidget> vue(gui::vueFichePerso());
    gui::Liaison liaison(fiche, vue.get());
    QStringList sans;
    for (ui::Control* c : liaison.sansWidget())
        sans << c->nomComplet();
    EXPECT_EQ(sans, QStringList());

    fiche.fldstrnom().setText(QStringLiteral("Lia"));
    auto* nom = vue->findChild<QLineEdit*>(QStringLiteral("fldstrnom"));
    ASSERT_NE(nom, nullptr);
    EXPECT_EQ(nom->text(), QStringLiteral("Lia"));
    EXPECT_TRUE(nom->isReadOnly() == fiche.fldstrnom().Locked());

    auto* onglets = vue->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(onglets, nullptr);
    EXPECT_EQ(onglets->count(), 7);
    EXPECT_EQ(onglets->tabText(5), QStringLiteral("Capacités/Sorts"));
    auto* fermer = vue->findChild<QPushButton*>(QStringLiteral("BtnFermer"));
    ASSERT_NE(fermer, nullptr);
    EXPECT_EQ(fermer->text(), QStringLiteral("Fermer (ESC)"));

    auto* ajuste = vue->findChild<QLineEdit*>(QStringLiteral("fldnDiversFor_2"));
    ASSERT_NE(ajuste, nullptr);
    ajuste->setText(QStringLiteral("2"));
    Q_EMIT ajuste->textEdited(QStringLiteral("2"));
    EXPECT_EQ(fiche.fldnDiversFor_2().Text(), QStringLiteral("2"));

    // With nothing focused the window gets the keys, and sees them first: F3 goes to the export, which sets
    // the code to 0 before the later handlers see it; another key passes unchanged.
    std::vector<int> touches;
    fiche.KeyDown.connect([&](int& code, int) { touches.push_back(code); });
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(vue.get(), &f3);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(vue.get(), &a);
    EXPECT_EQ(touches, (std::vector<int>{0, 65}));
}

// The recomputation holds what the sheet's widgets hear until it ends: then every widget shows the last value
// its control was given, from one character to another and back, the boxes the hold skipped included.
TEST(VueFiche, TheWidgetsShowTheRecomputedSheet) {
    livree::BasesLivrees b;
    sheet::frmFichePerso& fiche = b.ouvre(QStringLiteral("Elarwen"));
    std::unique_ptr<QWidget> vue(gui::vueFichePerso());
    gui::Liaison liaison(fiche, vue.get());
    vue->show();
    auto ecarts = [&] {
        QStringList l;
        for (ui::Control* c : fiche.Controls()) {
            QWidget* w = liaison.widget(*c);
            if (!w) continue;
            QString modele, widget;
            if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
                modele = t->Text();
                if (auto* le = qobject_cast<QLineEdit*>(w)) widget = le->text();
                if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
                    widget = pe->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
            } else if (auto* lb = dynamic_cast<ui::Label*>(c); lb && qobject_cast<QLabel*>(w)) {
                modele = lb->Caption();
                widget = qobject_cast<QLabel*>(w)->text();
            } else if (auto* li = dynamic_cast<ui::ListBox*>(c); li && qobject_cast<QListWidget*>(w)) {
                auto* q = qobject_cast<QListWidget*>(w);
                for (int i = 0; i < li->ListCount(); ++i)
                    modele += li->List(i) + (li->Selected(i) ? u'*' : u';');
                for (int i = 0; i < q->count(); ++i)
                    widget += q->item(i)->text() + (q->item(i)->isSelected() ? u'*' : u';');
            }
            modele += c->Visible() ? u'+' : u'-';
            widget += w->isHidden() ? u'-' : u'+';
            if (modele != widget) l << c->nomComplet() + QStringLiteral(": ") + widget + QStringLiteral(" instead of ") + modele;
        }
        return l;
    };
    EXPECT_EQ(ecarts(), QStringList());
    for (const QString& nom : {QStringLiteral("Aldric"), QStringLiteral("Elarwen"), QStringLiteral("Elarwen")}) {
        fiche.NomPerso = nom;
        fiche.RetrouveFiche();
        EXPECT_EQ(ecarts(), QStringList()) << nom.toStdString();
    }
    EXPECT_FALSE(fiche.fldstrnom().Text().isEmpty());
}

// Each skills grid has its headings above it, each word over its own column.
TEST(VueFiche, SkillHeadingsStandOverTheirColumns) {
    sheet::frmFichePerso fiche;
    std::unique_ptr<QWidget> vue(gui::vueFichePerso());
    gui::Liaison liaison(fiche, vue.get());
    vue->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
    vue->resize(1280, 770);
    vue->show();
    QApplication::processEvents();
    // Rows enough for a vertical scroll bar, which narrows the columns once the view lays itself out.
    for (int g = 0; g < 2; ++g) {
        ui::Grille& competences = fiche.vsComp(g);
        competences.setRows(45);
        for (int r = 1; r < 45; ++r) {
            competences.setTextMatrix(r, 0, QStringLiteral("Connaissances (architecture et ingénierie)"));
            competences.setTextMatrix(r, 4, QStringLiteral("Intelligence"));
            competences.setTextMatrix(r, 9, QStringLiteral("-14"));
        }
    }
    QApplication::processEvents();
    QApplication::processEvents();
    const QStringList attendus{QStringLiteral("Compétence"), QStringLiteral("Arm"),  QStringLiteral("Race"),
                               QStringLiteral("Carac"),      QStringLiteral("Text"), QStringLiteral("Rg"),
                               QStringLiteral("Obj"),        QStringLiteral("Syn"),  QStringLiteral("Total")};
    const int colonnes[] = {0, 1, 2, 3, 4, 6, 7, 8, 9};
    for (int g = 0; g < 2; ++g) {
        auto* grille = vue->findChild<QTableView*>(QStringLiteral("vsComp_%1").arg(g));
        ASSERT_NE(grille, nullptr);
        QWidget* bloc = grille->parentWidget();
        QList<QLabel*> entetes;
        for (QLabel* l : bloc->findChildren<QLabel*>(QStringLiteral("entete")))
            entetes << l;
        ASSERT_EQ(entetes.size(), attendus.size());
        for (int k = 0; k < entetes.size(); ++k) {
            EXPECT_EQ(entetes[k]->text(), attendus[k]);
            EXPECT_TRUE(entetes[k]->isVisible()) << k;
            // The label's left edge lies inside its column.
            const int x =
                entetes[k]->mapTo(bloc, QPoint(0, 0)).x() - grille->viewport()->mapTo(bloc, QPoint(0, 0)).x();
            const int c = colonnes[k];
            EXPECT_GE(x, grille->columnViewportPosition(c)) << attendus[k].toStdString();
            EXPECT_LT(x, grille->columnViewportPosition(c) + grille->columnWidth(c))
                << attendus[k].toStdString();
        }
    }
}

// The sheet view bound to a blank sheet, shown at the size its window gives it.
struct VueMontree {
    sheet::frmFichePerso fiche;
    std::unique_ptr<QWidget> vue{gui::vueFichePerso()};
    gui::Liaison liaison{fiche, vue.get()};
    VueMontree() {
        vue->resize(1280, 770);
        vue->show();
        QApplication::processEvents();
    }
};

enum class Cote { Dessus, Gauche };

// The text of the label that stands just above a box of the view, or on its left in its row.
QString libelleDe(QWidget* vue, const QString& nom, Cote cote) {
    auto* boite = vue->findChild<QLineEdit*>(nom);
    if (!boite) {
        ADD_FAILURE() << "no box " << nom.toStdString();
        return {};
    }
    QWidget* parent = boite->parentWidget();
    const QRect cadre(boite->mapTo(parent, QPoint(0, 0)), boite->size());
    QString texte;
    for (QLabel* l : parent->findChildren<QLabel*>()) {
        const QRect r(l->mapTo(parent, QPoint(0, 0)), l->size());
        const bool voisin = cote == Cote::Dessus
                                ? r.bottom() <= cadre.top() && cadre.top() - r.bottom() < 20 &&
                                      r.center().x() >= cadre.left() && r.center().x() <= cadre.right()
                                : r.right() <= cadre.left() && r.center().y() >= cadre.top() &&
                                      r.center().y() <= cadre.bottom();
        if (voisin) texte = l->text();
    }
    return texte;
}

// Each resistance box stands under the name of what it holds: the five energies in the order the sheet fills
// them, then spell resistance and damage reduction.
TEST(VueFiche, ResistanceLabelsNameTheirBoxes) {
    VueMontree v;
    const QStringList attendus{QStringLiteral("Acide"), QStringLiteral("Électricité"), QStringLiteral("Feu"),
                               QStringLiteral("Froid"), QStringLiteral("Son"),          QStringLiteral("RM"),
                               QStringLiteral("RD")};
    for (int k = 0; k < attendus.size(); ++k)
        EXPECT_EQ(libelleDe(v.vue.get(), QStringLiteral("fldnR_%1").arg(k), Cote::Dessus), attendus[k]) << k;
}

// Each movement row is named for what its boxes hold: the walk, twice it ("footing"), the run.
TEST(VueFiche, MovementLabelsNameTheirRows) {
    VueMontree v;
    const std::pair<const char*, const char*> lignes[] = {
        {"fldnCharge_0", "Charge"}, {"fldnMarche_0", "Marche"}, {"fldnFooting_0", "Footing (x2)"},
        {"fldnCourse_0", "Course"}, {"fldnVol_0", "Vol"},       {"fldnNage_0", "Nage"}};
    for (const auto& [nom, attendu] : lignes)
        EXPECT_EQ(libelleDe(v.vue.get(), QString::fromLatin1(nom), Cote::Gauche).toStdString(), attendu)
            << nom;
}

} // namespace

namespace {

// The toggle of the spells page: its button hides the class list and the arrows between the two spell grids.
TEST(VueFiche, TheClassListToggleHidesTheListAndItsArrows) {
    sheet::frmFichePerso fiche;
    std::unique_ptr<QWidget> vue(gui::vueFichePerso());
    gui::Liaison liaison(fiche, vue.get());
    vue->show();
    fiche.btnMontrer().setCaption(QStringLiteral("&Montrer tous les sorts de la classe "));
    fiche.btnMontrer().Click();
    auto* onglets = vue->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(onglets, nullptr);
    onglets->setCurrentIndex(6);
    auto* liste = vue->findChild<QWidget*>(QStringLiteral("vsSortClasse_1"));
    auto* fleches = vue->findChild<QWidget*>(QStringLiteral("Picture2"));
    auto* bouton = vue->findChild<QPushButton*>(QStringLiteral("btnMontrer"));
    ASSERT_TRUE(liste && fleches && bouton);
    EXPECT_TRUE(liste->isVisible() && fleches->isVisible());
    EXPECT_EQ(bouton->text(), QStringLiteral("&Cacher les sorts de la classe "));
    bouton->click();
    EXPECT_FALSE(liste->isVisible() || fleches->isVisible());
    EXPECT_EQ(bouton->text(), QStringLiteral("&Montrer tous les sorts de la classe "));
}

} // namespace

namespace {

// Hiding the spells grid of the prepared list gives its room to the slots grid; showing it takes the room
// back.
TEST(VueFiche, TheSlotsGridTakesTheRoomOfTheHiddenSpellsGrid) {
    sheet::frmFichePerso fiche;
    std::unique_ptr<QWidget> vue(gui::vueFichePerso());
    gui::Liaison liaison(fiche, vue.get());
    vue->resize(1280, 760);
    vue->show();
    auto* onglets = vue->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(onglets, nullptr);
    onglets->setCurrentIndex(6);
    fiche.vsSortListe(0).setRows(3);
    fiche.vsSortListe(1).setRows(3);
    fiche.vsSortListe(1).setTextMatrix(1, 0, QStringLiteral("Magicien"));
    auto* sorts = vue->findChild<QWidget*>(QStringLiteral("vsSortListe_0"));
    auto* emplacements = vue->findChild<QWidget*>(QStringLiteral("vsSortListe_1"));
    auto* bouton = vue->findChild<QPushButton*>(QStringLiteral("btnCacherMontrer"));
    ASSERT_TRUE(sorts && emplacements && bouton);
    QApplication::processEvents();
    const QRect montre = emplacements->geometry();
    const QRect zoneSorts = sorts->geometry();
    ASSERT_TRUE(sorts->isVisible());

    bouton->click();
    QApplication::processEvents();
    ASSERT_FALSE(sorts->isVisible());
    const QRect cache = emplacements->geometry();
    EXPECT_LE(cache.top(), zoneSorts.top());
    EXPECT_GE(cache.height(), montre.height() + zoneSorts.height());
    EXPECT_GT(cache.width(), montre.width());

    bouton->click();
    QApplication::processEvents();
    ASSERT_TRUE(sorts->isVisible());
    EXPECT_EQ(emplacements->geometry(), montre);
    EXPECT_EQ(sorts->geometry(), zoneSorts);
}

} // namespace

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The sheet at its size in the main window of a 1280x800 screen, every page in turn: no heading, caption or
// tab is cut, a long text the program writes shows its start, and a disabled tab looks disabled.
TEST(VueFiche, EveryPageReadsWholeAt1280x800) {
    sheet::frmFichePerso fiche;
    std::unique_ptr<QWidget> vue(gui::vueFichePerso());
    gui::Liaison liaison(fiche, vue.get());
    vue->resize(1200, 680);
    vue->show();
    // The spells page's grids as a recomputation lays them out.
    fiche.btnMontrer().setCaption(s(u"&Montrer tous les sorts de la classe "));
    fiche.btnMontrer().Click();
    ui::Grille& emplacements = fiche.vsSortListe(1);
    const QStringList titres{s(u"Nom du sort"), s(u"Niveau"), s(u"DD"),       s(u"Ecole"), s(u"Porté"),
                             s(u"Durée"),       s(u"Nombre"), s(u"Métamagie"), s(u"Save")};
    emplacements.setCols(int(titres.size()));
    for (int c = 0; c < titres.size(); ++c)
        emplacements.setTextMatrix(0, c, titres.at(c));
    emplacements.setColWidth(0, 2700);
    emplacements.setColHidden(8, true);
    ui::Grille& sorts = fiche.vsSortListe(0);
    sorts.setRows(3);
    sorts.setTextMatrix(1, 0, s(u"Armure de mage"));
    sorts.setTextMatrix(1, 3, s(u"Invocation (création) [Force]"));
    sorts.setTextMatrix(2, 0, s(u"Convocation de monstres IX (Chaos, Bien)"));
    // Long texts the program writes.
    fiche.fldStrNomArme(1).setText(s(u"Arbalète légère de maître +1"));
    fiche.fldstrnom().setText(s(u"Thráin « Marteau » l’écu des montagnes du Nord"));
    fiche.SSTab1().setTabEnabled(3, false);

    auto* onglets = vue->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(onglets, nullptr);
    for (int page = 0; page < onglets->count(); ++page) {
        if (!onglets->isTabEnabled(page)) continue;
        onglets->setCurrentIndex(page);
        QApplication::processEvents();
        const QStringList coupes = testgui::textesCoupes(vue.get());
        EXPECT_TRUE(coupes.isEmpty()) << onglets->tabText(page).toStdString() << ": "
                                      << coupes.join(u", ").toStdString();
    }

    // Boxes the program fills are read from their start, the name box too, even once its length is capped.
    for (const char* nom : {"fldStrNomArme_1", "fldstrnom"}) {
        auto* e = vue->findChild<QLineEdit*>(QString::fromLatin1(nom));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->cursorPosition(), 0) << nom;
    }
    fiche.fldstrnom().setMaxLength(50);
    fiche.fldstrnom().setText(s(u"Elarwen la très longuement nommée des bois d’argent"));
    EXPECT_EQ(vue->findChild<QLineEdit*>(QStringLiteral("fldstrnom"))->cursorPosition(), 0);

    // The disabled tab is drawn in the platform's greyed text.
    ASSERT_FALSE(onglets->isTabEnabled(3));
    const QPalette p = onglets->tabBar()->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText})
        EXPECT_NE(p.color(QPalette::Disabled, role), p.color(QPalette::Active, role)) << role;

    // The prepared spells: a name or school on two lines is not cut by its row; the heading padded with
    // blanks stands whole over its column.
    onglets->setCurrentIndex(6);
    QApplication::processEvents();
    auto* vueSorts = vue->findChild<QTableView*>(QStringLiteral("vsSortListe_0"));
    ASSERT_NE(vueSorts, nullptr);
    EXPECT_TRUE(testgui::lignesCoupees(*vueSorts).isEmpty())
        << testgui::lignesCoupees(*vueSorts).join(u", ").toStdString();
    EXPECT_EQ(vueSorts->model()->headerData(0, Qt::Horizontal).toString(), s(u"Nom du sort"));
}

// The sheet's strip keeps its places for the usual class names, and gives a long French class name the room
// to show whole; the name and race boxes stay in view.
TEST(VueFiche, LongClassNamesShowWholeInTheStrip) {
    sheet::frmFichePerso fiche;
    std::unique_ptr<QWidget> vue(gui::vueFichePerso());
    gui::Liaison liaison(fiche, vue.get());
    vue->resize(1200, 680);
    vue->show();
    QApplication::processEvents();
    auto boite = [&](const QString& nom) { return vue->findChild<QLineEdit*>(nom); };
    auto places = [&] {
        QList<QRect> r;
        for (const char* nom : {"fldstrnom", "fldstrRace", "fldstrClasse_0", "fldstrClasse_1", "fldniv_1"})
            r << boite(QString::fromLatin1(nom))->geometry();
        return r;
    };
    const QList<QRect> vides = places();
    for (const char16_t* courte : {u"Prêtre", u"Magicien", u"Roublard"}) {
        fiche.fldstrClasse(0).setText(s(courte));
        QApplication::processEvents();
        EXPECT_EQ(places(), vides) << QString::fromUtf16(courte).toStdString();
    }
    const struct {
        std::vector<const char16_t*> classes;
    } cas[] = {
        {{u"Lame crépusculaire"}},
        {{u"Lame étincelante d'Héronéus", u"Champion de Corellon Larethian"}},
        {{u"Guerrier", u"Chaman draconique", u"Adepte de l'étoile verdoyante"}},
    };
    for (const auto& c : cas) {
        for (int i = 0; i < 8; ++i)
            fiche.fldstrClasse(i).setText(i < int(c.classes.size()) ? s(c.classes[std::size_t(i)])
                                                                    : QString());
        QApplication::processEvents();
        QApplication::processEvents();
        for (std::size_t i = 0; i < c.classes.size(); ++i) {
            QLineEdit* e = boite(QStringLiteral("fldstrClasse_%1").arg(i));
            ASSERT_NE(e, nullptr);
            const int besoin = e->fontMetrics().horizontalAdvance(e->text());
            EXPECT_GE(e->width() - 8, besoin) << e->text().toStdString();
        }
        for (const char* nom : {"fldstrnom", "fldstrRace"})
            EXPECT_GE(boite(QString::fromLatin1(nom))->width(), 100) << nom;
    }
}

// Pages of a shipped character: the worn items' "Divers" texts show whole, and no button without a caption
// stands on the abilities page.
TEST(VueFiche, TheWornItemsAndTheAbilitiesPageReadWhole) {
    livree::BasesLivrees b;
    sheet::frmFichePerso& fiche = b.ouvre(QStringLiteral("Borin Piedferme"));
    std::unique_ptr<QWidget> vue(gui::vueFichePerso());
    gui::Liaison liaison(fiche, vue.get());
    vue->resize(1200, 680);
    vue->show();
    auto* onglets = vue->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(onglets, nullptr);
    onglets->setCurrentIndex(1);
    QApplication::processEvents();
    auto* portes = vue->findChild<QTableView*>(QStringLiteral("vsEquip"));
    ASSERT_NE(portes, nullptr);
    ASSERT_GT(portes->model()->rowCount(), 0);
    bool divers = false;
    for (int r = 0; r < portes->model()->rowCount(); ++r)
        divers = divers || !portes->model()->index(r, 1).data().toString().isEmpty();
    ASSERT_TRUE(divers) << "a worn weapon writes its damage in the Divers column";
    EXPECT_TRUE(testgui::cellulesCoupees(*portes).isEmpty())
        << testgui::cellulesCoupees(*portes).join(u", ").toStdString();
    EXPECT_TRUE(testgui::colonnesHorsVue(*portes).isEmpty());

    onglets->setCurrentIndex(5);
    QApplication::processEvents();
    QStringList sansTexte;
    for (QPushButton* bouton : onglets->widget(5)->findChildren<QPushButton*>())
        if (bouton->isVisible() && bouton->text().isEmpty() && bouton->icon().isNull())
            sansTexte << bouton->objectName();
    EXPECT_EQ(sansTexte, QStringList());
}

} // namespace
