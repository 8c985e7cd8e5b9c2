#include "gui/Liaison.h"

#include "gui/ConversionsQt.h"
#include "gui/Lieurs.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"
#include "platform/ui/Minuterie.h"
#include "platform/vb/Error.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVarLengthArray>

#include <algorithm>

namespace gui {

using ui::Propriete;

namespace {

// The key presses being delivered, the innermost last (a handler's message box delivers its own), each with
// whether the binders have taken it yet.
struct Livraison {
    const QEvent* e;
    bool prise;
};
std::vector<Livraison> livraisons;

Livraison* livraisonDe(const QEvent* e) {
    for (auto it = livraisons.rbegin(); it != livraisons.rend(); ++it)
        if (it->e == e) return &*it;
    return nullptr;
}

} // namespace

bool ApplicationQt::notify(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QApplication::notify(o, e);
    livraisons.push_back({e, false});
    struct Fin {
        ~Fin() { livraisons.pop_back(); }
    } fin;
    return QApplication::notify(o, e);
}

// Qt walks the application's event filters by their place in its list while a filter installed meanwhile goes
// to the front: a handler that opens a window, and so binds a new form, would have the walk reach the binder
// that ran it once more, with the same click. So every binder set hears of events through one filter,
// installed once, that hands each event to the sets there were when it came, newest first.
class AiguillageEvenements : public QObject {
public:
    static AiguillageEvenements* existant() { return instance_; }
    static AiguillageEvenements& instance() {
        if (!instance_) {
            instance_ = new AiguillageEvenements(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(instance_);
        }
        return *instance_;
    }
    void inscrit(Liaison* l) { inscrits_.insert(inscrits_.begin(), {l, ++numero_}); }
    void retire(Liaison* l) {
        std::erase_if(inscrits_, [l](const Inscrit& i) { return i.liaison == l; });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const Liaison::Traitement traite = Liaison::traitement(e->type());
        if (!traite)
            return false;
        // A press the binders took at its first receiver, now on its way up the parents.
        if (e->type() == QEvent::KeyPress)
            if (const Livraison* l = livraisonDe(e); l && l->prise) return false;
        const QVarLengthArray<Inscrit, 16> ceuxLa(inscrits_.begin(), inscrits_.end());
        const QPointer<QObject> receveur(o);
        for (const Inscrit& i : ceuxLa) {
            // A set gone meanwhile is not called; nor one made at the same address since.
            if (std::find(inscrits_.begin(), inscrits_.end(), i) == inscrits_.end())
                continue;
            if ((i.liaison->*traite)(o, e))
                return true;
            // The handler took the receiver away (a message box's loop deletes the cell editor that F5 came
            // to): Qt must not go on delivering the event to it.
            if (!receveur) return true;
        }
        return false;
    }

private:
    using QObject::QObject;
    struct Inscrit {
        Liaison* liaison;
        quint64 numero;
        bool operator==(const Inscrit&) const = default;
    };
    static inline QPointer<AiguillageEvenements> instance_;
    std::vector<Inscrit> inscrits_;
    quint64 numero_ = 0;
};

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
    // Events of the whole program: widgets made later are seen too (a grid's cell editor), each event once,
    // as its receiver gets it.
    AiguillageEvenements::instance().inscrit(this);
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
        if (AiguillageEvenements* a = AiguillageEvenements::existant())
            a->retire(this);
        if (racine_)
            for (QObject* o : racine_->findChildren<QObject*>())
                o->disconnect(this);
        liens_.clear(); // a grid's view lets go of its grid with its binder
        parObjet_.clear();
    });
}

Liaison::~Liaison() {
    if (!formeVivante_)
        return;
    f_.captionChanged.disconnect(captionId_);
    f_.tabDemande.disconnect(tabId_);
    f_.detruit.disconnect(detruitId_);
    for (Lien& l : liens_)
        l.c->changed.disconnect(l.id);
    // The binders go while this is whole: a grid's view that lets go of its grid sends events.
    if (AiguillageEvenements* a = AiguillageEvenements::existant())
        a->retire(this);
    liens_.clear();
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
    const std::size_t i = liens_.size();
    liens_.push_back(Lien{&c, w, lieur(*this, i, c, w)});
    parObjet_[w] = i;
    // Clicks land on the viewport of a list or a multi-line text.
    if (qobject_cast<QListWidget*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
        parObjet_[static_cast<QAbstractScrollArea*>(w)->viewport()] = i;
    Lien& l = liens_.back();
    if (c.Width() == 0 && c.Height() == 0)
        note(l);
    rafraichitTout(l);
    l.lieur->connecte();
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
    default: l.lieur->rafraichit(p); break;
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

// ---- events

// The one list of the events a binder set hears of, each with what it does with it; the application's filter
// lets the others by without calling the sets.
Liaison::Traitement Liaison::traitement(QEvent::Type t) {
    switch (t) {
    case QEvent::KeyPress: return &Liaison::clavier;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return &Liaison::sourisSur;
    case QEvent::Move:
    case QEvent::Resize: return &Liaison::deplace;
    case QEvent::FocusIn:
    case QEvent::FocusOut: return &Liaison::focus;
    default: return nullptr;
    }
}

bool Liaison::sourisSur(QObject* o, QEvent* e) {
    Lien* l = lienDe(o);
    return l && souris(*l, o, e);
}

bool Liaison::deplace(QObject* o, QEvent*) {
    if (Lien* l = lienDe(o); l && o == l->w.data()) {
        const QRect g = l->w->geometry();
        const ui::Control& c = *l->c;
        if (g != QRect(versPixels(c.Left()), versPixels(c.Top()), versPixels(c.Width()), versPixels(c.Height())))
            note(*l);
    }
    return false;
}

bool Liaison::focus(QObject* o, QEvent* e) {
    if (Lien* l = lienDe(o)) {
        const bool in = e->type() == QEvent::FocusIn;
        // A box the user leaves for another control reads from its start again, as the program's own
        // texts do; one left for a message box or another window keeps its place for the user's return.
        if (auto* le = qobject_cast<QLineEdit*>(o); le && !in) {
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
            if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) {
                const QSignalBlocker bloque(le);
                le->setCursorPosition(0);
            }
        }
        l->lieur->focus(in);
    }
    return false;
}

bool Liaison::clavier(QObject* o, QEvent* e) {
    auto* k = static_cast<QKeyEvent*>(e);
    // A key the focus widget ignores travels up to its parents: see it only at the focus widget.
    if (!racine_)
        return false;
    QWidget* focus = racine_->focusWidget() ? racine_->focusWidget() : racine_.data();
    if (o != focus)
        return false;
    if (Livraison* l = livraisonDe(e)) l->prise = true;
    bool avale = false;
    const QPointer<QObject> receveur(o);
    protege([&] {
        if (f_.KeyPreview) {
            int code = codeTouche(*k);
            if (code != 0) {
                f_.KeyDown(code, etatMaj(k->modifiers()));
                if (code == 0 || !receveur) {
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
            if (ascii == 0 || !receveur) {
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
            l->lieur->touche(ascii);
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
    const int bouton = e->type() == QEvent::MouseMove ? boutonSouris(m->buttons()) : boutonSouris(m->button());
    // A click is a release inside the control that the press began in.
    const bool clic = e->type() == QEvent::MouseButtonRelease && l.w && l.w->rect().contains(pos);
    return l.lieur->souris(EvenementSouris{o, m, e->type(), pos, versTwips(pos.x()), versTwips(pos.y()), bouton,
                                           etatMaj(m->modifiers()), clic});
}

} // namespace gui

// The header is not among the target sources: ask for its moc file here.
#include "moc_Liaison.cpp"
