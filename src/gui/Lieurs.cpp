#include "gui/Lieurs.h"

#include "gui/GrilleVue.h"
#include "gui/Liaison.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Grille.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TreeView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace gui {

using ui::Propriete;

void Lieur::protege(const std::function<void()>& f) const { liaison_.protege(f); }

void Lieur::rafraichitEncore(Propriete p) { liaison_.rafraichit(liaison_.liens_[lien_], p); }

void Lieur::associe(QObject* o) { liaison_.parObjet_[o] = lien_; }

QObject* Lieur::contexte() const { return &liaison_; }

namespace {

QString versQt(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
QString versVb(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.replace(u'\n', QStringLiteral("\r\n"));
}

// Brings a widget's item texts to the control's list. A list filled one item at a time (the usual way) would
// otherwise be rebuilt whole at every item: only the one item added is inserted then.
template <class Widget, class Texte, class Liste>
void suitListe(Widget* q, int n, const Texte& texteQt, const Liste& liste) {
    if (q->count() == n) { // a list refilled with the same items, as a recomputation does
        int i = 0;
        while (i < n && texteQt(i) == liste(i))
            ++i;
        if (i == n)
            return;
    }
    if (q->count() == n - 1) {
        int i = 0;
        while (i < n - 1 && texteQt(i) == liste(i))
            ++i;
        int k = i;
        while (k < n - 1 && texteQt(k) == liste(k + 1))
            ++k;
        if (k == n - 1) {
            q->insertItem(i, liste(i));
            return;
        }
    }
    QStringList textes;
    textes.reserve(n);
    for (int i = 0; i < n; ++i)
        textes << liste(i);
    q->clear();
    q->addItems(textes);
}

// A binder of a control of kind C shown by a widget of kind W.
template <class C, class W>
class LieurDe : public Lieur {
public:
    LieurDe(Liaison& l, std::size_t i, C& c, W* q) : Lieur(l, i), c_(c), q_(q) {}

protected:
    C& c_;
    W* q_; // none: a widget of another kind, whose events still reach the control
};

// The Click or DblClick of a control that has both.
template <class C>
void clics(C& c, const EvenementSouris& e) {
    if (e.clic)
        c.Click();
    else if (e.type == QEvent::MouseButtonDblClick)
        c.DblClick();
}

// The MouseDown, MouseMove or MouseUp of a control that has them.
template <class C>
void boutons(C& c, const EvenementSouris& e) {
    switch (e.type) {
    case QEvent::MouseButtonPress: c.MouseDown(e.bouton, e.maj, e.x, e.y); break;
    case QEvent::MouseMove: c.MouseMove(e.bouton, e.maj, e.x, e.y); break;
    case QEvent::MouseButtonRelease: c.MouseUp(e.bouton, e.maj, e.x, e.y); break;
    default: break;
    }
}

// ---- text boxes: focus, keys and clicks whatever the widget; the text by the widget's kind

template <class W>
class LieurTextBox : public LieurDe<ui::TextBox, W> {
public:
    using LieurDe<ui::TextBox, W>::LieurDe;
    void focus(bool entre) override {
        this->protege([&] { entre ? this->c_.GotFocus() : this->c_.LostFocus(); });
    }
    void touche(int& ascii) override { this->c_.KeyPress(ascii); }
    bool souris(const EvenementSouris& e) override {
        this->protege([&] { clics(this->c_, e); });
        return false;
    }
};

class LieurLigne : public LieurTextBox<QLineEdit> {
public:
    using LieurTextBox::LieurTextBox;
    void rafraichit(Propriete p) override {
        if (p == Propriete::Locked)
            q_->setReadOnly(c_.Locked());
        // Before the text: a new maximum length rewrites the box's text and leaves the cursor at its end.
        const int longueur = c_.MaxLength() > 0 ? c_.MaxLength() : 32767;
        if ((p == Propriete::Texte || p == Propriete::Locked) && q_->maxLength() != longueur) {
            const int curseur = q_->cursorPosition();
            q_->setMaxLength(longueur);
            q_->setCursorPosition(curseur);
        }
        if (p == Propriete::Texte && q_->text() != c_.TexteAffiche()) {
            const int curseur = q_->cursorPosition();
            q_->setText(c_.TexteAffiche());
            // A text written by the program is read from its start; the box the user is typing in keeps the
            // cursor where the user left it.
            q_->setCursorPosition(enSaisie_ ? std::min(curseur, int(q_->text().size())) : 0);
        }
        if (p == Propriete::Selection)
            q_->setSelection(c_.SelStart(), c_.SelLength());
    }
    void connecte() override {
        QObject::connect(q_, &QLineEdit::textEdited, contexte(), [this](const QString& s) {
            const QScopedValueRollback saisie(enSaisie_, true);
            protege([&] { c_.saisie(s); });
        });
        QObject::connect(q_, &QLineEdit::selectionChanged, contexte(), [this] {
            if (q_->hasSelectedText())
                c_.noteSelection(q_->selectionStart(), int(q_->selectedText().size()));
        });
        QObject::connect(q_, &QLineEdit::cursorPositionChanged, contexte(), [this](int, int pos) {
            if (!q_->hasSelectedText())
                c_.noteSelection(pos, 0);
        });
    }

private:
    bool enSaisie_ = false; // the control is taking in what the user types in this box
};

// QPlainTextEdit or QTextEdit: several lines, the run-time's line ends in the control.
template <class Q>
class LieurMultiligne : public LieurTextBox<Q> {
public:
    using LieurTextBox<Q>::LieurTextBox;
    void rafraichit(Propriete p) override {
        Q* q = this->q_;
        const ui::TextBox& t = this->c_;
        if (p == Propriete::Texte && versVb(q->toPlainText()) != t.Text())
            q->setPlainText(versQt(t.Text()));
        if (p == Propriete::Locked)
            q->setReadOnly(t.Locked());
    }
    void connecte() override {
        QObject::connect(this->q_, &Q::textChanged, this->contexte(),
                         [this] { this->protege([&] { this->c_.saisie(versVb(this->q_->toPlainText())); }); });
    }
};

// ---- labels, buttons, boxes

class LieurLabel : public LieurDe<ui::Label, QLabel> {
public:
    using LieurDe::LieurDe;
    void rafraichit(Propriete p) override {
        if (q_ && p == Propriete::Texte) {
            q_->setTextFormat(Qt::PlainText);
            q_->setText(c_.Caption());
            q_->setAlignment((c_.Alignment == 1   ? Qt::AlignRight
                              : c_.Alignment == 2 ? Qt::AlignHCenter
                                                  : Qt::AlignLeft) |
                             Qt::AlignTop);
        }
    }
    bool souris(const EvenementSouris& e) override {
        protege([&] {
            boutons(c_, e);
            if (e.type == QEvent::MouseButtonDblClick)
                c_.DblClick();
            else if (e.clic)
                c_.clic();
        });
        return false;
    }
};

// A button, a check box or an option: its caption, and the click the control takes.
template <class C, class W>
class LieurClic : public LieurDe<C, W> {
public:
    using LieurDe<C, W>::LieurDe;
    void rafraichit(Propriete p) override {
        if (p == Propriete::Texte)
            this->q_->setText(this->c_.Caption());
    }
    void connecte() override {
        QObject::connect(this->q_, &QAbstractButton::clicked, this->contexte(), [this] {
            this->protege([&] { this->c_.clic(); });
            if constexpr (!std::is_same_v<C, ui::CommandButton>)
                this->rafraichitEncore(Propriete::Valeur); // Qt's own toggle may differ from the control's
        });
    }
};

class LieurBouton : public LieurClic<ui::CommandButton, QAbstractButton> {
public:
    using LieurClic::LieurClic;
    void rafraichit(Propriete p) override {
        LieurClic::rafraichit(p);
        if (auto* pb = qobject_cast<QPushButton*>(q_))
            pb->setDefault(c_.Default);
    }
};

class LieurCase : public LieurClic<ui::CheckBox, QCheckBox> {
public:
    using LieurClic::LieurClic;
    void rafraichit(Propriete p) override {
        LieurClic::rafraichit(p);
        if (p == Propriete::Valeur)
            q_->setCheckState(c_.Value() == 1   ? Qt::Checked
                              : c_.Value() == 2 ? Qt::PartiallyChecked
                                                : Qt::Unchecked);
    }
};

class LieurOption : public LieurClic<ui::OptionButton, QAbstractButton> {
public:
    using LieurClic::LieurClic;
    void rafraichit(Propriete p) override {
        q_->setAutoExclusive(false); // the control keeps the groups
        q_->setCheckable(true);
        LieurClic::rafraichit(p);
        if (p == Propriete::Valeur)
            q_->setChecked(c_.Value());
    }
};

class LieurCombo : public LieurDe<ui::ComboBox, QComboBox> {
public:
    using LieurDe::LieurDe;
    void rafraichit(Propriete p) override {
        if (!q_)
            return;
        if (p == Propriete::Liste) {
            q_->setEditable(c_.Style != 2);
            if (q_->lineEdit())
                associe(q_->lineEdit());
            suitListe(
                q_, c_.ListCount(), [this](int i) { return q_->itemText(i); },
                [this](int i) { return c_.ListAffiche(i); });
        }
        if (p == Propriete::Liste || p == Propriete::Selection || p == Propriete::Texte) {
            q_->setCurrentIndex(c_.ListIndex());
            if (q_->isEditable() && q_->currentText() != c_.TexteAffiche())
                q_->setEditText(c_.TexteAffiche());
        }
    }
    void connecte() override {
        if (!q_)
            return;
        QObject::connect(q_, &QComboBox::activated, contexte(), [this](int k) {
            if (c_.Locked())
                return rafraichitEncore(Propriete::Selection);
            protege([&] { c_.choixUtilisateur(k); });
        });
        if (q_->lineEdit())
            QObject::connect(q_->lineEdit(), &QLineEdit::textEdited, contexte(),
                             [this](const QString& s) { protege([&] { c_.saisie(s); }); });
    }
    void focus(bool entre) override {
        protege([&] { entre ? c_.GotFocus() : c_.LostFocus(); });
    }
    void touche(int& ascii) override { c_.KeyPress(ascii); }
};

class LieurListe : public LieurDe<ui::ListBox, QListWidget> {
public:
    using LieurDe::LieurDe;
    void rafraichit(Propriete p) override {
        if (p == Propriete::Liste) {
            q_->setSelectionMode(c_.MultiSelect == 0   ? QAbstractItemView::SingleSelection
                                 : c_.MultiSelect == 1 ? QAbstractItemView::MultiSelection
                                                       : QAbstractItemView::ExtendedSelection);
            suitListe(
                q_, c_.ListCount(), [this](int i) { return q_->item(i)->text(); },
                [this](int i) { return c_.List(i); });
        }
        if (p == Propriete::Liste || p == Propriete::Selection) {
            for (int i = 0; i < c_.ListCount() && i < q_->count(); ++i)
                if (q_->item(i)->isSelected() != c_.Selected(i))
                    q_->item(i)->setSelected(c_.Selected(i));
            // -1 leaves no current item: one kept would move with the items inserted before it.
            q_->setCurrentRow(c_.ListIndex(), QItemSelectionModel::NoUpdate);
        }
    }
    void connecte() override {
        QObject::connect(q_, &QListWidget::itemSelectionChanged, contexte(), [this] {
            std::vector<int> sel;
            for (int i = 0; i < q_->count(); ++i)
                if (q_->item(i)->isSelected())
                    sel.push_back(i);
            protege([&] { c_.selectionUtilisateur(sel, q_->currentRow()); });
        });
        QObject::connect(q_, &QListWidget::itemDoubleClicked, contexte(),
                         [this] { protege([&] { c_.DblClick(); }); });
    }
    bool souris(const EvenementSouris& e) override {
        if (e.objet != q_->viewport())
            return false;
        bool avale = false;
        protege([&] {
            if (e.type == QEvent::MouseButtonPress) {
                // The pressed item is the list's current one before MouseDown runs.
                const int i = q_->row(q_->itemAt(e.qt->position().toPoint()));
                if (i >= 0 && c_.MultiSelect == 0 && i != c_.ListIndex()) {
                    c_.choixUtilisateur(i);
                    q_->setFocus(Qt::MouseFocusReason);
                    avale = true; // the control has selected it; Qt must not select again
                }
            }
            boutons(c_, e);
        });
        return avale;
    }
};

class LieurCadre : public LieurDe<ui::Frame, QWidget> {
public:
    using LieurDe::LieurDe;
    void rafraichit(Propriete p) override {
        if (auto* q = qobject_cast<QGroupBox*>(q_); q && p == Propriete::Texte)
            q->setTitle(c_.Caption());
    }
    bool souris(const EvenementSouris& e) override {
        if (e.clic && e.objet == q_)
            protege([&] { c_.Click(); });
        return false;
    }
};

class LieurImage : public LieurDe<ui::PictureBox, QLabel> {
public:
    using LieurDe::LieurDe;
    void rafraichit(Propriete p) override {
        if (q_ && p == Propriete::Image) {
            q_->setPixmap(c_.Picture().isEmpty() ? QPixmap() : QPixmap(c_.Picture()));
            q_->setScaledContents(c_.Stretch());
        }
    }
    bool souris(const EvenementSouris& e) override {
        protege([&] { clics(c_, e); });
        return false;
    }
};

// QScrollBar, QSlider or QSpinBox.
class LieurDefilement : public Lieur {
public:
    LieurDefilement(Liaison& l, std::size_t i, ui::ScrollBar& c, QAbstractSlider* q, QSpinBox* sb)
        : Lieur(l, i), c_(c), q_(q), sb_(sb) {}
    void rafraichit(Propriete p) override {
        const int lo = std::min(c_.Min(), c_.Max()), hi = std::max(c_.Min(), c_.Max());
        if (q_) {
            if (p == Propriete::Bornes) {
                q_->setRange(lo, hi);
                q_->setSingleStep(c_.SmallChange);
                q_->setPageStep(c_.LargeChange);
                q_->setInvertedAppearance(c_.Min() > c_.Max());
                q_->setInvertedControls(c_.Min() > c_.Max());
            }
            if (p == Propriete::Bornes || p == Propriete::Valeur)
                q_->setValue(c_.Value());
        } else {
            if (p == Propriete::Bornes) {
                sb_->setRange(lo, hi);
                sb_->setSingleStep(c_.SmallChange);
            }
            if (p == Propriete::Bornes || p == Propriete::Valeur)
                sb_->setValue(c_.Value());
        }
    }
    void connecte() override {
        auto change = [this](int v) { protege([&] { c_.setValue(v); }); };
        if (q_)
            QObject::connect(q_, &QAbstractSlider::valueChanged, contexte(), change);
        else
            QObject::connect(sb_, &QSpinBox::valueChanged, contexte(), change);
    }

private:
    ui::ScrollBar& c_;
    QAbstractSlider* q_;
    QSpinBox* sb_;
};

// QTabWidget or a QTabBar alone.
class LieurOnglets : public Lieur {
public:
    LieurOnglets(Liaison& l, std::size_t i, ui::TabStrip& c, QTabBar* bar, QTabWidget* tw)
        : Lieur(l, i), c_(c), bar_(bar), tw_(tw) {}
    void rafraichit(Propriete) override {
        QSignalBlocker bloque(bar_);
        // Only what differs: each new tab text lays the whole bar out again.
        for (int i = 0; i < std::min(c_.Tabs(), bar_->count()); ++i) {
            if (bar_->tabText(i) != c_.TabCaption(i))
                bar_->setTabText(i, c_.TabCaption(i));
            if (bar_->isTabEnabled(i) != c_.TabEnabled(i))
                bar_->setTabEnabled(i, c_.TabEnabled(i));
            if (bar_->isTabVisible(i) != c_.TabVisible(i))
                bar_->setTabVisible(i, c_.TabVisible(i));
        }
        if (c_.Tab() < bar_->count()) {
            if (tw_) {
                // The tab widget turns its page on the bar's signal; the control already has this tab.
                bloque.unblock();
                tw_->setCurrentIndex(c_.Tab());
            } else
                bar_->setCurrentIndex(c_.Tab());
        }
    }
    void connecte() override {
        QObject::connect(bar_, &QTabBar::currentChanged, contexte(), [this](int k) {
            protege([&] { c_.clicOnglet(k); });
            if (c_.Tab() != k)
                rafraichitEncore(Propriete::Valeur);
        });
    }

private:
    ui::TabStrip& c_;
    QTabBar* bar_;
    QTabWidget* tw_;
};

ui::Node* noeudDe(const QTreeWidgetItem* it) {
    return reinterpret_cast<ui::Node*>(it->data(0, Qt::UserRole).value<quintptr>());
}

void remplitArbre(QTreeWidgetItem* parent, QTreeWidget* arbre, const std::vector<ui::Node*>& noeuds) {
    for (ui::Node* n : noeuds) {
        auto* it = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(arbre);
        it->setText(0, n->Text());
        it->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(n)));
        remplitArbre(it, arbre, n->enfants());
        it->setExpanded(n->Expanded);
    }
}

QTreeWidgetItem* itemDe(QTreeWidget* arbre, const ui::Node* n) {
    if (!n)
        return nullptr;
    for (QTreeWidgetItemIterator it(arbre); *it; ++it)
        if (noeudDe(*it) == n)
            return *it;
    return nullptr;
}

class LieurArbre : public LieurDe<ui::TreeView, QTreeWidget> {
public:
    using LieurDe::LieurDe;
    void rafraichit(Propriete p) override {
        if (p == Propriete::Liste) {
            q_->clear();
            q_->setHeaderHidden(true);
            remplitArbre(nullptr, q_, c_.racines());
        }
        if (p == Propriete::Liste || p == Propriete::Selection)
            q_->setCurrentItem(itemDe(q_, c_.SelectedItem()));
    }
    void connecte() override {
        QObject::connect(q_, &QTreeWidget::itemClicked, contexte(), [this](QTreeWidgetItem* it) {
            ui::Node* n = noeudDe(it);
            protege([&] { c_.clicNoeud(n); });
        });
        QObject::connect(q_, &QTreeWidget::itemExpanded, contexte(),
                         [](QTreeWidgetItem* it) { noeudDe(it)->Expanded = true; });
        QObject::connect(q_, &QTreeWidget::itemCollapsed, contexte(),
                         [](QTreeWidgetItem* it) { noeudDe(it)->Expanded = false; });
    }
};

// The panels are labels this binder makes in the status bar.
class LieurBarreEtat : public LieurDe<ui::StatusBar, QStatusBar> {
public:
    using LieurDe::LieurDe;
    void rafraichit(Propriete p) override {
        if (p == Propriete::Liste || int(panneaux_.size()) != c_.Panels()) {
            for (auto& e : panneaux_)
                delete e.data();
            panneaux_.clear();
            for (int i = 1; i <= c_.Panels(); ++i) {
                auto* lab = new QLabel(q_);
                lab->setObjectName(Liaison::nomObjet(c_) + QStringLiteral("_panneau") + QString::number(i));
                q_->addWidget(lab, i == 1 ? 1 : 0);
                panneaux_.emplace_back(lab);
            }
        }
        for (int i = 1; i <= c_.Panels(); ++i)
            if (QLabel* lab = panneaux_[std::size_t(i - 1)].data())
                lab->setText(c_.Panel(i));
    }

private:
    std::vector<QPointer<QLabel>> panneaux_;
};

// The grid's view does the grid's own work; the binder only joins them while it lasts.
class LieurGrille : public Lieur {
public:
    LieurGrille(Liaison& l, std::size_t i, ui::Grille& c, GrilleVue* v) : Lieur(l, i), c_(c), v_(v) {
        v->setGrille(&c, [this](const std::function<void()>& f) { protege(f); });
    }
    ~LieurGrille() override {
        if (v_ && v_->grille() == &c_)
            v_->setGrille(nullptr);
    }

private:
    ui::Grille& c_;
    QPointer<GrilleVue> v_;
};

} // namespace

namespace {

// B for a control of kind C shown by a W; with `touteVue`, by a widget of any kind too.
template <class B, class C, class W, bool touteVue = false>
std::unique_ptr<Lieur> pour(Liaison& liaison, std::size_t lien, ui::Control& c, QWidget* w) {
    auto* k = dynamic_cast<C*>(&c);
    W* q = k ? qobject_cast<W*>(w) : nullptr;
    if (!k || (!q && !touteVue))
        return nullptr;
    return std::make_unique<B>(liaison, lien, *k, q);
}

std::unique_ptr<Lieur> defilement(Liaison& liaison, std::size_t lien, ui::Control& c, QWidget* w) {
    auto* s = dynamic_cast<ui::ScrollBar*>(&c);
    auto* q = qobject_cast<QAbstractSlider*>(w);
    auto* sb = qobject_cast<QSpinBox*>(w);
    if (!s || (!q && !sb))
        return nullptr;
    return std::make_unique<LieurDefilement>(liaison, lien, *s, q, sb);
}

std::unique_ptr<Lieur> onglets(Liaison& liaison, std::size_t lien, ui::Control& c, QWidget* w) {
    auto* t = dynamic_cast<ui::TabStrip*>(&c);
    auto* tw = qobject_cast<QTabWidget*>(w);
    QTabBar* bar = tw ? tw->tabBar() : qobject_cast<QTabBar*>(w);
    if (!t || !bar)
        return nullptr;
    return std::make_unique<LieurOnglets>(liaison, lien, *t, bar, tw);
}

} // namespace

std::unique_ptr<Lieur> lieur(Liaison& liaison, std::size_t lien, ui::Control& c, QWidget* w) {
    using Fabrique = std::unique_ptr<Lieur> (*)(Liaison&, std::size_t, ui::Control&, QWidget*);
    // The first that fits; a text box, a label, a combo, a frame or a picture takes its events from any widget.
    static constexpr Fabrique fabriques[] = {
        pour<LieurLigne, ui::TextBox, QLineEdit>,
        pour<LieurMultiligne<QPlainTextEdit>, ui::TextBox, QPlainTextEdit>,
        pour<LieurMultiligne<QTextEdit>, ui::TextBox, QTextEdit>,
        pour<LieurTextBox<QWidget>, ui::TextBox, QWidget, true>,
        pour<LieurLabel, ui::Label, QLabel, true>,
        pour<LieurBouton, ui::CommandButton, QAbstractButton>,
        pour<LieurCase, ui::CheckBox, QCheckBox>,
        pour<LieurOption, ui::OptionButton, QAbstractButton>,
        pour<LieurCombo, ui::ComboBox, QComboBox, true>,
        pour<LieurListe, ui::ListBox, QListWidget>,
        pour<LieurCadre, ui::Frame, QWidget, true>,
        pour<LieurImage, ui::PictureBox, QLabel, true>,
        defilement,
        onglets,
        pour<LieurArbre, ui::TreeView, QTreeWidget>,
        pour<LieurBarreEtat, ui::StatusBar, QStatusBar>,
        pour<LieurGrille, ui::Grille, GrilleVue>,
    };
    for (Fabrique f : fabriques)
        if (std::unique_ptr<Lieur> l = f(liaison, lien, c, w))
            return l;
    return std::make_unique<Lieur>(liaison, lien);
}

} // namespace gui
