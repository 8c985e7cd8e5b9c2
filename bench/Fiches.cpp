#include "Fiches.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace bench {

std::vector<Figure> chronometreFiches(const QString& cheminRegles, const QString& cheminPerso,
                                      const QStringList& noms, int essais, double budgetMs) {
    QTemporaryDir dossier;
    const QString regles = dossier.filePath(QStringLiteral("vesks.db"));
    const QString perso = dossier.filePath(QStringLiteral("perso.db"));
    QFile::copy(cheminRegles, regles);
    QFile::copy(cheminPerso, perso);
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2024, 1, 1), QTime(12, 0))};
    vb::Rnd rnd;
    shell::Application app(shell::Emplacements{dossier.path(), dossier.path()}, dialogues, horloge, rnd);
    app.CheminIni = dossier.filePath(QStringLiteral("VESK.INI"));
    app.CheminBasePerso = perso;
    app.BaseRegles = db::Database::open(regles);
    app.BasePerso = db::Database::open(perso);
    shell::Fenetres fenetres;
    fenetres.enregistre(QStringLiteral("frmFichePerso"),
                        [&] { return std::make_unique<sheet::frmFichePerso>(app, &fenetres); });
    auto& fiche = fenetres.charge<sheet::frmFichePerso>(QStringLiteral("frmFichePerso"));

    std::vector<Figure> figures;
    for (const QString& nom : noms)
        figures.push_back(
            chronometre(QStringLiteral("sheet recomputation ") + nom, essais, budgetMs, nullptr, [&] {
                fiche.NomPerso = nom;
                fiche.RetrouveFiche();
            }));
    if (!dialogues.messages.empty())
        std::fprintf(stderr, "sheet recomputation: %d message(s), first: %s\n",
                     int(dialogues.messages.size()), qPrintable(dialogues.messages.front().texte));
    fenetres.decharge(QStringLiteral("frmFichePerso"));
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
