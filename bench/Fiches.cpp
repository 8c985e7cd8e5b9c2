#include "Fiches.h"
#include "SessionFiche.h"

#include "sheet/frmFichePerso.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <map>

namespace bench {

std::vector<Figure> chronometreFiches(const QString& cheminRegles, const QString& cheminPerso,
                                      const QStringList& noms, int essais, double budgetMs) {
    SessionFiche session(cheminRegles, cheminPerso);
    sheet::frmFichePerso& fiche = session.fiche();

    std::vector<Figure> figures;
    for (const QString& nom : noms)
        figures.push_back(
            chronometre(QStringLiteral("sheet recomputation ") + nom, essais, budgetMs, nullptr, [&] {
                fiche.NomPerso = nom;
                fiche.RetrouveFiche();
            }));
    // Where the time goes: the share of each step over the runs of every character, the five largest.
    {
        std::map<int, double> parEtape;
        QElapsedTimer montre;
        int courante = 0;
        const int lien = fiche.etapeCommencee.connect([&](int etape) {
            if (courante) parEtape[courante] += montre.nsecsElapsed() / 1e6;
            courante = etape;
            montre.restart();
        });
        for (int tour = 0; tour < 20; ++tour)
            for (const QString& nom : noms) {
                fiche.NomPerso = nom;
                courante = 0;
                montre.start();
                fiche.RetrouveFiche();
                if (courante) parEtape[courante] += montre.nsecsElapsed() / 1e6;
            }
        fiche.etapeCommencee.disconnect(lien);
        std::vector<std::pair<double, int>> tri;
        double total = 0;
        for (const auto& [etape, ms] : parEtape) {
            tri.push_back({ms, etape});
            total += ms;
        }
        std::sort(tri.rbegin(), tri.rend());
        for (size_t i = 0; i < tri.size() && i < 5; ++i)
            std::fprintf(stderr, "sheet recomputation, step %d: %.0f%% of the time\n", tri[i].second,
                         100 * tri[i].first / total);
    }
    session.rapporteMessages("sheet recomputation");
    return figures;
}

double memoireResidenteMo() {
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& ligne : statut.readAll().split('\n'))
        if (ligne.startsWith("VmRSS:")) return ligne.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

} // namespace bench
