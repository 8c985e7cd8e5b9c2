// The feats grid once built: the lookup by rule name, the description events and the hide/show button.
#include "sheet/DonsFixture.h"

#include "skills/CacherDons.h"
#include "skills/ExistInDonPerso.h"
#include "skills/GrilleDon.h"

namespace {

using namespace testfiche;
using V = vb::Variant;
namespace col = skills::coldon;

class GrilleDons : public DonsFixture {
protected:
    struct Ligne {
        QString affiche, regle, choix;
        int niveau = 1; // the level the row was gained at
    };
    // Fills the sheet's feats grid with these rows, as a build would leave them (all visible).
    ui::Grille& remplit(const std::vector<Ligne>& lignes) {
        ui::Grille& g = fiche().vsDon();
        g.setRows(1);
        for (const Ligne& l : lignes) {
            const int r = g.Rows();
            g.setRows(r + 1);
            g.setTextMatrix(r, col::Nom, l.affiche);
            g.setTextMatrix(r, col::Parametre, l.choix);
            g.setTextMatrix(r, col::NomRegle, l.regle.isNull() ? l.affiche : l.regle);
            g.setTextMatrix(r, col::Ordre, QString::number(l.niveau));
        }
        return g;
    }
    QStringList colonne(int c) {
        QStringList l;
        const ui::Grille& g = fiche().vsDon();
        for (int r = 1; r < g.Rows(); ++r)
            l << g.TextMatrix(r, c);
        return l;
    }
};

TEST_F(GrilleDons, ExistInDonPersoFindsTheRuleNameWhateverTheCaseAndLeavesTheGridSorted) {
    // In the case-counting order "arme" and "Écriture" come last, where a case-blind halving never looks.
    ui::Grille& g = remplit({{QStringLiteral("Zèle"), {}, {}},
                             {QStringLiteral("Arme de prédilection [Epée longue]"), QStringLiteral("arme"), {}},
                             {QStringLiteral("Coup martial saint"), {}, {}},
                             {QStringLiteral("Écriture"), {}, {}},
                             {QStringLiteral("Esquive"), {}, {}},
                             {QStringLiteral("Coup Saint"), {}, {}},
                             {QStringLiteral("Attaque"), {}, {}}});
    g.setRedraw(false);
    for (const char16_t* nom : {u"arme", u"ARME", u"Zèle", u"coup saint", u"Coup martial saint", u"écriture",
                                u"Esquive", u"attaque"})
        EXPECT_TRUE(skills::ExistInDonPerso(QString::fromUtf16(nom), g)) << QString::fromUtf16(nom).toStdString();
    for (const char16_t* nom : {u"Arme de prédilection [Epée longue]", u"Coup", u"Ecriture", u"Esquive "})
        EXPECT_FALSE(skills::ExistInDonPerso(QString::fromUtf16(nom), g)) << QString::fromUtf16(nom).toStdString();
    EXPECT_TRUE(g.Redraw());
    EXPECT_EQ(colonne(col::NomRegle),
              (QStringList{QStringLiteral("Attaque"), QStringLiteral("Coup Saint"), QStringLiteral("Coup martial saint"),
                           QStringLiteral("Esquive"), QStringLiteral("Zèle"), QStringLiteral("arme"),
                           QStringLiteral("Écriture")}));

    // One data row is compared; the header row alone answers false and leaves the grid as it was.
    remplit({{QStringLiteral("Vigilance"), {}, {}}});
    EXPECT_TRUE(skills::ExistInDonPerso(QStringLiteral("vigilance"), g));
    g.setRows(1);
    g.setTextMatrix(0, col::NomRegle, QStringLiteral("Vigilance"));
    g.setRedraw(false);
    EXPECT_FALSE(skills::ExistInDonPerso(QStringLiteral("Vigilance"), g));
    EXPECT_FALSE(g.Redraw());
}

TEST_F(GrilleDons, OnlyTheHelpCellOfADataRowCanBeEdited) {
    ui::Grille& g = remplit({{QStringLiteral("Esquive"), {}, {}}, {QStringLiteral("Vigilance"), {}, {}}});
    struct Cas {
        int ligne, colonne;
        bool annule;
        const char16_t* combo;
    };
    for (const Cas& c : {Cas{1, 3, false, u"..."}, Cas{2, 3, false, u"..."}, Cas{0, 3, true, u""},
                         Cas{1, 0, true, u""}, Cas{2, 2, true, u""}, Cas{1, 4, true, u""}, Cas{1, 6, true, u""}}) {
        g.ComboList = QStringLiteral("avant");
        bool annule = false;
        g.BeforeEdit(c.ligne, c.colonne, annule);
        EXPECT_EQ(annule, c.annule) << c.ligne << "," << c.colonne;
        EXPECT_EQ(g.ComboList, QString::fromUtf16(c.combo)) << c.ligne << "," << c.colonne;
    }
    // Through the grid: the user's edit starts only there.
    EXPECT_TRUE(g.commenceEdition(1, 3));
    g.annuleEdition();
    EXPECT_FALSE(g.commenceEdition(1, 0));
    EXPECT_FALSE(g.commenceEdition(2, 2));
}

// A stand-in for the feat description window: what it was asked to show, and how.
class FausseDescription : public shell::Fenetre {
public:
    FausseDescription() : shell::Fenetre(QStringLiteral("frmDescriptifDon")) {}
    ui::Label& LabDon = ajoute<ui::Label>(QStringLiteral("LabDon"));
};

TEST_F(GrilleDons, CellButtonAndDoubleClickOpenTheFeatDescription) {
    struct Affichage {
        QString don;
        bool modeParcours, modal;
    };
    std::vector<Affichage> affichages;
    bool modeParcours = true;
    fenetres.enregistre(QStringLiteral("frmDescriptifDon"), [] { return std::make_unique<FausseDescription>(); });
    fenetres.enregistreVariable(QStringLiteral("frmDescriptifDon"), QStringLiteral("ModeParcours"),
                                [&](const V& v) { modeParcours = v.toBool(); });
    fenetres.chargee.connect([&](shell::Fenetre& w) {
        if (auto* d = dynamic_cast<FausseDescription*>(&w))
            d->showRequested.connect([&, d](bool modal) { affichages.push_back({d->LabDon.Caption(), modeParcours, modal}); });
    });
    ui::Grille& g = remplit({{QStringLiteral("Arme de prédilection [Hache]"), QStringLiteral("Arme de prédilection"), {}},
                             {QStringLiteral("Esquive"), {}, {}}});

    g.CellButtonClick(1, 3);
    g.CellButtonClick(1, 2); // not the help column
    g.CellButtonClick(0, 3); // the header
    ASSERT_EQ(affichages.size(), 1u);
    EXPECT_EQ(affichages[0].don, QStringLiteral("Arme de prédilection"));
    EXPECT_FALSE(affichages[0].modeParcours);
    EXPECT_TRUE(affichages[0].modal);

    // A double-click shows the first selected row's feat without blocking, whatever the column.
    modeParcours = true;
    g.Select(2, 0);
    g.DblClick();
    g.Select(0, 1);
    g.DblClick();
    ASSERT_EQ(affichages.size(), 2u);
    EXPECT_EQ(affichages[1].don, QStringLiteral("Esquive"));
    EXPECT_FALSE(affichages[1].modeParcours);
    EXPECT_FALSE(affichages[1].modal);

    // Once open without blocking, the button brings the same window forward on its feat.
    fenetres.trouve(QStringLiteral("frmDescriptifDon"))->noteVisible(true);
    g.CellButtonClick(1, 3);
    ASSERT_EQ(affichages.size(), 3u);
    EXPECT_EQ(affichages[2].don, QStringLiteral("Arme de prédilection"));
    EXPECT_FALSE(affichages[2].modal);
}

// The display names are French by the time the user clicks, and the lookup has sorted the grid on the keys
// ("_18" before "_9"): the steps are read from the keys, and the highest of each feature stays, whatever the
// order. Every hide, the first and those after a show, hides the same rows.
TEST_F(GrilleDons, HidingKeepsTheHighestStepOfEachFeatureAtEveryClick) {
    don(QStringLiteral("Science du renvoi"), Supplementaire);
    don(QStringLiteral("Rage_2"), Supplementaire);
    const QString fielon = QStringLiteral("Résistance du fiélon_");
    struct Cas {
        std::vector<Ligne> lignes;
        QStringList visibles;
    };
    const Cas cas[] = {
        {{{QStringLiteral("Caractéristique draconienne (2)"), QStringLiteral("Caractéristique draconienne_2"), {}},
          {QStringLiteral("Perception aveugle (18 m)"), QStringLiteral("Perception aveugle_18"), {}},
          {QStringLiteral("Perception aveugle (9 m)"), QStringLiteral("Perception aveugle_9"), {}},
          {QStringLiteral("Caractéristique draconienne (1)"), QStringLiteral("Caractéristique draconienne_1"), {}},
          // slow fall adds 3 m every other level after its first 6 m: the last gained goes furthest
          {QStringLiteral("Chute ralentie (+3 m) Moine 12"), QStringLiteral("Chute ralentie_+3"), {}, 12},
          {QStringLiteral("Chute ralentie (+3 m) Moine 6"), QStringLiteral("Chute ralentie_+3"), {}, 6},
          {QStringLiteral("Chute ralentie (6 m)"), QStringLiteral("Chute ralentie_+6"), {}, 4}},
         {QStringLiteral("Caractéristique draconienne (2)"), QStringLiteral("Perception aveugle (18 m)"),
          QStringLiteral("Chute ralentie (+3 m) Moine 12")}},
        {{{fielon + u'1', {}, {}}, {fielon + u'2', {}, {}}, {fielon + u'5', {}, {}}}, {fielon + u'5'}},
        {{{fielon + u'5', {}, {}}, {fielon + u'2', {}, {}}, {fielon + u'1', {}, {}}}, {fielon + u'5'}},
        // A flagged class feature without a choice is hidden; with one it stays. A flagged step hides no other.
        {{{QStringLiteral("Science du renvoi"), {}, {}},
          {QStringLiteral("Science du renvoi [Feu]"), QStringLiteral("Science du renvoi"), QStringLiteral("Feu")},
          {QStringLiteral("Rage_1"), {}, {}},
          {QStringLiteral("Rage_2"), {}, {}}},
         {QStringLiteral("Science du renvoi [Feu]"), QStringLiteral("Rage_1")}},
        {{{QStringLiteral("Régénération_3"), {}, {}}, {QStringLiteral("Inconnu_sans_règle"), {}, {}}},
         {QStringLiteral("Régénération_3"), QStringLiteral("Inconnu_sans_règle")}},
        // Steps of one feature share their base whole, case counted.
        {{{QStringLiteral("Guérison accélérée_1"), {}, {}}, {QStringLiteral("Guérison_3"), {}, {}},
          {QStringLiteral("ki_1"), {}, {}}, {QStringLiteral("Ki_2"), {}, {}}},
         {QStringLiteral("Guérison accélérée_1"), QStringLiteral("Guérison_3"), QStringLiteral("ki_1"),
          QStringLiteral("Ki_2")}},
        // Not steps: an underscore first, a step 0, a letter after it; they hide nothing.
        {{{QStringLiteral("Ki_1"), {}, {}}, {QStringLiteral("Ki_0"), {}, {}}, {QStringLiteral("Ki_x"), {}, {}},
          {QStringLiteral("_1"), {}, {}}, {QStringLiteral("_5"), {}, {}}},
         {QStringLiteral("Ki_1"), QStringLiteral("Ki_0"), QStringLiteral("Ki_x"), QStringLiteral("_1"),
          QStringLiteral("_5")}},
        // One step granted twice: the one gained later stays.
        {{{QStringLiteral("Ki (Moine 9)"), QStringLiteral("Ki_2"), {}, 9},
          {QStringLiteral("Ki (Moine 12)"), QStringLiteral("Ki_2"), {}, 12},
          {QStringLiteral("Ki (Moine 3)"), QStringLiteral("Ki_1"), {}, 3}},
         {QStringLiteral("Ki (Moine 12)")}},
        {{}, {}},
    };
    sheet::frmFichePerso& f = fiche();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lignes.empty() ? std::string() : c.lignes.front().affiche.toStdString());
        ui::Grille& g = remplit(c.lignes);
        f.btnCacherDon().setCaption(skills::CaptionCacherDon());
        f.btnCacherDon().Click();
        EXPECT_EQ(visibles(), c.visibles);
        EXPECT_FALSE(g.RowHidden(0));
        EXPECT_EQ(f.btnCacherDon().Caption(), skills::CaptionMontrerDon());
        for (int fois = 0; fois < 2; ++fois) {
            f.btnCacherDon().Click();
            EXPECT_EQ(visibles(), noms());
            EXPECT_EQ(f.btnCacherDon().Caption(), skills::CaptionCacherDon());
            // The lookup sorts the grid on the keys; the same rows hide again.
            skills::ExistInDonPerso(QStringLiteral("Esquive"), g);
            f.btnCacherDon().Click();
            QStringList attendus = c.visibles;
            std::sort(attendus.begin(), attendus.end());
            QStringList vus = visibles();
            std::sort(vus.begin(), vus.end());
            EXPECT_EQ(vus, attendus) << fois;
        }
    }
    EXPECT_TRUE(dialogues.messages.empty());
}

} // namespace
