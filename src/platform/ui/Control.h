#pragma once

#include "platform/ui/Couleurs.h"
#include "platform/ui/Signal.h"

#include <QString>

namespace ui {

class Formulaire;

// What changed in a control, so that a view refreshes only that.
enum class Propriete {
    Enabled, Visible, Locked, Couleurs, ToolTip, Police, Geometrie, Focus,
    Texte,     // Text or Caption
    Valeur,    // check, option, scroll bar value, current tab
    Liste,     // items of a combo or list box, tabs, nodes, panels
    Selection, // list index, selected items, selected node, selected text
    Image,     // picture, stretch
    Bornes,    // scroll bar limits and steps
    Structure, // anything else that needs a full refresh
};

// The order in which a view takes a control's properties when it hears of several at once (a new binding, the
// end of a hold): lists and limits before what picks in them, the text before its selection. Focus is not
// among them: it is told at once.
inline constexpr Propriete ordreProprietes[] = {
    Propriete::Structure, Propriete::Enabled, Propriete::Visible,   Propriete::Locked, Propriete::Couleurs,
    Propriete::ToolTip,   Propriete::Police,  Propriete::Geometrie, Propriete::Bornes, Propriete::Liste,
    Propriete::Image,     Propriete::Texte,   Propriete::Valeur,    Propriete::Selection};

// Mouse buttons and shift flags as the run-time numbers them.
namespace souris {
constexpr int Gauche = 1, Droit = 2, Milieu = 4;
constexpr int Maj = 1, Ctrl = 2, Alt = 4;
} // namespace souris

// Common state of every control: what the windows read and write, named after the run-time's
// properties. Setters notify the view through `changed`; the run-time events are the Signal members of
// each kind of control.
class Control {
public:
    explicit Control(QString name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return name_; }
    int Index() const { return index_; }        // -1 outside a control array
    QString nomComplet() const;                 // "LabPlace(3)" or "fldstrnom"
    Formulaire* Parent() const { return form_; }
    Control* Container() const { return container_; } // the frame it sits in, or none (the form)
    void setContainer(Control* c) { container_ = c; }

    QString Tag;

    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Locked() const { return locked_; }
    void setLocked(bool v);
    Couleur ForeColor() const { return fore_; }
    void setForeColor(Couleur c);
    Couleur BackColor() const { return back_; }
    void setBackColor(Couleur c);
    const QString& ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& t);
    bool FontBold() const { return bold_; }
    void setFontBold(bool v);
    bool FontItalic() const { return italic_; }
    void setFontItalic(bool v);
    bool FontUnderline() const { return underline_; }
    void setFontUnderline(bool v);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width = -1, int height = -1);
    // The view reports where layout put the widget; no event, no notification back.
    void noteGeometrie(int left, int top, int width, int height);

    void SetFocus(); // the view moves the focus; nothing happens without one

    // Notifications for the view, not run-time events.
    Signal<Propriete> changed;

    // A hold over the view: while one lasts the control keeps its values and raises its events at once, but
    // the view only hears of them when the last hold ends, once per property in `ordreProprietes`, so that a
    // box a recomputation writes several times reaches its widget once with its last value. Focus is told at
    // once: its order among controls matters. Holds nest; a release without a hold does nothing. Every kind
    // of control takes them (a grid holds its cells too, a timer ignores them): `VuesRetenues` takes and
    // releases them for a piece of work.
    virtual void retientVue() { ++retenuesVue_; }
    virtual void relacheVue();

protected:
    void notify(Propriete p) {
        if (retenuesVue_ > 0 && p != Propriete::Focus)
            enAttente_ |= 1u << unsigned(p);
        else
            changed(p);
    }

private:
    friend class Formulaire;
    QString name_;
    int index_;
    Formulaire* form_ = nullptr;
    Control* container_ = nullptr;
    bool enabled_ = true, visible_ = true, locked_ = false;
    Couleur fore_ = couleur::TexteFenetre, back_ = couleur::FondFenetre;
    QString toolTip_;
    bool bold_ = false, italic_ = false, underline_ = false;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int retenuesVue_ = 0;
    unsigned enAttente_ = 0; // one bit a Propriete
};

// Errors the controls raise, with the run-time's numbers.
namespace errui {
constexpr int ValeurPropriete = 380;   // invalid property value
constexpr int IndicePropriete = 381;   // invalid property array index
constexpr int LectureSeule = 383;      // read-only property
constexpr int ImageInvalide = 481;
constexpr int ElementIntrouvable = 35601;
constexpr int CleNonUnique = 35602;
} // namespace errui
[[noreturn]] void erreurUi(int numero);

} // namespace ui
