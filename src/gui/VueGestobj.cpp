#include "gui/VueGestobj.h"

#include "catalogue/frmGestobj.h"
#include "gui/DialoguesQt.h"
#include "gui/GrilleVue.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <unordered_map>

namespace gui {

namespace {

template <class W> W* nomme(W* w, const QString& nom) {
    w->setObjectName(nom);
    return w;
}

QLineEdit* champ(const QString& nom) {
    return nomme(new QLineEdit, nom);
}

QComboBox* liste(const QString& nom) {
    auto* c = nomme(new QComboBox, nom);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: the text on screen is the text typed, which is what the model holds.
    c->setCompleter(nullptr);
    c->setMaxVisibleItems(20);
    return c;
}

QPushButton* bouton(const QString& nom, int largeur = 0) {
    auto* b = nomme(new QPushButton, nom);
    b->setAutoDefault(false);
    // A fixed size from the start: the bar's layout is computed from the first button's size.
    if (largeur > 0) b->setFixedSize(largeur, 28);
    return b;
}

// The tree widget kept in step with the model's nodes: new nodes are appended under their parents' items,
// once the event that grew them has ended.
class LienArbre : public QObject {
public:
    LienArbre(ui::TreeView& arbre, QTreeWidget* vue) : QObject(vue), arbre_(arbre), vue_(vue) {
        idChange_ = arbre_.changed.connect([this](ui::Propriete p) {
            if (p == ui::Propriete::Liste && arbre_.Count() == 0) {
                vue_->clear();
                items_.clear();
            } else if (p == ui::Propriete::Liste)
                planifie();
            else if (p == ui::Propriete::Selection)
                selection();
        });
        vue_->setHeaderHidden(true);
        connect(vue_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
            ui::Node* n = noeud(it);
            try {
                arbre_.clicNoeud(n);
            } catch (const vb::Error& e) {
                DialoguesQt(vue_).MsgBox(QString::fromUtf8(e.what()), ui::mb::Exclamation,
                                         QStringLiteral("Gestion des objets"));
            }
            synchronise();
        });
        connect(vue_, &QTreeWidget::itemExpanded, this,
                [this](QTreeWidgetItem* it) { noeud(it)->Expanded = true; });
        connect(vue_, &QTreeWidget::itemCollapsed, this,
                [this](QTreeWidgetItem* it) { noeud(it)->Expanded = false; });
        synchronise();
    }
    ~LienArbre() override { arbre_.changed.disconnect(idChange_); }
    void oublie() { idChange_ = 0; }

private:
    static ui::Node* noeud(QTreeWidgetItem* it) {
        return reinterpret_cast<ui::Node*>(it->data(0, Qt::UserRole).value<quintptr>());
    }
    void planifie() {
        if (planifie_) return;
        planifie_ = true;
        QTimer::singleShot(0, this, [this] { synchronise(); });
    }
    void ajoute(QTreeWidgetItem* parent, const std::vector<ui::Node*>& noeuds) {
        for (ui::Node* n : noeuds) {
            QTreeWidgetItem*& it = items_[n];
            if (!it) {
                it = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(vue_);
                it->setText(0, n->Text());
                it->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(n)));
            }
            ajoute(it, n->enfants());
        }
    }
    void synchronise() {
        planifie_ = false;
        // Nodes are only ever added, or all cleared together.
        if (int(items_.size()) != arbre_.Count()) ajoute(nullptr, arbre_.racines());
        selection();
    }
    void selection() {
        auto it = items_.find(arbre_.SelectedItem());
        const QSignalBlocker bloque(vue_);
        vue_->setCurrentItem(it == items_.end() ? nullptr : it->second);
    }

    ui::TreeView& arbre_;
    QTreeWidget* vue_;
    std::unordered_map<const ui::Node*, QTreeWidgetItem*> items_;
    bool planifie_ = false;
    int idChange_ = 0;
};

QWidget* pageGenerale() {
    auto* page = new QWidget;
    auto* grille = new QGridLayout(page);
    // The captions are the model's, which names the fields in its messages too.
    auto etiquette = [](const QString& champ) { return new QLabel(catalogue::frmGestobj::Libelle(champ)); };
    // Created in tab order: across each row, then down.
    grille->addWidget(etiquette(QStringLiteral("CmbGroupe")), 0, 0);
    auto* groupe = liste(QStringLiteral("CmbGroupe"));
    groupe->setMaxVisibleItems(25);
    grille->addWidget(groupe, 0, 1, 1, 3);
    grille->addWidget(etiquette(QStringLiteral("CmbTailles")), 0, 4);
    grille->addWidget(liste(QStringLiteral("CmbTailles")), 0, 5);
    const char16_t* const lignes[][3] = {{u"fldnCoutTotal", u"cmbClasseArmure", u"CmbType"},
                                         {u"fldnPoidsBase", u"CmbTypeCa", u"CmbDegatsDes"},
                                         {u"fldnsolidite", u"fldnEchecSorts", u"CmbZoneCrit"},
                                         {u"fldnresistance", u"fldnPenaliteArmure", u"CmbMultipCrit"},
                                         {u"fldnCharge", u"fldnBonusDexMax", u"fldnPortee"}};
    int r = 1;
    for (const auto& l : lignes) {
        for (int c = 0; c < 3; ++c) {
            const QString nom = QString::fromUtf16(l[c]);
            grille->addWidget(etiquette(nom), r, 2 * c);
            grille->addWidget(nom.startsWith(u'f') ? static_cast<QWidget*>(champ(nom)) : liste(nom), r,
                              2 * c + 1);
        }
        ++r;
    }
    auto* description = nomme(new QPlainTextEdit, QStringLiteral("fldstrdescription"));
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    description->setTabChangesFocus(true);
    grille->addWidget(description, r, 0, 1, 6);
    grille->setRowStretch(r, 1);
    for (int c : {1, 3, 5})
        grille->setColumnStretch(c, 1);
    return page;
}

QWidget* pageProprietes() {
    auto* page = new QWidget;
    auto* lay = new QHBoxLayout(page);
    // Not named after its control: bound by lieVueGestobj, not by the generic binder.
    auto* arbre = nomme(new QTreeWidget, QStringLiteral("arbreProprietes"));
    lay->addWidget(arbre, 3);
    auto* milieu = new QVBoxLayout;
    milieu->addStretch();
    milieu->addWidget(bouton(QStringLiteral("btnAjout")));
    milieu->addWidget(bouton(QStringLiteral("btnEnlever")));
    milieu->addStretch();
    lay->addLayout(milieu);
    // A property reads whole, its value at the end included: its one column takes the grid's width and a
    // row grows to the lines its text wraps to.
    auto* proprietes = nomme(new GrilleVue, QStringLiteral("vsPropri"));
    proprietes->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    proprietes->apresStructure = [proprietes] { proprietes->horizontalHeader()->setStretchLastSection(true); };
    lay->addWidget(proprietes, 3);
    return page;
}

} // namespace

QWidget* vueGestobj() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    lay->setContentsMargins(6, 6, 6, 0);
    auto* barre = new QHBoxLayout;
    for (const char16_t* nom :
         {u"BtnFermer", u"btnAjouter", u"btnEnregistrer", u"btnSupprimer", u"btnAnnuler", u"btnRenommer"})
        barre->addWidget(bouton(QString::fromUtf16(nom), 124));
    barre->addStretch();
    lay->addLayout(barre);

    auto* milieu = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    auto* objets = nomme(new GrilleVue, QStringLiteral("vsObjets"));
    gauche->addWidget(objets, 1);
    auto* nom = champ(QStringLiteral("fldstrnomObjet"));
    gauche->addWidget(nom);
    milieu->addLayout(gauche, 2);
    auto* onglets = nomme(new QTabWidget, QStringLiteral("SSTab1"));
    onglets->addTab(pageGenerale(), QStringLiteral("Général"));
    onglets->addTab(pageProprietes(), QStringLiteral("Propriétés"));
    milieu->addWidget(onglets, 5);
    lay->addLayout(milieu, 1);
    lay->addWidget(nomme(new QStatusBar, QStringLiteral("StatusBar1")));

    // Enter walks the fields: the name, then the first page across and down.
    QWidget* precedent = nom;
    for (const char16_t* suivant :
         {u"CmbGroupe", u"CmbTailles", u"fldnCoutTotal", u"cmbClasseArmure", u"CmbType", u"fldnPoidsBase",
          u"CmbTypeCa", u"CmbDegatsDes", u"fldnsolidite", u"fldnEchecSorts", u"CmbZoneCrit",
          u"fldnresistance", u"fldnPenaliteArmure", u"CmbMultipCrit", u"fldnCharge", u"fldnBonusDexMax",
          u"fldnPortee", u"fldstrdescription"}) {
        QWidget* s = w->findChild<QWidget*>(QString::fromUtf16(suivant));
        QWidget::setTabOrder(precedent, s);
        precedent = s;
    }
    w->setMinimumSize(960, 600);
    return w;
}

void lieVueGestobj(catalogue::frmGestobj& fenetre, QWidget* vue) {
    auto* arbre = vue ? vue->findChild<QTreeWidget*>(QStringLiteral("arbreProprietes")) : nullptr;
    if (!arbre) return;
    auto* lien = new LienArbre(fenetre.Tree1, arbre);
    // The form may go before its widget: the link then lets go of the tree.
    QPointer<QObject> garde(lien);
    fenetre.detruit.connect([garde] {
        if (garde) static_cast<LienArbre*>(garde.data())->oublie();
    });
}

QString DemandeNomQt::nouveauNom(const QString& nomActuel, const QString& infoBulle) {
    QDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(QStringLiteral("Renommer"));
    auto* lay = new QVBoxLayout(&dlg);
    auto* champNom = nomme(new QLineEdit(nomActuel), QStringLiteral("fldstrNouveauNom"));
    champNom->setToolTip(infoBulle);
    champNom->selectAll();
    lay->addWidget(champNom);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    lay->addWidget(boutons);
    auto valide = [&] { return !vb::trim(champNom->text()).isEmpty(); };
    QObject::connect(champNom, &QLineEdit::textChanged, &dlg,
                     [&] { boutons->button(QDialogButtonBox::Ok)->setEnabled(valide()); });
    boutons->button(QDialogButtonBox::Ok)->setEnabled(valide());
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dlg, [&] {
        if (valide())
            dlg.accept();
        else
            champNom->setFocus();
    });
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    dlg.resize(420, dlg.sizeHint().height());
    return dlg.exec() == QDialog::Accepted ? champNom->text() : QString();
}

} // namespace gui
