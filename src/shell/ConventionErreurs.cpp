#include "shell/ConventionErreurs.h"

#include "platform/vb/DateTime.h"
#include "shell/Application.h"

#include <exception>

namespace shell {

namespace {

// Anything thrown that is not a run-time error is reported as an application-defined one.
vb::Error commeErreur(std::exception_ptr p) {
    try {
        std::rethrow_exception(p);
    } catch (const vb::Error& e) {
        return e;
    } catch (const std::exception& e) {
        return vb::Error(440, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return vb::Error(440, QStringLiteral("Erreur inconnue"));
    }
}

} // namespace

QString texteBoiteErreur(const vb::Error& e) {
    return QStringLiteral("L'erreur suivante s'est produite : ") + e.description() + QStringLiteral("\r\n\r\n") +
           QStringLiteral(" numéro d'erreur (") + QString::number(e.number()) + QStringLiteral(" )");
}

QString ligneJournal(const QDateTime& quand, const vb::Error& e, const QString& procedure, const QString& module) {
    return vb::formatLogDateTime(quand) + QStringLiteral(" Erreur n° : (") + QString::number(e.number()) +
           QStringLiteral(") ") + e.description() + QStringLiteral(" Procedure : ") + procedure +
           QStringLiteral("  Module : ") + module;
}

bool rapporteErreurs(Application& app, const QString& procedure, const QString& module,
                     const std::function<void()>& corps) {
    if (app.ModeDebug != 0) {
        corps();
        return true;
    }
    try {
        corps();
        return true;
    } catch (...) {
        const vb::Error e = commeErreur(std::current_exception());
        app.dialogues().MsgBox(texteBoiteErreur(e), ui::mb::Critical | ui::mb::OKOnly, app.TitreApplication);
        app.FichierLog.ajouteLigne(ligneJournal(app.horloge().now(), e, procedure, module));
        return false;
    }
}

void journaliseUneFois(Application& app, const vb::Error& e, const QString& procedure,
                       const QString& module) {
    if (app.premiereFois(e.description()))
        app.FichierLog.ajouteLigne(ligneJournal(app.horloge().now(), e, procedure, module));
}

bool essaie(Application& app, const std::function<void()>& etape, bool dansTousLesModes) {
    if (app.ModeDebug != 0 && !dansTousLesModes) {
        etape();
        return true;
    }
    try {
        etape();
        return true;
    } catch (...) {
        return false;
    }
}

void sauteErreurs(Application& app, std::initializer_list<std::function<void()>> etapes, bool dansTousLesModes) {
    for (const auto& etape : etapes)
        essaie(app, etape, dansTousLesModes);
}

QString texteRapportFinal(const vb::Error& e) {
    return QStringLiteral("Erreur d'exécution '") + QString::number(e.number()) + QStringLiteral("' :\n\n") +
           e.description();
}

} // namespace shell
