#include "gui/HoteMdi.h"

#include "gui/ConversionsQt.h"
#include "gui/PlacementEcran.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace gui {

namespace {

// The button that Escape presses, when the form has one that can be pressed.
ui::CommandButton* boutonAnnuler(const ui::Formulaire& f) {
    for (ui::Control* c : f.Controls())
        if (auto* b = dynamic_cast<ui::CommandButton*>(c); b && b->Cancel && b->Enabled() && b->Visible())
            return b;
    return nullptr;
}

} // namespace

HoteMdi::HoteMdi(QWidget* parent) : QMainWindow(parent), zone_(new QMdiArea(this)) {
    setCentralWidget(zone_);
    setAcceptDrops(true);
    // A child window larger than the main window, or beyond its edge, can be scrolled to.
    zone_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zone_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zone_->viewport()->installEventFilter(this);
    peintFond();
    connect(zone_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        for (auto& [f, e] : formes_)
            if (w && e.enfant == w)
                f->Activate();
    });
}

HoteMdi::~HoteMdi() {
    while (!formes_.empty())
        oublie(*formes_.begin()->first);
}

void HoteMdi::setFond(const QString& image) {
    image_ = image.isEmpty() ? QPixmap() : QPixmap(image);
    peintFond();
}

void HoteMdi::setCouleurFond(const QColor& couleur) {
    couleur_ = couleur;
    peintFond();
}

void HoteMdi::peintFond() {
    const QColor couleur = couleur_.isValid() ? couleur_ : palette().color(QPalette::Base);
    const QSize taille = zone_->viewport()->size();
    if (image_.isNull() || taille.isEmpty()) {
        zone_->setBackground(couleur);
        return;
    }
    // A brush would tile the picture from the corner: paint it once, centred, shrunk when it does not fit.
    QPixmap fond(taille);
    fond.fill(couleur);
    const QPixmap image = image_.width() > taille.width() || image_.height() > taille.height()
                              ? image_.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : image_;
    QPainter p(&fond);
    p.drawPixmap((taille.width() - image.width()) / 2, (taille.height() - image.height()) / 2, image);
    p.end();
    zone_->setBackground(fond);
}

void HoteMdi::enregistre(ui::Formulaire& f, QWidget* vue) {
    Entree& e = formes_[&f];
    e.vue = vue;
    vue->setParent(nullptr);
    vue->hide();
    e.ids[0] = f.showRequested.connect([this, &f](bool modal) { affiche(f, modal); });
    e.ids[1] = f.hideRequested.connect([this, &f] { masque(f, false); });
    e.ids[2] = f.unloadRequested.connect([this, &f] { masque(f, true); });
    e.ids[3] = f.captionChanged.connect([this, &f] {
        Entree& x = formes_[&f];
        if (QWidget* c = x.cadre())
            c->setWindowTitle(f.Caption());
        if (x.modal)
            x.modal->setWindowTitle(f.Caption());
    });
    e.ids[4] = f.detruit.connect([this, &f] { retire(f, false); });
}

void HoteMdi::oublie(ui::Formulaire& f) { retire(f, true); }

QWidget* HoteMdi::Entree::cadre() const {
    if (enfant)
        return enfant.data();
    return independante ? vue.data() : nullptr;
}

void HoteMdi::retire(ui::Formulaire& f, bool vivant) {
    auto it = formes_.find(&f);
    if (it == formes_.end())
        return;
    Entree& e = it->second;
    if (vivant) {
        f.showRequested.disconnect(e.ids[0]);
        f.hideRequested.disconnect(e.ids[1]);
        f.unloadRequested.disconnect(e.ids[2]);
        f.captionChanged.disconnect(e.ids[3]);
        f.detruit.disconnect(e.ids[4]);
    }
    if (e.modal)
        e.modal->reject();
    delete e.enfant.data();
    delete e.vue.data();
    formes_.erase(it);
}

QWidget* HoteMdi::vue(const ui::Formulaire& f) const {
    auto it = formes_.find(const_cast<ui::Formulaire*>(&f));
    return it == formes_.end() ? nullptr : it->second.vue.data();
}

QMdiSubWindow* HoteMdi::fenetreEnfant(const ui::Formulaire& f) const {
    auto it = formes_.find(const_cast<ui::Formulaire*>(&f));
    return it == formes_.end() ? nullptr : it->second.enfant.data();
}

QDialog* HoteMdi::dialogueModal(const ui::Formulaire& f) const {
    auto it = formes_.find(const_cast<ui::Formulaire*>(&f));
    return it == formes_.end() ? nullptr : it->second.modal.data();
}

void HoteMdi::affiche(ui::Formulaire& f, bool modal) {
    Entree& e = formes_[&f];
    if (!e.vue)
        return;
    if (!modal && !f.MDIChild) {
        if (!e.independante) {
            // A window of its own, movable apart, that the window manager keeps above the main window: a plain
            // top-level window would go behind it at the first click on the main window.
            e.vue->setParent(this, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
            e.vue->installEventFilter(this);
            e.independante = true;
            if (f.Width > 0 && f.Height > 0)
                e.vue->resize(versPixels(f.Width), versPixels(f.Height));
            // Over the middle of the main window, where the eye is.
            e.vue->move(frameGeometry().center() - QPoint(e.vue->width() / 2, e.vue->height() / 2));
        }
        e.vue->setWindowTitle(f.Caption());
        e.vue->show();
        e.vue->raise();
        e.vue->activateWindow();
        return;
    }
    if (!modal) {
        if (!e.enfant) {
            e.enfant = zone_->addSubWindow(e.vue);
            e.enfant->setAttribute(Qt::WA_DeleteOnClose, false);
            e.enfant->installEventFilter(this);
        }
        e.enfant->setWindowTitle(f.Caption());
        e.vue->show();
        // The form's saved place, in twips, when it has one, brought inside the main window. One change of
        // geometry: the form follows each move and resize of its window.
        if (f.Left != 0 || f.Top != 0 || (f.Width > 0 && f.Height > 0)) {
            QRect voulu(QPoint(versPixels(f.Left), versPixels(f.Top)), e.enfant->size());
            if (f.Width > 0 && f.Height > 0)
                voulu.setSize(QSize(versPixels(f.Width), versPixels(f.Height)));
            // Before the main window shows, its area has no size yet: the place stays as asked. A design size
            // larger than the area shrinks to it, as far as the view's layout lets it, so that no edge is cut.
            if (zone_->isVisible()) {
                const QSize zone = zone_->viewport()->size();
                // A view whose controls stand at fixed places has no minimum: it keeps its size, and the area
                // scrolls to its edges.
                if (e.vue->minimumSizeHint().isValid())
                    voulu.setSize(voulu.size().boundedTo(zone).expandedTo(e.enfant->minimumSizeHint()));
                voulu.moveTopLeft(dansZone(voulu, QRect(QPoint(0, 0), zone)));
            }
            e.enfant->setGeometry(voulu);
        }
        // A window the user had minimised comes back at its size when asked for again.
        if (e.enfant->isMinimized())
            e.enfant->showNormal();
        else
            e.enfant->show();
        zone_->setActiveSubWindow(e.enfant);
        return;
    }
    if (e.modal) // already running
        return;
    // A window of its own shown modal moves into the dialog: the next Show(false) makes it one again, over
    // the main window.
    if (e.independante) {
        e.vue->removeEventFilter(this);
        e.independante = false;
    }
    // A view whose controls stand at fixed places has no size hint: the dialog takes the form's size, else the
    // view's own, or it would open with no size at all.
    QSize tailleVue;
    if (!e.vue->sizeHint().isValid())
        tailleVue = f.Width > 0 && f.Height > 0 ? QSize(versPixels(f.Width), versPixels(f.Height)) : e.vue->size();
    QDialog dlg(this);
    dlg.setWindowTitle(f.Caption());
    auto* lay = new QVBoxLayout(&dlg);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(e.vue);
    // A hidden view counts for nothing in the dialog's layout: shown first, so that the sizes below are its.
    e.vue->show();
    // Wide enough for its title beside the title bar's icon and buttons, which the window manager would cut
    // in the middle ("Choix … thode"). Otherwise a dialog with a layout takes the size Qt gives it when it
    // shows, which any resize here would forbid.
    QFont police = dlg.font();
    police.setBold(true);
    const QFontMetrics titre(police);
    const int largeurTitre = titre.horizontalAdvance(f.Caption()) + 8 * titre.height();
    if (!tailleVue.isEmpty()) {
        dlg.resize(tailleVue.expandedTo(dlg.minimumSizeHint()).expandedTo(QSize(largeurTitre, 0)));
    } else if (dlg.sizeHint().width() < largeurTitre) {
        dlg.adjustSize(); // the size Qt would give it, only wider
        dlg.resize(std::max(dlg.width(), largeurTitre), dlg.height());
    }
    dlg.installEventFilter(this);
    e.modal = &dlg;
    dlg.exec();
    // The dialog goes; the form's widget stays with the host for the next opening. A form that unloaded
    // itself may be gone by now: only one still registered is touched.
    auto it = formes_.find(&f);
    if (it == formes_.end())
        return;
    if (it->second.vue) {
        it->second.vue->hide();
        it->second.vue->setParent(nullptr);
    }
    f.noteVisible(false);
}

void HoteMdi::masque(ui::Formulaire& f, bool decharge) {
    Entree& e = formes_[&f];
    if (e.modal)
        e.modal->done(QDialog::Rejected);
    if (e.independante && e.vue) {
        e.vue->hide();
        if (decharge) {
            e.vue->removeEventFilter(this);
            e.vue->setParent(nullptr);
            e.independante = false;
        }
    }
    if (e.enfant) {
        e.enfant->hide();
        if (decharge) {
            // The widget goes back to the host; the child window is made again at the next Show.
            if (e.vue) {
                e.vue->hide();
                e.vue->setParent(nullptr);
            }
            zone_->removeSubWindow(e.enfant);
            e.enfant->deleteLater();
            e.enfant = nullptr;
        }
    }
}

bool HoteMdi::eventFilter(QObject* o, QEvent* ev) {
    if (o == zone_->viewport()) {
        if (ev->type() == QEvent::Resize) peintFond();
        return false;
    }
    if (ev->type() == QEvent::Move || ev->type() == QEvent::Resize) {
        for (auto& [f, e] : formes_)
            if (o == e.cadre() && e.cadre()->isVisible()) {
                const QRect g = e.cadre()->geometry();
                f->Left = versTwips(g.x());
                f->Top = versTwips(g.y());
                f->Width = versTwips(g.width());
                f->Height = versTwips(g.height());
                if (ev->type() == QEvent::Resize)
                    f->Resize();
            }
        return false;
    }
    if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->matches(QKeySequence::Cancel)) {
        // Escape that no control took would have Qt hide a dialog and leave its form loaded, with its state
        // for the next opening (a sale dialog naming the item sold before): it closes as the close box does.
        for (auto& [f, e] : formes_)
            if (o == e.modal.data()) {
                e.modal->close();
                return true;
            }
        return false;
    }
    if (ev->type() != QEvent::Close)
        return false;
    for (auto& [f, e] : formes_) {
        if (o != e.cadre() && o != e.modal.data())
            continue;
        int cancel = 0;
        f->QueryUnload(cancel);
        ev->ignore();
        if (cancel != 0)
            return true;
        ui::Formulaire* form = f;
        // The window's close box unloads the form, as its Unload does (the window list hears of it). A
        // dialog's does what its cancelling button ("Annuler", "Fermer") does, so that the model does not
        // keep its state for the next opening.
        const QPointer<QWidget> fenetre = qobject_cast<QWidget*>(o);
        if (o == e.cadre()) {
            form->noteVisible(false);
            form->Unload();
        } else if (ui::CommandButton* annuler = boutonAnnuler(*form)) {
            annuler->clic();
        } else {
            form->Unload();
        }
        // A window the form did put away was closed: Qt takes an ignored close as a refusal, and its own
        // quit (the end of the desktop session) would stop at it.
        if (!fenetre || !fenetre->isVisible())
            ev->accept();
        return true;
    }
    return false;
}

void HoteMdi::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void HoteMdi::dropEvent(QDropEvent* e) {
    if (depose(*e->mimeData()))
        e->acceptProposedAction();
}

bool HoteMdi::depose(const QMimeData& donnees) {
    for (const QUrl& u : donnees.urls())
        if (u.isLocalFile()) {
            if (fichierDepose)
                fichierDepose(u.toLocalFile());
            return true;
        }
    return false;
}

} // namespace gui

// The header is not among the target sources: ask for its moc file here.
#include "moc_HoteMdi.cpp"
