// Every event a window's model listens to must reach it from the widget the binder ties to that control:
// a handler whose event the widget never delivers is a change the user makes and the window never sees.
#include "catalogue/DemandeNom.h"
#include "catalogue/EtatDescriptions.h"
#include "catalogue/frmDescriptifCompetence.h"
#include "catalogue/frmDescriptifDon.h"
#include "catalogue/frmDescriptifSort.h"
#include "catalogue/frmDescriptionRaces.h"
#include "catalogue/frmGestobj.h"
#include "catalogue/frmInsertionDons.h"
#include "editor/FrmLstArticle.h"
#include "editor/frmAjouter.h"
#include "editor/frmBackHist.h"
#include "editor/frmGestPerso.h"
#include "editor/frmRenommer.h"
#include "editor/frmVendre.h"
#include "export/Impression.h"
#include "export/frmImpression.h"
#include "gui/GrilleVue.h"
#include "gui/Liaison.h"
#include "gui/VuesCoquille.h"
#include "gui/VuesDescriptions.h"
#include "gui/VuesOutils.h"
#include "levelup/frmDonsComp.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Grille.h"
#include "platform/ui/Imprimante.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TreeView.h"
#include "sheet/frmFichePerso.h"
#include "shell/Systeme.h"
#include "shell/frmAcceder.h"
#include "shell/frmApropos.h"
#include "shell/frmAstuce.h"
#include "spells/frmMetamagie.h"
#include "support/AppliTest.h"
#include "tools/frmExperience.h"
#include "tools/frmGenerateurVille.h"
#include "tools/frmImport.h"
#include "tools/frmLanceurDes.h"
#include "wizard/frmAssistant.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// ---- the events of a control, as the models connect them

struct Evenement {
    // Compared by string with Connexion::evenement and with the gesture names in geste, so a
    // signal listed here under a name geste does not know fails as "no user gesture known".
    std::string nom;
    // Read from the signal when the Evenement is built, before any probe is connected, so it
    // reflects only the handlers the window's own code connected.
    bool ecoute; // the model connected a handler
    // Captures the signal by reference, so it must be called while the control that owns the
    // signal is still alive.
    std::function<void(std::function<void()>)> sonde; // adds a handler that only counts
};

// Wraps the counting function in a lambda that takes the signal's own argument types and ignores
// them, so one probe fits every signal signature. For example, a `Signal<int,int,bool&>` gets a
// handler `(int,int,bool&)` that only calls f.
template <class... A>
Evenement ev(const char* nom, ui::Signal<A...>& s) {
    return {nom, !s.empty(), [&s](std::function<void()> f) { s.connect([f](A...) { f(); }); }};
}

// The kind of a control and its events; an unknown kind has no name, and the walk reports it.
std::pair<std::string, std::vector<Evenement>> evenements(ui::Control& c) {
    // The first cast that succeeds decides the kind. A control class derived from one tested
    // earlier would be reported under that earlier name.
    if (auto* t = dynamic_cast<ui::TextBox*>(&c))
        return {"TextBox", {ev("Change", t->Change), ev("Click", t->Click), ev("DblClick", t->DblClick),
                            ev("GotFocus", t->GotFocus), ev("LostFocus", t->LostFocus), ev("KeyPress", t->KeyPress)}};
    if (auto* l = dynamic_cast<ui::Label*>(&c))
        return {"Label", {ev("Change", l->Change), ev("Click", l->Click), ev("DblClick", l->DblClick),
                          ev("MouseDown", l->MouseDown), ev("MouseMove", l->MouseMove), ev("MouseUp", l->MouseUp)}};
    if (auto* b = dynamic_cast<ui::CommandButton*>(&c))
        return {"CommandButton", {ev("Click", b->Click)}};
    if (auto* k = dynamic_cast<ui::CheckBox*>(&c))
        return {"CheckBox", {ev("Click", k->Click)}};
    if (auto* o = dynamic_cast<ui::OptionButton*>(&c))
        return {"OptionButton", {ev("Click", o->Click)}};
    // A Style 2 combo gets its own kind name, so it forms a separate Connexion. leveParLeModele
    // can then exempt its Change while the editable combo's Change is still checked, and
    // creeControle reads the name back to set Style.
    if (auto* cb = dynamic_cast<ui::ComboBox*>(&c))
        return {cb->Style == 2 ? "ComboBox(liste)" : "ComboBox",
                {ev("Click", cb->Click), ev("Change", cb->Change), ev("DropDown", cb->DropDown),
                 ev("GotFocus", cb->GotFocus), ev("LostFocus", cb->LostFocus), ev("KeyPress", cb->KeyPress)}};
    if (auto* li = dynamic_cast<ui::ListBox*>(&c))
        return {"ListBox", {ev("Click", li->Click), ev("DblClick", li->DblClick), ev("MouseDown", li->MouseDown),
                            ev("MouseMove", li->MouseMove), ev("MouseUp", li->MouseUp)}};
    if (auto* fr = dynamic_cast<ui::Frame*>(&c))
        return {"Frame", {ev("Click", fr->Click)}};
    if (auto* im = dynamic_cast<ui::PictureBox*>(&c))
        return {"PictureBox", {ev("Click", im->Click), ev("DblClick", im->DblClick)}};
    if (auto* s = dynamic_cast<ui::ScrollBar*>(&c))
        return {"ScrollBar", {ev("Change", s->Change), ev("Scroll", s->Scroll)}};
    if (auto* t = dynamic_cast<ui::TabStrip*>(&c))
        return {"TabStrip", {ev("Click", t->Click)}};
    if (auto* a = dynamic_cast<ui::TreeView*>(&c))
        return {"TreeView", {ev("NodeClick", a->NodeClick), ev("Click", a->Click), ev("DblClick", a->DblClick)}};
    // Recognised, so it is not reported as unknown, but it has no events and so adds no connexion
    // to the walk.
    if (dynamic_cast<ui::StatusBar*>(&c))
        return {"StatusBar", {}};
    if (auto* g = dynamic_cast<ui::Grille*>(&c))
        return {"Grille", {ev("BeforeEdit", g->BeforeEdit), ev("ValidateEdit", g->ValidateEdit),
                           ev("AfterEdit", g->AfterEdit), ev("CellButtonClick", g->CellButtonClick),
                           ev("Click", g->Click), ev("DblClick", g->DblClick), ev("SelChange", g->SelChange),
                           ev("AfterDataRefresh", g->AfterDataRefresh), ev("KeyDown", g->KeyDown),
                           ev("KeyPress", g->KeyPress)}};
    // An empty kind is what connexionsDesFenetres tests to report an unknown control.
    return {{}, {}};
}

// Events the model raises itself when the program writes the control, never from a widget.
bool leveParLeModele(const std::string& genre, const std::string& evenement) {
    // Built once on the first call. Keys are (kind name as returned by evenements, event name).
    static const std::set<std::pair<std::string, std::string>> parLeModele = {
        {"Label", "Change"},             // the caption written by the program
        {"Grille", "AfterDataRefresh"},  // the rows loaded by the program
        {"ComboBox(liste)", "Change"},   // a list-only combo has no text to type
    };
    return parLeModele.count({genre, evenement}) > 0;
}

// One connection of the walk: which kind of control, bound to which widget class, listens to what.
struct Connexion {
    // genre is evenements' kind name. widget is the Qt class name from the metaObject, such as
    // "QLineEdit", which creeWidget must know. evenement is the signal's name.
    std::string genre, widget, evenement;
    // The defaulted comparison orders by genre, then widget, then evenement. That ordering is what
    // lets Connexion key the std::map, so windows sharing a combination fold into one entry that
    // is probed once.
    auto operator<=>(const Connexion&) const = default;
};

// ---- the windows, as the program builds them

class DemandeNomVide : public catalogue::DemandeNom {
public:
    // Always answers with an empty name, so frmGestobj can be built without any real name prompt.
    QString nouveauNom(const QString&, const QString&) override { return {}; }
};

// Members initialise in declaration order. app needs appli, contexte needs systeme, and
// importation needs app and fenetres, so reordering them would use unbuilt members.
struct Fenetres {
    testsupport::AppliTest appli;
    shell::Application& app = appli.cree();
    shell::Fenetres fenetres;
    shell::SystemeEnregistre systeme;
    ui::ImprimanteEnregistree imprimante;
    DemandeNomVide demandeNom;
    catalogue::EtatDescriptions etat;
    impression::ContexteImpression contexte{systeme};
    tools::Importation importation{app, fenetres};

    // Every window with a widget of its own, by the name the views know it by.
    std::map<QString, std::function<std::unique_ptr<ui::Formulaire>()>> fabriques() {
        using std::make_unique;
        // Each lambda captures this Fenetres by reference, so the map must be used while the
        // object lives. Each call builds a fresh window. frmImport is the one taken from the
        // importation object rather than built directly.
        return {
            {u"frmAcceder"_s, [&] { return make_unique<shell::frmAcceder>(app, fenetres); }},
            {u"frmAstuce"_s, [&] { return make_unique<shell::frmAstuce>(app); }},
            {u"frmApropos"_s, [&] { return make_unique<shell::frmApropos>(app, systeme); }},
            {u"frmGestobj"_s, [&] { return make_unique<catalogue::frmGestobj>(app, demandeNom); }},
            {u"frmFichePerso"_s, [&] { return make_unique<sheet::frmFichePerso>(app, &fenetres); }},
            {u"frmInsertionDons"_s, [&] { return make_unique<catalogue::frmInsertionDons>(app); }},
            {u"frmImport"_s, [&] { return importation.fenetre(); }},
            {u"frmImpression"_s, [&] { return make_unique<impression::frmImpression>(contexte); }},
            {u"frmGestPerso"_s, [&] { return make_unique<editor::frmGestPerso>(app, fenetres); }},
            {u"FrmLstArticle"_s, [&] { return make_unique<editor::FrmLstArticle>(app, fenetres); }},
            {u"frmVendre"_s, [&] { return make_unique<editor::frmVendre>(app, fenetres); }},
            {u"frmAjouter"_s, [&] { return make_unique<editor::frmAjouter>(); }},
            {u"frmRenommer"_s, [&] { return make_unique<editor::frmRenommer>(app); }},
            {u"frmBackHist"_s, [&] { return make_unique<editor::frmBackHist>(app, fenetres); }},
            {u"frmMetamagie"_s, [&] { return make_unique<spells::frmMetamagie>(app, fenetres); }},
            {u"frmDonsComp"_s, [&] { return make_unique<levelup::frmDonsComp>(app, fenetres); }},
            {u"frmAssistant"_s, [&] { return make_unique<wizard::frmAssistant>(app, fenetres); }},
            {u"frmExperience"_s, [&] { return make_unique<tools::frmExperience>(app); }},
            {u"frmLanceurDes"_s, [&] { return make_unique<tools::frmLanceurDes>(app); }},
            {u"frmGenerateurVille"_s, [&] { return make_unique<tools::frmGenerateurVille>(app, imprimante); }},
            {u"frmDescriptifDon"_s, [&] { return make_unique<catalogue::frmDescriptifDon>(app, fenetres, etat); }},
            {u"frmDescriptifSort"_s, [&] { return make_unique<catalogue::frmDescriptifSort>(app, fenetres, etat); }},
            {u"frmDescriptifCompetence"_s,
             [&] { return make_unique<catalogue::frmDescriptifCompetence>(app, etat); }},
            {u"frmDescriptionRaces"_s, [&] { return make_unique<catalogue::frmDescriptionRaces>(app, etat); }},
        };
    }
};

// Looks in the shell views, then the tools views; the first map holding the name wins. Any other
// name, found or not, is handed to vueDescription.
gui::FabriqueVue fabriqueVue(const QString& nom) {
    for (const auto* vues : {&gui::vuesCoquille(), &gui::vuesOutils()})
        if (auto it = vues->find(nom); it != vues->end())
            return it->second;
    return gui::vueDescription(nom);
}

// The four description windows are added by name because their views come from vueDescription, not
// from the two maps. A name here that fabriques lacks is reported by the walk.
QStringList nomsDesVues() {
    QStringList noms;
    for (const auto* vues : {&gui::vuesCoquille(), &gui::vuesOutils()})
        for (const auto& [nom, _] : *vues)
            noms << nom;
    for (const char16_t* nom : {u"frmDescriptifDon", u"frmDescriptifSort", u"frmDescriptifCompetence",
                                u"frmDescriptionRaces"})
        noms << QString::fromUtf16(nom);
    return noms;
}

// ---- one control alone in a window, with a widget of the same class, and the user's gestures on it

struct Sonde : ui::Formulaire {
    Sonde() : ui::Formulaire(u"frmSonde"_s) {}
};

// Every probe control is named "c", the object name creeWidget gives the probe widget, so the two
// sides carry the same name when the binder joins them.
ui::Control& creeControle(Sonde& f, const std::string& genre) {
    const QString n = u"c"_s;
    if (genre == "TextBox") return f.ajoute<ui::TextBox>(n);
    if (genre == "Label") return f.ajoute<ui::Label>(n);
    if (genre == "CommandButton") return f.ajoute<ui::CommandButton>(n);
    // A check box or option button takes clicks on its box and caption only: it has a caption.
    if (genre == "CheckBox") {
        auto& k = f.ajoute<ui::CheckBox>(n);
        k.setCaption(u"Option"_s);
        return k;
    }
    if (genre == "OptionButton") {
        auto& o = f.ajoute<ui::OptionButton>(n);
        o.setCaption(u"Option"_s);
        return o;
    }
    if (genre.starts_with("ComboBox")) {
        auto& cb = f.ajoute<ui::ComboBox>(n);
        // Mirrors evenements: plain "ComboBox" is Style 0 and "ComboBox(liste)" is Style 2.
        cb.Style = genre == "ComboBox" ? 0 : 2;
        // Three items give the Down key in geste a next item to move to.
        for (const char* t : {"Elfe", "Nain", "Humain"})
            cb.AddItem(QString::fromUtf8(t));
        return cb;
    }
    if (genre == "ListBox") {
        auto& li = f.ajoute<ui::ListBox>(n);
        // geste clicks item 1, so the list needs at least two items.
        for (const char* t : {"Épée", "Arc", "Dague"})
            li.AddItem(QString::fromUtf8(t));
        return li;
    }
    if (genre == "Frame") return f.ajoute<ui::Frame>(n);
    if (genre == "PictureBox") return f.ajoute<ui::PictureBox>(n);
    if (genre == "ScrollBar") {
        auto& s = f.ajoute<ui::ScrollBar>(n);
        // A value of 5 in the range up to 10 leaves room for a single step either way, so the Down
        // key in geste really changes the value.
        s.setMax(10);
        s.setValue(5);
        return s;
    }
    if (genre == "TabStrip") return f.ajoute<ui::TabStrip>(n, -1, 3);
    if (genre == "TreeView") {
        auto& a = f.ajoute<ui::TreeView>(n);
        // Two nodes, so that topLevelItem(1) exists for geste's click.
        a.Add(u"a"_s, u"Armes"_s);
        a.Add(u"b"_s, u"Armures"_s);
        return a;
    }
    if (genre == "Grille") {
        // Two columns and three added rows, so grid row 2 exists, with column 0 for clicks and
        // column 1 for the edit gestures.
        auto& g = f.ajoute<ui::Grille>(n);
        g.setCols(2);
        g.setRows(1);
        g.setFormatString(u"Nom|Valeur"_s);
        for (const char* t : {"Force\t10", "Dextérité\t12", "Sagesse\t8"})
            g.AddItem(QString::fromUtf8(t));
        return g;
    }
    // The test still fails, but a Label is returned so the caller always has a control to bind.
    ADD_FAILURE() << "no probe for the kind " << genre;
    return f.ajoute<ui::Label>(n);
}

// Returns null for a class it does not know, which livre turns into a failure naming the class.
QWidget* creeWidget(const std::string& classe, QWidget* parent) {
    QWidget* w = nullptr;
    if (classe == "QLineEdit") w = new QLineEdit(parent);
    else if (classe == "QPlainTextEdit") w = new QPlainTextEdit(parent);
    else if (classe == "QTextEdit") w = new QTextEdit(parent);
    else if (classe == "QLabel") w = new QLabel(u"étiquette"_s, parent);
    else if (classe == "QPushButton") w = new QPushButton(parent);
    else if (classe == "QToolButton") w = new QToolButton(parent);
    else if (classe == "QCheckBox") w = new QCheckBox(parent);
    else if (classe == "QRadioButton") w = new QRadioButton(parent);
    else if (classe == "QComboBox") w = new QComboBox(parent);
    else if (classe == "QListWidget") w = new QListWidget(parent);
    else if (classe == "QGroupBox") w = new QGroupBox(parent);
    else if (classe == "QScrollBar") w = new QScrollBar(Qt::Vertical, parent);
    else if (classe == "QSpinBox") w = new QSpinBox(parent);
    else if (classe == "QTreeWidget") w = new QTreeWidget(parent);
    else if (classe == "QStatusBar") w = new QStatusBar(parent);
    else if (classe == "gui::GrilleVue") w = new gui::GrilleVue(parent);
    else if (classe == "QTabWidget" || classe == "QTabBar") {
        // Three tabs, so tabRect(1) is a tab other than the current one and clicking it changes
        // the selection.
        if (classe == "QTabBar") {
            auto* bar = new QTabBar(parent);
            for (int i = 0; i < 3; ++i) bar->addTab(QString::number(i));
            w = bar;
        } else {
            auto* tw = new QTabWidget(parent);
            for (int i = 0; i < 3; ++i) tw->addTab(new QWidget, QString::number(i));
            w = tw;
        }
    }
    if (w) {
        w->setObjectName(u"c"_s);
        // 300x200 at (10,10) stays inside the 400x300 root and clear of the "autre" field at y
        // 250.
        w->setGeometry(10, 10, 300, 200);
        // A button shrinks to its captioned size hint, so the centre click lands on its box and
        // caption.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(u"Option"_s);
            b->resize(b->sizeHint());
        }
    }
    return w;
}

QPoint centreItem(QListWidget* l, int i) { return l->visualItemRect(l->item(i)).center(); }

// A cell of a grid's view, by grid row.
QPoint centreCellule(gui::GrilleVue* v, int ligne, int col) {
    // The grid's row number is turned into the model row through ligneQt before the visual
    // rectangle is looked up.
    return v->visualRect(v->model()->index(v->modele()->ligneQt(ligne), col)).center();
}

void clicEn(QWidget* w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, {}, p); }

// The user's gesture that raises an event of a control, on its widget; `autre` is another widget that can
// take the focus. False when no gesture is known for that event on that widget.
bool geste(const std::string& evenement, QWidget* w, QWidget* autre) {
    auto* liste = qobject_cast<QListWidget*>(w);
    auto* arbre = qobject_cast<QTreeWidget*>(w);
    auto* grille = qobject_cast<gui::GrilleVue*>(w);
    auto* combo = qobject_cast<QComboBox*>(w);
    QTabBar* onglets = qobject_cast<QTabBar*>(w);
    // A tab widget's clicks are aimed at its tab bar, where the tabs are hit-tested.
    if (auto* tw = qobject_cast<QTabWidget*>(w)) onglets = tw->tabBar();
    // Where a click lands: an item, a cell, another tab, or the middle of the widget.
    QWidget* cible = w;
    QPoint point = w->rect().center();
    if (liste) {
        cible = liste->viewport();
        point = centreItem(liste, 1);
    } else if (arbre) {
        cible = arbre->viewport();
        point = arbre->visualItemRect(arbre->topLevelItem(1)).center();
    } else if (grille) {
        cible = grille->viewport();
        point = centreCellule(grille, 2, 0);
    } else if (onglets) {
        cible = onglets;
        point = onglets->tabRect(1).center();
    } else if (auto* zone = qobject_cast<QAbstractScrollArea*>(w)) {
        cible = zone->viewport();
        point = cible->rect().center();
    }
    // A combo moves to its next item by keyboard instead of a click, which would only open its
    // popup. With three items at index 0, Down selects index 1.
    if (evenement == "Click" || evenement == "NodeClick" || evenement == "SelChange") {
        if (combo) {
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
        } else
            clicEn(cible, point);
        return true;
    }
    if (evenement == "DblClick") {
        // As the system sends it: a click, then a second press that is the double-click, and its release.
        clicEn(cible, point);
        for (auto type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // The double-click press carries the left button as held; the release carries no held
            // button.
            QMouseEvent e(type, point, cible->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
            QApplication::sendEvent(cible, &e);
        }
        return true;
    }
    // Both are raised by one full click, which sends a press and then a release.
    if (evenement == "MouseDown" || evenement == "MouseUp") {
        clicEn(cible, point);
        return true;
    }
    if (evenement == "MouseMove") {
        // A plain move with no button held, sent to the same point a click would hit.
        QMouseEvent bouge(QEvent::MouseMove, point, cible->mapToGlobal(point), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(cible, &bouge);
        return true;
    }
    // GotFocus moves focus from autre to w, LostFocus from w to autre. The processEvents call lets
    // the first focus change land, so the second one is a real transition.
    if (evenement == "GotFocus" || evenement == "LostFocus") {
        (evenement == "GotFocus" ? autre : w)->setFocus();
        QApplication::processEvents();
        (evenement == "GotFocus" ? w : autre)->setFocus();
        return true;
    }
    if (evenement == "KeyPress" || evenement == "KeyDown") {
        // An editable combo types into its line edit; a list-only combo has none and takes the key
        // itself.
        QWidget* recoit = combo && combo->lineEdit() ? combo->lineEdit() : w;
        recoit->setFocus();
        QTest::keyClick(recoit, Qt::Key_A);
        return true;
    }
    if (evenement == "Change") {
        // This branch covers QScrollBar, which is a QAbstractSlider.
        if (auto* s = qobject_cast<QAbstractSlider*>(w)) {
            s->setFocus();
            QTest::keyClick(s, Qt::Key_Down);
        } else if (auto* sb = qobject_cast<QSpinBox*>(w)) {
            sb->setFocus();
            QTest::keyClick(sb, Qt::Key_Up);
        } else {
            QWidget* recoit = combo && combo->lineEdit() ? combo->lineEdit() : w;
            recoit->setFocus();
            QTest::keyClicks(recoit, u"x"_s);
        }
        return true;
    }
    // Only combos have a drop-down. Opening and closing the popup is the whole gesture.
    if (evenement == "DropDown" && combo) {
        combo->showPopup();
        combo->hidePopup();
        return true;
    }
    if (grille && (evenement == "BeforeEdit" || evenement == "ValidateEdit" || evenement == "AfterEdit" ||
                   evenement == "CellButtonClick")) {
        grille->setFocus();
        // Selects row 2, column 1, then F2 asks the grid to open its editor there.
        clicEn(grille->viewport(), centreCellule(grille, 2, 1));
        QTest::keyClick(grille, Qt::Key_F2);
        // An open editor takes the focus, so a focus still on the grid (or none) means no edit
        // began.
        QWidget* editeur = QApplication::focusWidget();
        if (!editeur || editeur == grille) return true; // the edit did not start: the event stays unheard
        if (evenement == "CellButtonClick") {
            // The cell button only exists when BeforeEdit set ComboList to "...", which livre does
            // for this event alone.
            auto* bouton = grille->findChild<QToolButton*>();
            if (bouton) bouton->click();
            return true;
        }
        // Typing and then Return commits the edit, which is the path that raises ValidateEdit and
        // AfterEdit.
        QTest::keyClicks(editeur, u"5"_s);
        QTest::keyClick(editeur, Qt::Key_Return);
        return true;
    }
    // For example, DropDown on anything but a combo, or an edit event outside a grid.
    return false;
}

// True when the user's gesture on a widget of that class, bound to a control of that kind, raises the event.
testing::AssertionResult livre(const Connexion& cx) {
    // A fresh probe window and control for each connexion, so no handler or focus state carries
    // over between checks.
    Sonde f;
    ui::Control& c = creeControle(f, cx.genre);
    if (auto* g = dynamic_cast<ui::Grille*>(&c)) {
        // Only the edit events need an editable grid: a double-click on one starts an edit instead.
        static const std::set<std::string> edition = {"BeforeEdit", "ValidateEdit", "AfterEdit", "CellButtonClick"};
        // Other grid events run on a non-editable grid, where a double-click does not turn into an
        // edit.
        if (edition.count(cx.evenement)) g->Editable = ui::flex::EDKbdMouse;
        if (cx.evenement == "CellButtonClick")
            g->BeforeEdit.connect([g](int, int, bool&) { g->ComboList = u"..."_s; });
    }
    // The root owns the probe widget and autre, so both are destroyed with it at the end of the
    // call.
    QWidget racine;
    racine.resize(400, 300);
    QWidget* w = creeWidget(cx.widget, &racine);
    if (!w) return testing::AssertionFailure() << "no probe widget for " << cx.widget;
    auto* autre = new QLineEdit(&racine);
    autre->setObjectName(u"autre"_s);
    autre->setGeometry(10, 250, 100, 20);
    // Bound only after both widgets exist under the root, with the control already in the probe
    // form.
    gui::Liaison liaison(f, &racine);
    racine.show();
    racine.activateWindow();
    // Focus changes and key presses only reach widgets of an active window.
    if (!QTest::qWaitForWindowActive(&racine)) return testing::AssertionFailure() << "the window never got active";
    int recus = 0;
    // Probes are connected after binding and showing, so signals raised during setup are not
    // counted. Only the signal named by the connexion gets a probe.
    for (auto& e : evenements(c).second)
        if (e.nom == cx.evenement) e.sonde([&] { ++recus; });
    if (!geste(cx.evenement, w, autre))
        return testing::AssertionFailure() << "no user gesture known for " << cx.evenement << " on " << cx.widget;
    // Delivers any posted events before the count is read.
    QApplication::processEvents();
    if (recus == 0) return testing::AssertionFailure() << "never delivered";
    return testing::AssertionSuccess();
}

// The binder makes no widget for a control no view names; the walk skips those (nothing to deliver).
std::map<Connexion, QStringList> connexionsDesFenetres() {
    Fenetres contexte;
    auto fabriques = contexte.fabriques();
    std::map<Connexion, QStringList> vues;
    for (const QString& nom : nomsDesVues()) {
        auto it = fabriques.find(nom);
        if (it == fabriques.end()) {
            ADD_FAILURE() << "the walk does not build the window " << nom.toStdString();
            continue;
        }
        std::unique_ptr<ui::Formulaire> forme = it->second();
        std::unique_ptr<QWidget> vue(fabriqueVue(nom)());
        gui::Liaison liaison(*forme, vue.get());
        // A control with no widget from the binder is skipped here, so it adds no connexion.
        for (ui::Control* c : forme->Controls()) {
            QWidget* w = liaison.widget(*c);
            if (!w) continue;
            auto [genre, liste] = evenements(*c);
            if (genre.empty()) {
                ADD_FAILURE() << "unknown kind of control " << c->nomComplet().toStdString();
                continue;
            }
            // Only events the window itself connected count, since the walk has not attached any
            // probe at this point.
            for (const Evenement& e : liste)
                if (e.ecoute && !leveParLeModele(genre, e.nom))
                    vues[{genre, w->metaObject()->className(), e.nom}] << nom + u'.' + c->nomComplet();
        }
    }
    return vues;
}

TEST(EvenementsDesVues, EveryEventAWindowListensToReachesItFromItsWidget) {
    const auto connexions = connexionsDesFenetres();
    // An empty map would let the loop below pass without checking anything.
    ASSERT_FALSE(connexions.empty());
    // Each distinct combination is probed once. On failure the message names the first window
    // control that uses it and how many share it.
    for (const auto& [cx, controles] : connexions)
        EXPECT_TRUE(livre(cx)) << cx.genre << " in a " << cx.widget << ", event " << cx.evenement
                               << ", as in " << controles.first().toStdString() << " ("
                               << controles.size() << " controls)";
}

} // namespace
