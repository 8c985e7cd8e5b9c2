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

// ---- text boxes: focus, keys and clicks whatever the widget; the text by the widget's kind

class LieurTextBox : public Lieur {
public:
    LieurTextBox(Liaison& l, std::size_t i, ui::TextBox& t) : Lieur(l, i), t_(t) {}
    void focus(bool entre) override {
        protege([&] { entre ? t_.GotFocus() : t_.LostFocus(); });
    }
    void touche(int& ascii) override { t_.KeyPress(ascii); }
    bool souris(const EvenementSouris& e) override {
        protege([&] {
            if (e.clic)
                t_.Click();
            else if (e.type == QEvent::MouseButtonDblClick)
                t_.DblClick();
        });
        return false;
    }

protected:
    ui::TextBox& t_;
};

class LieurLigne : public LieurTextBox {
public:
    LieurLigne(Liaison& l, std::size_t i, ui::TextBox& t, QLineEdit* q) : LieurTextBox(l, i, t), q_(q) {}
    void rafraichit(Propriete p) override {
        if (p == Propriete::Locked)
            q_->setReadOnly(t_.Locked());
        // Before the text: a new maximum length rewrites the box's text and leaves the cursor at its end.
        const int longueur = t_.MaxLength() > 0 ? t_.MaxLength() : 32767;
        if ((p == Propriete::Texte || p == Propriete::Locked) && q_->maxLength() != longueur) {
            const int curseur = q_->cursorPosition();
            q_->setMaxLength(longueur);
            q_->setCursorPosition(curseur);
        }
        if (p == Propriete::Texte && q_->text() != t_.TexteAffiche()) {
            const int curseur = q_->cursorPosition();
            q_->setText(t_.TexteAffiche());
            // A text written by the program is read from its start; the box the user is typing in keeps the
            // cursor where the user left it.
            q_->setCursorPosition(enSaisie_ ? std::min(curseur, int(q_->text().size())) : 0);
        }
        if (p == Propriete::Selection)
            q_->setSelection(t_.SelStart(), t_.SelLength());
    }
    void connecte() override {
        QObject::connect(q_, &QLineEdit::textEdited, contexte(), [this](const QString& s) {
            const QScopedValueRollback saisie(enSaisie_, true);
            protege([&] { t_.saisie(s); });
        });
        QObject::connect(q_, &QLineEdit::selectionChanged, contexte(), [this] {
            if (q_->hasSelectedText())
                t_.noteSelection(q_->selectionStart(), int(q_->selectedText().size()));
        });
        QObject::connect(q_, &QLineEdit::cursorPositionChanged, contexte(), [this](int, int pos) {
            if (!q_->hasSelectedText())
                t_.noteSelection(pos, 0);
        });
    }

private:
    QLineEdit* q_;
    bool enSaisie_ = false; // the control is taking in what the user types in this box
};

// QPlainTextEdit or QTextEdit: several lines, the run-time's line ends in the control.
template <class Q>
class LieurMultiligne : public LieurTextBox {
public:
    LieurMultiligne(Liaison& l, std::size_t i, ui::TextBox& t, Q* q) : LieurTextBox(l, i, t), q_(q) {}
    void rafraichit(Propriete p) override {
        if (p == Propriete::Texte && versVb(q_->toPlainText()) != t_.Text())
            q_->setPlainText(versQt(t_.Text()));
        if (p == Propriete::Locked)
            q_->setReadOnly(t_.Locked());
    }
    void connecte() override {
        QObject::connect(q_, &Q::textChanged, contexte(),
                         [this] { protege([&] { t_.saisie(versVb(q_->toPlainText())); }); });
    }

private:
    Q* q_;
};

// ---- labels, buttons, boxes

class LieurLabel : public Lieur {
public:
    LieurLabel(Liaison& l, std::size_t i, ui::Label& c, QLabel* q) : Lieur(l, i), c_(c), q_(q) {}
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
            switch (e.type) {
            case QEvent::MouseButtonPress: c_.MouseDown(e.bouton, e.maj, e.x, e.y); break;
            case QEvent::MouseMove: c_.MouseMove(e.bouton, e.maj, e.x, e.y); break;
            case QEvent::MouseButtonDblClick: c_.DblClick(); break;
            case QEvent::MouseButtonRelease:
                c_.MouseUp(e.bouton, e.maj, e.x, e.y);
                if (e.clic)
                    c_.clic();
                break;
            default: break;
            }
        });
        return false;
    }

private:
    ui::Label& c_;
    QLabel* q_;
};

class LieurBouton : public Lieur {
public:
    LieurBouton(Liaison& l, std::size_t i, ui::CommandButton& c, QAbstractButton* q)
        : Lieur(l, i), c_(c), q_(q) {}
    void rafraichit(Propriete p) override {
        if (p == Propriete::Texte)
            q_->setText(c_.Caption());
        if (auto* pb = qobject_cast<QPushButton*>(q_))
            pb->setDefault(c_.Default);
    }
    void connecte() override {
        QObject::connect(q_, &QAbstractButton::clicked, contexte(), [this] { protege([&] { c_.clic(); }); });
    }

private:
    ui::CommandButton& c_;
    QAbstractButton* q_;
};

class LieurCase : public Lieur {
public:
    LieurCase(Liaison& l, std::size_t i, ui::CheckBox& c, QCheckBox* q) : Lieur(l, i), c_(c), q_(q) {}
    void rafraichit(Propriete p) override {
        if (p == Propriete::Texte)
            q_->setText(c_.Caption());
        if (p == Propriete::Valeur)
            q_->setCheckState(c_.Value() == 1   ? Qt::Checked
                              : c_.Value() == 2 ? Qt::PartiallyChecked
                                                : Qt::Unchecked);
    }
    void connecte() override {
        QObject::connect(q_, &QAbstractButton::clicked, contexte(), [this] {
            protege([&] { c_.clic(); });
            rafraichitEncore(Propriete::Valeur); // Qt's own toggle may differ from the control's
        });
    }

private:
    ui::CheckBox& c_;
    QCheckBox* q_;
};

class LieurOption : public Lieur {
public:
    LieurOption(Liaison& l, std::size_t i, ui::OptionButton& c, QAbstractButton* q) : Lieur(l, i), c_(c), q_(q) {}
    void rafraichit(Propriete p) override {
        q_->setAutoExclusive(false); // the control keeps the groups
        q_->setCheckable(true);
        if (p == Propriete::Texte)
            q_->setText(c_.Caption());
        if (p == Propriete::Valeur)
            q_->setChecked(c_.Value());
    }
    void connecte() override {
        QObject::connect(q_, &QAbstractButton::clicked, contexte(), [this] {
            protege([&] { c_.clic(); });
            rafraichitEncore(Propriete::Valeur);
        });
    }

private:
    ui::OptionButton& c_;
    QAbstractButton* q_;
};

class LieurCombo : public Lieur {
public:
    LieurCombo(Liaison& l, std::size_t i, ui::ComboBox& c, QComboBox* q) : Lieur(l, i), c_(c), q_(q) {}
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

private:
    ui::ComboBox& c_;
    QComboBox* q_; // none: another widget, which still gives the focus and the keys
};

class LieurListe : public Lieur {
public:
    LieurListe(Liaison& l, std::size_t i, ui::ListBox& c, QListWidget* q) : Lieur(l, i), c_(c), q_(q) {}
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
            switch (e.type) {
            case QEvent::MouseButtonPress: {
                // The pressed item is the list's current one before MouseDown runs.
                const int i = q_->row(q_->itemAt(e.qt->position().toPoint()));
                if (i >= 0 && c_.MultiSelect == 0 && i != c_.ListIndex()) {
                    c_.choixUtilisateur(i);
                    q_->setFocus(Qt::MouseFocusReason);
                    avale = true; // the control has selected it; Qt must not select again
                }
                c_.MouseDown(e.bouton, e.maj, e.x, e.y);
                break;
            }
            case QEvent::MouseMove: c_.MouseMove(e.bouton, e.maj, e.x, e.y); break;
            case QEvent::MouseButtonRelease: c_.MouseUp(e.bouton, e.maj, e.x, e.y); break;
            default: break;
            }
        });
        return avale;
    }

private:
    ui::ListBox& c_;
    QListWidget* q_;
};

class LieurCadre : public Lieur {
public:
    LieurCadre(Liaison& l, std::size_t i, ui::Frame& c, QWidget* w) : Lieur(l, i), c_(c), w_(w) {}
    void rafraichit(Propriete p) override {
        if (auto* q = qobject_cast<QGroupBox*>(w_); q && p == Propriete::Texte)
            q->setTitle(c_.Caption());
    }
    bool souris(const EvenementSouris& e) override {
        if (e.clic && e.objet == w_)
            protege([&] { c_.Click(); });
        return false;
    }

private:
    ui::Frame& c_;
    QWidget* w_;
};

class LieurImage : public Lieur {
public:
    LieurImage(Liaison& l, std::size_t i, ui::PictureBox& c, QLabel* q) : Lieur(l, i), c_(c), q_(q) {}
    void rafraichit(Propriete p) override {
        if (q_ && p == Propriete::Image) {
            q_->setPixmap(c_.Picture().isEmpty() ? QPixmap() : QPixmap(c_.Picture()));
            q_->setScaledContents(c_.Stretch());
        }
    }
    bool souris(const EvenementSouris& e) override {
        protege([&] {
            if (e.clic)
                c_.Click();
            else if (e.type == QEvent::MouseButtonDblClick)
                c_.DblClick();
        });
        return false;
    }

private:
    ui::PictureBox& c_;
    QLabel* q_;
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

class LieurArbre : public Lieur {
public:
    LieurArbre(Liaison& l, std::size_t i, ui::TreeView& c, QTreeWidget* q) : Lieur(l, i), c_(c), q_(q) {}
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

private:
    ui::TreeView& c_;
    QTreeWidget* q_;
};

// The panels are labels this binder makes in the status bar.
class LieurBarreEtat : public Lieur {
public:
    LieurBarreEtat(Liaison& l, std::size_t i, ui::StatusBar& c, QStatusBar* q) : Lieur(l, i), c_(c), q_(q) {}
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
    ui::StatusBar& c_;
    QStatusBar* q_;
    std::vector<QPointer<QLabel>> panneaux_;
};

// The grid's view does the grid's own work; the binder only joins them while it lasts.
class LieurGrille : public Lieur {
public:
    LieurGrille(Liaison& l, std::size_t i, ui::Grille& c, GrilleVue* v) : Lieur(l, i), c_(c), v_(v) {
        v->setGrille(&c);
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

std::unique_ptr<Lieur> lieur(Liaison& liaison, std::size_t lien, ui::Control& c, QWidget* w) {
    if (auto* t = dynamic_cast<ui::TextBox*>(&c)) {
        if (auto* q = qobject_cast<QLineEdit*>(w))
            return std::make_unique<LieurLigne>(liaison, lien, *t, q);
        if (auto* q = qobject_cast<QPlainTextEdit*>(w))
            return std::make_unique<LieurMultiligne<QPlainTextEdit>>(liaison, lien, *t, q);
        if (auto* q = qobject_cast<QTextEdit*>(w))
            return std::make_unique<LieurMultiligne<QTextEdit>>(liaison, lien, *t, q);
        return std::make_unique<LieurTextBox>(liaison, lien, *t);
    }
    if (auto* lb = dynamic_cast<ui::Label*>(&c))
        return std::make_unique<LieurLabel>(liaison, lien, *lb, qobject_cast<QLabel*>(w));
    if (auto* b = dynamic_cast<ui::CommandButton*>(&c)) {
        if (auto* q = qobject_cast<QAbstractButton*>(w))
            return std::make_unique<LieurBouton>(liaison, lien, *b, q);
    } else if (auto* k = dynamic_cast<ui::CheckBox*>(&c)) {
        if (auto* q = qobject_cast<QCheckBox*>(w))
            return std::make_unique<LieurCase>(liaison, lien, *k, q);
    } else if (auto* o = dynamic_cast<ui::OptionButton*>(&c)) {
        if (auto* q = qobject_cast<QAbstractButton*>(w))
            return std::make_unique<LieurOption>(liaison, lien, *o, q);
    } else if (auto* cb = dynamic_cast<ui::ComboBox*>(&c)) {
        return std::make_unique<LieurCombo>(liaison, lien, *cb, qobject_cast<QComboBox*>(w));
    } else if (auto* li = dynamic_cast<ui::ListBox*>(&c)) {
        if (auto* q = qobject_cast<QListWidget*>(w))
            return std::make_unique<LieurListe>(liaison, lien, *li, q);
    } else if (auto* fr = dynamic_cast<ui::Frame*>(&c)) {
        return std::make_unique<LieurCadre>(liaison, lien, *fr, w);
    } else if (auto* im = dynamic_cast<ui::PictureBox*>(&c)) {
        return std::make_unique<LieurImage>(liaison, lien, *im, qobject_cast<QLabel*>(w));
    } else if (auto* s = dynamic_cast<ui::ScrollBar*>(&c)) {
        auto* q = qobject_cast<QAbstractSlider*>(w);
        auto* sb = qobject_cast<QSpinBox*>(w);
        if (q || sb)
            return std::make_unique<LieurDefilement>(liaison, lien, *s, q, sb);
    } else if (auto* t = dynamic_cast<ui::TabStrip*>(&c)) {
        auto* tw = qobject_cast<QTabWidget*>(w);
        if (QTabBar* bar = tw ? tw->tabBar() : qobject_cast<QTabBar*>(w))
            return std::make_unique<LieurOnglets>(liaison, lien, *t, bar, tw);
    } else if (auto* a = dynamic_cast<ui::TreeView*>(&c)) {
        if (auto* q = qobject_cast<QTreeWidget*>(w))
            return std::make_unique<LieurArbre>(liaison, lien, *a, q);
    } else if (auto* sbar = dynamic_cast<ui::StatusBar*>(&c)) {
        if (auto* q = qobject_cast<QStatusBar*>(w))
            return std::make_unique<LieurBarreEtat>(liaison, lien, *sbar, q);
    } else if (auto* g = dynamic_cast<ui::Grille*>(&c)) {
        if (auto* v = qobject_cast<GrilleVue*>(w))
            return std::make_unique<LieurGrille>(liaison, lien, *g, v);
    }
    return std::make_unique<Lieur>(liaison, lien);
}

} // namespace gui
