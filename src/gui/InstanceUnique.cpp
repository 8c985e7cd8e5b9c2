#include "gui/InstanceUnique.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace gui {

InstanceUnique::InstanceUnique(QString dossier) : dossier_(std::move(dossier)) {
    QObject::connect(&serveur_, &QLocalServer::newConnection, &serveur_, [this] {
        while (QLocalSocket* s = serveur_.nextPendingConnection()) {
            s->deleteLater();
            if (montre) montre();
        }
    });
}

QString InstanceUnique::dossierParDefaut() {
    // $XDG_RUNTIME_DIR; Qt makes a private folder of the user's when it is not set.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString InstanceUnique::cheminSocket() const {
    return QDir(dossier_).filePath(QStringLiteral("tavrek.sock"));
}

bool InstanceUnique::autreCopie() {
    QDir().mkpath(dossier_);
    verrou_ = std::make_unique<QLockFile>(QDir(dossier_).filePath(QStringLiteral("tavrek.lock")));
    // No age makes a lock stale: only a lock whose copy is gone, which tryLock removes itself.
    verrou_->setStaleLockTime(0);
    if (verrou_->tryLock(0)) {
        QLocalServer::removeServer(cheminSocket()); // the socket of a copy that was killed
        serveur_.setSocketOptions(QLocalServer::UserAccessOption);
        serveur_.listen(cheminSocket());
        return false;
    }
    // A runtime folder that takes no file leaves nothing to decide on: this copy runs.
    const bool tenuParUnAutre = verrou_->error() == QLockFile::LockFailedError;
    verrou_.reset();
    if (!tenuParUnAutre) return false;
    demandeAuPremier();
    return true;
}

bool InstanceUnique::demandeAuPremier() {
    // The winner of a start at the same moment may not listen yet: it does so right after taking the lock.
    const QDeadlineTimer fin(5000);
    while (!fin.hasExpired()) {
        QLocalSocket autre;
        autre.connectToServer(cheminSocket());
        if (autre.waitForConnected(500)) {
            autre.write("montre\n");
            autre.waitForBytesWritten(500);
            autre.disconnectFromServer();
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

} // namespace gui
