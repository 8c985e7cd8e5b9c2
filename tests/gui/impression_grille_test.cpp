#include "gui/ImpressionGrille.h"
#include "gui/Liaison.h"
#include "gui/TableauImprime.h"
#include "gui/VueFiche.h"
#include "platform/ui/Dialogues.h"
#include "sheet/frmFichePerso.h"
#include "spells/SortsPrepares.h"
#include "support/AppliTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The prepared-spells grid prints through the print dialog, which offers a PDF file on a machine without a
// printer; closing the dialog prints nothing and says nothing, a job that cannot be made is told.
TEST(ImpressionGrille, PreparedSpellsGoThroughThePrintDialog) {
    QTemporaryDir dossier;
    const struct {
        const char* quoi;
        bool accepte;
        QString fichier;
        bool ecrit;
        size_t messages;
    } cas[] = {
        {"dialog closed", false, dossier.filePath(QStringLiteral("ferme.pdf")), false, 0},
        {"into a PDF file", true, dossier.filePath(QStringLiteral("sorts.pdf")), true, 0},
        {"into a missing folder", true, dossier.filePath(QStringLiteral("absent/sorts.pdf")), false, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        testsupport::AppliTest appli;
        sheet::frmFichePerso fiche(appli.cree(), nullptr);
        std::unique_ptr<QWidget> vue(gui::vueFichePerso());
        gui::Liaison liaison(fiche, vue.get());
        vue->resize(1000, 700);
        int dialogues = 0;
        gui::lieImpressionGrille(fiche, vue.get(), [&](QPrinter& p, QWidget*) {
            ++dialogues;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(c.fichier);
            return c.accepte;
        });
        spells::btnImprimerListe_Click(fiche, 0);
        EXPECT_EQ(dialogues, 1);
        EXPECT_EQ(QFile::exists(c.fichier), c.ecrit);
        EXPECT_EQ(appli.dialogues.messages.size(), c.messages);
        if (c.messages > 0) {
            EXPECT_EQ(appli.dialogues.messages[0].texte,
                      QStringLiteral("L'impression n'a pas pu être faite : aucune imprimante ne l'a reçue."));
        }
    }
}

} // namespace

namespace {

// Type whose letters are half as wide as the size, lines 1.2 sizes high, wrapped letter by letter: figures a
// reader can work out by hand.
class MesureFixe : public gui::MesureTexte {
public:
    double largeur(const gui::CelluleImprimee& c, double taille) const override {
        return c.texte.size() * taille / 2;
    }
    double hauteur(const gui::CelluleImprimee& c, double taille, double largeurMax) const override {
        const int parLigne = std::max(1, int(largeurMax / (taille / 2)));
        return std::ceil(double(c.texte.size()) / parLigne) * interligne(taille);
    }
    double interligne(double taille) const override { return taille * 1.2; }
};

gui::CelluleImprimee cellule(const QString& texte) {
    gui::CelluleImprimee c;
    c.texte = texte;
    return c;
}

gui::TableImprimee table(const std::vector<int>& longueurs, int lignes) {
    gui::TableImprimee t;
    std::vector<gui::CelluleImprimee> entete;
    for (std::size_t c = 0; c < longueurs.size(); ++c)
        entete.push_back(cellule(QStringLiteral("T%1").arg(c)));
    t.entetes.push_back(entete);
    for (int r = 0; r < lignes; ++r) {
        std::vector<gui::CelluleImprimee> ligne;
        for (int n : longueurs)
            ligne.push_back(cellule(QString(n, QLatin1Char('x'))));
        t.lignes.push_back(ligne);
    }
    return t;
}

// The type shrinks until the columns hold their texts on one line; past the smallest size the narrow columns
// keep their width and the wide ones share the rest, their texts wrapping; no column is wider than the page.
TEST(MiseEnPageTable, TypeShrinksThenWideColumnsWrap) {
    const struct {
        const char* quoi;
        std::vector<int> longueurs;
        double largeurPage;
        double taille;
        bool coupe;
    } cas[] = {
        {"fits at the largest type", {10, 20, 5}, 400, 9, false},
        {"fits at a smaller type", {10, 20, 5}, 140, 6.5, false},
        {"fits at the smallest type only", {30, 30, 30}, 300, 6, false},
        {"wider than the page even then", {4, 80, 4, 80}, 300, 6, true},
    };
    const MesureFixe m;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const gui::MiseEnPageTable p = gui::metEnPage(table(c.longueurs, 3), c.largeurPage, 1000, m);
        EXPECT_EQ(p.taille, c.taille);
        EXPECT_EQ(p.coupe, c.coupe);
        ASSERT_EQ(p.largeurs.size(), c.longueurs.size());
        EXPECT_LE(p.largeurTotale(), c.largeurPage + 1e-9);
        for (std::size_t k = 0; k < c.longueurs.size(); ++k) {
            const double naturelle = std::ceil(c.longueurs[k] * p.taille / 2) + 1 + 2 * p.marge;
            if (!c.coupe || c.longueurs[k] < 10)
                EXPECT_DOUBLE_EQ(p.largeurs[k], naturelle) << "column " << k;
            else
                EXPECT_LT(p.largeurs[k], naturelle) << "column " << k;
        }
        // A wrapped column makes its rows taller than one line.
        const double uneLigne = m.interligne(p.taille) + p.marge;
        EXPECT_EQ(p.hauteurs.at(0) > uneLigne + 1e-9, c.coupe);
    }
}

// Rows go onto pages in order, each page as full as the heading leaves room for; a row taller than a page
// has one of its own.
TEST(MiseEnPageTable, RowsSplitAcrossPagesUnderTheHeading) {
    const MesureFixe m;
    // At 9 points with margins of 0.3 lines: a one-line row is 1.3 lines of 10.8 high.
    const double ligne = 10.8 * 1.3;
    const struct {
        const char* quoi;
        int lignes;
        double hauteurPage;
        std::vector<std::pair<int, int>> pages;
    } cas[] = {
        {"all on one page", 5, ligne * 6 + 1, {{0, 5}}},
        {"a heading and four rows a page", 10, ligne * 5 + 1, {{0, 4}, {4, 8}, {8, 10}}},
        {"exactly full pages", 6, ligne * 4 + 0.001, {{0, 3}, {3, 6}}},
        {"no row", 0, ligne * 3, {{0, 0}}},
        {"a page too short for any row", 3, ligne, {{0, 1}, {1, 2}, {2, 3}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const gui::MiseEnPageTable p = gui::metEnPage(table({3, 3}, c.lignes), 500, c.hauteurPage, m);
        EXPECT_NEAR(p.hauteurEntete, ligne, 1e-9);
        EXPECT_EQ(p.pages, c.pages);
    }
}

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The pages of a PDF file as pdftotext reads them; ligatures the font drew are read as their letters.
QStringList pagesPdf(const QString& chemin) {
    QProcess p;
    p.start(s(u"pdftotext"), {chemin, s(u"-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput())
                            .normalized(QString::NormalizationForm_KC)
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.pop_back();
    return pages;
}

// A list of 60 rows and 9 columns prints whole, as text, portrait or landscape: every cell on a page, the
// headings on top of each, in a file of text rather than a picture; a column or row the grid hides (the
// slot label the sheet keeps out of sight) is not printed.
TEST(ImpressionGrille, EveryCellPrintsAsTextUnderHeadingsOnEachPage) {
    const QStringList titres{s(u"Nom du sort"), s(u"Niveau"), s(u"DD"),        s(u"Ecole"), s(u"Porté"),
                             s(u"Durée"),       s(u"Nombre"), s(u"Métamagie"), s(u"Save")};
    // Long texts a narrow column would cut; each cell ends with its own mark.
    const QStringList textes{s(u"Résistance aux énergies destructives"),
                             s(u"3"),
                             s(u"17"),
                             s(u"Enchantement (coercition) [Mental]"),
                             s(u"proche (7,50 m + 1,50 m/2 niveaux)"),
                             s(u"1 round/niveau (T)"),
                             s(u"1/jour"),
                             s(u"Extension de durée"),
                             s(u"Sort n°")};
    const struct {
        const char* quoi;
        QPageLayout::Orientation orientation;
        int colonneCachee, ligneCachee; // -1: none
    } cas[] = {
        {"every cell shown, portrait", QPageLayout::Portrait, -1, -1},
        {"every cell shown, landscape", QPageLayout::Landscape, -1, -1},
        {"a hidden column and row", QPageLayout::Portrait, 8, 7},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        ui::Grille g(s(u"vsSortListe"));
        g.setCols(9);
        g.setRows(61);
        for (int k = 0; k < 9; ++k)
            g.setTextMatrix(0, k, titres.at(k) + (k == 0 ? QString(25, u' ') : QString()));
        for (int r = 1; r <= 60; ++r)
            for (int k = 0; k < 9; ++k)
                g.setTextMatrix(r, k, textes.at(k) + QStringLiteral(" L%1C%2").arg(r).arg(k));
        if (c.colonneCachee >= 0) g.setColHidden(c.colonneCachee, true);
        if (c.ligneCachee >= 0) g.setRowHidden(c.ligneCachee, true);
        QTemporaryDir dossier;
        const QString pdf = dossier.filePath(s(u"liste.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printer.setPageOrientation(c.orientation);
        ASSERT_TRUE(gui::imprimeTable(gui::tableDeGrille(g), printer));

        const QStringList pages = pagesPdf(pdf);
        ASSERT_GT(pages.size(), 1) << "60 rows take more than a page";
        for (int n = 0; n < pages.size(); ++n)
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ(pages.at(n).contains(titres.at(k)), k != c.colonneCachee)
                    << "page " << n + 1 << ": " << titres.at(k).toStdString();
        const QString tout = pages.join(QLatin1Char('\f'));
        for (int r = 1; r <= 60; ++r)
            for (int k = 0; k < 9; ++k) {
                const QRegularExpression marque(QStringLiteral("\\bL%1C%2\\b").arg(r).arg(k));
                const bool montree = k != c.colonneCachee && r != c.ligneCachee;
                EXPECT_EQ(tout.contains(marque), montree) << "row " << r << ", column " << k;
            }
        EXPECT_LT(QFileInfo(pdf).size(), 200 * 1024) << "text, not a picture of the grid";
    }
}

// Whatever the table, nothing is drawn right of its columns or below the body of the page, where the page
// number goes: a row taller than the page is cut at its foot, a column squeezed below its margins wraps its
// text rather than letting it run over its neighbours and off the page.
TEST(ImpressionGrille, NothingIsDrawnOutOfTheTableOrBelowThePage) {
    const double largeurPage = 400, basCorps = 250;
    const struct {
        const char* quoi;
        int colonnes;
        QString texte;
    } cas[] = {
        {"a row taller than the page", 2, QStringList(60, s(u"ligne")).join(u'\n')},
        {"more columns than their margins leave room for", 150, s(u"mmmmmmmmmmmm")},
        {"an ordinary table", 4, s(u"Résistance aux énergies")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        gui::TableImprimee table;
        table.entetes.push_back(
            std::vector<gui::CelluleImprimee>(std::size_t(c.colonnes), cellule(s(u"Titre"))));
        table.lignes.push_back(std::vector<gui::CelluleImprimee>(std::size_t(c.colonnes), cellule(c.texte)));
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        const gui::MesureQt m(&image);
        const gui::MiseEnPageTable p = gui::metEnPage(table, largeurPage, basCorps, m);
        ASSERT_EQ(p.pages.size(), 1u);
        {
            QPainter peintre(&image);
            gui::dessinePage(peintre, table, p, m, 0, basCorps);
        }
        int dehors = 0, dedans = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool blanc = image.pixel(x, y) == qRgb(255, 255, 255);
                if (x > p.largeurTotale() + 2 || y > basCorps + 1)
                    dehors += blanc ? 0 : 1;
                else
                    dedans += blanc ? 0 : 1;
            }
        EXPECT_EQ(dehors, 0) << "pixels drawn out of the table";
        EXPECT_GT(dedans, 0) << "the table is drawn";
    }
}

// A grid too wide for a portrait page at the smallest type is offered in landscape; one that fits is not.
TEST(ImpressionGrille, LandscapeIsOfferedOnlyWhenPortraitWouldWrap) {
    const struct {
        const char* quoi;
        int colonnes;
        int longueur;
        bool paysage;
    } cas[] = {{"three short columns", 3, 10, false}, {"nine long columns", 9, 40, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        ui::Grille g(s(u"g"));
        g.setCols(c.colonnes);
        g.setRows(3);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < c.colonnes; ++k)
                g.setTextMatrix(r, k, QString(c.longueur, QLatin1Char('m')));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        EXPECT_EQ(gui::demandePaysage(gui::tableDeGrille(g), printer), c.paysage);
    }
}

} // namespace
