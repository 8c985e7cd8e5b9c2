#include "gui/VuesCoquille.h"

#include "gui/ConversionsQt.h"
#include "gui/GrilleVue.h"
#include "gui/HoteMdi.h"
#include "gui/PlacementEcran.h"
#include "gui/VueGestobj.h"
#include "gui/VueDonsComp.h"
#include "gui/VueFiche.h"
#include "gui/VueImport.h"
#include "gui/VueImpression.h"
#include "gui/VueInsertionDons.h"
#include "gui/VueMetamagie.h"
#include "gui/VueAssistant.h"
#include "gui/VuesEditeur.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace gui {

namespace {
template <class W> W* nomme(W* w, const QString& nom) {
    w->setObjectName(nom);
    return w;
}

// The main window's model follows where the user moves and how he sizes the window, so every unload
// (close box or "&Quitter") stores the place it really has.
class SuiviGeometrie : public QObject {
public:
    SuiviGeometrie(HoteMdi& hote, shell::frmMain& principale)
        : QObject(&hote), hote_(hote), principale_(principale) {
        hote.installEventFilter(this);
        idDetruit_ = principale.detruit.connect([this] {
            detruit_ = true;
            deleteLater();
        });
    }
    ~SuiviGeometrie() override {
        if (!detruit_) principale_.detruit.disconnect(idDetruit_);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (detruit_ || o != &hote_) return false;
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize) {
            if (hote_.isVisible() && !hote_.isMinimized() && !hote_.isMaximized()) {
                principale_.Left = versTwips(hote_.x());
                principale_.Top = versTwips(hote_.y());
            }
            principale_.Width = versTwips(hote_.width());
            principale_.Height = versTwips(hote_.height());
        }
        return false;
    }

private:
    HoteMdi& hote_;
    shell::frmMain& principale_;
    int idDetruit_ = 0;
    bool detruit_ = false;
};
} // namespace

QWidget* vueAcceder() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    lay->setContentsMargins(4, 4, 4, 4);
    auto* grille = nomme(new GrilleVue, QStringLiteral("vsnom"));
    lay->addWidget(grille);
    // Whole names, races and classes: each column at least as wide as its longest text, and the window as
    // wide as the columns (a shown window grows at once).
    auto ajuste = [grille, w] {
        const QMargins marges = w->layout()->contentsMargins();
        w->setMinimumWidth(grille->elargitAuContenu() + marges.left() + marges.right());
        // Once the window holds the view and has its place: wider, and moved left as far as needed to stay
        // inside the main window.
        QTimer::singleShot(0, w, [w] {
            auto* fenetre = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            if (!fenetre || fenetre->width() >= fenetre->minimumSizeHint().width()) return;
            QRect g = fenetre->geometry();
            g.setWidth(fenetre->minimumSizeHint().width());
            if (const QWidget* zone = fenetre->parentWidget(); zone && g.right() >= zone->width())
                g.moveLeft(std::max(0, zone->width() - g.width()));
            fenetre->setGeometry(g);
        });
    };
    grille->apresStructure = ajuste;
    grille->apresCellules = [ajuste](int, int) { ajuste(); };
    w->resize(440, 288);
    return w;
}

QWidget* vueAstuce() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    auto* titre = new QLabel(QStringLiteral("Savez-vous..."));
    QFont f = titre->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    titre->setFont(f);
    lay->addWidget(titre);
    auto* texte = nomme(new QLabel, QStringLiteral("lblTipText"));
    texte->setWordWrap(true);
    texte->setMinimumSize(360, 120);
    texte->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lay->addWidget(texte, 1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(nomme(new QCheckBox, QStringLiteral("chkLoadTipsAtStartup")));
    bas->addStretch();
    bas->addWidget(nomme(new QPushButton, QStringLiteral("cmdNextTip")));
    bas->addWidget(nomme(new QPushButton, QStringLiteral("cmdOK")));
    lay->addLayout(bas);
    return w;
}

QWidget* vueApropos() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    lay->addWidget(nomme(new QLabel, QStringLiteral("Label2_0")));
    auto* lien = nomme(new QLabel, QStringLiteral("Label2_1"));
    lien->setCursor(Qt::PointingHandCursor);
    lien->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    lay->addWidget(lien);
    lay->addWidget(nomme(new QLabel, QStringLiteral("Label2_2")));
    auto* versions = nomme(new QPlainTextEdit, QStringLiteral("fldStrVersion"));
    versions->setMinimumSize(360, 80);
    lay->addWidget(versions);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(nomme(new QPushButton, QStringLiteral("btnOk")));
    lay->addLayout(bas);
    return w;
}

const std::map<QString, FabriqueVue>& vuesCoquille() {
    static const std::map<QString, FabriqueVue> vues = {
        {QStringLiteral("frmAcceder"), vueAcceder},
        {QStringLiteral("frmAstuce"), vueAstuce},
        {QStringLiteral("frmApropos"), vueApropos},
        {QStringLiteral("frmGestobj"), vueGestobj},
        {QStringLiteral("frmFichePerso"), vueFichePerso},
        {QStringLiteral("frmInsertionDons"), vueInsertionDons},
        {QStringLiteral("frmImport"), vueImport},
        {QStringLiteral("frmImpression"), vueImpression},
        {QStringLiteral("frmGestPerso"), vueGestPerso},
        {QStringLiteral("FrmLstArticle"), vueLstArticle},
        {QStringLiteral("frmVendre"), vueVendre},
        {QStringLiteral("frmAjouter"), vueAjouter},
        {QStringLiteral("frmRenommer"), vueRenommer},
        {QStringLiteral("frmBackHist"), vueBackHist},
        {QStringLiteral("frmMetamagie"), vueMetamagie},
        {QStringLiteral("frmDonsComp"), vueDonsComp},
        {QStringLiteral("frmAssistant"), vueAssistant},
    };
    return vues;
}

void lieFenetrePrincipale(HoteMdi& hote, shell::frmMain& principale) {
    QMenuBar* barre = hote.menuBar();
    barre->clear();
    std::map<QString, QMenu*> menus;
    for (shell::ElementMenu* m : principale.menu()) {
        QAction* action = nullptr;
        if (m->Parent.isEmpty()) {
            // A top-level item without sub-items ("&Options") is a plain action of the bar.
            bool aDesEnfants = false;
            for (shell::ElementMenu* x : principale.menu())
                aDesEnfants = aDesEnfants || x->Parent == m->Name();
            if (aDesEnfants) {
                QMenu* menu = barre->addMenu(m->Caption);
                menus[m->Name()] = menu;
                action = menu->menuAction();
            } else {
                action = barre->addAction(m->Caption);
            }
        } else {
            QMenu* menu = menus[m->Parent];
            if (m->estSeparateur()) {
                menu->addSeparator();
                continue;
            }
            action = menu->addAction(m->Caption);
            if (!m->Raccourci.isEmpty())
                action->setShortcut(QKeySequence(m->Raccourci));
        }
        action->setObjectName(m->Name());
        action->setEnabled(m->Enabled());
        action->setVisible(m->Visible());
        QObject::connect(action, &QAction::triggered, &hote, [m] { m->clic(); });
        m->changed.connect([m, action](ui::Propriete p) {
            if (p == ui::Propriete::Enabled)
                action->setEnabled(m->Enabled());
            else if (p == ui::Propriete::Visible)
                action->setVisible(m->Visible());
        });
    }
    hote.setWindowTitle(principale.Caption());
    principale.captionChanged.connect([&hote, &principale] { hote.setWindowTitle(principale.Caption()); });
    principale.Picture.changed.connect([&hote, &principale](ui::Propriete p) {
        if (p == ui::Propriete::Image)
            hote.setFond(principale.Picture.Picture());
        else if (p == ui::Propriete::Couleurs)
            hote.setCouleurFond(versQColor(principale.Picture.BackColor()));
    });
    hote.fichierDepose = [&principale](const QString& fichier) { principale.MDIForm_OLEDragDrop({fichier}); };
    hote.statusBar()->setObjectName(principale.StatusBar1.Name());
    hote.statusBar()->show();

    // The design size, within the screen; the model then holds the size the window really has, so the
    // character list is placed from it.
    const QRect ecran = QGuiApplication::primaryScreen()
                            ? QGuiApplication::primaryScreen()->availableGeometry()
                            : QRect(0, 0, 1280, 800);
    hote.resize(std::min(versPixels(principale.Width), ecran.width()),
                std::min(versPixels(principale.Height), ecran.height()));
    principale.Width = versTwips(hote.width());
    principale.Height = versTwips(hote.height());
    new SuiviGeometrie(hote, principale);

    // Shown where it was left, brought back when that place is on no screen any more.
    principale.showRequested.connect([&hote, &principale](bool) {
        QList<QRect> ecrans;
        for (QScreen* e : QGuiApplication::screens())
            ecrans << e->availableGeometry();
        const QRect voulu(QPoint(versPixels(principale.Left), versPixels(principale.Top)), hote.size());
        hote.move(rameneSurEcran(voulu, ecrans));
        hote.show();
    });
}

} // namespace gui
