#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ui {
class Control;
class Formulaire;
enum class Propriete;
} // namespace ui
namespace vb {
class Error;
}

namespace gui {

class Lieur;

// Ties each control of a form model to the widget of the same name under a root widget, both ways.
// A widget is found by its objectName, case ignored: "fldstrnom", and for a control array "LabPlace_3"
// (or objectName "LabPlace" with the dynamic property "indice" set to 3). A change made by code shows in
// the widget without raising the model's event again; a user edit updates the model, which raises its
// event once. With KeyPreview the form sees the keys before the controls; Escape and Enter press the
// form's Cancel and Default buttons.
//
// Widgets per kind of control: TextBox - QLineEdit, QPlainTextEdit, QTextEdit; Label - QLabel;
// CommandButton - QAbstractButton; CheckBox - QCheckBox; OptionButton - QRadioButton; ComboBox -
// QComboBox; ListBox - QListWidget; Frame - QGroupBox; PictureBox - QLabel; ScrollBar - QScrollBar or
// QSpinBox; TabStrip - QTabWidget or QTabBar; TreeView - QTreeWidget; StatusBar - QStatusBar;
// Grille - GrilleVue. What is proper to each kind is its binder's (Lieurs.h); the properties every control has,
// the keys the form sees first and the geometry are the Liaison's.
class Liaison : public QObject {
    Q_OBJECT
public:
    Liaison(ui::Formulaire& form, QWidget* racine, QObject* parent = nullptr);
    ~Liaison() override;

    // A control made at run time, with the widget made for it.
    void ajoute(ui::Control& c, QWidget* w);
    QWidget* widget(const ui::Control& c) const;
    const std::vector<ui::Control*>& sansWidget() const { return sansWidget_; }
    static QString nomObjet(const ui::Control& c);

    // An error raised by a form's event handler run from a user action; by default a warning.
    std::function<void(const vb::Error&)> surErreur;

private:
    friend class Lieur;
    friend class AiguillageEvenements;
    // What the set does with an event of a kind it hears of (true: the receiver must not see it); none for the
    // other kinds.
    using Traitement = bool (Liaison::*)(QObject* o, QEvent* e);
    static Traitement traitement(QEvent::Type t);
    bool sourisSur(QObject* o, QEvent* e);
    bool deplace(QObject* o, QEvent* e);
    bool focus(QObject* o, QEvent* e);
    // A control, its widget, and what ties their kinds.
    struct Lien {
        ui::Control* c;
        QPointer<QWidget> w;
        std::unique_ptr<Lieur> lieur;
        int id = 0;
    };
    void lie(ui::Control& c, QWidget* w);
    void rafraichit(Lien& l, ui::Propriete p);
    void rafraichitTout(Lien& l);
    void couleurs(Lien& l);
    void geometrie(Lien& l);
    void note(Lien& l); // widget geometry into the model
    bool souris(Lien& l, QObject* o, QEvent* e);
    bool clavier(QObject* o, QEvent* e);
    void protege(const std::function<void()>& f);
    Lien* lienDe(QObject* o);

    ui::Formulaire& f_;
    QPointer<QWidget> racine_;
    std::vector<Lien> liens_;
    std::map<QObject*, std::size_t> parObjet_;
    std::vector<ui::Control*> sansWidget_;
    int captionId_ = 0, detruitId_ = 0, tabId_ = 0;
    bool formeVivante_ = true;
};

// The program's application object. A key press the focus widget leaves goes on to its parents, one by one;
// should a handler move the focus up to one of them meanwhile (a command that ends a cell's edit), the
// binders would take the same press once more there. This tells them where each delivery begins and ends, so
// that a form's keys act once a press.
class ApplicationQt : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* o, QEvent* e) override;
};

} // namespace gui
