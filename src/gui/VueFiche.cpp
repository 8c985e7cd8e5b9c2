#include "gui/VueFiche.h"

#include "equipment/GroupesPlaces.h"
#include "gui/EnteteColonnes.h"
#include "gui/GrilleVue.h"
#include "platform/ui/Controles.h"
#include "records/PlacesCorps.h"
#include "sheet/frmFichePerso.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace gui {

namespace {

QString indice(const QString& nom, int i) {
    return nom + u'_' + QString::number(i);
}

QLineEdit* champ(const QString& nom, int largeur = 0) {
    auto* e = new QLineEdit;
    e->setObjectName(nom);
    if (largeur > 0) e->setFixedWidth(largeur);
    return e;
}

// A box that asks the layout for room to show its whole text: a long class name is not cut. Its text is
// measured when drawn, since the model writes it with the box's signals blocked.
class ChampEntier : public QLineEdit {
public:
    QSize minimumSizeHint() const override {
        const QSize base = QLineEdit::minimumSizeHint();
        if (text().isEmpty()) return base;
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QMargins marges = textMargins() + contentsMargins();
        // The line edit's own inner margin of 2 pixels a side, and room for the cursor.
        const int largeur =
            fontMetrics().horizontalAdvance(text()) + marges.left() + marges.right() + 2 * 2 + 2;
        const QSize voulu =
            style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(largeur, base.height()), this);
        return QSize(std::max(base.width(), voulu.width()), base.height());
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (text() != mesure_) {
            mesure_ = text();
            updateGeometry();
        }
        QLineEdit::paintEvent(e);
    }

private:
    QString mesure_;
};

QLineEdit* nombre(const QString& nom) {
    QLineEdit* e = champ(nom, 44);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

QPlainTextEdit* texte(const QString& nom, int hauteurMin = 60) {
    auto* e = new QPlainTextEdit;
    e->setObjectName(nom);
    e->setMinimumHeight(hauteurMin);
    return e;
}

GrilleVue* grille(const QString& nom) {
    auto* g = new GrilleVue;
    g->setObjectName(nom);
    return g;
}

// The height of a grid showing its heading and the given number of rows, without a scroll bar.
int hauteurGrille(GrilleVue* g, int lignes) {
    const int entete = g->fontMetrics().height() + 8;
    return lignes * g->verticalHeader()->defaultSectionSize() + entete + 2 * g->frameWidth() + 2;
}

QPushButton* bouton(const QString& nom) {
    auto* b = new QPushButton;
    b->setObjectName(nom);
    return b;
}

QLabel* titre(const QString& t) {
    auto* l = new QLabel(t);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A label the model writes.
QLabel* etiquette(const QString& nom, bool gras = false) {
    auto* l = new QLabel;
    l->setObjectName(nom);
    l->setWordWrap(true);
    if (gras) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QGroupBox* groupe(const QString& t, QLayout* contenu) {
    auto* g = new QGroupBox(t);
    g->setLayout(contenu);
    return g;
}

// Identity strip: portrait, name, race, the eight class pairs, the description and the window's buttons.
QWidget* identite() {
    auto* w = new QWidget;
    auto* lay = new QHBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* portrait = new QLabel;
    portrait->setObjectName(QStringLiteral("ImagePersonnage"));
    portrait->setFixedSize(96, 112);
    portrait->setFrameShape(QFrame::StyledPanel);
    portrait->setCursor(Qt::PointingHandCursor);
    portrait->setToolTip(QStringLiteral("Image (*.jpg)"));
    lay->addWidget(portrait);

    auto* centre = new QGridLayout;
    centre->addWidget(new QLabel(QStringLiteral("Nom")), 0, 0);
    centre->addWidget(champ(QStringLiteral("fldstrnom")), 0, 1, 1, 3);
    centre->addWidget(new QLabel(QStringLiteral("Race")), 0, 4);
    centre->addWidget(champ(QStringLiteral("fldstrRace")), 0, 5, 1, 11);
    for (int i = 0; i < 8; ++i) {
        auto* classe = new ChampEntier;
        classe->setObjectName(indice(QStringLiteral("fldstrClasse"), i));
        centre->addWidget(classe, 1, 2 * i);
        centre->addWidget(champ(indice(QStringLiteral("fldniv"), i), 32), 1, 2 * i + 1);
    }
    auto* description = new QLabel;
    description->setObjectName(QStringLiteral("lblDescription"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    centre->addWidget(description, 2, 0, 1, 16);
    lay->addLayout(centre, 1);

    auto* boutons = new QVBoxLayout;
    boutons->addWidget(bouton(QStringLiteral("btnActualiser")));
    boutons->addWidget(bouton(QStringLiteral("btnImprimer")));
    boutons->addWidget(bouton(QStringLiteral("BtnFermer")));
    boutons->addStretch();
    lay->addLayout(boutons);
    return w;
}

QWidget* caracteristiques() {
    auto* g = new QGridLayout;
    const QStringList entetes{QString(),
                              QStringLiteral("Valeur"),
                              QStringLiteral("Divers"),
                              QStringLiteral("Ajust."),
                              QStringLiteral("Total"),
                              QStringLiteral("Mod.")};
    for (int c = 0; c < entetes.size(); ++c)
        g->addWidget(new QLabel(entetes.at(c)), 0, c, Qt::AlignCenter);
    const std::pair<const char16_t*, const char16_t*> caracs[] = {
        {u"For", u"Force"},        {u"Dex", u"Dextérité"}, {u"Con", u"Constitution"},
        {u"Int", u"Intelligence"}, {u"Sag", u"Sagesse"},   {u"Cha", u"Charisme"}};
    int r = 1;
    for (const auto& [court, nom] : caracs) {
        const QString c = QString::fromUtf16(court);
        g->addWidget(titre(QString::fromUtf16(nom)), r, 0);
        g->addWidget(nombre(QStringLiteral("fldn") + c), r, 1);
        g->addWidget(nombre(QStringLiteral("fldnDivers") + c + QStringLiteral("_1")), r, 2);
        g->addWidget(nombre(QStringLiteral("fldnDivers") + c + QStringLiteral("_2")), r, 3);
        g->addWidget(nombre(QStringLiteral("fldnTotal") + c), r, 4);
        g->addWidget(nombre(QStringLiteral("FldnBonus") + c), r, 5);
        ++r;
    }
    return groupe(QStringLiteral("Caractéristiques"), g);
}

QWidget* sauvegardes() {
    auto* g = new QGridLayout;
    const QStringList entetes{QString(),
                              QStringLiteral("Base"),
                              QStringLiteral("Dons"),
                              QStringLiteral("Carac."),
                              QStringLiteral("Race"),
                              QStringLiteral("Divers"),
                              QStringLiteral("Total")};
    for (int c = 0; c < entetes.size(); ++c)
        g->addWidget(new QLabel(entetes.at(c)), 0, c, Qt::AlignCenter);
    const std::pair<const char16_t*, const char16_t*> jets[] = {
        {u"Reflexe", u"Réflexes"}, {u"Vigueur", u"Vigueur"}, {u"Volonte", u"Volonté"}};
    int r = 1;
    for (const auto& [court, nom] : jets) {
        const QString j = QString::fromUtf16(court);
        g->addWidget(titre(QString::fromUtf16(nom)), r, 0);
        int c = 1;
        for (const char16_t* prefixe : {u"fldnBase", u"fldnDon", u"fldnCarac", u"fldnRace"})
            g->addWidget(nombre(QString::fromUtf16(prefixe) + j), r, c++);
        g->addWidget(nombre(QStringLiteral("fldnDivers") + j + QStringLiteral("_1")), r, c++);
        g->addWidget(nombre(QStringLiteral("fldnFinal") + j), r, c++);
        ++r;
    }
    return groupe(QStringLiteral("Jets de sauvegarde"), g);
}

QWidget* combat() {
    auto* g = new QGridLayout;
    const std::pair<const char16_t*, const char16_t*> valeurs[] = {
        {u"fldnPointDeVie", u"Points de vie"},
        {u"fldnInitiativeTotal", u"Initiative"},
        {u"fldstrAttaqueBase", u"Attaque de base"},
        {u"fldnLutte", u"Lutte"},
        {u"fldnContact", u"Corps à corps"},
        {u"fldnDistance", u"Distance"},
        {u"fldnCaTotal", u"Classe d'armure"},
        {u"fldnCaDepourvu", u"Pris au dépourvu"},
        {u"fldnCaContact", u"Contact"},
        {u"fldnCaDepourvuContact", u"Dép. contact"},
        {u"fldnCaContactIntangible", u"Contact intangible"},
        {u"fldnCaDepourvuContactIntangible", u"Dép. intangible"},
    };
    int i = 0;
    for (const auto& [nom, libelle] : valeurs) {
        const int r = i % 6, c = (i / 6) * 2;
        g->addWidget(new QLabel(QString::fromUtf16(libelle)), r, c);
        QLineEdit* e = champ(QString::fromUtf16(nom), 64);
        e->setAlignment(Qt::AlignCenter);
        g->addWidget(e, r, c + 1);
        ++i;
    }
    auto* armes = new QGridLayout;
    const QStringList entetes{QStringLiteral("Arme"), QStringLiteral("Attaque"), QStringLiteral("Dégâts"),
                              QStringLiteral("Portée")};
    for (int c = 0; c < entetes.size(); ++c)
        armes->addWidget(new QLabel(entetes.at(c)), 0, c);
    for (int k = 0; k < 4; ++k) {
        armes->addWidget(champ(indice(QStringLiteral("fldStrNomArme"), k)), k + 1, 0);
        armes->addWidget(champ(indice(QStringLiteral("fldstrAttaque_Melee"), k)), k + 1, 1);
        armes->addWidget(champ(indice(QStringLiteral("fldstrdegat"), k), 110), k + 1, 2);
        armes->addWidget(champ(indice(QStringLiteral("fldstrportee"), k), 70), k + 1, 3);
    }
    armes->setColumnStretch(0, 2);
    armes->setColumnStretch(1, 2);
    auto* tout = new QVBoxLayout;
    tout->addLayout(g);
    tout->addLayout(armes);
    return groupe(QStringLiteral("Combat"), tout);
}

// Size, height and weight; languages, alphabets and senses; resistances; challenge rating and wealth.
QWidget* divers() {
    auto* g = new QGridLayout;
    int r = 0;
    const QStringList physique{QStringLiteral("Taille"), QStringLiteral("Hauteur"), QStringLiteral("Poids")};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(physique.at(i)), r, 2 * i);
        g->addWidget(champ(indice(QStringLiteral("fldnPhysique"), i)), r, 2 * i + 1);
    }
    ++r;
    const QStringList info{QStringLiteral("Langues"), QStringLiteral("Alphabets"), QStringLiteral("Sens")};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(info.at(i)), r, 0);
        g->addWidget(champ(indice(QStringLiteral("fldnInfo"), i)), r, 1, 1, 5);
        ++r;
    }
    // In the order of the boxes: the five energies, then spell resistance and damage reduction.
    const QStringList resistances{QStringLiteral("Acide"), QStringLiteral("Électricité"),
                                  QStringLiteral("Feu"),   QStringLiteral("Froid"),
                                  QStringLiteral("Son"),   QStringLiteral("RM"),
                                  QStringLiteral("RD")};
    auto* res = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        res->addWidget(new QLabel(resistances.at(i)), 0, i, Qt::AlignCenter);
        res->addWidget(nombre(indice(QStringLiteral("fldnR"), i)), 1, i);
    }
    g->addLayout(res, r++, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Réduction")), r, 0);
    g->addWidget(champ(QStringLiteral("fldstrRDegats")), r, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("FP")), r, 4);
    g->addWidget(champ(QStringLiteral("fldstrFP"), 60), r, 5);
    ++r;
    auto* prix = new QLabel;
    prix->setObjectName(QStringLiteral("PrixPNJ_PJ"));
    g->addWidget(prix, r++, 0, 1, 6);
    return groupe(QStringLiteral("Description"), g);
}

// Load limits and the five speeds, three boxes each, for a light, medium and heavy load. The run row
// names no factor: it is x4, x3 under a heavy load, one more with the Run feat.
QWidget* deplacements() {
    auto* g = new QGridLayout;
    const std::pair<const char16_t*, const char16_t*> lignes[] = {
        {u"fldnCharge", u"Charge"}, {u"fldnMarche", u"Marche"}, {u"fldnFooting", u"Footing (x2)"},
        {u"fldnCourse", u"Course"}, {u"fldnVol", u"Vol"},       {u"fldnNage", u"Nage"}};
    int r = 0;
    for (const auto& [nom, libelle] : lignes) {
        g->addWidget(new QLabel(QString::fromUtf16(libelle)), r, 0);
        for (int i = 0; i < 3; ++i)
            g->addWidget(champ(indice(QString::fromUtf16(nom), i)), r, i + 1);
        ++r;
    }
    return groupe(QStringLiteral("Charge et déplacements"), g);
}

QWidget* pageGenerale() {
    auto* page = new QWidget;
    auto* lay = new QHBoxLayout(page);
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(caracteristiques());
    gauche->addWidget(sauvegardes());
    gauche->addStretch();
    auto* milieu = new QVBoxLayout;
    milieu->addWidget(combat());
    milieu->addWidget(titre(QStringLiteral("Remarques (classe d'armure, sauvegardes)")));
    auto* remarques = new QHBoxLayout;
    remarques->addWidget(texte(QStringLiteral("fldstrCATexte")));
    remarques->addWidget(texte(QStringLiteral("fldstrJSTexte")));
    milieu->addLayout(remarques, 1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(divers());
    droite->addWidget(deplacements());
    droite->addStretch();
    lay->addLayout(gauche);
    lay->addLayout(milieu, 1);
    lay->addLayout(droite);
    return page;
}

// The paper doll: each slot's caption above its label, its check box at the label's right end; the carried
// list under them. Slots and list are children of one frame, so that their geometry shares one coordinate
// space, as the drop's hit test needs.
QWidget* cadreEquipement() {
    auto* cadre = new QGroupBox(QStringLiteral("Equipement"));
    auto* g = new QGridLayout(cadre);
    g->setVerticalSpacing(1);
    g->setHorizontalSpacing(10);
    for (int i = 0; i < records::NombrePlaces; ++i) {
        const int r = equipment::LignePlace(i) * 2, c = equipment::ColonnePlace(i);
        auto* libelle = new QLabel(equipment::LibellePlace(i));
        QFont f = libelle->font();
        f.setPointSizeF(f.pointSizeF() * 0.9);
        libelle->setFont(f);
        g->addWidget(libelle, r, c, Qt::AlignBottom);
        auto* ligne = new QHBoxLayout;
        ligne->setSpacing(2);
        auto* l = new QLabel;
        l->setObjectName(indice(QStringLiteral("LabPlace"), i));
        l->setFrameShape(QFrame::Box);
        l->setMinimumSize(150, 22);
        l->setCursor(Qt::PointingHandCursor);
        ligne->addWidget(l, 1);
        auto* coche = new QCheckBox;
        coche->setObjectName(indice(QStringLiteral("ValideEquipement"), i));
        ligne->addWidget(coche);
        g->addLayout(ligne, r + 1, c);
    }
    const int bas = 2 * (records::NombrePlaces / 3);
    auto* liste = new QListWidget;
    liste->setObjectName(QStringLiteral("List1"));
    liste->setMinimumHeight(110);
    g->setRowMinimumHeight(bas, 8);
    g->addWidget(liste, bas + 1, 0, 1, 2);
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(bouton(QStringLiteral("CmdTout")));
    boutons->addWidget(bouton(QStringLiteral("CmdRien")));
    boutons->addStretch();
    g->addLayout(boutons, bas + 1, 2);
    g->setRowStretch(bas + 1, 1);
    return cadre;
}

QWidget* pageEquipement() {
    auto* page = new QWidget;
    auto* lay = new QHBoxLayout(page);
    auto* droite = new QVBoxLayout;
    droite->addWidget(titre(QStringLiteral("Objets portés")));
    GrilleVue* portes = grille(QStringLiteral("vsEquip"));
    // "Divers" takes the room left beside the names, so that its texts show whole.
    portes->apresStructure = [portes] { portes->horizontalHeader()->setStretchLastSection(true); };
    droite->addWidget(portes, 2);
    auto* totaux = new QHBoxLayout;
    totaux->addWidget(new QLabel(QStringLiteral("Totaux")));
    totaux->addWidget(champ(indice(QStringLiteral("fldnTotal"), 0)));
    totaux->addWidget(champ(indice(QStringLiteral("fldnTotal"), 1)));
    droite->addLayout(totaux);
    droite->addWidget(texte(QStringLiteral("fldstrEquipement"), 80), 1);
    lay->addWidget(cadreEquipement(), 3);
    lay->addLayout(droite, 2);
    return page;
}

// One skills grid with its headings above it. Each number column is as wide as its heading, the key abilities
// as their text, the notes column keeps its narrow design width, and the names take the rest (a long name is
// cut rather than a heading).
QWidget* grilleCompetences(int i) {
    auto* bloc = new QWidget;
    auto* lay = new QVBoxLayout(bloc);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(1);
    GrilleVue* g = grille(indice(QStringLiteral("vsComp"), i));
    g->setWordWrap(false);
    g->verticalHeader()->setMinimumSectionSize(16);
    g->verticalHeader()->setDefaultSectionSize(19); // the design's 280 twips
    g->horizontalHeader()->setMinimumSectionSize(14);
    // The heading labels: "Compétence" over the names, the other caption's words over their columns.
    QStringList textes{QStringLiteral("Compétence")};
    textes << QStringLiteral("Arm  Race  Carac   Text Rg   Obj  Syn   Total").split(u' ', Qt::SkipEmptyParts);
    const std::vector<int> colonnes{0, 1, 2, 3, 4, 6, 7, 8, 9};
    auto* entetes = new EnteteColonnes(*g, textes, colonnes);
    // The key abilities' column fits its texts; measuring them goes through every row, so it is done only when
    // something it reads changed: the texts and fonts of the column, the rows shown, the heading.
    auto ajusteCles = [g, dernier = std::make_shared<std::pair<QStringList, int>>()] {
        const QAbstractItemModel* m = g->model();
        QStringList cle{QString::number(g->verticalScrollBar()->value()), QString::number(g->viewport()->height()),
                        g->isVisible() ? QStringLiteral("v") : QStringLiteral("h"), g->font().key(),
                        g->horizontalHeader()->isHidden() ? QString() : m->headerData(4, Qt::Horizontal).toString()};
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, 4);
            const QVariant police = i.data(Qt::FontRole);
            cle << (g->isRowHidden(r) ? QStringLiteral("\x1f")
                                      : i.data().toString() + u'\x1f' + (police.isValid() ? police.value<QFont>().key() : QString()));
        }
        if (dernier->first == cle && dernier->second >= 0)
            g->setColumnWidth(4, dernier->second);
        else {
            g->resizeColumnToContents(4);
            *dernier = {cle, g->columnWidth(4)};
        }
    };
    g->apresStructure = [g, entetes, textes, colonnes, ajusteCles] {
        QHeaderView* h = g->horizontalHeader();
        h->setStretchLastSection(false); // the names take the room left
        // Sized once per refresh: a header left to size columns itself measures every row again at each
        // change of any cell.
        for (int c = 0; c < h->count(); ++c)
            h->setSectionResizeMode(c, c == 0 ? QHeaderView::Stretch
                                       : c == 4 || c == 5 ? QHeaderView::Interactive
                                                          : QHeaderView::Fixed);
        if (h->count() > 4) ajusteCles();
        const QFontMetrics texte = entetes->fontMetrics(), chiffres = g->fontMetrics();
        for (std::size_t k = 1; k < colonnes.size(); ++k) {
            const int c = colonnes[k];
            if (c >= h->count()) continue;
            const int largeur = std::max(texte.horizontalAdvance(textes.at(int(k))) + 10,
                                         chiffres.horizontalAdvance(QStringLiteral("-99")) + 10);
            g->setColumnWidth(c, c == 4 ? std::max(largeur, g->columnWidth(c)) : largeur);
        }
    };
    // Cells changed in an unchanged shape: only the key abilities follow their text, never under the heading.
    g->apresCellules = [g, entetes, textes, ajusteCles](int c1, int c2) {
        if (c1 > 4 || 4 > c2) return;
        const int entete = std::max(entetes->fontMetrics().horizontalAdvance(textes.at(4)) + 10,
                                    g->fontMetrics().horizontalAdvance(QStringLiteral("-99")) + 10);
        ajusteCles();
        g->setColumnWidth(4, std::max(entete, g->columnWidth(4)));
    };
    lay->addWidget(entetes);
    lay->addWidget(g, 1);
    return bloc;
}

QWidget* pageCompetences() {
    auto* page = new QWidget;
    auto* lay = new QVBoxLayout(page);
    auto* grilles = new QHBoxLayout;
    grilles->addWidget(grilleCompetences(0));
    grilles->addWidget(grilleCompetences(1));
    // The grids get the room; the notes box keeps a few lines.
    lay->addLayout(grilles, 4);
    QWidget* notes = texte(QStringLiteral("fldstrCompetence"), 40);
    notes->setMaximumHeight(80);
    lay->addWidget(notes, 1);
    return page;
}

// The turning panel: its one-row grid, and the three values with their formulas beside it.
QGroupBox* cadreRenvoi() {
    auto* h = new QHBoxLayout;
    GrilleVue* g = grille(QStringLiteral("vsVadeRetro"));
    // Exactly its heading and its one row: the spells-per-day grid above needs the room.
    g->setFixedHeight(hauteurGrille(g, 1));
    h->addWidget(g, 1);
    auto* valeurs = new QFormLayout;
    valeurs->addRow(QStringLiteral("Niveau du repousseur"),
                    etiquette(QStringLiteral("LabNivRepousseur"), true));
    valeurs->addRow(QStringLiteral("Nb/jour = 3 + Cha + dons"),
                    etiquette(QStringLiteral("LabVadeRetronb"), true));
    valeurs->addRow(QStringLiteral("Efficacité = 2d6 + Niv + Cha"),
                    etiquette(QStringLiteral("LabVadeRetroEfficacite"), true));
    h->addLayout(valeurs);
    QGroupBox* cadre = groupe(QStringLiteral("Renvoi ou intimidation des morts-vivants"), h);
    cadre->setObjectName(QStringLiteral("frameVadeRetro"));
    return cadre;
}

QWidget* pageMagie() {
    auto* page = new QWidget;
    auto* lay = new QGridLayout(page);
    auto* haut = new QHBoxLayout;
    haut->addWidget(titre(QStringLiteral("Sorts par jour")));
    haut->addStretch();
    haut->addWidget(etiquette(QStringLiteral("labTypeMagicien"), true));
    lay->addLayout(haut, 0, 0, 1, 2);
    // The spells-per-day grid keeps room for its seven rows (class, mana, DC, three counts, total): the
    // totals row must not hide under a scroll bar when the turning panel is shown.
    GrilleVue* parJour = grille(QStringLiteral("vsNivSort"));
    parJour->setMinimumHeight(hauteurGrille(parJour, 7));
    lay->addWidget(parJour, 1, 0, 1, 2);
    QLabel* manquants = etiquette(QStringLiteral("labSortsManquants"));
    manquants->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    lay->addWidget(manquants, 2, 0, 1, 2);
    lay->addWidget(cadreRenvoi(), 3, 0, 1, 2);
    lay->addWidget(titre(QStringLiteral("Portée courte Portée moyen. Portée  longue")), 4, 0);
    lay->addWidget(grille(QStringLiteral("vsPortee")), 5, 0);
    lay->addWidget(texte(QStringLiteral("fldstrMagie")), 5, 1);
    lay->setColumnStretch(0, 3);
    lay->setColumnStretch(1, 2);
    lay->setRowStretch(1, 3);
    lay->setRowStretch(5, 1);
    return page;
}

QWidget* pageDons() {
    auto* page = new QWidget;
    auto* lay = new QVBoxLayout(page);
    lay->addWidget(grille(QStringLiteral("vsDon")), 1);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(bouton(QStringLiteral("btnCacherDon")));
    lay->addLayout(bas);
    return page;
}

QWidget* pageCapacites() {
    auto* page = new QWidget;
    auto* lay = new QHBoxLayout(page);
    lay->addWidget(texte(QStringLiteral("fldstrCapaciteClasse")), 1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(titre(QStringLiteral("Capacités activables")));
    droite->addWidget(grille(QStringLiteral("vsCapaciteListe")), 1);
    auto* boutons = new QHBoxLayout;
    for (const char16_t* b : {u"btnAjouter", u"btnEnlever", u"btnToutSupprimer"})
        boutons->addWidget(bouton(QString::fromUtf16(b)));
    droite->addLayout(boutons);
    droite->addWidget(titre(QStringLiteral("Capacités actives")));
    droite->addWidget(grille(QStringLiteral("vsCapacitePerso")), 1);
    lay->addLayout(droite, 1);
    return page;
}

// Hiding the spells grid widens the slots grid, as the model does: the slots column gets half the page width
// while it stands alone (the known spells keep room to read), and gives it back when the spells grid shows
// again.
class PartLargeur : public QObject {
public:
    PartLargeur(QGridLayout* lay, QWidget* sorts) : QObject(sorts), lay_(lay) {
        sorts->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::HideToParent || e->type() == QEvent::ShowToParent) {
            const bool seul = e->type() == QEvent::HideToParent;
            lay_->setColumnStretch(0, seul ? 1 : 3);
            lay_->setColumnStretch(2, seul ? 1 : 2);
        }
        return false;
    }

private:
    QGridLayout* lay_;
};

QWidget* pageListeSorts() {
    auto* page = new QWidget;
    auto* lay = new QGridLayout(page);
    // The known spells and the class list side by side, the two arrows between them.
    auto* sorts = new QHBoxLayout;
    // Spell names and class lists wrap to two lines: the rows of the two long lists are as high as that.
    GrilleVue* connus = grille(indice(QStringLiteral("vsSortClasse"), 0));
    GrilleVue* classe = grille(indice(QStringLiteral("vsSortClasse"), 1));
    for (GrilleVue* g : {connus, classe})
        g->verticalHeader()->setDefaultSectionSize(2 * g->fontMetrics().lineSpacing() + 8);
    sorts->addWidget(connus, 2);
    auto* fleches = new QWidget;
    fleches->setObjectName(QStringLiteral("Picture2"));
    auto* milieu = new QVBoxLayout(fleches);
    milieu->setContentsMargins(0, 0, 0, 0);
    milieu->addStretch();
    for (const char16_t* b : {u"btnAjoutSort", u"btnEnlevSort"}) {
        QPushButton* fleche = bouton(QString::fromUtf16(b));
        fleche->setFixedWidth(40);
        milieu->addWidget(fleche);
    }
    milieu->addStretch();
    sorts->addWidget(fleches);
    sorts->addWidget(classe, 3);
    QGroupBox* cadreSorts = groupe(QStringLiteral("Sorts"), sorts);
    cadreSorts->setObjectName(QStringLiteral("FrameSort"));
    lay->addWidget(cadreSorts, 0, 0, 2, 1);
    lay->setColumnStretch(0, 3);
    lay->setColumnStretch(2, 2);
    // One box for both lists: when the spells grid is hidden the slots grid takes its room, and gives it
    // back.
    auto* listes = new QVBoxLayout;
    GrilleVue* sortsPreparables = grille(indice(QStringLiteral("vsSortListe"), 0));
    new PartLargeur(lay, sortsPreparables);
    GrilleVue* emplacements = grille(indice(QStringLiteral("vsSortListe"), 1));
    // The day's lists are short: each row as high as its text, a school on two lines included.
    for (GrilleVue* g : {sortsPreparables, emplacements})
        g->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    listes->addWidget(sortsPreparables, 1);
    listes->addWidget(emplacements, 1);
    lay->addLayout(listes, 0, 2, 2, 1);
    auto* bas = new QHBoxLayout;
    for (const char16_t* b : {u"btnMontrer", u"btnCacherMontrer"})
        bas->addWidget(bouton(QString::fromUtf16(b)));
    bas->addWidget(bouton(indice(QStringLiteral("btnImprimerListe"), 0)));
    bas->addWidget(bouton(indice(QStringLiteral("btnImprimerListe"), 1)));
    lay->addLayout(bas, 2, 0, 1, 3);
    QWidget* aide = texte(QStringLiteral("AideSort"), 40);
    aide->setMaximumHeight(60); // a line of help: the spell grids take the room
    lay->addWidget(aide, 3, 0, 1, 3);
    lay->setRowStretch(0, 1);
    lay->setRowStretch(1, 1);
    return page;
}

// The two highlighted kinds of boxes, by the system colour their model gives them.
void couleursFond(QWidget* racine) {
    static const sheet::frmFichePerso modele;
    for (QLineEdit* e : racine->findChildren<QLineEdit*>()) {
        ui::Control* c = nullptr;
        const QString nom = e->objectName();
        const int souligne = nom.lastIndexOf(u'_');
        c = modele.controle(nom);
        if (!c && souligne > 0) c = modele.controle(nom.left(souligne), nom.mid(souligne + 1).toInt());
        if (!c) continue;
        if (c->BackColor() == 0x80000002)
            e->setStyleSheet(QStringLiteral("QLineEdit { background: #dce6f4; }"));
        else if (c->BackColor() == 0x80000018)
            e->setStyleSheet(QStringLiteral("QLineEdit { background: #ffffe1; font-weight: bold; }"));
    }
}

} // namespace

QWidget* vueFichePerso() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    lay->setContentsMargins(6, 6, 6, 6);
    lay->addWidget(identite());
    auto* onglets = new QTabWidget;
    onglets->setObjectName(QStringLiteral("SSTab1"));
    onglets->addTab(pageGenerale(), QString());
    onglets->addTab(pageEquipement(), QString());
    onglets->addTab(pageCompetences(), QString());
    onglets->addTab(pageMagie(), QString());
    onglets->addTab(pageDons(), QString());
    onglets->addTab(pageCapacites(), QString());
    onglets->addTab(pageListeSorts(), QString());
    lay->addWidget(onglets, 1);
    couleursFond(w);
    w->resize(1200, 680);
    return w;
}

} // namespace gui
