#pragma once

#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>

class QMouseEvent;

namespace ui {
class Control;
enum class Propriete;
} // namespace ui

namespace gui {

class Liaison;

// A mouse event on a control's widget, or on the viewport that takes its clicks, in the run-time's terms.
struct EvenementSouris {
    QObject* objet;       // the widget or its viewport
    QMouseEvent* qt;      // in the coordinates of `objet`
    QEvent::Type type;
    QPoint pos;           // in the widget's coordinates
    int x, y;             // the same, in twips
    int bouton, maj;      // the run-time's button and shift numbers
    bool clic;            // a release inside the widget that the press began in
};

// Ties one kind of control to its widget, both ways: what the control's own properties do to the widget (the
// ones every control has are the Liaison's), and what the widget's signals, focus, keys and mouse do to the
// control. `lieur` makes the one that fits a control and its widget; a widget of another kind than the
// control expects is left alone, but its events still reach the control.
class Lieur {
public:
    Lieur(Liaison& liaison, std::size_t lien) : liaison_(liaison), lien_(lien) {}
    virtual ~Lieur() = default;
    Lieur(const Lieur&) = delete;
    Lieur& operator=(const Lieur&) = delete;

    // One of the control's own properties changed; the widget's signals are blocked meanwhile.
    virtual void rafraichit(ui::Propriete) {}
    // The widget's signals to the control, once the widget shows the control.
    virtual void connecte() {}
    virtual void focus(bool /*entre*/) {}
    // A key typed in the widget, after the form's own handling; 0 swallows it.
    virtual void touche(int& /*ascii*/) {}
    // True: the widget must not see the event.
    virtual bool souris(const EvenementSouris&) { return false; }

protected:
    // Runs the control's event procedure for a user action: a run-time error is reported, not raised.
    void protege(const std::function<void()>& f) const;
    // The widget again as the control has it, after a user action the control changed or refused.
    void rafraichitEncore(ui::Propriete p);
    // The events of `o` (a widget inside this one) are this control's too.
    void associe(QObject* o);
    QObject* contexte() const; // the receiver of the widget's connections

private:
    Liaison& liaison_;
    std::size_t lien_;
};

std::unique_ptr<Lieur> lieur(Liaison& liaison, std::size_t lien, ui::Control& c, QWidget* w);

} // namespace gui
