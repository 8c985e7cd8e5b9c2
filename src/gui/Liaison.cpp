#include "gui/Liaison.h"

#include "gui/ConversionsQt.h"
#include "gui/GrilleVue.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"
#include "platform/ui/Grille.h"
#include "platform/ui/Minuterie.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TreeView.h"
#include "platform/vb/Error.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace gui {

using ui::Propriete;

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

QTabBar* barreOnglets(QWidget* w) {
    if (auto* tw = qobject_cast<QTabWidget*>(w))
        return tw->tabBar();
    return qobject_cast<QTabBar*>(w);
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
        if ((*it)->data(0, Qt::UserRole).value<quintptr>() == quintptr(n))
            return *it;
    return nullptr;
}

} // namespace

QString Liaison::nomObjet(const ui::Control& c) {
    return c.Index() < 0 ? c.Name() : c.Name() + u'_' + QString::number(c.Index());
}

Liaison::Liaison(ui::Formulaire& form, QWidget* racine, QObject* parent)
    : QObject(parent), f_(form), racine_(racine) {
    surErreur = [](const vb::Error& e) { qWarning("%s", e.what()); };
    std::map<QString, QWidget*> parNom;
    for (QWidget* w : racine->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        QString cle = w->objectName().toLower();
        const QVariant indice = w->property("indice");
        if (indice.isValid())
            cle += u'_' + QString::number(indice.toInt());
        parNom.emplace(cle, w);
    }
    for (ui::Control* c : form.Controls()) {
        if (dynamic_cast<ui::Minuterie*>(c))
            continue; // a timer has nothing on screen
        auto it = parNom.find(nomObjet(*c).toLower());
        if (it == parNom.end()) {
            sansWidget_.push_back(c);
            continue;
        }
        lie(*c, it->second);
    }
    // One filter for the whole program: it sees widgets made later too (a grid's cell editor), and
    // each event once, as its receiver gets it.
    QCoreApplication::instance()->installEventFilter(this);
    racine->setWindowTitle(form.Caption());
    captionId_ = form.captionChanged.connect([this] {
        if (racine_)
            racine_->setWindowTitle(f_.Caption());
    });
    tabId_ = form.tabDemande.connect([this] {
        if (QWidget* w = racine_ ? racine_->focusWidget() : nullptr) {
            QWidget* suivant = w->nextInFocusChain();
            // A widget that hands its focus on (an editable combo's line edit) would give it straight back.
            while (suivant && suivant != w &&
                   !(suivant->focusPolicy() & Qt::TabFocus && suivant->isEnabled() && suivant->isVisible() &&
                     !suivant->focusProxy()))
                suivant = suivant->nextInFocusChain();
            if (suivant)
                suivant->setFocus(Qt::TabFocusReason);
        }
    });
    // A form that goes first takes its controls with it: the widgets stop talking to them.
    detruitId_ = form.detruit.connect([this] {
        formeVivante_ = false;
        for (Lien& l : liens_)
            if (auto* v = qobject_cast<GrilleVue*>(l.w.data()); v && v->grille() == l.c)
                v->setGrille(nullptr);
        QCoreApplication::instance()->removeEventFilter(this);
        if (racine_)
            for (QObject* o : racine_->findChildren<QObject*>())
                o->disconnect(this);
        liens_.clear();
        parObjet_.clear();
    });
}

Liaison::~Liaison() {
    if (!formeVivante_)
        return;
    f_.captionChanged.disconnect(captionId_);
    f_.tabDemande.disconnect(tabId_);
    f_.detruit.disconnect(detruitId_);
    for (Lien& l : liens_) {
        l.c->changed.disconnect(l.id);
        if (auto* v = qobject_cast<GrilleVue*>(l.w.data()); v && v->grille() == l.c)
            v->setGrille(nullptr);
    }
}

void Liaison::ajoute(ui::Control& c, QWidget* w) {
    if (!formeVivante_ || widget(c))
        return;
    lie(c, w);
}

QWidget* Liaison::widget(const ui::Control& c) const {
    for (const Lien& l : liens_)
        if (l.c == &c)
            return l.w;
    return nullptr;
}

Liaison::Lien* Liaison::lienDe(QObject* o) {
    auto it = parObjet_.find(o);
    return it == parObjet_.end() ? nullptr : &liens_[it->second];
}

void Liaison::protege(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        if (surErreur)
            surErreur(e);
    }
}

void Liaison::lie(ui::Control& c, QWidget* w) {
    liens_.push_back(Lien{&c, w, 0, {}});
    const std::size_t i = liens_.size() - 1;
    parObjet_[w] = i;
    // Clicks land on the viewport of a list or a multi-line text.
    if (qobject_cast<QListWidget*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
        parObjet_[static_cast<QAbstractScrollArea*>(w)->viewport()] = i;
    Lien& l = liens_.back();
    if (auto* v = qobject_cast<GrilleVue*>(w))
        if (auto* g = dynamic_cast<ui::Grille*>(&c))
            v->setGrille(g);
    if (c.Width() == 0 && c.Height() == 0)
        note(l);
    rafraichitTout(l);
    connecteVue(l);
    l.id = c.changed.connect([this, i](Propriete p) { rafraichit(liens_[i], p); });
}

// ---- model to widget

void Liaison::rafraichitTout(Lien& l) {
    for (Propriete p : ui::ordreProprietes) {
        if (p == Propriete::Structure)
            continue; // this is the whole refresh
        // Neither the control nor its widget has a size yet: nothing to place.
        if (p == Propriete::Geometrie && l.c->Width() == 0 && l.c->Height() == 0)
            continue;
        rafraichit(l, p);
    }
}

void Liaison::rafraichit(Lien& l, Propriete p) {
    QWidget* w = l.w;
    if (!w)
        return;
    const QSignalBlocker bloque(w);
    switch (p) {
    case Propriete::Enabled: w->setEnabled(l.c->Enabled()); break;
    case Propriete::Visible: w->setVisible(l.c->Visible()); break;
    case Propriete::ToolTip: w->setToolTip(l.c->ToolTipText()); break;
    case Propriete::Couleurs: couleurs(l); break;
    case Propriete::Police: {
        QFont f = w->font();
        f.setBold(l.c->FontBold());
        f.setItalic(l.c->FontItalic());
        f.setUnderline(l.c->FontUnderline());
        w->setFont(f);
        break;
    }
    case Propriete::Geometrie: geometrie(l); break;
    case Propriete::Focus: w->setFocus(Qt::OtherFocusReason); break;
    default: rafraichitPropre(l, p); break;
    }
}

void Liaison::couleurs(Lien& l) {
    QWidget* w = l.w;
    const QPalette defaut = QApplication::palette(w);
    QPalette p = w->palette();
    const QColor fond = versQColor(l.c->BackColor()), texte = versQColor(l.c->ForeColor());
    // The model's colours hold for an enabled control; a disabled one keeps the greyed colours of the
    // platform, so that a disabled tab, button or field looks disabled.
    for (auto groupe : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
            p.setColor(groupe, role, fond.isValid() ? fond : defaut.color(groupe, role));
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(groupe, role, texte.isValid() ? texte : defaut.color(groupe, role));
    }
    for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button, QPalette::Text, QPalette::WindowText,
                      QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, defaut.color(QPalette::Disabled, role));
    w->setPalette(p);
    if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w))
        w->setAutoFillBackground(fond.isValid());
}

void Liaison::geometrie(Lien& l) {
    QWidget* w = l.w;
    // A widget placed by a layout keeps the layout's geometry.
    if (QWidget* p = w->parentWidget(); p && p->layout() && p->layout()->indexOf(w) >= 0)
        return;
    const QRect r(versPixels(l.c->Left()), versPixels(l.c->Top()), versPixels(l.c->Width()), versPixels(l.c->Height()));
    if (w->geometry() != r)
        w->setGeometry(r);
}

void Liaison::note(Lien& l) {
    const QRect g = l.w->geometry();
    l.c->noteGeometrie(versTwips(g.x()), versTwips(g.y()), versTwips(g.width()), versTwips(g.height()));
}

void Liaison::rafraichitPropre(Lien& l, Propriete p) {
    QWidget* w = l.w;
    ui::Control* c = l.c;
    if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
        if (auto* le = qobject_cast<QLineEdit*>(w)) {
            if (p == Propriete::Locked)
                le->setReadOnly(t->Locked());
            // Before the text: a new maximum length rewrites the box's text and leaves the cursor at its end.
            const int longueur = t->MaxLength() > 0 ? t->MaxLength() : 32767;
            if ((p == Propriete::Texte || p == Propriete::Locked) && le->maxLength() != longueur) {
                const int curseur = le->cursorPosition();
                le->setMaxLength(longueur);
                le->setCursorPosition(curseur);
            }
            if (p == Propriete::Texte && le->text() != t->TexteAffiche()) {
                const int curseur = le->cursorPosition();
                le->setText(t->TexteAffiche());
                // A text written by the program is read from its start; the box the user is typing in keeps
                // the cursor where the user left it.
                le->setCursorPosition(w == enSaisie_ ? std::min(curseur, int(le->text().size())) : 0);
            }
            if (p == Propriete::Selection)
                le->setSelection(t->SelStart(), t->SelLength());
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            if (p == Propriete::Texte && versVb(pe->toPlainText()) != t->Text())
                pe->setPlainText(versQt(t->Text()));
            if (p == Propriete::Locked)
                pe->setReadOnly(t->Locked());
        } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
            if (p == Propriete::Texte && versVb(te->toPlainText()) != t->Text())
                te->setPlainText(versQt(t->Text()));
            if (p == Propriete::Locked)
                te->setReadOnly(t->Locked());
        }
    } else if (auto* lb = dynamic_cast<ui::Label*>(c)) {
        if (auto* q = qobject_cast<QLabel*>(w); q && p == Propriete::Texte) {
            q->setTextFormat(Qt::PlainText);
            q->setText(lb->Caption());
            q->setAlignment((lb->Alignment == 1 ? Qt::AlignRight : lb->Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignTop);
        }
    } else if (auto* b = dynamic_cast<ui::CommandButton*>(c)) {
        if (auto* q = qobject_cast<QAbstractButton*>(w); q && p == Propriete::Texte)
            q->setText(b->Caption());
        if (auto* pb = qobject_cast<QPushButton*>(w))
            pb->setDefault(b->Default);
    } else if (auto* k = dynamic_cast<ui::CheckBox*>(c)) {
        if (auto* q = qobject_cast<QCheckBox*>(w)) {
            if (p == Propriete::Texte)
                q->setText(k->Caption());
            if (p == Propriete::Valeur)
                q->setCheckState(k->Value() == 1 ? Qt::Checked : k->Value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        }
    } else if (auto* o = dynamic_cast<ui::OptionButton*>(c)) {
        if (auto* q = qobject_cast<QAbstractButton*>(w)) {
            q->setAutoExclusive(false); // the model keeps the groups
            q->setCheckable(true);
            if (p == Propriete::Texte)
                q->setText(o->Caption());
            if (p == Propriete::Valeur)
                q->setChecked(o->Value());
        }
    } else if (auto* cb = dynamic_cast<ui::ComboBox*>(c)) {
        if (auto* q = qobject_cast<QComboBox*>(w)) {
            if (p == Propriete::Liste) {
                q->setEditable(cb->Style != 2);
                if (q->lineEdit())
                    parObjet_[q->lineEdit()] = parObjet_[w];
                suitListe(
                    q, cb->ListCount(), [q](int i) { return q->itemText(i); },
                    [cb](int i) { return cb->ListAffiche(i); });
            }
            if (p == Propriete::Liste || p == Propriete::Selection || p == Propriete::Texte) {
                q->setCurrentIndex(cb->ListIndex());
                if (q->isEditable() && q->currentText() != cb->TexteAffiche())
                    q->setEditText(cb->TexteAffiche());
            }
        }
    } else if (auto* li = dynamic_cast<ui::ListBox*>(c)) {
        if (auto* q = qobject_cast<QListWidget*>(w)) {
            if (p == Propriete::Liste) {
                q->setSelectionMode(li->MultiSelect == 0   ? QAbstractItemView::SingleSelection
                                    : li->MultiSelect == 1 ? QAbstractItemView::MultiSelection
                                                           : QAbstractItemView::ExtendedSelection);
                suitListe(
                    q, li->ListCount(), [q](int i) { return q->item(i)->text(); },
                    [li](int i) { return li->List(i); });
            }
            if (p == Propriete::Liste || p == Propriete::Selection) {
                for (int i = 0; i < li->ListCount() && i < q->count(); ++i)
                    if (q->item(i)->isSelected() != li->Selected(i))
                        q->item(i)->setSelected(li->Selected(i));
                // -1 leaves no current item: one kept would move with the items inserted before it.
                q->setCurrentRow(li->ListIndex(), QItemSelectionModel::NoUpdate);
            }
        }
    } else if (auto* fr = dynamic_cast<ui::Frame*>(c)) {
        if (auto* q = qobject_cast<QGroupBox*>(w); q && p == Propriete::Texte)
            q->setTitle(fr->Caption());
    } else if (auto* im = dynamic_cast<ui::PictureBox*>(c)) {
        if (auto* q = qobject_cast<QLabel*>(w); q && p == Propriete::Image) {
            q->setPixmap(im->Picture().isEmpty() ? QPixmap() : QPixmap(im->Picture()));
            q->setScaledContents(im->Stretch());
        }
    } else if (auto* s = dynamic_cast<ui::ScrollBar*>(c)) {
        const int lo = std::min(s->Min(), s->Max()), hi = std::max(s->Min(), s->Max());
        if (auto* q = qobject_cast<QAbstractSlider*>(w)) {
            if (p == Propriete::Bornes) {
                q->setRange(lo, hi);
                q->setSingleStep(s->SmallChange);
                q->setPageStep(s->LargeChange);
                q->setInvertedAppearance(s->Min() > s->Max());
                q->setInvertedControls(s->Min() > s->Max());
            }
            if (p == Propriete::Bornes || p == Propriete::Valeur)
                q->setValue(s->Value());
        } else if (auto* sb = qobject_cast<QSpinBox*>(w)) {
            if (p == Propriete::Bornes) {
                sb->setRange(lo, hi);
                sb->setSingleStep(s->SmallChange);
            }
            if (p == Propriete::Bornes || p == Propriete::Valeur)
                sb->setValue(s->Value());
        }
    } else if (auto* t = dynamic_cast<ui::TabStrip*>(c)) {
        if (QTabBar* bar = barreOnglets(w)) {
            QSignalBlocker b2(bar);
            // Only what differs: each new tab text lays the whole bar out again.
            for (int i = 0; i < std::min(t->Tabs(), bar->count()); ++i) {
                if (bar->tabText(i) != t->TabCaption(i))
                    bar->setTabText(i, t->TabCaption(i));
                if (bar->isTabEnabled(i) != t->TabEnabled(i))
                    bar->setTabEnabled(i, t->TabEnabled(i));
                if (bar->isTabVisible(i) != t->TabVisible(i))
                    bar->setTabVisible(i, t->TabVisible(i));
            }
            if (t->Tab() < bar->count()) {
                if (auto* tw = qobject_cast<QTabWidget*>(w)) {
                    // The tab widget turns its page on the bar's signal; the model already has this tab.
                    b2.unblock();
                    tw->setCurrentIndex(t->Tab());
                } else
                    bar->setCurrentIndex(t->Tab());
            }
        }
    } else if (auto* a = dynamic_cast<ui::TreeView*>(c)) {
        if (auto* q = qobject_cast<QTreeWidget*>(w)) {
            if (p == Propriete::Liste) {
                q->clear();
                q->setHeaderHidden(true);
                remplitArbre(nullptr, q, a->racines());
            }
            if (p == Propriete::Liste || p == Propriete::Selection)
                q->setCurrentItem(itemDe(q, a->SelectedItem()));
        }
    } else if (auto* sbar = dynamic_cast<ui::StatusBar*>(c)) {
        if (auto* q = qobject_cast<QStatusBar*>(w)) {
            if (p == Propriete::Liste || int(l.extras.size()) != sbar->Panels()) {
                for (auto& e : l.extras)
                    delete e.data();
                l.extras.clear();
                for (int i = 1; i <= sbar->Panels(); ++i) {
                    auto* lab = new QLabel(q);
                    lab->setObjectName(nomObjet(*c) + QStringLiteral("_panneau") + QString::number(i));
                    q->addWidget(lab, i == 1 ? 1 : 0);
                    l.extras.emplace_back(lab);
                }
            }
            for (int i = 1; i <= sbar->Panels(); ++i)
                if (auto* lab = qobject_cast<QLabel*>(l.extras[std::size_t(i - 1)].data()))
                    lab->setText(sbar->Panel(i));
        }
    }
}

// ---- widget to model

void Liaison::connecteVue(Lien& l) {
    QWidget* w = l.w;
    ui::Control* c = l.c;
    if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
        if (auto* le = qobject_cast<QLineEdit*>(w)) {
            connect(le, &QLineEdit::textEdited, this, [this, t, le](const QString& s) {
                enSaisie_ = le;
                protege([&] { t->saisie(s); });
                enSaisie_ = nullptr;
            });
            connect(le, &QLineEdit::selectionChanged, this, [t, le] {
                if (le->hasSelectedText())
                    t->noteSelection(le->selectionStart(), int(le->selectedText().size()));
            });
            connect(le, &QLineEdit::cursorPositionChanged, this, [t, le](int, int pos) {
                if (!le->hasSelectedText())
                    t->noteSelection(pos, 0);
            });
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            connect(pe, &QPlainTextEdit::textChanged, this,
                    [this, t, pe] { protege([&] { t->saisie(versVb(pe->toPlainText())); }); });
        } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
            connect(te, &QTextEdit::textChanged, this,
                    [this, t, te] { protege([&] { t->saisie(versVb(te->toPlainText())); }); });
        }
    } else if (auto* b = dynamic_cast<ui::CommandButton*>(c)) {
        if (auto* q = qobject_cast<QAbstractButton*>(w))
            connect(q, &QAbstractButton::clicked, this, [this, b] { protege([&] { b->clic(); }); });
    } else if (auto* k = dynamic_cast<ui::CheckBox*>(c)) {
        if (auto* q = qobject_cast<QCheckBox*>(w))
            connect(q, &QAbstractButton::clicked, this, [this, k, i = parObjet_[w]] {
                protege([&] { k->clic(); });
                rafraichit(liens_[i], Propriete::Valeur); // Qt's own toggle may differ from the model's
            });
    } else if (auto* o = dynamic_cast<ui::OptionButton*>(c)) {
        if (auto* q = qobject_cast<QAbstractButton*>(w))
            connect(q, &QAbstractButton::clicked, this, [this, o, i = parObjet_[w]] {
                protege([&] { o->clic(); });
                rafraichit(liens_[i], Propriete::Valeur);
            });
    } else if (auto* cb = dynamic_cast<ui::ComboBox*>(c)) {
        if (auto* q = qobject_cast<QComboBox*>(w)) {
            const std::size_t i = parObjet_[w];
            connect(q, &QComboBox::activated, this, [this, cb, i](int k) {
                if (cb->Locked())
                    return rafraichit(liens_[i], Propriete::Selection);
                protege([&] { cb->choixUtilisateur(k); });
            });
            if (q->lineEdit())
                connect(q->lineEdit(), &QLineEdit::textEdited, this,
                        [this, cb](const QString& s) { protege([&] { cb->saisie(s); }); });
        }
    } else if (auto* li = dynamic_cast<ui::ListBox*>(c)) {
        if (auto* q = qobject_cast<QListWidget*>(w)) {
            connect(q, &QListWidget::itemSelectionChanged, this, [this, li, q] {
                std::vector<int> sel;
                for (int i = 0; i < q->count(); ++i)
                    if (q->item(i)->isSelected())
                        sel.push_back(i);
                protege([&] { li->selectionUtilisateur(sel, q->currentRow()); });
            });
            connect(q, &QListWidget::itemDoubleClicked, this, [this, li] { protege([&] { li->DblClick(); }); });
        }
    } else if (auto* s = dynamic_cast<ui::ScrollBar*>(c)) {
        auto change = [this, s](int v) { protege([&] { s->setValue(v); }); };
        if (auto* q = qobject_cast<QAbstractSlider*>(w))
            connect(q, &QAbstractSlider::valueChanged, this, change);
        else if (auto* sb = qobject_cast<QSpinBox*>(w))
            connect(sb, &QSpinBox::valueChanged, this, change);
    } else if (auto* t = dynamic_cast<ui::TabStrip*>(c)) {
        if (QTabBar* bar = barreOnglets(w)) {
            const std::size_t i = parObjet_[w];
            connect(bar, &QTabBar::currentChanged, this, [this, t, i](int k) {
                protege([&] { t->clicOnglet(k); });
                if (t->Tab() != k)
                    rafraichit(liens_[i], Propriete::Valeur);
            });
        }
    } else if (auto* a = dynamic_cast<ui::TreeView*>(c)) {
        if (auto* q = qobject_cast<QTreeWidget*>(w)) {
            connect(q, &QTreeWidget::itemClicked, this, [this, a](QTreeWidgetItem* it) {
                auto* n = reinterpret_cast<ui::Node*>(it->data(0, Qt::UserRole).value<quintptr>());
                protege([&] { a->clicNoeud(n); });
            });
            connect(q, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* it) {
                reinterpret_cast<ui::Node*>(it->data(0, Qt::UserRole).value<quintptr>())->Expanded = true;
            });
            connect(q, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* it) {
                reinterpret_cast<ui::Node*>(it->data(0, Qt::UserRole).value<quintptr>())->Expanded = false;
            });
        }
    }
}

// ---- events

bool Liaison::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: return clavier(o, e);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (Lien* l = lienDe(o))
            return souris(*l, o, e);
        return false;
    case QEvent::Move:
    case QEvent::Resize:
        if (Lien* l = lienDe(o); l && o == l->w.data()) {
            const QRect g = l->w->geometry();
            const ui::Control& c = *l->c;
            if (g != QRect(versPixels(c.Left()), versPixels(c.Top()), versPixels(c.Width()), versPixels(c.Height())))
                note(*l);
        }
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (Lien* l = lienDe(o)) {
            const bool in = e->type() == QEvent::FocusIn;
            if (auto* t = dynamic_cast<ui::TextBox*>(l->c))
                protege([&] { in ? t->GotFocus() : t->LostFocus(); });
            else if (auto* cb = dynamic_cast<ui::ComboBox*>(l->c))
                protege([&] { in ? cb->GotFocus() : cb->LostFocus(); });
        }
        return false;
    default: return false;
    }
}

bool Liaison::clavier(QObject* o, QEvent* e) {
    auto* k = static_cast<QKeyEvent*>(e);
    // A key the focus widget ignores travels up to its parents: see it only at the focus widget.
    if (!racine_)
        return false;
    QWidget* focus = racine_->focusWidget() ? racine_->focusWidget() : racine_.data();
    if (o != focus)
        return false;
    bool avale = false;
    protege([&] {
        if (f_.KeyPreview) {
            int code = codeTouche(*k);
            if (code != 0) {
                f_.KeyDown(code, etatMaj(k->modifiers()));
                if (code == 0) {
                    avale = true;
                    return;
                }
            }
        }
        int ascii = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            ascii = 13;
        else if (k->key() == Qt::Key_Escape)
            ascii = 27;
        else if (!k->text().isEmpty())
            ascii = k->text().at(0).unicode();
        if (ascii == 0)
            return;
        if (f_.KeyPreview) {
            f_.KeyPress(ascii);
            if (ascii == 0) {
                avale = true;
                return;
            }
        }
        // Escape presses the Cancel button, Enter the Default one unless a button or a multi-line
        // text has the focus.
        const bool bouton = qobject_cast<QAbstractButton*>(o) != nullptr;
        const bool multiLigne = qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o);
        if ((ascii == 27) || (ascii == 13 && !bouton && !multiLigne)) {
            for (ui::Control* c : f_.Controls()) {
                auto* b = dynamic_cast<ui::CommandButton*>(c);
                if (b && b->Enabled() && b->Visible() && (ascii == 27 ? b->Cancel : b->Default)) {
                    b->clic();
                    avale = true;
                    return;
                }
            }
        }
        if (Lien* l = lienDe(o)) {
            const int avant = ascii;
            if (auto* t = dynamic_cast<ui::TextBox*>(l->c))
                t->KeyPress(ascii);
            else if (auto* cb = dynamic_cast<ui::ComboBox*>(l->c))
                cb->KeyPress(ascii);
            if (ascii == 0)
                avale = true;
            else if (ascii != avant && ascii >= 32) {
                // The handler changed the character: type that one instead.
                if (auto* le = qobject_cast<QLineEdit*>(o)) {
                    le->insert(QString(QChar(ascii)));
                    Q_EMIT le->textEdited(le->text());
                    avale = true;
                }
            }
        }
    });
    return avale;
}

bool Liaison::souris(Lien& l, QObject* o, QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    QPoint pos = m->position().toPoint();
    if (o != l.w.data())
        pos = static_cast<QWidget*>(o)->mapTo(l.w, pos);
    const int x = versTwips(pos.x()), y = versTwips(pos.y());
    const int shift = etatMaj(m->modifiers());
    const int bouton = e->type() == QEvent::MouseMove ? boutonSouris(m->buttons()) : boutonSouris(m->button());
    if (auto* lb = dynamic_cast<ui::Label*>(l.c)) {
        protege([&] {
            switch (e->type()) {
            case QEvent::MouseButtonPress: lb->MouseDown(bouton, shift, x, y); break;
            case QEvent::MouseMove: lb->MouseMove(bouton, shift, x, y); break;
            case QEvent::MouseButtonDblClick: lb->DblClick(); break;
            case QEvent::MouseButtonRelease:
                lb->MouseUp(bouton, shift, x, y);
                if (l.w && l.w->rect().contains(pos))
                    lb->clic();
                break;
            default: break;
            }
        });
        return false;
    }
    if (auto* li = dynamic_cast<ui::ListBox*>(l.c)) {
        auto* q = qobject_cast<QListWidget*>(l.w.data());
        if (!q || o != q->viewport())
            return false;
        bool avale = false;
        protege([&] {
            switch (e->type()) {
            case QEvent::MouseButtonPress: {
                // The pressed item is the list's current one before MouseDown runs.
                const int i = q->row(q->itemAt(m->position().toPoint()));
                if (i >= 0 && li->MultiSelect == 0 && i != li->ListIndex()) {
                    li->choixUtilisateur(i);
                    q->setFocus(Qt::MouseFocusReason);
                    avale = true; // the model has selected it; Qt must not select again
                }
                li->MouseDown(bouton, shift, x, y);
                break;
            }
            case QEvent::MouseMove: li->MouseMove(bouton, shift, x, y); break;
            case QEvent::MouseButtonRelease: li->MouseUp(bouton, shift, x, y); break;
            default: break;
            }
        });
        return avale;
    }
    // A click is a release inside the control that the press began in.
    const bool clic = e->type() == QEvent::MouseButtonRelease && l.w && l.w->rect().contains(pos);
    if (auto* tb = dynamic_cast<ui::TextBox*>(l.c)) {
        protege([&] {
            if (clic)
                tb->Click();
            else if (e->type() == QEvent::MouseButtonDblClick)
                tb->DblClick();
        });
        return false;
    }
    if (auto* im = dynamic_cast<ui::PictureBox*>(l.c)) {
        protege([&] {
            if (clic)
                im->Click();
            else if (e->type() == QEvent::MouseButtonDblClick)
                im->DblClick();
        });
    }
    if (auto* fr = dynamic_cast<ui::Frame*>(l.c); fr && clic && o == l.w.data())
        protege([&] { fr->Click(); });
    return false;
}

} // namespace gui

// The header is not among the target sources: ask for its moc file here.
#include "moc_Liaison.cpp"
