#include "gui/VuesEditeur.h"

#include "gui/GrilleVue.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace gui {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

template <class W> W* nomme(W* w, const QString& nom) {
    w->setObjectName(nom);
    return w;
}

// Label and field pairs, two pairs a line.
class Grille2 {
public:
    explicit Grille2(QGridLayout* g) : g_(g) {
        g_->setHorizontalSpacing(6);
        g_->setVerticalSpacing(3);
    }
    void ajoute(const char16_t* texte, QWidget* champ) {
        const int ligne = n_ / 2, col = (n_ % 2) * 2;
        if (texte) g_->addWidget(new QLabel(s(texte)), ligne, col);
        g_->addWidget(champ, ligne, col + 1);
        ++n_;
    }
    void saute() { ++n_; }

private:
    QGridLayout* g_;
    int n_ = 0;
};

QLineEdit* champ(const char16_t* nom) {
    return nomme(new QLineEdit, s(nom));
}
// A list sized by a number of letters, not by its longest entry, so that a long entry does not widen the
// window; its drop-down shows every entry whole.
class Liste : public QComboBox {
public:
    void showPopup() override {
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() +
                                view()->verticalScrollBar()->sizeHint().width());
        QComboBox::showPopup();
    }
};

QComboBox* liste(const QString& nom, int lettres = 7) {
    auto* c = nomme(new Liste, nom);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(lettres);
    return c;
}
// A list just as wide as its longest entry, named: the window has no room to spare.
QComboBox* aLaLargeurDe(QComboBox* c, const char16_t* plusLongue) {
    QStyleOptionComboBox o;
    o.initFrom(c);
    const QSize texte(c->fontMetrics().horizontalAdvance(s(plusLongue)), c->fontMetrics().height());
    c->setMinimumWidth(c->style()->sizeFromContents(QStyle::CT_ComboBox, &o, texte, c).width());
    return c;
}
// The class options (schools, domains, energies, elements), the longest of them "Transmutation".
QComboBox* option(const char16_t* nom, int i = -1) {
    return aLaLargeurDe(liste(i < 0 ? s(nom) : s(nom) + u'_' + QString::number(i), 1), u"Transmutation");
}
QComboBox* liste(const char16_t* nom, int i) {
    return liste(s(nom) + u'_' + QString::number(i));
}
// The crafts, whose longest name is "Fabrication de pièges".
QComboBox* artisanat(int i) {
    return aLaLargeurDe(liste(u"CmbArtisanat", i), u"Fabrication de pièges");
}

// One line of text a row: more levels and characters show at once.
void lignesSimples(GrilleVue* g) {
    g->setWordWrap(false);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 8);
}

} // namespace

QWidget* vueGestPerso() {
    auto* w = new QWidget;
    auto* racine = new QHBoxLayout(w);
    racine->setContentsMargins(4, 4, 4, 4);
    racine->setSpacing(4);

    auto* personnages = nomme(new GrilleVue, s(u"vsPerso"));
    // As wide as its visible columns, so that the race shows beside the name.
    personnages->apresStructure = [personnages] {
        int largeur = 2 * personnages->frameWidth() + personnages->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < personnages->model()->columnCount(); ++c)
            if (!personnages->isColumnHidden(c)) largeur += personnages->columnWidth(c);
        personnages->setFixedWidth(std::clamp(largeur, 200, 300));
    };
    personnages->setFixedWidth(270);
    lignesSimples(personnages);
    racine->addWidget(personnages);

    auto* droite = new QVBoxLayout;
    droite->setSpacing(3);
    racine->addLayout(droite, 1);

    // Identity on the left, the class-specific choices on the right.
    auto* haut = new QHBoxLayout;
    haut->setSpacing(10);
    droite->addLayout(haut);
    auto* identite = new QGridLayout;
    Grille2 id(identite);
    auto* nom = champ(u"fldstrnom");
    QFont gras = nom->font();
    gras.setBold(true);
    nom->setFont(gras);
    id.ajoute(nullptr, nom);
    // The race keeps any text; its longest name does not widen the window.
    auto* race = liste(s(u"CmbRace"));
    race->setEditable(true);
    race->setMinimumContentsLength(9);
    id.ajoute(nullptr, race);
    id.ajoute(u"Archétype", liste(s(u"Cmbarchetype")));
    id.ajoute(u"Alignement:", liste(s(u"CmbAlignement")));
    id.ajoute(u"Profil", champ(u"fldstrprofil"));
    id.ajoute(u"Titre:", champ(u"fldstrtitre"));
    id.ajoute(u"Dieu", champ(u"fldstrdieu"));
    id.ajoute(u"Beauté", champ(u"fldnBeaute"));
    id.ajoute(u"Cheveux", champ(u"fldstrcheveux"));
    id.ajoute(u"Yeux", champ(u"fldstryeux"));
    id.ajoute(u"Sexe", champ(u"fldstrSexe"));
    id.ajoute(u"Poids (Kg)", champ(u"fldnPoids"));
    id.ajoute(u"Taille (cm)", champ(u"fldnTaille"));
    id.ajoute(u"Date", champ(u"flddate"));
    id.ajoute(u"Age", champ(u"fldnAge"));
    id.ajoute(u"MalusXP", champ(u"fldnMalusXP"));
    id.ajoute(u"Expérience (XP)", champ(u"fldnTotalXP"));
    identite->setColumnStretch(1, 1);
    identite->setColumnStretch(3, 1);
    haut->addLayout(identite, 1);

    auto* classe = new QGridLayout;
    Grille2 cl(classe);
    cl.ajoute(u"Spécialisation", option(u"CmbEcoleSpecialisation"));
    cl.ajoute(u"Elément Wujen", option(u"CmbWujen"));
    static const char16_t* ecoles[] = {u"Ecole interdite 1", u"Ecole interdite 2", u"Ecole interdite 3",
                                       u"Ecole interdite 4"};
    static const char16_t* domaines[] = {u"Domaine 1", u"Domaine 2", u"Domaine 3", u"Domaine 4"};
    for (int i = 0; i < 4; ++i) {
        cl.ajoute(ecoles[i], option(u"CmbEcole_interdite", i));
        cl.ajoute(domaines[i], option(u"cmbDomaine", i));
    }
    static const char16_t* elu[] = {u"Energie Elu 1", u"Energie Elu 2", u"Energie Elu 3"};
    cl.ajoute(u"Energie sorcier 1", option(u"CmbSorcier", 0));
    cl.ajoute(elu[0], option(u"CmbElu", 0));
    cl.ajoute(u"Energie sorcier 2", option(u"CmbSorcier", 1));
    cl.ajoute(elu[1], option(u"CmbElu", 1));
    cl.ajoute(u"Dragon Totem", option(u"CmbDragonTotem"));
    cl.ajoute(elu[2], option(u"CmbElu", 2));
    cl.ajoute(u"Elément Shugenja", option(u"CmbShugenja", 0));
    cl.ajoute(u"Ordre Shugenja", option(u"CmbShugenja", 1));
    haut->addLayout(classe);

    // Money, languages, crafts, professions and the equipment grid.
    auto* cadre = nomme(new QGroupBox, s(u"FrameEquipement"));
    auto* lcadre = new QHBoxLayout(cadre);
    lcadre->setContentsMargins(6, 2, 6, 4);
    auto* biens = new QGridLayout;
    biens->setVerticalSpacing(3);
    biens->setHorizontalSpacing(4);
    int l = 0;
    // A field, or a row of lists, under a label in the first column.
    auto ligne = [&](const char16_t* texte, const std::vector<QWidget*>& champs) {
        biens->addWidget(new QLabel(s(texte)), l, 0);
        for (int i = 0; i < int(champs.size()); ++i)
            biens->addWidget(champs[std::size_t(i)], l, 1 + i * 6 / int(champs.size()), 1,
                             6 / int(champs.size()));
        ++l;
    };
    ligne(u"Richesse (PO)", {champ(u"fldnTotalPo")});
    ligne(u"Langues", {champ(u"fldstrLangueConnue")});
    ligne(u"Alphabets", {champ(u"fldstrAlphabet")});
    // Two crafts a line, as the professions: three on one line would cut their names.
    ligne(u"Artisanats", {artisanat(0), artisanat(1)});
    biens->addWidget(artisanat(2), l++, 1, 1, 3);
    ligne(u"Professions", {liste(u"CmbProfession", 0), liste(u"CmbProfession", 1)});
    biens->addWidget(liste(u"CmbProfession", 2), l, 1, 1, 3);
    biens->addWidget(liste(u"CmbProfession", 3), l++, 4, 1, 3);
    biens->setRowStretch(l, 1);
    lcadre->addLayout(biens, 1);
    auto* objets = new QVBoxLayout;
    objets->setSpacing(3);
    auto* equipement = nomme(new GrilleVue, s(u"vsEquip"));
    equipement->setMinimumHeight(100);
    objets->addWidget(equipement, 1);
    auto* boutonsObjets = new QHBoxLayout;
    boutonsObjets->addWidget(nomme(new QPushButton, s(u"btnEquipInserer_0")));
    boutonsObjets->addWidget(nomme(new QPushButton, s(u"btnEquipInserer_1")));
    boutonsObjets->addWidget(nomme(new QPushButton, s(u"btnEquipEnlever")));
    objets->addLayout(boutonsObjets);
    lcadre->addLayout(objets, 2);
    droite->addWidget(cadre, 3);

    // The level history and its commands.
    auto* niveaux = new QHBoxLayout;
    auto* histo = nomme(new GrilleVue, s(u"vsHistoPerso"));
    histo->setMinimumHeight(100);
    lignesSimples(histo);
    // Whole class names ("Lame étincelante d'Héronéus"): a column widens to its longest text.
    histo->suitContenu([histo] { histo->elargitAuContenu(); });
    niveaux->addWidget(histo, 1);
    auto* commandes = new QVBoxLayout;
    commandes->setSpacing(2);
    for (const char16_t* b : {u"btnNivInserer", u"btnNivEnlever", u"btnRemonter", u"btnRedescendre"})
        commandes->addWidget(nomme(new QPushButton, s(b)));
    commandes->addWidget(nomme(new QCheckBox, s(u"ChkDonsAPrendre")));
    commandes->addWidget(nomme(new QCheckBox, s(u"ChkDonsObtenus")));
    commandes->addStretch();
    niveaux->addLayout(commandes);
    droite->addLayout(niveaux, 2);

    // The stacked command buttons: placed by the form model, not by a layout.
    auto* barre = new QWidget;
    barre->setFixedHeight(27);
    for (const char16_t* b : {u"BtnFermer", u"btnAjouter", u"btnEnregistrer", u"btnSupprimer", u"btnAnnuler",
                              u"btnBackground", u"btnRenommer"})
        nomme(new QPushButton(barre), s(b));
    droite->addWidget(barre);

    w->resize(1220, 710);
    return w;
}

QWidget* vueLstArticle() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    lay->addWidget(nomme(new GrilleVue, s(u"FGarticle")), 3);
    auto* description = nomme(new QPlainTextEdit, s(u"fldstrdescription"));
    description->setMinimumHeight(80);
    lay->addWidget(description, 1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(new QLabel(s(u"Nombre d'objet à acheter")));
    auto* nombre = champ(u"fldnNombre");
    nombre->setMaximumWidth(70);
    bas->addWidget(nombre);
    bas->addWidget(new QLabel(s(u"Prix unitaire de l'objet")));
    auto* prix = champ(u"fldnPrixUnitaire");
    prix->setMaximumWidth(90);
    bas->addWidget(prix);
    bas->addStretch();
    bas->addWidget(nomme(new QPushButton, s(u"BtnOK")));
    bas->addWidget(nomme(new QPushButton, s(u"BtnAnnuler")));
    lay->addLayout(bas);
    w->resize(640, 520);
    return w;
}

QWidget* vueVendre() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    auto* cadre = nomme(new QGroupBox, s(u"frmObjet"));
    auto* grille = new QGridLayout(cadre);
    grille->addWidget(nomme(new QLabel, s(u"LblObjet_0")), 0, 0, 1, 2);
    const std::pair<const char16_t*, const char16_t*> champs[] = {
        {u"Nombre d'objet à vendre", u"fldnNombreObjet"},
        {u"Prix de revente d'un objet", u"fldnPrixUnitaire"},
        {u"Prix de revente des objets", u"fldnPrixTotal"}};
    int l = 1;
    for (const auto& [texte, nom] : champs) {
        grille->addWidget(new QLabel(s(texte)), l, 0);
        grille->addWidget(champ(nom), l++, 1);
    }
    lay->addWidget(cadre);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    // None of the three is the default button: Enter in a field must not sell.
    for (const char16_t* b : {u"btnVendre", u"btnSupprimer", u"btnAnnuler"}) {
        auto* bouton = nomme(new QPushButton, s(b));
        bouton->setAutoDefault(false);
        bas->addWidget(bouton);
    }
    lay->addLayout(bas);
    w->resize(400, 200);
    return w;
}

QWidget* vueAjouter() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    lay->addWidget(nomme(new QRadioButton, s(u"Option1")));
    lay->addWidget(nomme(new QRadioButton, s(u"Option2")));
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(nomme(new QPushButton, s(u"btnOk")));
    bas->addWidget(nomme(new QPushButton, s(u"btnAnnuler")));
    lay->addLayout(bas);
    w->resize(260, 120);
    return w;
}

QWidget* vueRenommer() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    lay->addWidget(nomme(new QLabel, s(u"lblNouveauNom")));
    lay->addWidget(champ(u"fldstrNouveauNom"));
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(nomme(new QPushButton, s(u"btnOk")));
    bas->addWidget(nomme(new QPushButton, s(u"btnAnnuler")));
    lay->addLayout(bas);
    w->resize(380, 110);
    return w;
}

QWidget* vueBackHist() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    for (const char16_t* nom : {u"background", u"historique"}) {
        const QString suffixe = s(nom);
        lay->addWidget(nomme(new QLabel, s(u"lbl") + suffixe.left(1).toUpper() + suffixe.mid(1)));
        lay->addWidget(nomme(new QPlainTextEdit, s(u"fldstr") + suffixe), 1);
    }
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(nomme(new QPushButton, s(u"btnEnregistrer")));
    bas->addWidget(nomme(new QPushButton, s(u"BtnFermer")));
    lay->addLayout(bas);
    w->resize(640, 520);
    return w;
}

} // namespace gui
