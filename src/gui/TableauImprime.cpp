#include "gui/TableauImprime.h"

#include "gui/ConversionsQt.h"
#include "gui/GrilleVue.h"
#include "platform/ui/Grille.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>

namespace gui {

namespace {

QString texteLignes(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Blanks around a cell's text, after the type size.
double margeCellule(const MesureTexte& m, double taille) {
    return m.interligne(taille) * 0.3;
}

template <typename F> void chaqueCellule(const TableImprimee& t, F f) {
    for (const auto& lignes : {&t.entetes, &t.lignes})
        for (const auto& ligne : *lignes)
            for (std::size_t c = 0; c < ligne.size(); ++c)
                f(int(c), ligne[c]);
}

// Widths that hold each column's widest text on one line.
std::vector<double> largeursNaturelles(const TableImprimee& t, const MesureTexte& m, double taille) {
    const double marge = margeCellule(m, taille);
    std::vector<double> l(std::size_t(t.colonnes()), 0.0);
    chaqueCellule(t, [&](int c, const CelluleImprimee& cel) {
        // A unit more than the text: the layout that draws it rounds, and must not wrap it.
        const double w = cel.texte.isEmpty() ? 0 : std::ceil(m.largeur(cel, taille)) + 1;
        l[std::size_t(c)] = std::max(l[std::size_t(c)], w);
    });
    for (double& w : l)
        w += 2 * marge;
    return l;
}

double hauteurLigne(const std::vector<CelluleImprimee>& ligne, const MiseEnPageTable& p,
                    const MesureTexte& m) {
    double h = m.interligne(p.taille);
    for (std::size_t c = 0; c < ligne.size() && c < p.largeurs.size(); ++c)
        if (!ligne[c].texte.isEmpty()) h = std::max(h, m.hauteur(ligne[c], p.taille, p.largeurTexte(c)));
    return h + p.marge;
}

QFont police(bool gras, bool italique, double taille) {
    QFont f = QApplication::font();
    f.setPointSizeF(taille);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

} // namespace

int TableImprimee::colonnes() const {
    std::size_t n = 0;
    for (const auto& lignes : {&entetes, &lignes})
        for (const auto& ligne : *lignes)
            n = std::max(n, ligne.size());
    return int(n);
}

double MiseEnPageTable::largeurTotale() const {
    return std::accumulate(largeurs.begin(), largeurs.end(), 0.0);
}

double MiseEnPageTable::largeurTexte(std::size_t c) const {
    return std::max(1.0, largeurs[c] - 2 * marge);
}

TableImprimee tableDeGrille(const ui::Grille& g) {
    TableImprimee t;
    std::vector<int> colonnes;
    for (int c = 0; c < g.Cols(); ++c)
        if (!g.ColHidden(c)) colonnes.push_back(c);
    for (int r = 0; r < g.Rows(); ++r) {
        if (g.RowHidden(r)) continue;
        const bool entete = r < g.FixedRows();
        std::vector<CelluleImprimee> ligne;
        for (int c : colonnes) {
            CelluleImprimee cel;
            if (entete) {
                // Blanks that widen a heading on screen would push it off its column.
                cel.texte = g.TextMatrix(r, c);
                while (!cel.texte.isEmpty() && cel.texte.back().isSpace())
                    cel.texte.chop(1);
                cel.gras = true;
                cel.alignement = Qt::AlignHCenter;
            } else {
                cel.texte = texteLignes(g.TexteAffiche(r, c));
                cel.gras = g.gras(r, c);
                cel.italique = g.italique(r, c);
                cel.alignement = int(alignementAffiche(g, r, c));
                cel.couleur = versQColorTexte(g.couleurTexte(r, c));
            }
            ligne.push_back(std::move(cel));
        }
        (entete ? t.entetes : t.lignes).push_back(std::move(ligne));
    }
    return t;
}

MiseEnPageTable metEnPage(const TableImprimee& t, double largeurPage, double hauteurPage,
                          const MesureTexte& m, double tailleMax, double tailleMin) {
    MiseEnPageTable p;
    p.taille = tailleMax;
    p.largeurs = largeursNaturelles(t, m, p.taille);
    while (p.largeurTotale() > largeurPage && p.taille > tailleMin) {
        p.taille = std::max(tailleMin, p.taille - 0.5);
        p.largeurs = largeursNaturelles(t, m, p.taille);
    }
    p.marge = margeCellule(m, p.taille);
    if (p.largeurTotale() > largeurPage) {
        // The narrow columns keep their width; the others share what is left equally.
        p.coupe = true;
        std::vector<std::size_t> ordre(p.largeurs.size());
        std::iota(ordre.begin(), ordre.end(), std::size_t(0));
        std::stable_sort(ordre.begin(), ordre.end(),
                         [&](std::size_t a, std::size_t b) { return p.largeurs[a] < p.largeurs[b]; });
        double reste = largeurPage;
        for (std::size_t k = 0; k < ordre.size(); ++k) {
            const double part = reste / double(ordre.size() - k);
            double& w = p.largeurs[ordre[k]];
            if (w > part) w = part;
            reste -= w;
        }
    }
    p.hauteurEntete = 0;
    for (const auto& ligne : t.entetes)
        p.hauteurEntete += hauteurLigne(ligne, p, m);
    p.hauteurs.reserve(t.lignes.size());
    for (const auto& ligne : t.lignes)
        p.hauteurs.push_back(hauteurLigne(ligne, p, m));
    // A row taller than a page has a page of its own.
    const double corps = hauteurPage - p.hauteurEntete;
    int debut = 0;
    double pris = 0;
    for (int r = 0; r < int(p.hauteurs.size()); ++r) {
        const double h = p.hauteurs[std::size_t(r)];
        if (r > debut && pris + h > corps) {
            p.pages.emplace_back(debut, r);
            debut = r;
            pris = 0;
        }
        pris += h;
    }
    p.pages.emplace_back(debut, int(p.hauteurs.size()));
    return p;
}

namespace {

// Lays a text out within `largeur` (none: on one line a paragraph), its paragraphs one under the other, a
// word wrapped at its start or, longer than the line, where it must be; returns the height and, when asked,
// the widest line.
double dispose(const QString& texte, const QFont& f, QPaintDevice* appareil, double largeur, Qt::Alignment a,
               std::vector<std::unique_ptr<QTextLayout>>* couches, double* plusLarge = nullptr) {
    QTextOption option(a);
    option.setWrapMode(largeur > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    double y = 0;
    for (const QString& paragraphe : texte.split(QLatin1Char('\n'))) {
        auto couche = std::make_unique<QTextLayout>(paragraphe, f, appareil);
        couche->setTextOption(option);
        couche->beginLayout();
        for (QTextLine l = couche->createLine(); l.isValid(); l = couche->createLine()) {
            l.setLineWidth(largeur > 0 ? largeur : 1e9);
            l.setPosition(QPointF(0, y));
            y += l.height();
            if (plusLarge) *plusLarge = std::max(*plusLarge, l.naturalTextWidth());
        }
        couche->endLayout();
        if (couches) couches->push_back(std::move(couche));
    }
    return y;
}

} // namespace

double MesureQt::largeur(const CelluleImprimee& cel, double taille) const {
    double w = 0;
    dispose(cel.texte, police(cel.gras, cel.italique, taille), appareil_, 0, Qt::AlignLeft, nullptr, &w);
    return w;
}

double MesureQt::hauteur(const CelluleImprimee& cel, double taille, double largeurMax) const {
    return dispose(cel.texte, police(cel.gras, cel.italique, taille), appareil_, std::max(1.0, largeurMax),
                   Qt::AlignLeft, nullptr);
}

double MesureQt::interligne(double taille) const {
    return QFontMetricsF(police(false, false, taille), appareil_).height();
}

namespace {

// The page's printable rectangle in device units, and the room the page number takes at its foot.
QRectF zonePage(QPrinter& printer) {
    return printer.pageLayout().paintRectPixels(printer.resolution());
}

double piedPage(const MesureTexte& m) {
    return m.interligne(7) * 1.8;
}

} // namespace

bool demandePaysage(const TableImprimee& t, QPrinter& printer) {
    const MesureQt m(&printer);
    const QRectF page = zonePage(printer);
    const double largeurPage = std::min(page.width(), page.height());
    return metEnPage(t, largeurPage, std::max(page.width(), page.height()) - piedPage(m), m).coupe;
}

void dessinePage(QPainter& peintre, const TableImprimee& t, const MiseEnPageTable& p, const MesureTexte& m,
                 int page, double basCorps) {
    QPaintDevice* appareil = peintre.device();
    const double trait = appareil->logicalDpiX() / 150.0; // a thin rule, whatever the resolution
    const QPen bordure(QColor(110, 110, 110), trait);
    const QColor fondEntete(225, 225, 225);
    const QRectF corps(0, 0, p.largeurTotale() + trait, basCorps);
    peintre.save();
    peintre.setClipRect(corps);

    auto ligne = [&](const std::vector<CelluleImprimee>& cellules, double y, double h, bool entete) {
        double x = 0;
        for (std::size_t c = 0; c < p.largeurs.size(); ++c) {
            const QRectF cadre(x, y, p.largeurs[c], h);
            if (entete) peintre.fillRect(cadre, fondEntete);
            peintre.setPen(bordure);
            peintre.drawRect(cadre);
            if (c < cellules.size() && !cellules[c].texte.isEmpty()) {
                const CelluleImprimee& cel = cellules[c];
                peintre.setPen(cel.couleur.isValid() ? cel.couleur : QColor(Qt::black));
                // Measured as it was laid out, so that the text fills its rows without a cut line.
                std::vector<std::unique_ptr<QTextLayout>> couches;
                const double haut = dispose(cel.texte, police(cel.gras, cel.italique, p.taille), appareil,
                                            p.largeurTexte(c), Qt::Alignment(cel.alignement), &couches);
                const QPointF origine(x + p.marge, y + (h - haut) / 2);
                peintre.setClipRect(cadre.intersected(corps));
                for (const auto& couche : couches)
                    couche->draw(&peintre, origine);
                peintre.setClipRect(corps);
            }
            x += p.largeurs[c];
        }
    };

    double y = 0;
    for (const auto& entete : t.entetes) {
        const double h = hauteurLigne(entete, p, m);
        ligne(entete, y, h, true);
        y += h;
    }
    for (int r = p.pages[std::size_t(page)].first; r < p.pages[std::size_t(page)].second; ++r) {
        const double h = p.hauteurs[std::size_t(r)];
        ligne(t.lignes[std::size_t(r)], y, h, false);
        y += h;
    }
    peintre.restore();
}

bool imprimeTable(const TableImprimee& t, QPrinter& printer) {
    const MesureQt m(&printer);
    const QRectF page = zonePage(printer);
    const double basCorps = page.height() - piedPage(m);
    const MiseEnPageTable p = metEnPage(t, page.width(), basCorps, m);
    QPainter peintre;
    if (!peintre.begin(&printer)) return false;
    const int nombre = int(p.pages.size());
    for (int n = 0; n < nombre; ++n) {
        if (n > 0 && !printer.newPage()) {
            peintre.end();
            return false;
        }
        dessinePage(peintre, t, p, m, n, basCorps);
        if (nombre > 1) {
            peintre.setFont(police(false, false, 7));
            peintre.setPen(Qt::black);
            peintre.drawText(QRectF(0, basCorps, page.width(), piedPage(m)), Qt::AlignRight | Qt::AlignBottom,
                             QStringLiteral("Page %1 / %2").arg(n + 1).arg(nombre));
        }
    }
    return peintre.end();
}

} // namespace gui
