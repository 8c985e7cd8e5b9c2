#pragma once

#include "platform/ui/Control.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace ui {

// The members of a control array, by index (the indexes need not be contiguous).
template <class T>
class ControlArray {
public:
    T& operator()(int i) const {
        for (T* c : items_)
            if (c->Index() == i)
                return *c;
        erreurIndex();
    }
    bool existe(int i) const {
        for (T* c : items_)
            if (c->Index() == i)
                return true;
        return false;
    }
    int Count() const { return int(items_.size()); }
    int LBound() const { return items_.empty() ? 0 : items_.front()->Index(); }
    int UBound() const { return items_.empty() ? -1 : items_.back()->Index(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void ajoute(T* c) { items_.push_back(c); }

private:
    [[noreturn]] static void erreurIndex();
    std::vector<T*> items_;
};

[[noreturn]] void erreurElementTableau();
template <class T>
void ControlArray<T>::erreurIndex() {
    erreurElementTableau();
}

// A window's model: its controls in control order, found by name without regard to case, and the
// window-level state and events. Forms derive from it and declare their controls as members, in
// control order, e.g. `ui::TextBox& fldstrnom = ajoute<ui::TextBox>(u"fldstrnom"_s);` and
// `ui::ControlArray<ui::Label> LabPlace = tableau<ui::Label>(u"LabPlace"_s, 0, 21);`, then connect
// the controls' events to their event procedures in the constructor.
class Formulaire {
public:
    explicit Formulaire(QString name);
    virtual ~Formulaire();
    Formulaire(const Formulaire&) = delete;
    Formulaire& operator=(const Formulaire&) = delete;

    const QString& Name() const { return name_; }

    template <class T, class... Args>
    T& ajoute(const QString& name, int index = -1, Args&&... args) {
        static_assert(std::is_base_of_v<Control, T>);
        auto c = std::make_unique<T>(name, index, std::forward<Args>(args)...);
        T& ref = *c;
        adopte(std::move(c));
        return ref;
    }
    // A control array of `count` members indexed from `first`.
    template <class T>
    ControlArray<T> tableau(const QString& name, int first, int count) {
        ControlArray<T> a;
        for (int i = first; i < first + count; ++i)
            a.ajoute(&ajoute<T>(name, i));
        return a;
    }

    const std::vector<Control*>& Controls() const { return order_; }
    Control* controle(const QString& name, int index = -1) const; // none when absent
    // A grid of the form has its cell editor open: Escape and Enter belong to that cell.
    bool celluleEnEdition() const;
    std::vector<Control*> parPrefixe(const QString& prefix) const; // case ignored, control order

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool KeyPreview = false;
    // False: shown non-modal, the window stands on its own instead of inside the main window's area.
    bool MDIChild = true;
    int Left = 0, Top = 0, Width = 0, Height = 0; // twips
    QString Tag;

    // Asked of the window host; a form without a host only records the wish.
    void Show(bool modal = false);
    void Hide();
    void Unload();
    void SendTab() { tabDemande(); } // the focus moves on, as a Tab key would
    bool Visible() const { return visible_; }
    void noteVisible(bool v) { visible_ = v; } // the host reports

    // Keyboard with KeyPreview: codes as the run-time's key codes; setting the code to 0 swallows it.
    Signal<int&, int> KeyDown, KeyUp;
    Signal<int&> KeyPress;
    Signal<> Activate, Resize;
    Signal<int&> QueryUnload; // Cancel

    // For the host.
    Signal<bool> showRequested; // modal
    Signal<> hideRequested, unloadRequested, captionChanged, tabDemande;
    Signal<> detruit; // raised by the destructor, so that views let go of the form

private:
    void adopte(std::unique_ptr<Control> c);
    QString name_, caption_;
    bool visible_ = false;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
};

} // namespace ui
