/*
 * Builds the creation wizard's widget: a tab control with four pages and two buttons, and names
 * each control by itself or with an _N suffix. vueAssistant creates the tab control and lets Pages
 * add each page and hand back a surface. It then fills each surface with identite,
 * caracteristiques, physique and classe, in that order. Pages keeps every surface aligned with the
 * tab control's origin as the control resizes or changes page.
 */
#include "gui/VueAssistant.h"

#include "gui/ConversionsQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <vector>

namespace gui {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The widget is named nom, or nom_indice when an index is given: cree<QLabel>(p, "Label1", 3) is
// named Label1_3. A negative index, the default, leaves the suffix off. The parent owns the
// widget.
template <class W> W* cree(QWidget* parent, const QString& nom, int indice = -1) {
    auto* w = new W(parent);
    w->setObjectName(indice < 0 ? nom : nom + u'_' + QString::number(indice));
    return w;
}

QPlainTextEdit* texte(QWidget* parent, const char16_t* nom) {
    auto* t = cree<QPlainTextEdit>(parent, s(nom));
    // The scroll bar always shows, and Tab moves focus out of the box instead of typing a tab
    // character.
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setTabChangesFocus(true);
    return t;
}

// The page's controls are placed relative to the tab control, tab strip included, as the model places
// them: each page holds a surface shifted up and left by the page's own offset in the tab control. A hidden
// page learns its place late, so every page is set again when the tab control changes size or page.
class Pages : public QObject {
public:
    // The filter is parented to the tab control, so it is destroyed with it. Watching the tab
    // control catches its own resizes, and any change of page sets every surface again.
    explicit Pages(QTabWidget* onglets) : QObject(onglets), onglets_(onglets) {
        onglets->installEventFilter(this);
        connect(onglets, &QTabWidget::currentChanged, this, [this] { recale(); });
    }
    QWidget* ajoute() {
        // The page has no parent until addTab takes it. The surface is the page's child, so it
        // moves with the page, and the page's own events are filtered too. Tabs get empty titles
        // here.
        auto* page = new QWidget;
        auto* surface = new QWidget(page);
        page->installEventFilter(this);
        onglets_->addTab(page, QString());
        surfaces_.push_back(surface);
        return surface;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest)
            recale();
        // Returning false lets every event still reach its widget; the filter only watches.
        return false;
    }

private:
    void recale() {
        for (QWidget* surface : surfaces_) {
            QWidget* page = surface->parentWidget();
            // With a page at (2, 24) in the tab control, the surface goes to (-2, -24) and grows
            // by 2 and 24. Its origin is then the tab control's, and it still reaches the page's
            // right and bottom edges.
            const QPoint decalage = page->mapTo(onglets_, QPoint(0, 0));
            surface->setGeometry(-decalage.x(), -decalage.y(), page->width() + decalage.x(),
                                 page->height() + decalage.y());
        }
    }
    QTabWidget* onglets_;
    std::vector<QWidget*> surfaces_;
};

void identite(QWidget* p) {
    const std::pair<int, const char16_t*> questions[] = {
        {0, u"fldstrnom"}, {1, u"CmbRace"}, {2, u"CmbArchétype"}, {3, u"CmbAlignement"}, {4, u"CmbSexe"}};
    for (const auto& [i, nom] : questions) {
        cree<QLabel>(p, s(u"Label1"), i);
        if (i == 0)
            cree<QLineEdit>(p, s(nom));
        else
            cree<QComboBox>(p, s(nom));
        if (i == 1) cree<QCheckBox>(p, s(u"ChkMonstre"));
    }
    // Row 5's label comes after the loop, then the two titled groups: four CmbProfession_0..3 and
    // three CmbArtisanat_0..2.
    cree<QLabel>(p, s(u"Label1"), 5);
    cree<QLineEdit>(p, s(u"fldnAjustementNiveau"));
    cree<QLabel>(p, s(u"TitreCompetence"), 0);
    for (int i = 0; i < 4; ++i)
        cree<QComboBox>(p, s(u"CmbProfession"), i);
    cree<QLabel>(p, s(u"TitreCompetence"), 1);
    for (int i = 0; i < 3; ++i)
        cree<QComboBox>(p, s(u"CmbArtisanat"), i);
    texte(p, u"fldstrDescriptionRacesArch");
    auto* image = cree<QLabel>(p, s(u"ImageRace"));
    image->setAlignment(Qt::AlignCenter);
    cree<QLabel>(p, s(u"ImageInvisible"));
}

void caracteristiques(QWidget* p) {
    // The column heads take two lines over their narrow columns.
    for (int c = 6; c < 9; ++c) {
        auto* tete = cree<QLabel>(p, s(u"Carac"), c);
        tete->setWordWrap(true);
        tete->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    const char16_t* champs[] = {u"fldnFor", u"fldnDex", u"fldnCon", u"fldnInt", u"fldnSag", u"fldnCha"};
    // Each of the six abilities gets its Carac_a label, three right-aligned boxes such as
    // fldnFor_0 to fldnFor_2, and a vertical SpinComp_a bar. The heads above use Carac_6 to
    // Carac_8, so no label name repeats.
    for (int a = 0; a < 6; ++a) {
        cree<QLabel>(p, s(u"Carac"), a);
        for (int e = 0; e < 3; ++e)
            cree<QLineEdit>(p, s(champs[a]), e)->setAlignment(Qt::AlignRight);
        cree<QScrollBar>(p, s(u"SpinComp"), a)->setOrientation(Qt::Vertical);
    }
    for (int i = 0; i < 5; ++i)
        cree<QRadioButton>(p, s(u"NombrePoints"), i);
    cree<QCheckBox>(p, s(u"ModeManuel"));
    const char16_t* etiquettes[] = {u"TotalPoints", u"Label2", u"Reste"};
    for (int i = 0; i < 3; ++i) {
        cree<QLabel>(p, s(etiquettes[i]));
        cree<QLineEdit>(p, s(u"fldnPoints"), i)->setAlignment(Qt::AlignRight);
    }
    texte(p, u"fldstrDescriptionCarac");
}

void physique(QWidget* p) {
    const char16_t* champs[] = {u"fldnTaille", u"fldnPoids",  u"fldnAge",           u"fldnBeaute",
                                u"fldstrDate", u"CmbCheveux", u"CmbYeux",           u"CmbProfil",
                                u"CmbTitre",   u"CmbRoyaume", u"CmbAlignementDieu", u"CmbRaceDieu",
                                u"CmbDieu"};
    // The 13 names match the bound. Indices 0 to 4 get line edits and 5 to 12 get combo boxes,
    // each after its TextPhysique_i label.
    for (int i = 0; i < 13; ++i) {
        cree<QLabel>(p, s(u"TextPhysique"), i);
        if (i < 5)
            cree<QLineEdit>(p, s(champs[i]));
        else
            cree<QComboBox>(p, s(champs[i]));
    }
    cree<QPushButton>(p, s(u"Generer"));
    texte(p, u"fldstrDescriptionPhysique");
    auto* image = cree<QLabel>(p, s(u"ImageDieu"));
    image->setAlignment(Qt::AlignCenter);
}

void classe(QWidget* p) {
    cree<QLabel>(p, s(u"LabClasse"));
    cree<QComboBox>(p, s(u"CmbClasse"));
    cree<QLabel>(p, s(u"LabNiveau"));
    cree<QLineEdit>(p, s(u"fldnNiveau"));
    for (int i = 0; i < 3; ++i)
        cree<QComboBox>(p, s(u"CmbChoix"), i);
    texte(p, u"fldstrDescriptionClasse");
}

} // namespace

QWidget* vueAssistant() {
    auto* w = new QWidget;
    auto* onglets = cree<QTabWidget>(w, s(u"SSTab1"));
    // The order of the ajoute calls fixes the tab indices: identity 0, abilities 1, physical 2,
    // class 3.
    auto* pages = new Pages(onglets);
    identite(pages->ajoute());
    caracteristiques(pages->ajoute());
    physique(pages->ajoute());
    classe(pages->ajoute());
    cree<QPushButton>(w, s(u"Command1"));
    cree<QPushButton>(w, s(u"btnSuivant"));
    // Only the top widget is sized here; its width and height pass through versPixels first.
    w->resize(versPixels(12480), versPixels(7395));
    return w;
}

} // namespace gui
