#include "gui/VuesDescriptions.h"

#include "catalogue/frmDescriptifDon.h"
#include "gui/ConversionsQt.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace gui {

namespace {

// Widgets without layout: the binder places each one where its control says.
template <class W> W* cree(QWidget* parent, const QString& nom, int indice = -1) {
    auto* w = new W(parent);
    w->setObjectName(indice < 0 ? nom : nom + u'_' + QString::number(indice));
    return w;
}

QPlainTextEdit* texte(QWidget* parent, const QString& nom) {
    auto* t = cree<QPlainTextEdit>(parent, nom);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setTabChangesFocus(true);
    return t;
}

QPlainTextEdit* champ(QWidget* parent, const QString& nom) {
    auto* t = cree<QPlainTextEdit>(parent, nom);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setTabChangesFocus(true);
    return t;
}

QComboBox* liste(QWidget* parent, const QString& nom) {
    auto* c = cree<QComboBox>(parent, nom);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QWidget* cadre(QWidget* parent, const QString& nom) {
    return cree<QGroupBox>(parent, nom);
}

void taille(QWidget* w, int largeurTwips, int hauteurTwips, bool fixe) {
    const QSize s(versPixels(largeurTwips), versPixels(hauteurTwips));
    w->resize(s);
    if (fixe) w->setFixedSize(s);
}

void police(QWidget* w, const QString& famille, double points, bool gras = false) {
    QFont f(famille);
    f.setPointSizeF(points);
    f.setBold(gras);
    w->setFont(f);
}

// Keeps the feat window's state and asked height in step with its window, the view itself when it stands
// on its own (not in a modal dialog).
class SuiviDon : public QObject {
public:
    SuiviDon(catalogue::frmDescriptifDon& f, QWidget* vue) : QObject(vue), f_(f), vue_(vue) {
        id_ = f_.hauteurDemandee.connect(
            [this] { QTimer::singleShot(0, this, [this] { appliqueHauteur(); }); });
        detruit_ = f_.detruit.connect([this] { vivant_ = false; });
        vue->installEventFilter(this);
    }
    ~SuiviDon() override {
        if (vivant_) {
            f_.hauteurDemandee.disconnect(id_);
            f_.detruit.disconnect(detruit_);
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (vivant_ && o == fenetre() && e->type() == QEvent::WindowStateChange)
            f_.Maximisee = fenetre()->isMaximized();
        return false;
    }

private:
    QWidget* fenetre() const { return vue_ && vue_->isWindow() ? vue_.data() : nullptr; }
    // Twips do not fall on whole pixels: a pixel of difference is no change, or the window would
    // bounce between two heights.
    void appliqueHauteur() {
        QWidget* sw = fenetre();
        if (!vivant_ || !sw || sw->isMaximized() || sw->isMinimized()) return;
        const int voulu = versPixels(f_.Height);
        if (std::abs(sw->height() - voulu) > 1) sw->resize(sw->width(), voulu);
    }

    catalogue::frmDescriptifDon& f_;
    QPointer<QWidget> vue_;
    int id_ = 0, detruit_ = 0;
    bool vivant_ = true;
};

} // namespace

QWidget* vueDescriptifDon() {
    auto* w = new QWidget;
    for (const char16_t* nom : {u"LabDon", u"LabGenre", u"LabCategorie", u"LabType", u"LabSource"})
        cree<QLabel>(w, QString::fromUtf16(nom));
    QWidget* f = cadre(w, QStringLiteral("Frame1"));
    const std::pair<int, const char16_t*> rangs[] = {{4, u"fldstrResume"},
                                                     {1, u"fldstrCondition"},
                                                     {0, u"fldstrExplication"},
                                                     {2, u"fldstrNormal"},
                                                     {3, u"fldstrSpecial"}};
    for (const auto& [indice, boite] : rangs) {
        cree<QLabel>(f, QStringLiteral("Label1"), indice);
        texte(f, QString::fromUtf16(boite));
    }
    liste(w, QStringLiteral("CmbNomDon"));
    for (const char16_t* nom : {u"btnPrecedent", u"btnSuivant", u"btnEnregistrer", u"BtnFermer"})
        cree<QPushButton>(w, QString::fromUtf16(nom));
    taille(w, 8415, 8490, false);
    return w;
}

QWidget* vueDescriptifSort() {
    auto* w = new QWidget;
    police(cree<QLabel>(w, QStringLiteral("labnom")), w->font().family(), 12, true);
    champ(w, QStringLiteral("fldstrClasseNiveau"));
    champ(w, QStringLiteral("fldstrSource"));
    const char16_t* champs[] = {u"fldstrDomaine",         u"fldstrNiveau",    u"fldstrComposante",
                                u"fldstrtempincantation", u"fldstrportee",    u"fldstrcible",
                                u"fldstrEffet",           u"fldstrzoneeffet", u"fldstrdurée",
                                u"fldstrjetsauvegarde"};
    for (int i = 0; i < 10; ++i) {
        cree<QLabel>(w, QStringLiteral("Label1"), i);
        champ(w, QString::fromUtf16(champs[i]));
    }
    champ(w, QStringLiteral("fldnDD"));
    cree<QLabel>(w, QStringLiteral("Label1"), 10);
    champ(w, QStringLiteral("fldstrresistancemagie"));
    QWidget* f = cadre(w, QStringLiteral("FrameTexte"));
    cree<QLabel>(f, QStringLiteral("LabDD"));
    champ(f, QStringLiteral("fldDDDifficultee"));
    cree<QLabel>(f, QStringLiteral("LabDevellopper"));
    texte(f, QStringLiteral("fldPourDevellopper"));
    cree<QLabel>(f, QStringLiteral("LabExplication"));
    texte(f, QStringLiteral("fldstrExplication"));
    champ(w, QStringLiteral("fldstrobjet"));
    liste(w, QStringLiteral("CmbSort"));
    for (const char16_t* nom : {u"btnPrecedent", u"btnSuivant", u"btnEnregistrer", u"BtnFermer"})
        cree<QPushButton>(w, QString::fromUtf16(nom));
    taille(w, 11820, 7500, true);
    return w;
}

QWidget* vueDescriptifCompetence() {
    auto* w = new QWidget;
    // The font of every other window, at the sizes of its design.
    const QString famille = w->font().family();
    police(cree<QLabel>(w, QStringLiteral("labnom")), famille, 9.75, true);
    const std::pair<const char16_t*, const char16_t*> rangs[] = {
        {u"Label2", u"fldstrTest"},    {u"Label1", u"fldstrAction"},   {u"Label3", u"fldstrNouvelle"},
        {u"Label4", u"fldstrSpecial"}, {u"Label5", u"fldstrSynergie"}, {u"Label6", u"fldstrRestriction"},
        {u"Label7", u"fldstrinne"}};
    std::vector<QWidget*> boites;
    for (const auto& [etiquette, boite] : rangs) {
        auto* l = cree<QLabel>(w, QString::fromUtf16(etiquette));
        l->setWordWrap(true);
        police(l, famille, 9, true);
        auto* t = texte(w, QString::fromUtf16(boite));
        police(t, famille, 9);
        boites.push_back(t);
    }
    auto* fermer = cree<QPushButton>(w, QStringLiteral("BtnFermer"));
    // The check text first, then the close button, then the other texts from top to bottom.
    QWidget::setTabOrder(boites[0], fermer);
    QWidget* precedent = fermer;
    for (std::size_t i = 1; i < boites.size(); ++i) {
        QWidget::setTabOrder(precedent, boites[i]);
        precedent = boites[i];
    }
    taille(w, 12945, 10865, true);
    return w;
}

QWidget* vueDescriptionRaces() {
    auto* w = new QWidget;
    police(liste(w, QStringLiteral("CmbRace")), w->font().family(), 12, true);
    police(cree<QPushButton>(w, QStringLiteral("btnEnregistrer")), w->font().family(), 11.25);
    police(texte(w, QStringLiteral("fldstrDescriptionRaces")), w->font().family(), 11.25);
    taille(w, 10695, 4230, false);
    return w;
}

FabriqueVue vueDescription(const QString& nomFenetre) {
    static const std::map<QString, FabriqueVue> vues = {
        {QStringLiteral("frmDescriptifDon"), vueDescriptifDon},
        {QStringLiteral("frmDescriptifSort"), vueDescriptifSort},
        {QStringLiteral("frmDescriptifCompetence"), vueDescriptifCompetence},
        {QStringLiteral("frmDescriptionRaces"), vueDescriptionRaces},
    };
    auto it = vues.find(nomFenetre);
    return it == vues.end() ? FabriqueVue() : it->second;
}

void lieVueDescription(shell::Fenetre& fenetre, QWidget* vue) {
    if (auto* don = dynamic_cast<catalogue::frmDescriptifDon*>(&fenetre)) new SuiviDon(*don, vue);
}

} // namespace gui
