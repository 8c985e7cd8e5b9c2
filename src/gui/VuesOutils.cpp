#include "gui/VuesOutils.h"

#include "gui/ConversionsQt.h"
#include "gui/GrilleVue.h"
#include "tools/frmExperience.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui {

namespace {

template <class W> W* nomme(W* w, const QString& nom) {
    w->setObjectName(nom);
    return w;
}

// The font of every other window, bold or a size larger where the window stresses a text.
QFont policeCommune(bool gras, double echelle = 1.0) {
    QFont f = QApplication::font();
    if (echelle != 1.0 && f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * echelle);
    f.setBold(gras);
    return f;
}

// A container of the layout, not a control: a press on it is a press on the window's background.
QWidget* fond(QWidget* w) {
    w->setProperty("fond", true);
    return w;
}

// Presses on the window's background (outside every control) reach the form. A press a control leaves
// alone travels up to the window too: only the widget under the pointer tells where it was.
class FondSouris : public QObject {
public:
    FondSouris(tools::frmExperience& f, QWidget* racine) : QObject(racine), f_(f), racine_(racine) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != racine_ || e->type() != QEvent::MouseButtonPress) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = racine_->mapFromGlobal(m->globalPosition().toPoint());
        QWidget* sous = racine_->childAt(p);
        if (sous && !sous->property("fond").toBool()) return false;
        f_.Form_MouseDown(boutonSouris(m->button()), etatMaj(m->modifiers()), versTwips(p.x()),
                          versTwips(p.y()));
        return false;
    }

private:
    tools::frmExperience& f_;
    QWidget* racine_;
};

// The roll button's picture: three dice.
QPixmap imageDes() {
    QPixmap image(157, 53);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int points[3][6][2] = {{{0, 0}, {2, 2}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
                                 {{0, 0}, {1, 1}, {2, 2}, {-1, -1}, {-1, -1}, {-1, -1}},
                                 {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {0, 1}, {2, 1}}};
    for (int d = 0; d < 3; ++d) {
        const QRectF carre(8 + d * 50, 6, 41, 41);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(250, 245, 230));
        p.drawRoundedRect(carre, 7, 7);
        p.setBrush(d == 1 ? QColor(170, 20, 20) : Qt::black);
        p.setPen(Qt::NoPen);
        for (const auto& pt : points[d])
            if (pt[0] >= 0)
                p.drawEllipse(QPointF(carre.left() + 9 + pt[0] * 11.5, carre.top() + 9 + pt[1] * 11.5), 4, 4);
    }
    return image;
}

} // namespace

QWidget* vueExperience() {
    auto* w = fond(new QWidget);
    w->setFont(policeCommune(true));
    auto* grille = nomme(new GrilleVue, QStringLiteral("vspersonnage"));
    grille->setFont(policeCommune(false));
    auto* rapport = nomme(new QPlainTextEdit, QStringLiteral("fldstrExperience"));
    rapport->setFont(policeCommune(false));
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(grille, 6);
    gauche->addWidget(rapport, 4);

    auto* consigne = nomme(new QLabel, QStringLiteral("Label1"));
    consigne->setFont(policeCommune(false));
    consigne->setWordWrap(true);
    auto* fp = nomme(new QLineEdit, QStringLiteral("fldnFP"));
    auto* ajouter = nomme(new QPushButton, QStringLiteral("btnAdd"));
    auto* idee = nomme(new QLineEdit, QStringLiteral("fldnIdee"));
    auto* totalIdee = nomme(new QLabel, QStringLiteral("fldnTotalIdee"));
    totalIdee->setFrameShape(QFrame::Panel);
    totalIdee->setFrameShadow(QFrame::Sunken);
    fp->setFixedWidth(48);
    idee->setFixedWidth(48);
    auto* saisies = new QGridLayout;
    saisies->addWidget(fp, 0, 0);
    saisies->addWidget(ajouter, 0, 1);
    saisies->addWidget(nomme(new QLabel, QStringLiteral("fldstrTexteIdee_0")), 1, 0);
    saisies->addWidget(nomme(new QLabel, QStringLiteral("fldstrTexteIdee_1")), 1, 1);
    saisies->addWidget(idee, 2, 0);
    saisies->addWidget(totalIdee, 2, 1);
    auto* enregistrer = nomme(new QPushButton, QStringLiteral("btnEnregistrer"));
    auto* fermer = nomme(new QPushButton, QStringLiteral("BtnFermer"));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(enregistrer);
    boutons->addWidget(fermer);
    auto* droite = new QVBoxLayout;
    droite->addWidget(consigne);
    droite->addLayout(saisies);
    droite->addStretch();
    droite->addLayout(boutons);
    auto* droiteCadre = fond(new QWidget);
    droiteCadre->setLayout(droite);
    droiteCadre->setFixedWidth(200);

    auto* lay = new QHBoxLayout(w);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addLayout(gauche, 1);
    lay->addWidget(droiteCadre);
    QWidget::setTabOrder(grille, enregistrer);
    QWidget::setTabOrder(enregistrer, rapport);
    QWidget::setTabOrder(rapport, fermer);
    QWidget::setTabOrder(fermer, fp);
    QWidget::setTabOrder(fp, ajouter);
    QWidget::setTabOrder(ajouter, idee);
    w->resize(1010, 520);
    return w;
}

QWidget* vueLanceurDes() {
    auto* w = new QWidget;
    w->setFont(policeCommune(false));
    auto* nombre = nomme(new QLineEdit, QStringLiteral("fldnNombreDes"));
    auto* type = nomme(new QComboBox, QStringLiteral("CmbTypeDes"));
    auto* lancer = nomme(new QPushButton, QStringLiteral("btnGenerer"));
    lancer->setIcon(QIcon(imageDes()));
    lancer->setIconSize(QSize(157, 53));
    lancer->setToolTip(QStringLiteral("Lancer les dès"));
    auto* detail = nomme(new QLineEdit, QStringLiteral("fldstrDetailResultat"));
    auto* resultat = nomme(new QLineEdit, QStringLiteral("fldnResultat"));
    auto* titreResultat = nomme(new QLabel, QStringLiteral("Label3"));
    for (QWidget* gros : {static_cast<QWidget*>(resultat), static_cast<QWidget*>(titreResultat)})
        gros->setFont(policeCommune(true, 1.25));
    nombre->setFixedWidth(versPixels(690));
    type->setFixedWidth(versPixels(690));
    resultat->setFixedWidth(versPixels(900));
    auto* lay = new QGridLayout(w);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    lay->addWidget(nomme(new QLabel, QStringLiteral("Label1")), 0, 0);
    lay->addWidget(nombre, 0, 1);
    lay->addWidget(nomme(new QLabel, QStringLiteral("Label2")), 1, 0);
    lay->addWidget(type, 1, 1);
    lay->addWidget(lancer, 0, 2, 2, 1);
    lay->addWidget(detail, 2, 0, 1, 3);
    auto* bas = new QHBoxLayout;
    bas->addWidget(titreResultat);
    bas->addWidget(resultat);
    bas->addStretch();
    lay->addLayout(bas, 3, 0, 1, 3);
    QWidget::setTabOrder(nombre, type);
    QWidget::setTabOrder(type, lancer);
    QWidget::setTabOrder(lancer, detail);
    QWidget::setTabOrder(detail, resultat);
    nombre->setFocus();
    return w;
}

QWidget* vueGenerateurVille() {
    auto* w = new QWidget;
    w->setFont(policeCommune(false));
    auto* nom = nomme(new QLineEdit, QStringLiteral("fldstrnom"));
    auto* population = nomme(new QLineEdit, QStringLiteral("fldnPopulation"));
    auto* type = nomme(new QComboBox, QStringLiteral("CmbType"));
    auto* impot = nomme(new QLineEdit, QStringLiteral("fldnImpot"));
    auto* dime = nomme(new QLineEdit, QStringLiteral("fldnDime"));
    auto* generer = nomme(new QPushButton, QStringLiteral("cmdGenerer"));
    auto* imprimer = nomme(new QPushButton, QStringLiteral("cmbPrint"));
    auto* sortie = nomme(new QPlainTextEdit, QStringLiteral("fldstrSortie"));
    population->setFixedWidth(versPixels(975));
    impot->setFixedWidth(versPixels(600));
    dime->setFixedWidth(versPixels(600));
    auto* haut = new QGridLayout;
    haut->addWidget(nomme(new QLabel, QStringLiteral("lbl_0")), 0, 0);
    haut->addWidget(nom, 0, 1);
    auto* ligne1 = new QHBoxLayout;
    ligne1->addWidget(nomme(new QLabel, QStringLiteral("lbl_1")));
    ligne1->addWidget(population);
    haut->addLayout(ligne1, 0, 2);
    haut->addWidget(nomme(new QLabel, QStringLiteral("lbl_2")), 1, 0);
    haut->addWidget(type, 1, 1);
    auto* taux = new QHBoxLayout;
    taux->addWidget(nomme(new QLabel, QStringLiteral("lbl_3")));
    taux->addWidget(impot);
    taux->addWidget(nomme(new QLabel, QStringLiteral("lbl_4")));
    taux->addWidget(dime);
    haut->addLayout(taux, 1, 2);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(generer);
    boutons->addStretch();
    boutons->addWidget(imprimer);
    auto* lay = new QVBoxLayout(w);
    lay->addLayout(haut);
    lay->addLayout(boutons);
    lay->addWidget(sortie, 1);
    QWidget::setTabOrder(population, type);
    QWidget::setTabOrder(type, nom);
    QWidget::setTabOrder(nom, impot);
    QWidget::setTabOrder(impot, dime);
    QWidget::setTabOrder(dime, sortie);
    QWidget::setTabOrder(sortie, generer);
    QWidget::setTabOrder(generer, imprimer);
    population->setFocus();
    return w;
}

const std::map<QString, FabriqueVue>& vuesOutils() {
    static const std::map<QString, FabriqueVue> vues = {
        {QStringLiteral("frmExperience"), vueExperience},
        {QStringLiteral("frmLanceurDes"), vueLanceurDes},
        {QStringLiteral("frmGenerateurVille"), vueGenerateurVille},
    };
    return vues;
}

void lieVueOutil(shell::Fenetre& fenetre, QWidget* vue) {
    auto* xp = dynamic_cast<tools::frmExperience*>(&fenetre);
    if (!xp) return;
    vue->installEventFilter(new FondSouris(*xp, vue));
    // The columns are as wide as their padded headings drawn in the grid's own font.
    if (auto* grille = vue->findChild<GrilleVue*>(QStringLiteral("vspersonnage"))) {
        QFont police = grille->font();
        police.setBold(true);
        const QFontMetrics mesure(police);
        const QStringList entetes = xp->vspersonnage.FormatString().split(QLatin1Char('|'));
        for (int c = 0; c < entetes.size() && c < xp->vspersonnage.Cols(); ++c)
            xp->vspersonnage.setColWidth(c, versTwips(mesure.horizontalAdvance(entetes[c]) + 12));
    }
}

} // namespace gui
