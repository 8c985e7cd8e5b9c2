#include "Chrono.h"

#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <cstdio>

namespace bench {

double Figure::min() const {
    return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end());
}
double Figure::max() const {
    return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

double Figure::mediane() const {
    if (ms.empty()) return 0;
    std::vector<double> v = ms;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

Figure chronometre(const QString& nom, int essais, double budgetMs, const std::function<void()>& prepare,
                   const std::function<void()>& mesure) {
    Figure f{nom, {}};
    double total = 0;
    for (int i = 0; i < essais && (i < 3 || total < budgetMs); ++i) {
        if (prepare) prepare();
        QElapsedTimer t;
        t.start();
        mesure();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        f.ms.push_back(ms);
        total += ms;
    }
    std::fprintf(stderr, "  %s: %zu runs\n", qPrintable(nom), f.ms.size());
    return f;
}

std::vector<Figure> chronometreEnAlternance(const std::vector<Essai>& essais, int tours, double budgetMs) {
    std::vector<Figure> figures;
    for (const auto& e : essais)
        figures.push_back(Figure{e.nom, {}});
    double total = 0;
    for (int i = 0; i < tours && (i < 3 || total < budgetMs); ++i)
        for (size_t k = 0; k < essais.size(); ++k) {
            if (essais[k].prepare) essais[k].prepare();
            QElapsedTimer t;
            t.start();
            essais[k].mesure();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            figures[k].ms.push_back(ms);
            total += ms;
        }
    for (const auto& f : figures)
        std::fprintf(stderr, "  %s: %zu runs\n", qPrintable(f.nom), f.ms.size());
    return figures;
}

void imprime(const Figure& reference, const std::vector<Figure>& figures) {
    // printf pads by bytes, and an accented letter takes two in UTF-8: the names are padded as text, to the
    // longest of them.
    auto lettres = [](const QString& t) { return qsizetype(t.toUcs4().size()); };
    qsizetype largeur = std::max<qsizetype>(52, lettres(reference.nom));
    for (const Figure& f : figures)
        largeur = std::max(largeur, lettres(f.nom));
    auto colonne = [&](const QString& nom) {
        return nom + QString(largeur - lettres(nom), QLatin1Char(' '));
    };
    std::printf("%s %5s %10s %10s %10s %9s\n", qPrintable(colonne(QStringLiteral("figure (ms)"))), "runs",
                "min", "median", "max", "x ref");
    auto ligne = [&](const Figure& f) {
        const double ref = reference.mediane();
        std::printf("%s %5zu %10.3f %10.3f %10.3f %9.2f\n", qPrintable(colonne(f.nom)), f.ms.size(), f.min(),
                    f.mediane(), f.max(), ref > 0 ? f.mediane() / ref : 0.0);
    };
    ligne(reference);
    for (const auto& f : figures)
        ligne(f);
}

} // namespace bench
