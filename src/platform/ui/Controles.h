#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Libelles.h"

#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

namespace ui {

// Mouse events carry the button, the shift flags and the point in twips relative to the control.
using SignalSouris = Signal<int, int, int, int>;

class TextBox : public Control {
public:
    using Control::Control;
    const QString& Text() const { return text_; }
    void setText(const QString& t); // Change when the text really changes, whoever writes it
    int SelStart() const { return selStart_; }
    void setSelStart(int v);
    int SelLength() const { return selLength_; }
    void setSelLength(int v);
    QString SelText() const;
    int MaxLength() const { return maxLength_; } // 0: no limit; limits typing only
    void setMaxLength(int v) { maxLength_ = v; }
    bool MultiLine = false;
    // Labels the view shows for the key the box holds; what the user types is read back through them.
    const LibellesPartages& libelles() const { return libelles_; }
    void setLibelles(LibellesPartages l);
    QString TexteAffiche() const { return affiche(libelles_, text_); }

    // Typing in the view.
    void saisie(const QString& t);
    void noteSelection(int start, int length); // the view's caret, no notification back

    Signal<> Change, Click, DblClick, GotFocus, LostFocus;
    Signal<int&> KeyPress;

private:
    QString text_;
    int selStart_ = 0, selLength_ = 0, maxLength_ = 0;
    LibellesPartages libelles_;
};

class Label : public Control {
public:
    explicit Label(QString name, int index = -1);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    int Alignment = 0; // 0 left, 1 right, 2 centre

    void clic() { Click(); }
    Signal<> Change, Click, DblClick;
    SignalSouris MouseDown, MouseMove, MouseUp;

private:
    QString caption_;
};

class CommandButton : public Control {
public:
    explicit CommandButton(QString name, int index = -1);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Default = false, Cancel = false;
    // Setting Value to True from code presses the button.
    void setValue(bool v) {
        if (v)
            Click();
    }
    void clic() { Click(); }
    Signal<> Click;

private:
    QString caption_;
};

class CheckBox : public Control {
public:
    explicit CheckBox(QString name, int index = -1);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    int Value() const { return value_; } // 0 unticked, 1 ticked, 2 grey
    void setValue(int v);                // Click when the value changes, from code too
    void clic();                         // a user click: 1 becomes 0, anything else 1
    Signal<> Click;

private:
    QString caption_;
    int value_ = 0;
};

// Option buttons with the same container form one group: ticking one unticks the others.
class OptionButton : public Control {
public:
    explicit OptionButton(QString name, int index = -1);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Value() const { return value_; }
    void setValue(bool v); // True raises Click (also when already ticked, as a click does)
    void clic() { setValue(true); }
    Signal<> Click;

private:
    void untickOthers();
    QString caption_;
    bool value_ = false;
};

// The items of a combo or list box, with their 32-bit data.
class ListeElements {
public:
    int ListCount() const { return int(items_.size()); }
    const QString& List(int i) const;
    void setList(int i, const QString& t);
    int32_t ItemData(int i) const;
    void setItemData(int i, int32_t v);
    int NewIndex() const { return newIndex_; }
    bool Sorted = false; // AddItem without an index keeps case-insensitive order
    int trouve(const QString& t) const; // exact, case ignored; -1 when absent
    // Labels the view shows for the items, which stay keys for the program.
    const LibellesPartages& libelles() const { return libelles_; }
    QString ListAffiche(int i) const { return affiche(libelles_, List(i)); }

protected:
    int ajoute(const QString& t, int index);
    void enleve(int i);
    void vide() { items_.clear(); newIndex_ = -1; }
    void verifie(int i) const;
    struct Item {
        QString text;
        int32_t data = 0;
        bool selected = false;
    };
    std::vector<Item> items_;
    int newIndex_ = -1;
    LibellesPartages libelles_;
};

class ComboBox : public Control, public ListeElements {
public:
    explicit ComboBox(QString name, int index = -1);
    int Style = 0; // 0 drop-down with text, 1 simple, 2 list only

    void AddItem(const QString& t, int index = -1);
    void RemoveItem(int i);
    void Clear(); // no event
    void setList(int i, const QString& t);

    int ListIndex() const { return listIndex_; }
    // Click on every assignment from code, except one that leaves the index at -1; the text follows the
    // chosen item without a Change.
    void setListIndex(int i);
    const QString& Text() const { return text_; }
    // Change when the text changes; the index follows an item with that exact text (case ignored), or
    // -1. A list-only combo accepts only the text of an item (error 383 otherwise) and then selects it.
    void setText(const QString& t);
    void setLibelles(LibellesPartages l);
    QString TexteAffiche() const { return affiche(libelles_, text_); }

    // The view: a pick in the list, typing in the edit part (a label typed whole reads as its key).
    void choixUtilisateur(int i);
    void saisie(const QString& t);

    Signal<> Click, Change, DropDown, GotFocus, LostFocus;
    Signal<int&> KeyPress;

private:
    int listIndex_ = -1;
    QString text_;
};

class ListBox : public Control, public ListeElements {
public:
    explicit ListBox(QString name, int index = -1);
    int MultiSelect = 0; // 0 single, 1 simple, 2 extended

    void AddItem(const QString& t, int index = -1);
    void RemoveItem(int i);
    void Clear();
    void setList(int i, const QString& t);

    int ListIndex() const { return listIndex_; }
    void setListIndex(int i); // Click when it changes; selects that item alone in single selection
    QString Text() const { return listIndex_ < 0 ? QString() : List(listIndex_); }
    bool Selected(int i) const;
    void setSelected(int i, bool v); // Click when it changes
    int SelCount() const;
    int TopIndex = 0;

    // The view: a press or click on an item (the index is set before MouseDown is raised).
    void choixUtilisateur(int i);
    void selectionUtilisateur(const std::vector<int>& selected, int current);

    Signal<> Click, DblClick;
    SignalSouris MouseDown, MouseMove, MouseUp;

private:
    int listIndex_ = -1;
};

class Frame : public Control {
public:
    explicit Frame(QString name, int index = -1);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    Signal<> Click;

private:
    QString caption_;
};

// A picture box or image control. Its natural size is read from the file's header (JPEG and BMP), in
// the core, so that the size is known without a display.
class PictureBox : public Control {
public:
    explicit PictureBox(QString name, int index = -1);
    const QString& Picture() const { return path_; }
    // Loads a picture file. "" empties the picture. A missing file raises 53, a file that is not a
    // JPEG or BMP picture raises 481; both leave the picture as it was. Without Stretch the control
    // takes the picture's natural size, as an image control does.
    void setPicture(const QString& path);
    bool Stretch() const { return stretch_; }
    void setStretch(bool v);
    QSize tailleNaturelle() const { return natural_; } // pixels; empty without a picture
    Signal<> Click, DblClick;

private:
    QString path_;
    QSize natural_;
    bool stretch_ = false;
};

// A scroll bar, used as a spin button.
class ScrollBar : public Control {
public:
    using Control::Control;
    bool Horizontal = false;
    int Min() const { return min_; }
    int Max() const { return max_; }
    void setMin(int v);
    void setMax(int v);
    int SmallChange = 1, LargeChange = 1;
    int Value() const { return value_; }
    void setValue(int v); // Change when it changes, from code too; outside Min..Max raises 380

    // The view: one press on an arrow (+1 or -1 steps of SmallChange, clamped to the limits).
    void pas(int sens);
    Signal<> Change, Scroll;

private:
    int min_ = 0, max_ = 32767, value_ = 0;
};

} // namespace ui
