#include "gui/SystemeQt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace gui {

SystemeQt::SystemeQt() : SystemeQt(QStandardPaths::findExecutable(QStringLiteral("xdg-open"))) {}

SystemeQt::SystemeQt(QString ouvreur) : ouvreur_(std::move(ouvreur)) {}

SystemeQt::~SystemeQt() {
    // An opener that runs the document's program in the foreground is still waiting for it: ending the opener
    // leaves that program open, as its child; nobody is told anything more.
    for (QProcess* p : processus_.findChildren<QProcess*>()) {
        p->disconnect();
        p->kill();
        p->waitForFinished(2000);
    }
}

bool SystemeQt::enAttente() const {
    return !processus_.findChildren<QProcess*>().isEmpty();
}

void SystemeQt::ouvre(const QString& adresse, std::function<void()> echec) {
    const bool fichier = QFileInfo::exists(adresse);
    if (ouvreur_.isEmpty()) {
        const QUrl url = fichier ? QUrl::fromLocalFile(adresse) : QUrl(adresse);
        if (!QDesktopServices::openUrl(url) && echec) echec();
        return;
    }
    auto* p = new QProcess(&processus_);
    p->setProgram(ouvreur_);
    p->setArguments({fichier ? QFileInfo(adresse).absoluteFilePath() : adresse});
    // The program it starts may outlive this one: it must not write into a pipe nobody reads.
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    auto fin = [p, echec](bool rate) {
        p->disconnect();
        p->setParent(nullptr); // no longer waited for
        p->deleteLater();
        if (rate && echec) echec();
    };
    // The opener's own failures are its codes 1 to 4 (bad call, no such file, no tool, the action failed).
    // Where it runs the document's program in the foreground, that program's code comes back through it,
    // maybe long after the document was shown: any other code is not the opener's answer.
    QObject::connect(p, &QProcess::finished, p, [fin](int code, QProcess::ExitStatus etat) {
        fin(etat == QProcess::NormalExit && code >= 1 && code <= 4);
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [fin](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) fin(true);
    });
    p->start();
}

} // namespace gui
