#include "Fiches.h"

#include "gui/Liaison.h"
#include "gui/VueFiche.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/ui/VuesRetenues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "sheet/EtapesFiche.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>
#include <optional>

namespace bench {

namespace {

// The program's part that a sheet needs, over copies of the two databases (a recomputation may add rows).
struct Programme {
    QTemporaryDir dossier;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2024, 1, 1), QTime(12, 0))};
    vb::Rnd rnd;
    std::unique_ptr<shell::Application> app;
    shell::Fenetres fenetres;

    Programme(const QString& cheminRegles, const QString& cheminPerso) {
        const QString regles = dossier.filePath(QStringLiteral("vesks.db"));
        const QString perso = dossier.filePath(QStringLiteral("perso.db"));
        QFile::copy(cheminRegles, regles);
        QFile::copy(cheminPerso, perso);
        app = std::make_unique<shell::Application>(shell::Emplacements{dossier.path(), dossier.path()},
                                                   dialogues, horloge, rnd);
        app->CheminIni = dossier.filePath(QStringLiteral("VESK.INI"));
        app->CheminBasePerso = perso;
        app->BaseRegles = db::Database::open(regles);
        app->BasePerso = db::Database::open(perso);
        fenetres.enregistre(QStringLiteral("frmFichePerso"),
                            [this] { return std::make_unique<sheet::frmFichePerso>(*app, &fenetres); });
    }
};

// The sheet's window as the program shows it: the model bound to its widgets, so that what the grids and
// boxes send to the screen is part of the cost.
struct FicheVisible {
    sheet::frmFichePerso& fiche;
    std::unique_ptr<QWidget> vue;
    std::unique_ptr<gui::Liaison> liaison;

    explicit FicheVisible(Programme& p)
        : fiche(p.fenetres.charge<sheet::frmFichePerso>(QStringLiteral("frmFichePerso"))),
          vue(gui::vueFichePerso()), liaison(std::make_unique<gui::Liaison>(fiche, vue.get())) {
        vue->resize(1280, 800);
        vue->show();
    }
};

// Widgets need an application object; the benchmark has none outside the program starts.
std::unique_ptr<QApplication> applicationQt() {
    if (QCoreApplication::instance()) return nullptr;
    static int argc = 1;
    static char nom[] = "tavrek_bench";
    static char* argv[] = {nom, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// A step's name: the procedure the recomputation calls at that step, or the pseudo-step `rafraichissement`.
constexpr int rafraichissement = sheet::NombreEtapesFiche + 1;
QString nomEtape(int etape) {
    if (etape == rafraichissement) return QStringLiteral("the widgets' final refresh");
    return QStringLiteral("step %1 %2")
        .arg(etape)
        .arg(QString::fromUtf16(sheet::etapesFiche()[etape - 1].nom));
}

void partEtapes(sheet::frmFichePerso& fiche, const QStringList& noms, const QString& titre) {
    std::map<int, double> parEtape;
    QElapsedTimer montre;
    int courante = 0;
    const int lien = fiche.etapeCommencee.connect([&](int etape) {
        if (courante) parEtape[courante] += montre.nsecsElapsed() / 1e6;
        courante = etape;
        montre.restart();
    });
    const int tours = noms.size() == 1 ? 100 : 20;
    for (int tour = 0; tour < tours; ++tour)
        for (const QString& nom : noms) {
            fiche.NomPerso = nom;
            // The recomputation sends its widgets their new texts as its hold on them ends, inside the last
            // step; an outer hold moves that refresh out, to be timed apart.
            auto retenues = std::make_optional<ui::VuesRetenues>(fiche);
            courante = 0;
            montre.start();
            fiche.RetrouveFiche();
            if (courante) parEtape[courante] += montre.nsecsElapsed() / 1e6;
            courante = 0;
            montre.restart();
            retenues.reset();
            parEtape[rafraichissement] += montre.nsecsElapsed() / 1e6;
        }
    fiche.etapeCommencee.disconnect(lien);
    std::vector<std::pair<double, int>> tri;
    double total = 0;
    for (const auto& [etape, ms] : parEtape) {
        tri.push_back({ms, etape});
        total += ms;
    }
    std::sort(tri.rbegin(), tri.rend());
    const double runs = double(tours) * noms.size();
    for (size_t i = 0; i < tri.size() && i < 8; ++i)
        std::fprintf(stderr, "%s, %s: %.0f%% of the time, %.3f ms a run\n", qPrintable(titre),
                     qPrintable(nomEtape(tri[i].second)), 100 * tri[i].first / total, tri[i].first / runs);
}

} // namespace

std::vector<Figure> chronometreFiches(const QString& cheminRegles, const QString& cheminPerso,
                                      const QStringList& noms, int essais, double budgetMs) {
    const auto qapp = applicationQt();
    Programme programme(cheminRegles, cheminPerso);
    ui::DialoguesScriptes& dialogues = programme.dialogues;
    auto visible = std::make_unique<FicheVisible>(programme);
    sheet::frmFichePerso& fiche = visible->fiche;

    std::vector<Figure> figures;
    for (const QString& nom : noms)
        figures.push_back(
            chronometre(QStringLiteral("sheet recomputation ") + nom, essais, budgetMs, nullptr, [&] {
                fiche.NomPerso = nom;
                fiche.RetrouveFiche();
            }));
    // Where the time goes, the eight largest steps: over rebuilds that switch characters each time (every
    // widget gets new texts), then over rebuilds of the last character alone (the level-20 one; the
    // figures above rebuild one character in a row too).
    partEtapes(fiche, noms, QStringLiteral("sheet recomputation"));
    if (!noms.isEmpty())
        partEtapes(fiche, {noms.last()}, QStringLiteral("sheet recomputation ") + noms.last());
    if (!dialogues.messages.empty())
        std::fprintf(stderr, "sheet recomputation: %d message(s), first: %s\n",
                     int(dialogues.messages.size()), qPrintable(dialogues.messages.front().texte));
    visible.reset();
    programme.fenetres.decharge(QStringLiteral("frmFichePerso"));
    return figures;
}

double memoireApresFiches(const QString& cheminRegles, const QString& cheminPerso, const QStringList& noms,
                          int nombre) {
    const auto qapp = applicationQt();
    Programme programme(cheminRegles, cheminPerso);
    for (int i = 0; i < nombre && !noms.isEmpty(); ++i) {
        auto visible = std::make_unique<FicheVisible>(programme);
        visible->fiche.NomPerso = noms[i % noms.size()];
        visible->fiche.RetrouveFiche();
        QCoreApplication::processEvents(); // the window drawn once, as on screen
        visible.reset();
        programme.fenetres.decharge(QStringLiteral("frmFichePerso"));
        QCoreApplication::processEvents();
        // The program destroys an unloaded window once the event that unloaded it is over; without this,
        // every sheet stayed alive here and the memory grew with the number of sheets opened.
        programme.fenetres.ramasse();
    }
    return memoireResidenteMo();
}

double memoireResidenteMo() {
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& ligne : statut.readAll().split('\n'))
        if (ligne.startsWith("VmRSS:")) return ligne.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

double memoireRendue() {
    malloc_trim(0);
    return memoireResidenteMo();
}

} // namespace bench
